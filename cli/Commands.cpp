#include "Commands.h"

#include "core/FieldLookup.h"
#include "core/FieldView.h"
#include "core/SaveEdits.h"
#include "core/SaveFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace {

enum Exit { Success = 0, Failure = 1, WrongUsage = 2 };

// diff's own statuses, as cmp and diff have them.
enum DiffExit { Same = 0, Different = 1, DiffError = 2 };

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

int usageError(QTextStream &err, const QString &message)
{
    err << "tarnwick-cli: " << message << "\nTry \"tarnwick-cli --help\".\n";
    return WrongUsage;
}

// ---- Files -----------------------------------------------------------------------------------

std::optional<SaveImage> load(const QString &path, QTextStream &err)
{
    LoadResult loaded = loadSave(path);
    switch (loaded.result.status) {
    case FileResult::Ok:
        return std::move(loaded.image);
    case FileResult::WrongSize:
        err << path << ": Not a valid savefile! A save has exactly " << SaveImage::FileSize
            << " bytes.\n";
        break;
    case FileResult::Failed:
        err << path << ": Could not open the file: " << loaded.result.reason << '\n';
        break;
    }
    return std::nullopt;
}

// ---- show ------------------------------------------------------------------------------------

void printTable(const std::vector<FieldRow> &rows, QTextStream &out)
{
    QStringList groups;
    for (const FieldRow &row : rows) {
        if (!groups.contains(row.heading))
            groups << row.heading;
    }
    for (const QString &group : groups) {
        int width = 0;
        for (const FieldRow &row : rows) {
            if (row.heading == group)
                width = std::max(width, int(row.label.size()));
        }
        if (group != groups.first())
            out << '\n';
        out << group << '\n';
        for (const FieldRow &row : rows) {
            if (row.heading == group)
                out << "  " << row.label.leftJustified(width + 2) << row.value << '\n';
        }
    }
}

int runShow(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QString path;
    bool json = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else if (argument.startsWith(QLatin1String("--")))
            return usageError(err, QStringLiteral("show does not know %1").arg(argument));
        else if (path.isEmpty())
            path = argument;
        else
            return usageError(err, QStringLiteral("show takes one FILE"));
    }
    if (path.isEmpty())
        return usageError(err, QStringLiteral("show needs a FILE"));

    const std::optional<SaveImage> image = load(path, err);
    if (!image)
        return Failure;
    if (json)
        out << QString::fromUtf8(QJsonDocument(fieldJson(*image)).toJson(QJsonDocument::Indented));
    else
        printTable(fieldRows(*image), out);
    return Success;
}

// ---- set -------------------------------------------------------------------------------------

struct Action {
    const char *option;
    const char *help;
    void (*apply)(SaveImage &);
};

const Action actions[] = {
    {"--unlock-fighters", "unlock all 71 fighter slots, whatever they hold",
     [](SaveImage &image) {
         setAllFighters(image, true);
     }},
    {"--lock-fighters", "lock all 71 fighter slots, whatever they hold",
     [](SaveImage &image) {
         setAllFighters(image, false);
     }},
    {"--unlock-milestones", "set every milestone flag",
     [](SaveImage &image) {
         fillRuns(image, milestoneRuns);
     }},
    {"--unlock-mii-clothes", "set every Mii clothes flag",
     [](SaveImage &image) {
         fillRuns(image, miiClothesRuns);
     }},
};

const Action *findAction(const QString &option)
{
    for (const Action &action : actions) {
        if (option == QLatin1String(action.option))
            return &action;
    }
    return nullptr;
}

QString languageChoices()
{
    QStringList choices;
    for (std::size_t i = 0; i < std::size(languages); ++i)
        choices << QStringLiteral("%1 (%2)").arg(text(languages[i])).arg(i);
    return choices.join(QStringLiteral(", "));
}

std::optional<bool> fighterWord(const QString &value)
{
    const QString word = value.trimmed().toLower();
    if (word == QLatin1String("unlocked") || word == QLatin1String("unlock"))
        return true;
    if (word == QLatin1String("locked") || word == QLatin1String("lock"))
        return false;
    return std::nullopt;
}

