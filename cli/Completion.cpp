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

} // namespace

QString bashCompletion()
{
    // The loose form of a name needs no quoting: letters, digits, "-" and "/".
    QStringList fields, fighters, languageKeys;
    for (const NamedField &field : namedFields()) {
        fields << nameKey(field.name) + QLatin1Char('=');
        if (field.kind == NamedField::Fighter)
            fighters << nameKey(field.name);
    }
    for (const char *language : languages)
        languageKeys << nameKey(QString::fromUtf8(language));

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
               "    # The word being typed, whole: \"=\" may be a word break to bash.\n"
               "    local line=${COMP_LINE:0:COMP_POINT}\n"
               "    local cur=${line##*[[:space:]]}\n"
               "    local prev=${COMP_WORDS[COMP_CWORD-1]}\n"
               "    COMPREPLY=()\n"
               "    local i command='' positional=0 ended=''\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        local word=${COMP_WORDS[i]}\n"
               "        if [[ -z $command ]]; then\n"
               "            case $word in -*) ;; *) command=$word ;; esac\n"
               "        elif [[ $word == -- ]]; then ended=1\n"
               "        elif [[ -n $ended || $word != -?* ]]; then\n"
               "            [[ $word == = || ${COMP_WORDS[i-1]} == = ]] || ((positional++))\n"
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
               "    case $prev in\n"
               "        --out|--edits)\n"
               "            COMPREPLY=($(compgen -f -- \"$cur\") -)\n"
               "            return ;;\n"
               "    esac\n"
               "    if [[ -z $ended && $cur == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    if [[ $command != set ]] || ((positional == 0)); then\n"
               "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    local name=${cur%%=*} values=''\n"
               "    if [[ $cur == *=* ]]; then\n"
               "        case $name in\n"
               "            language) values='%3' ;;\n"
               "            %4) values='unlocked locked' ;;\n"
               "        esac\n"
               "        COMPREPLY=($(compgen -W \"$values\" -- \"${cur#*=}\"))\n"
               "        # Where \"=\" breaks words, bash replaces only what follows it.\n"
               "        [[ $COMP_WORDBREAKS == *=* ]] || COMPREPLY=(\"${COMPREPLY[@]/#/$name=}\")\n"
               "        return\n"
               "    fi\n"
               "    compopt -o nospace 2>/dev/null\n"
               "    COMPREPLY=($(compgen -W '%5' -- \"$cur\"))\n"
               "}\n"
               "complete -o default -F _tarnwick_cli tarnwick-cli\n")
        .arg(commandNames, commandOptions, languageKeys.join(QLatin1Char(' ')),
             fighters.join(QLatin1Char('|')), fields.join(QLatin1Char(' ')));
}
