// SPDX-License-Identifier: GPL-3.0-or-later
#include "Completion.h"

#include "Cli.h"
#include "Edits.h"

#include "core/FieldLookup.h"

namespace {

QString optionWords(const CommandRow &command)
{
    QStringList words{QStringLiteral("--help")};
    for (int i = 0; i < command.optionCount; ++i)
        words << QStringLiteral("--") + QString::fromUtf8(command.options[i].name);
    if (&command == &setCommand) {
        for (int i = 0; i < actionCount; ++i)
            words << QStringLiteral("--") + QString::fromUtf8(actions[i].option);
    }
    return words.join(QLatin1Char(' '));
}

// A name as the script folds what is typed before "=": lower case, without blanks or
// punctuation.
QString folded(const QString &text)
{
    QString result;
    for (const QChar c : text.toLower()) {
        if (!c.isSpace() && !c.isPunct() && !c.isSymbol())
            result += c;
    }
    return result;
}

// The folded forms of a name: as the window shows it, and as its loose key.
QStringList foldedForms(const QString &name)
{
    QStringList forms{folded(name), folded(nameKey(name))};
    forms.removeDuplicates();
    return forms;
}

} // namespace

QString bashCompletion()
{
    // The loose form of a name needs no quoting: letters, digits, "-" and "/".
    QStringList fields, fighters, languageKeys;
    for (const NamedField &field : namedFields()) {
        fields << nameKey(field.name) + QLatin1Char('=');
        if (field.kind == NamedField::Fighter)
            fighters << foldedForms(field.name);
    }
    for (const char *language : languages)
        languageKeys << nameKey(QString::fromUtf8(language));

    // The options whose value is the next word, a file each.
    QStringList valueOptions;
    for (const CommandRow *command : allCommands) {
        for (int i = 0; i < command->optionCount; ++i) {
            const QString option =
                QStringLiteral("--") + QString::fromUtf8(command->options[i].name);
            if (command->options[i].valueName && !valueOptions.contains(option))
                valueOptions << option;
        }
    }

    QString commandNames, commandOptions;
    for (const CommandRow *command : allCommands) {
        commandNames += QString::fromUtf8(command->name) + QLatin1Char(' ');
        commandOptions += QStringLiteral("        %1) options='%2' ;;\n")
                              .arg(QString::fromUtf8(command->name), optionWords(*command));
    }

    return QStringLiteral(
               "# bash completion for tarnwick-cli; written by the build from the program's "
               "tables.\n"
               "_tarnwick_cli()\n"
               "{\n"
               "    local cur prev words cword\n"
               "    # \"=\" stays in the word, so an edit's name is seen with its value.\n"
               "    _init_completion -n = || return\n"
               "    local i command='' positional=0 ended=''\n"
               "    for ((i = 1; i < cword; i++)); do\n"
               "        local word=${words[i]}\n"
               "        if [[ -z $command ]]; then\n"
               "            case $word in -*) ;; *) command=$word ;; esac\n"
               "        elif [[ -z $ended && $word == -- ]]; then\n"
               "            ended=1\n"
               "        elif [[ -z $ended && ' %6 ' == *\" ${words[i-1]} \"* ]]; then\n"
               "            : # an option's value\n"
               "        elif [[ -n $ended || $word != -?* ]]; then\n"
               "            ((positional++))\n"
               "        fi\n"
               "    done\n"
               "    if [[ -z $command ]]; then\n"
               "        COMPREPLY=($(compgen -W '%1--help --version' -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    local options=''\n"
               "    case $command in\n"
               "%2"
               "        *) return ;;\n"
               "    esac\n"
               "    if [[ -z $ended ]]; then\n"
               "        case $prev in\n"
               "            %7)\n"
               "                _filedir\n"
               "                [[ $cur ]] || COMPREPLY+=(-)\n"
               "                return ;;\n"
               "        esac\n"
               "        if [[ $cur == -* ]]; then\n"
               "            COMPREPLY=($(compgen -W \"$options --version\" -- \"$cur\"))\n"
               "            return\n"
               "        fi\n"
               "    fi\n"
               "    if [[ $command != set ]] || ((positional == 0)); then\n"
               "        _filedir\n"
               "        return\n"
               "    fi\n"
               "    if [[ $cur == *=* ]]; then\n"
               "        # The name in any spelling the program takes: case, blanks and "
               "punctuation aside.\n"
               "        local typed=${cur%%=*} values=''\n"
               "        local name=${typed,,}\n"
               "        name=${name//[[:space:][:punct:]]/}\n"
               "        case $name in\n"
               "            language) values='%3' ;;\n"
               "            %4) values='unlocked locked' ;;\n"
               "        esac\n"
               "        COMPREPLY=($(compgen -W \"$values\" -- \"${cur#*=}\"))\n"
               "        # Where \"=\" breaks words, bash replaces only what follows it.\n"
               "        [[ $COMP_WORDBREAKS == *=* ]] ||\n"
               "            COMPREPLY=(\"${COMPREPLY[@]/#/$typed=}\")\n"
               "        return\n"
               "    fi\n"
               "    compopt -o nospace 2>/dev/null\n"
               "    COMPREPLY=($(compgen -W '%5' -- \"${cur,,}\"))\n"
               "}\n"
               "complete -F _tarnwick_cli tarnwick-cli\n")
        .arg(commandNames, commandOptions, languageKeys.join(QLatin1Char(' ')),
             fighters.join(QLatin1Char('|')), fields.join(QLatin1Char(' ')),
             valueOptions.join(QLatin1Char(' ')), valueOptions.join(QLatin1Char('|')));
}