// Makes one NAME=VALUE edit, accepting only what the window's dialog or table accepts.
// Returns why it was refused, or an empty string once it is made. A statistic's section is
// added to `statSections` for the check that follows all edits.
QString applyEdit(SaveImage &image, const QString &edit,
                  QVector<const StatSection *> &editedSections)
{
    const int equals = edit.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("\"%1\" is not an edit: write NAME=VALUE").arg(edit);
    const QString name = edit.left(equals);
    const QString value = edit.mid(equals + 1);
    const NamedField *field = findField(name);
    if (!field)
        return QStringLiteral("no field is called \"%1\"").arg(name);

    switch (field->kind) {
    case NamedField::Language: {
        const int index = findLanguage(value);
        if (index < 0)
            return QStringLiteral("%1: \"%2\" is no language; give one of %3")
                .arg(field->name, value, languageChoices());
        writeLanguage(image, index);
        return {};
    }
    case NamedField::Amount: {
        const StatValue number = parseStatValue(value);
        const quint32 maximum = quint32(field->amount->maximum);
        if (number.status != StatValue::Ok || number.value > maximum)
            return QStringLiteral("%1: \"%2\" is not a whole number from 0 to %3")
                .arg(field->name, value, QString::number(maximum));
        writeAmount(image, *field->amount, number.value);
        return {};
    }
    case NamedField::Fighter: {
        const std::optional<bool> unlock = fighterWord(value);
        if (!unlock)
            return QStringLiteral("%1: \"%2\" is neither unlocked nor locked")
                .arg(field->name, value);
        // Like the window's button, only a flag that holds 0 or 1 is switched.
        if (!setFighter(image, field->fighter->flag, *unlock))
            return QStringLiteral("%1: its flag holds %2, neither locked nor unlocked; only "
                                  "--unlock-fighters or --lock-fighters change it")
                .arg(field->name, QString::number(readFighter(image, field->fighter->flag)));
        return {};
    }
    case NamedField::Stat: {
        const StatValue number = parseStatValue(value);
        switch (number.status) {
        case StatValue::Ok:
            writeStat(image, *field->stat, number.value);
            if (!editedSections.contains(field->section))
                editedSections << field->section;
            return {};
        case StatValue::TooHigh:
            return QStringLiteral("%1: %2 is too high; a statistic holds at most %3")
                .arg(field->name, value.trimmed(), QString::number(statMaximum));
        case StatValue::Invalid:
            break;
        }
        return QStringLiteral("%1: \"%2\" is not a whole number").arg(field->name, value);
    }
    }
    return {};
}

// The window saves a stat section whole and refuses it while any value in it is too high,
// so an edit in such a section is refused here too, unless the same run lowers that value.
QStringList sectionRefusals(const SaveImage &image, const StatSection &section)
{
    QStringList refusals;
    for (const SectionCheck::Refusal &refused : checkStatSection(image, section).refusals) {
        const Stat &stat = section.rows[refused.row];
        refusals << QStringLiteral("%1/%2 holds %3, above %4; the section \"%1\" is saved "
                                   "only when every value in it is at most %4, so set it too")
                        .arg(text(section.name), text(stat.label),
                             QString::number(readStat(image, stat)), QString::number(statMaximum));
    }
    return refusals;
}

int runSet(const QStringList &arguments, QTextStream &err)
{
    QString input;
    std::optional<QString> output;
    bool inPlace = false;
    QStringList edits;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--out") || argument.startsWith(QLatin1String("--out="))) {
            if (output)
                return usageError(err, QStringLiteral("--out is given twice"));
            if (argument != QLatin1String("--out"))
                output = argument.mid(6);
            else if (i + 1 < arguments.size())
                output = arguments[++i];
            else
                return usageError(err, QStringLiteral("--out needs a file"));
            if (output->isEmpty())
                return usageError(err, QStringLiteral("--out needs a file"));
        } else if (argument == QLatin1String("--in-place")) {
            inPlace = true;
        } else if (findAction(argument)) {
            edits << argument;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return usageError(err, QStringLiteral("set does not know %1").arg(argument));
        } else if (input.isEmpty()) {
            input = argument;
        } else {
            edits << argument;
        }
    }
    if (input.isEmpty())
        return usageError(err, QStringLiteral("set needs a FILE"));
    if (output.has_value() == inPlace)
        return usageError(err, QStringLiteral("set needs exactly one of --out OUT and --in-place"));
    if (edits.isEmpty())
        return usageError(err, QStringLiteral("set needs at least one edit"));

    std::optional<SaveImage> image = load(input, err);
    if (!image)
        return Failure;

    // Every edit is tried, in order, so one run reports every refusal; the file is written
    // only when none was refused.
    QStringList refusals;
    QVector<const StatSection *> editedSections;
    for (const QString &edit : edits) {
        if (const Action *action = findAction(edit)) {
            action->apply(*image);
            continue;
        }
        const QString refusal = applyEdit(*image, edit, editedSections);
        if (!refusal.isEmpty())
            refusals << refusal;
    }
    for (const StatSection *section : editedSections)
        refusals << sectionRefusals(*image, *section);
    if (!refusals.isEmpty()) {
        for (const QString &refusal : refusals)
            err << "tarnwick-cli: " << refusal << '\n';
        err << "Nothing was written.\n";
        return Failure;
    }

    const QString target = inPlace ? input : *output;
    const FileResult stored = storeSave(*image, target);
    if (!stored.ok()) {
        err << target << ": Could not save the file: " << stored.reason << '\n';
        return Failure;
    }
    return Success;
}

// ---- diff ------------------------------------------------------------------------------------

