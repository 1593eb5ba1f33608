// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version. The help is the manual page's source, so it names every command,
// option, field, exit status and file.

#include "Cli.h"
#include "Edits.h"

#include "core/CommandLine.h"
#include "core/FieldLookup.h"
#include "core/FieldView.h"
#include "core/SaveEdits.h"
#include "core/Version.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// Lines of the help fit 79 columns, as a terminal of 80 shows them.
constexpr int lineWidth = 79;

// The columns `text` takes on a terminal: East Asian wide and full-width characters take
// two, combining marks none.
int displayWidth(const QString &text)
{
    int width = 0;
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                          (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                          (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

// `words` after `first` on the first line, filled to the line width, later lines starting
// with `indent`; with `commas`, each word but the last ends with one.
void fillWords(QTextStream &out, const QString &first, const QString &indent,
               const QStringList &words, bool commas = false)
{
    QString line = first;
    bool empty = true; // no word on the line yet
    for (int i = 0; i < words.size(); ++i) {
        const QString word =
            words[i] + (commas && i + 1 < words.size() ? QStringLiteral(",") : QString());
        if (!empty && displayWidth(line) + 1 + displayWidth(word) > lineWidth) {
            out << line << '\n';
            line = indent;
            empty = true;
        }
        if (!empty)
            line += QLatin1Char(' ');
        line += word;
        empty = false;
    }
    out << line << '\n';
}

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// Where Unicode allows it, a line ends after a space, or beside a wide (Chinese, Japanese,
// Korean) letter; never inside a Latin word such as --unlock-fighters or Section/Label, and
// never before a Japanese particle that follows a Latin word and a space.
bool breaksHere(const QString &text, int at)
{
    if (text[at - 1] == QLatin1Char(' '))
        return !isHiragana(text[at]);
    return displayWidth(text.mid(at - 1, 1)) == 2 || displayWidth(text.mid(at, 1)) == 2;
}

// `text` cut where Unicode's line breaking allows a line to end (after a space, and between
// most Chinese and Japanese characters, which have no spaces), each piece with the spaces
// after it.
QStringList breakablePieces(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int at = finder.position();
        if (at <= start)
            continue;
        if (at < text.size() && !breaksHere(text, at))
            continue;
        pieces << text.mid(start, at - start);
        start = at;
    }
    return pieces;
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// `text` as one paragraph after `first` on the first line, filled to the line width, later
// lines starting with `indent`.
void fillText(QTextStream &out, const QString &first, const QString &indent, const QString &text)
{
    QString line = first;
    bool empty = true; // nothing of `text` on the line yet
    for (const QString &piece : breakablePieces(text.simplified())) {
        if (!empty && displayWidth(line + withoutTrailingSpaces(piece)) > lineWidth) {
            out << withoutTrailingSpaces(line) << '\n';
            line = indent;
        }
        line += piece;
        empty = false;
    }
    out << withoutTrailingSpaces(line) << '\n';
}

// A paragraph, filled, each line indented by `indent`.
void printParagraph(QTextStream &out, const QString &text, const QString &indent)
{
    fillText(out, indent, indent, text);
}

void printWrapped(const QStringList &words, QTextStream &out)
{
    const QString indent(6, QLatin1Char(' '));
    fillWords(out, indent, indent, words, true);
}

// An entry: the term, then its text filled, later lines indented to match.
void printEntry(QTextStream &out, const QString &term, const QString &text)
{
    const int width = 24;
    const QString indent(width, QLatin1Char(' '));
    if (displayWidth(term) > width - 3) {
        out << "  " << term << '\n';
        fillText(out, indent, indent, text);
    } else {
        fillText(out, QStringLiteral("  ") + term.leftJustified(width - 2), indent, text);
    }
}

void printOption(QTextStream &out, const OptionRow &option, const QString &commands)
{
    QString term = QStringLiteral("--") + QString::fromUtf8(option.name);
    if (option.valueName)
        term += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
    printEntry(out, term, QStringLiteral("(%1) ").arg(commands) + Cli::tr(option.help));
}

// Each command's options, an option that several commands take listed once.
void printOptions(QTextStream &out)
{
    std::vector<std::pair<const OptionRow *, QStringList>> options;
    for (const CommandRow *command : allCommands) {
        for (int i = 0; i < command->optionCount; ++i) {
            const OptionRow &option = command->options[i];
            auto known = std::find_if(options.begin(), options.end(), [&](const auto &entry) {
                return qstrcmp(entry.first->name, option.name) == 0;
            });
            if (known == options.end())
                known = options.insert(options.end(), {&option, {}});
            known->second.append(QString::fromUtf8(command->name));
        }
    }
    for (const auto &[option, commands] : options)
        printOption(out, *option, commands.join(QStringLiteral(", ")));
    for (int i = 0; i < actionCount; ++i)
        printOption(out, {actions[i].option, nullptr, actions[i].help}, QStringLiteral("set"));
}

void printCommandsAndOptions(QTextStream &out)
{
    const auto commandLine = [](const CommandRow *command) {
        return QString::fromUtf8(command->name) + QLatin1Char(' ') +
               QString::fromUtf8(command->synopsis);
    };
    const QString program = QStringLiteral("tarnwick-cli");
    // A synopsis too long for its line goes on under its command's options.
    const auto usageLine = [&](const QString &start, const QString &words) {
        const int at = int(words.indexOf(QLatin1Char(' ')));
        const QString indent(displayWidth(start) + at + 1, QLatin1Char(' '));
        fillText(out, start + words.left(at + 1), indent, words.mid(at + 1));
    };
    const QString usage = Cli::tr("Usage: tarnwick-cli %1").arg(QString());
    // The program's name on every line of the usage starts in the same column, each "or:"
    // ending two columns before it, as its translation's words are long.
    const int nameColumn = displayWidth(usage.left(usage.indexOf(program)));
    usageLine(usage, commandLine(allCommands[0]));
    const auto orLine = [&](const QString &words) {
        const QString line = Cli::tr("or: tarnwick-cli %1").arg(QString());
        const int at = std::max(0, int(line.indexOf(program)));
        const QString word = line.left(at).trimmed();
        const int room = nameColumn - displayWidth(word);
        const int after = room >= 3 ? 2 : 1;
        usageLine(QString(std::max(0, room - after), QLatin1Char(' ')) + word +
                      QString(after, QLatin1Char(' ')) + program + QLatin1Char(' '),
                  words);
    };
    for (const CommandRow *command : allCommands)
        if (command != allCommands[0])
            orLine(commandLine(command));
    orLine(QStringLiteral("--help | --version"));
    printParagraph(out,
                   Cli::tr("Show, change and compare a game's system save, system_data.bin "
                           "(exactly %1 bytes), with the same edits, bounds and refusals "
                           "as the Tarnwick window.")
                       .arg(SaveImage::FileSize),
                   QString());
    out << '\n' << Cli::tr("Commands:") << '\n';
    for (const CommandRow *command : allCommands)
        printEntry(out, QString::fromUtf8(command->name), Cli::tr(command->summary));
    out << '\n' << Cli::tr("Options:") << '\n';
    printOptions(out);
    printEntry(out, QStringLiteral("-h, --help"),
               Cli::tr("print this help and exit (also after a command)"));
    printEntry(out, QStringLiteral("--version"),
               Cli::tr("print the version and exit (also after a command)"));
    printEntry(out, QStringLiteral("--"),
               Cli::tr("end the options: every later argument is a file or an edit"));
    printParagraph(out,
                   Cli::tr("Any other option, with one dash or two, is wrong usage, "
                           "and so is an option given twice; a single dash is followed "
                           "by one letter, never by several."),
                   QString());
}

void printFields(QTextStream &out)
{
    const QString indent(2, QLatin1Char(' '));
    out << '\n' << Cli::tr("Edits:") << '\n';
    printParagraph(
        out,
        Cli::tr(
            "An EDIT is NAME=VALUE (quote it when the name has spaces: \"Snack (S)=50\"), or one "
            "of the --unlock and --lock options above. Edits are made in the order given, those "
            "of --edits first. Names are written as the window shows them: amounts by their "
            "dialog titles, fighters by name, statistics as \"Section/Label\". Case, accents "
            "and punctuation may be left out: \"Pokémon Trainer\" is also pokemon-trainer, and "
            "\"Games & More/Classic Mode Clears\" is also games-more/classic-mode-clears. As in "
            "the window, a statistic cannot be saved while another in its section holds more "
            "than %1 unless the same run lowers that one too.")
            .arg(statMaximum),
        QString());
    out << '\n' << Cli::tr("Fields:") << '\n';
    int width = 0;
    for (const NamedField &field : namedFields())
        width = std::max(width, displayWidth(field.name) + 2);
    QStringList fighters, languageNames;
    for (std::size_t i = 0; i < std::size(languages); ++i)
        languageNames << languageName(i);
    const auto name = [width](const NamedField &field) {
        return field.name + QString(width - displayWidth(field.name), QLatin1Char(' '));
    };
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language:
            out << "  " << name(field)
                << Cli::tr("0 to %1, or a name:").arg(std::size(languages) - 1) << '\n';
            printWrapped(languageNames, out);
            break;
        case NamedField::Amount:
            out << "  " << name(field) << Cli::tr("0 to %1").arg(field.amount->maximum) << '\n';
            break;
        case NamedField::Fighter:
            fighters << field.name;
            break;
        case NamedField::Stat:
            out << "  " << name(field) << Cli::tr("0 to %1").arg(statMaximum) << '\n';
            break;
        }
        // The roster goes in one block after the last fighter.
        if (field.kind == NamedField::Fighter && field.fighter == &roster[rosterSlotCount - 1]) {
            // Apart from the entries, so that no reader takes it for the last one's.
            out << '\n';
            printParagraph(out,
                           Cli::tr("Fighters, each unlocked or locked (a flag holding any "
                                   "other value is changed only by --unlock-fighters or "
                                   "--lock-fighters):"),
                           QString());
            out << '\n';
            printWrapped(fighters, out);
        }
    }
    out << '\n';
    printParagraph(out,
                   Cli::tr("show and diff also list Milestones and Mii Clothes: how many "
                           "of their flags are set."),
                   QString());
}

} // namespace

