// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version. The help is the manual page's source, so it names every command,
// option, field, exit status and file.

#include "Cli.h"
#include "Edits.h"

#include "core/FieldLookup.h"
#include "core/SaveEdits.h"
#include "core/Version.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

void printWrapped(const QStringList &words, QTextStream &out)
{
    QString line;
    for (const QString &word : words) {
        if (!line.isEmpty() && line.size() + 2 + word.size() > 84) {
            out << "      " << line << ",\n";
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + word;
    }
    if (!line.isEmpty())
        out << "      " << line << '\n';
}

// An entry: the term, then its text filled to 80 columns, later lines indented to match.
void printEntry(QTextStream &out, const QString &term, const QString &text)
{
    const int width = 24;
    const QString indent(width, QLatin1Char(' '));
    out << "  " << term.leftJustified(width - 2);
    if (term.size() > width - 3)
        out << '\n' << indent;
    int column = width;
    bool first = true;
    for (const QString &word :
         QString(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!first && column + 1 + word.size() > 80) {
            out << '\n' << indent;
            column = width;
            first = true;
        }
        out << (first ? "" : " ") << word;
        column += (first ? 0 : 1) + int(word.size());
        first = false;
    }
    out << '\n';
}

void printOption(QTextStream &out, const OptionRow &option, const QString &commands)
{
    QString term = QStringLiteral("--") + QString::fromUtf8(option.name);
    if (option.valueName)
        term += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
    printEntry(out, term, QStringLiteral("(%1) ").arg(commands) + QString::fromUtf8(option.help));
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
    out << "Usage: tarnwick-cli " << allCommands[0]->name << ' ' << allCommands[0]->synopsis
        << '\n';
    for (const CommandRow *command : allCommands)
        if (command != allCommands[0])
            out << "  or:  tarnwick-cli " << command->name << ' ' << command->synopsis << '\n';
    out << "  or:  tarnwick-cli --help | --version\n"
           "Show, change and compare a game's system save, system_data.bin (exactly "
        << SaveImage::FileSize
        << " bytes),\n"
           "with the same edits, bounds and refusals as the Tarnwick window.\n\nCommands:\n";
    for (const CommandRow *command : allCommands)
        printEntry(out, QString::fromUtf8(command->name), QString::fromUtf8(command->summary));
    out << "\nOptions:\n";
    printOptions(out);
    printEntry(out, QStringLiteral("-h, --help"), QStringLiteral("print this help and exit"));
    printEntry(out, QStringLiteral("--version"), QStringLiteral("print the version and exit"));
    printEntry(out, QStringLiteral("--"),
               QStringLiteral("end the options: every later argument is a file or an edit"));
    out << "Any other option, with one dash or two, is wrong usage.\n";
}

void printFields(QTextStream &out)
{
    out << QString::fromUtf8(
               "\nEdits:\n"
               "  An EDIT is NAME=VALUE (quote it when the name has spaces: \"Snack (S)=50\"), or "
               "one\n"
               "  of the --unlock and --lock options above. Edits are made in the order given, "
               "those\n"
               "  of --edits first. Names are written as the window shows them: amounts by their\n"
               "  dialog titles, fighters by name, statistics as \"Section/Label\". Case, accents "
               "and\n"
               "  punctuation may be left out: \"Pokémon Trainer\" is also pokemon-trainer, and\n"
               "  \"Games & More/Classic Mode Clears\" is also games-more/classic-mode-clears.\n"
               "  As in the window, a statistic cannot be saved while another in its section "
               "holds\n"
               "  more than ")
        << statMaximum << " unless the same run lowers that one too.\n\nFields:\n";
    int width = 0;
    for (const NamedField &field : namedFields())
        width = std::max(width, int(field.name.size()) + 2);
    QStringList fighters, languageNames;
    for (const char *language : languages)
        languageNames << QString::fromUtf8(language);
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language:
            out << "  " << field.name.leftJustified(width) << "0 to " << std::size(languages) - 1
                << ", or a name:\n";
            printWrapped(languageNames, out);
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
    out << "  show and diff also list Milestones and Mii Clothes: how many of their flags are "
           "set.\n";
}

} // namespace

void printHelp(QTextStream &out)
{
    printCommandsAndOptions(out);
    printFields(out);
    out << "\nJSON:\n"
           "  show --json prints one object: \"format\" (1), \"language\" ({\"value\", "
           "\"name\"}),\n"
           "  \"amounts\" and \"stats\" (numbers by name; stats by section, then label),\n"
           "  \"fighters\" ({\"flag\", \"state\"} by name), \"milestones\" and \"miiClothes\"\n"
           "  ({\"set\", \"of\"}). set --edits takes any part of such an object; a value that no\n"
           "  edit can make is accepted only where FILE already holds it. diff --json puts\n"
           "  {\"a\": ..., \"b\": ...} where show puts a value, for each field that differs.\n"
           "  json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once\n"
           "  installed).\n"
           "\nExit status:\n"
           "  0   success; for diff, no field differs\n"
           "  1   an edit was refused, or a file could not be read or written; for diff, some\n"
           "      fields differ\n"
           "  2   wrong usage; for diff, also any error\n"
           "\nFiles:\n"
           "  FILE, A, B   saves, read whole; \"-\" is standard input, which must hold exactly "
           "one\n"
           "               save (and is not read from a terminal)\n"
           "  EDITS        a JSON document of at most 1 MiB; \"-\" is standard input\n"
           "  OUT          written whole through a temporary file that replaces it only once\n"
           "               complete; \"-\" is standard output. With --in-place, FILE is\n"
           "               replaced the same way. Nothing else is written.\n"
           "Messages go to standard error, each starting with \"tarnwick-cli: \".\n";
}

void printVersion(QTextStream &out)
{
    out << "tarnwick-cli " TARNWICK_VERSION "\n";
}