int runDiff(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Wrong usage is one of diff's errors, so it exits as they do.
    static_assert(int(DiffError) == int(WrongUsage));
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--")))
            return usageError(err, QStringLiteral("diff does not know %1").arg(argument));
    }
    if (arguments.size() != 2)
        return usageError(err, QStringLiteral("diff takes two files, A and B"));
    const std::optional<SaveImage> a = load(arguments[0], err);
    const std::optional<SaveImage> b = load(arguments[1], err);
    if (!a || !b)
        return DiffError;

    const std::vector<FieldRow> before = fieldRows(*a);
    const std::vector<FieldRow> after = fieldRows(*b);
    bool differ = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].stored == after[i].stored)
            continue;
        // A summary such as "1 of 48 set" can stay the same while the bytes change.
        const bool sameText = before[i].value == after[i].value;
        out << before[i].name << ": "
            << (sameText ? QString::fromLatin1(before[i].stored.toHex(' ')) : before[i].value)
            << " -> "
            << (sameText ? QString::fromLatin1(after[i].stored.toHex(' ')) : after[i].value)
            << '\n';
        differ = true;
    }
    return differ ? Different : Same;
}

// ---- help ------------------------------------------------------------------------------------

void printWrapped(const QStringList &words, QTextStream &out)
{
    QString line;
    for (const QString &word : words) {
        if (!line.isEmpty() && line.size() + 2 + word.size() > 92) {
            out << "   " << line << ",\n";
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + word;
    }
    if (!line.isEmpty())
        out << "   " << line << '\n';
}

void printHelp(QTextStream &out)
{
    out << "Usage:\n"
           "  tarnwick-cli show FILE [--json]\n"
           "  tarnwick-cli set FILE (--out OUT | --in-place) EDIT...\n"
           "  tarnwick-cli diff A B\n"
           "  tarnwick-cli --help\n"
           "\n"
           "show  prints every field Tarnwick knows in FILE; with --json, as a JSON document.\n"
           "set   makes the edits in the order given, as the window makes them, and writes\n"
           "      the result to OUT, or back to FILE with --in-place. If any edit is refused,\n"
           "      nothing is written.\n"
           "diff  prints the fields that differ between A and B, with both values.\n"
           "\n"
           "An EDIT is NAME=VALUE (quote it when the name has spaces: \"Snack (S)=50\"), or\n"
           "one of these actions:\n";
    for (const Action &action : actions)
        out << "  " << QString::fromUtf8(action.option).leftJustified(22) << action.help << '\n';
    // Streamed as UTF-8: a plain char literal would be taken as Latin-1.
    out << QString::fromUtf8(
        "\n"
        "Names are written as the window shows them; case, accents and punctuation may be\n"
        "left out: \"Pokémon Trainer\" is also pokemon-trainer, and\n"
        "\"Games & More/Classic Mode Clears\" is also games-more/classic-mode-clears.\n"
        "\n"
        "Fields and the values they take:\n");
    int width = 0;
    for (const NamedField &field : namedFields())
        width = std::max(width, int(field.name.size()) + 2);
    QStringList fighters;
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language:
            out << "  " << field.name.leftJustified(width) << "0 to " << std::size(languages) - 1
                << ", or a name:\n";
            {
                QStringList names;
                for (const char *language : languages)
                    names << text(language);
                printWrapped(names, out);
            }
            break;
        case NamedField::Amount:
            out << "  " << field.name.leftJustified(width) << "0 to " << field.amount->maximum
                << '\n';
            break;
        case NamedField::Fighter:
            fighters << field.name;
            break;
        case NamedField::Stat:
            out << "  " << field.name.leftJustified(width) << "0 to " << statMaximum << '\n';
            break;
        }
        // The roster goes in one block after the last fighter.
        if (field.kind == NamedField::Fighter && field.fighter == &roster[rosterSlotCount - 1]) {
            out << "  Fighters, each unlocked or locked (a flag holding any other value is "
                   "changed\n  only by --unlock-fighters or --lock-fighters):\n";
            printWrapped(fighters, out);
        }
    }
    out << "\n"
           "show and diff also list Milestones and Mii Clothes: how many of their flags are "
           "set.\n"
           "\n"
           "Exit status: 0 on success, 1 when an edit is refused or a file cannot be read or\n"
           "written, 2 on wrong usage. diff exits 0 when no field differs, 1 when some do,\n"
           "and 2 on any error.\n";
}

} // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return usageError(err, QStringLiteral("say what to do: show, set or diff"));
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        printHelp(out);
        return Success;
    }
    if (rest.contains(QStringLiteral("--help"))) {
        printHelp(out);
        return Success;
    }
    if (command == QLatin1String("show"))
        return runShow(rest, out, err);
    if (command == QLatin1String("set"))
        return runSet(rest, err);
    if (command == QLatin1String("diff"))
        return runDiff(rest, out, err);
    return usageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}