void printHelp(QTextStream &out)
{
    printCommandsAndOptions(out);
    printFields(out);
    out << '\n' << Cli::tr("JSON:") << '\n';
    printParagraph(
        out,
        Cli::tr(
            "show --json prints one object: \"format\" (1), \"language\" ({\"value\", "
            "\"name\"}), \"amounts\" and \"stats\" (numbers by name; stats by section, then "
            "label), \"fighters\" ({\"flag\", \"state\"} by name), \"milestones\" and "
            "\"miiClothes\" ({\"set\", \"of\"}). set --edits takes any part of such an object; "
            "a value that no edit can make is accepted only where FILE already holds it. diff "
            "--json puts {\"a\": ..., \"b\": ...} where show puts a value, for each field that "
            "differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ "
            "once installed)."),
        QString());
    out << '\n'
        << Cli::tr("Exit status:\n"
                   "  0   success; for diff, no field differs\n"
                   "  1   an edit was refused, or a file or standard output could not be read or\n"
                   "      written; for diff, some fields differ\n"
                   "  2   wrong usage; for diff, also any error\n"
                   "\nFiles:\n"
                   "  FILE, A, B   saves, read whole; \"-\" is standard input, which must hold\n"
                   "               exactly one save (and is not read from a terminal)\n"
                   "  EDITS        a JSON document of at most 1 MiB; \"-\" is standard input\n"
                   "  OUT          written whole through a temporary file that replaces it only\n"
                   "               once complete; \"-\" is standard output. With --in-place, FILE\n"
                   "               is replaced the same way. Nothing else is written.\n"
                   "Messages go to standard error, each starting with \"tarnwick-cli: \".\n\n")
        << bugReportText();
}

void printVersion(QTextStream &out)
{
    out << versionText(QStringLiteral("tarnwick-cli"));
}
