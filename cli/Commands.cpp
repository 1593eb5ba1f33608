#include "Commands.h"

#include "core/FieldLookup.h"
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

// ---- Reading fields --------------------------------------------------------------------------

quint32 readByte(const SaveImage &image, qint64 offset)
{
    return image.read(offset, offset + 1, ValueKind::U8);
}

QByteArray bytesOf(const SaveImage &image, qint64 offset, qint64 width)
{
    return image.bytes().mid(int(offset), int(width));
}

QString languageText(quint32 stored)
{
    if (stored < std::size(languages))
        return QStringLiteral("%1 (%2)").arg(stored).arg(text(languages[stored]));
    return QStringLiteral("%1 (no language)").arg(stored);
}

QString fighterState(quint32 flag)
{
    switch (flag) {
    case 0:
        return QStringLiteral("locked");
    case 1:
        return QStringLiteral("unlocked");
    default:
        return QStringLiteral("holds %1").arg(flag);
    }
}

struct RunGroup {
    const char *name;
    const char *jsonKey;
    const ByteRun *runs;
    std::size_t count;
};

// The flags the bulk unlocks set; a flag counts as set when it holds 0xFF, as they leave it.
const RunGroup runGroups[] = {
    {"Milestones", "milestones", milestoneRuns, std::size(milestoneRuns)},
    {"Mii Clothes", "miiClothes", miiClothesRuns, std::size(miiClothesRuns)},
};

QByteArray runBytes(const SaveImage &image, const RunGroup &group)
{
    QByteArray bytes;
    for (std::size_t i = 0; i < group.count; ++i)
        bytes += bytesOf(image, group.runs[i].start, group.runs[i].end - group.runs[i].start);
    return bytes;
}

int setCount(const QByteArray &bytes)
{
    return int(bytes.count(char(0xFF)));
}

bool isItem(const AmountField *field)
{
    return field >= &amountField(Amount::SnackS);
}

// One field as show and diff print it.
struct Row {
    QString group; // the heading it is printed under
    QString label; // its line under the heading
    QString name;  // the name set and diff use
    QString value;
    QByteArray stored; // diff compares these
};

std::vector<Row> rowsOf(const SaveImage &image)
{
    std::vector<Row> rows;
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language: {
            const quint32 stored = readByte(image, languageOffset);
            rows.push_back({QStringLiteral("General"), field.name, field.name, languageText(stored),
                            bytesOf(image, languageOffset, 1)});
            break;
        }
        case NamedField::Amount:
            rows.push_back(
                {isItem(field.amount) ? QStringLiteral("Items") : QStringLiteral("General"),
                 field.name, field.name, QString::number(readAmount(image, *field.amount)),
                 bytesOf(image, field.amount->offset, widthOf(field.amount->kind))});
            break;
        case NamedField::Fighter: {
            const qint64 flag = field.fighter->flag;
            rows.push_back({QStringLiteral("Fighters"), field.name, field.name,
                            fighterState(readByte(image, flag)), bytesOf(image, flag, 1)});
            break;
        }
        case NamedField::Stat:
            rows.push_back({QStringLiteral("Stats - ") + text(field.section->name),
                            text(field.stat->label), field.name,
                            QString::number(readStat(image, *field.stat)),
                            bytesOf(image, field.stat->offset, 4)});
            break;
        }
    }
    for (const RunGroup &group : runGroups) {
        const QByteArray bytes = runBytes(image, group);
        rows.push_back({QStringLiteral("General"), text(group.name), text(group.name),
                        QStringLiteral("%1 of %2 set").arg(setCount(bytes)).arg(bytes.size()),
                        bytes});
    }
    return rows;
}

// ---- show ------------------------------------------------------------------------------------

void printTable(const std::vector<Row> &rows, QTextStream &out)
{
    QStringList groups;
    for (const Row &row : rows) {
        if (!groups.contains(row.group))
            groups << row.group;
    }
    for (const QString &group : groups) {
        int width = 0;
        for (const Row &row : rows) {
            if (row.group == group)
                width = std::max(width, int(row.label.size()));
        }
        if (group != groups.first())
            out << '\n';
        out << group << '\n';
        for (const Row &row : rows) {
            if (row.group == group)
                out << "  " << row.label.leftJustified(width + 2) << row.value << '\n';
        }
    }
}

QJsonObject jsonOf(const SaveImage &image)
{
    QJsonObject amounts, fighters, stats, document;
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language: {
            const quint32 stored = readByte(image, languageOffset);
            document.insert(
                QStringLiteral("language"),
                QJsonObject{{QStringLiteral("value"), int(stored)},
                            {QStringLiteral("name"), stored < std::size(languages)
                                                         ? QJsonValue(text(languages[stored]))
                                                         : QJsonValue()}});
            break;
        }
        case NamedField::Amount:
            amounts.insert(field.name, double(readAmount(image, *field.amount)));
            break;
        case NamedField::Fighter: {
            const quint32 flag = readByte(image, field.fighter->flag);
            fighters.insert(field.name,
                            QJsonObject{{QStringLiteral("flag"), int(flag)},
                                        {QStringLiteral("state"),
                                         flag > 1 ? QStringLiteral("other") : fighterState(flag)}});
            break;
        }
        case NamedField::Stat: {
            const QString section = text(field.section->name);
            QJsonObject rows = stats.value(section).toObject();
            rows.insert(text(field.stat->label), double(readStat(image, *field.stat)));
            stats.insert(section, rows);
            break;
        }
        }
    }
    document.insert(QStringLiteral("amounts"), amounts);
    document.insert(QStringLiteral("fighters"), fighters);
    document.insert(QStringLiteral("stats"), stats);
    for (const RunGroup &group : runGroups) {
        const QByteArray bytes = runBytes(image, group);
        document.insert(text(group.jsonKey), QJsonObject{{QStringLiteral("set"), setCount(bytes)},
                                                         {QStringLiteral("of"), bytes.size()}});
    }
    return document;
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
        out << QString::fromUtf8(QJsonDocument(jsonOf(*image)).toJson(QJsonDocument::Indented));
    else
        printTable(rowsOf(*image), out);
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
        const quint32 flag = readByte(image, field->fighter->flag);
        // Like the window's button, only a flag that holds 0 or 1 is switched.
        if (flag > 1)
            return QStringLiteral("%1: its flag holds %2, neither locked nor unlocked; only "
                                  "--unlock-fighters or --lock-fighters change it")
                .arg(field->name, QString::number(flag));
        if (flag != (*unlock ? 1u : 0u))
            toggleFighter(image, field->fighter->flag);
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
    for (int row = 0; row < section.count; ++row) {
        const quint32 value = readStat(image, section.rows[row]);
        if (value > statMaximum)
            refusals << QStringLiteral("%1/%2 holds %3, above %4; the section \"%1\" is saved "
                                       "only when every value in it is at most %4, so set it too")
                            .arg(text(section.name), text(section.rows[row].label),
                                 QString::number(value), QString::number(statMaximum));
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

    const std::vector<Row> before = rowsOf(*a);
    const std::vector<Row> after = rowsOf(*b);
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
