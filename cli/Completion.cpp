// SPDX-License-Identifier: GPL-3.0-or-later
#include "Completion.h"

#include "Cli.h"
#include "Edits.h"

#include "core/FieldLookup.h"

namespace {

// The words offered after a command's "-": --help, the command's options and, for set only, one
// option per entry of the actions table. They are joined by blanks for the script's compgen -W.
QString optionWords(const CommandRow &command)
{
    QStringList words{QStringLiteral("--help")};
    for (int i = 0; i < command.optionCount; ++i)
        words << QStringLiteral("--") + QString::fromUtf8(command.options[i].name);
    // Compared by address, since each command is one static row.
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
    // For example, "Max HP-2" folds to "maxhp2". The script compares these forms with what is
    // typed after lower-casing it and removing blanks and punctuation.
    QString result;
    for (const QChar c : text.toLower()) {
        if (!c.isSpace() && !c.isPunct() && !c.isSymbol())
            result += c;
    }
    return result;
}

// The folded forms of a name: as the window shows it, as its loose key, and both again as
// typed in one script where the name mixes scripts.
QString foldedForms(const QString &name)
{
    // The name and its single-script spelling each give two forms, so a name has up to four.
    QStringList forms;
    for (const QString &form : {name, singleScript(name)})
        forms << folded(form) << folded(nameKey(form));
    // Duplicates go, and the blank-joined result becomes a row's last cell, which the script
    // splits into words. The script stops at the first word of a row that matches, so each row is
    // offered once at most.
    forms.removeDuplicates();
    return forms.join(QLatin1Char(' '));
}

// `text` as one word of bash, in single quotes.
QString shellWord(const QString &text)
{
    // Each single quote closes the quotation, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'. Every cell of the generated arrays passes through here, so a name with blanks or
    // quotes stays one array element.
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

// Builds the whole bash script as text from the field, language and command tables, so what the
// completion offers follows those tables.
QString bashCompletion()
{
    // Each row of a table: what is offered, then the folded forms that offer it. A name is
    // offered as far as it is typed in the user's own spelling, and then in its loose form,
    // which needs no quoting, or inside a quote as it is shown.
    QStringList fields, fighters, languageRows;
    // Each field row has three cells: the loose key with "=", the shown name with "=", and the
    // folded forms. The script offers cell ${#quote}: cell 0 when no quote is open and cell 1
    // inside one. So an unquoted name completes to its key, which needs no quoting, and a quoted
    // one completes as the window shows it.
    for (const NamedField &field : namedFields()) {
        fields << shellWord(nameKey(field.name) + QLatin1Char('=')) + QLatin1Char(' ') +
                      shellWord(field.name + QLatin1Char('=')) + QLatin1Char(' ') +
                      shellWord(foldedForms(field.name));
        // Fighter names are kept as single folded words so they can be joined with "|" into one
        // case pattern. A typed name matching any of them is offered the values from the two-cell
        // rows "unlocked unlocked locked locked", whose folded form is the value itself.
        if (field.kind == NamedField::Fighter)
            fighters << foldedForms(field.name).split(QLatin1Char(' '));
    }
    // Two fighters may fold alike, and each pattern word is kept only once.
    fighters.removeDuplicates();
    // A value is offered as stored, as a name the window shows.
    for (const char *language : languages) {
        const QString name = QString::fromUtf8(language);
        languageRows << shellWord(name) + QLatin1Char(' ') + shellWord(foldedForms(name));
    }

    // The options whose value is a file, as the next word or after "=".
    QStringList valueOptions;
    // Takes every option with a value name, in any command, listing it once even where commands
    // share it. Joined by blanks, it lets the script skip the word after such an option when
    // counting positional words. Joined by "|", it is the case pattern that offers files after the
    // option or after its "=".
    for (const CommandRow *command : allCommands) {
        for (int i = 0; i < command->optionCount; ++i) {
            const QString option =
                QStringLiteral("--") + QString::fromUtf8(command->options[i].name);
            if (command->options[i].valueName && !valueOptions.contains(option))
                valueOptions << option;
        }
    }

    QString commandNames, commandOptions;
    // Each command name is followed by a blank, so the list runs straight into "--help" at %1.
    // Each command also gets one case arm setting the options offered after it.
    for (const CommandRow *command : allCommands) {
        commandNames += QString::fromUtf8(command->name) + QLatin1Char(' ');
        commandOptions += QStringLiteral("        %1) options='%2' ;;\n")
                              .arg(QString::fromUtf8(command->name), optionWords(*command));
    }

    // The arg call with several strings fills %1 to %7 in one pass, so a "%" inside a name or
    // option is never taken for a marker. For set, the first positional word is the save file and
    // later words are edits. Text with "=" completes a value for the language or a fighter.
    // Otherwise a field name is completed with no trailing space, so the offered "=" can be
    // followed by the value. With "spelled", each offer keeps the user's typed text and adds only
    // the rest, so bash does not shorten it to the offers' shared start.
    return QStringLiteral(
               "# bash completion for tarnwick-cli; written by the build from the program's "
               "tables.\n"
               "_tarnwick_cli_fields=(\n    %3\n)\n"
               "_tarnwick_cli_languages=(\n    %4\n)\n"
               "\n"
               "# Adds to COMPREPLY column $2 of each row of $3 columns of the array named $4 "
               "whose\n"
               "# last column, folded forms, holds one that starts with $1 folded alike: lower\n"
               "# case, without blanks or punctuation. With $5, each is spelled as typed: $1, "
               "then what\n"
               "# follows the typed part in the column, so bash never shortens the word to what "
               "the\n"
               "# columns share.\n"
               "_tarnwick_cli_offer()\n"
               "{\n"
               "    local typed=${1,,} i form rest\n"
               "    local -n table=$4\n"
               "    typed=${typed//[[:space:][:punct:]]/}\n"
               "    for ((i = 0; i < ${#table[@]}; i += $3)); do\n"
               "        for form in ${table[i + $3 - 1]}; do\n"
               "            if [[ $form == \"$typed\"* ]]; then\n"
               "                if [[ -n $5 ]]; then\n"
               "                    _tarnwick_cli_rest \"${table[i + $2]}\" ${#typed} \"$1\"\n"
               "                    COMPREPLY+=(\"$1$rest\")\n"
               "                else\n"
               "                    COMPREPLY+=(\"${table[i + $2]}\")\n"
               "                fi\n"
               "                break\n"
               "            fi\n"
               "        done\n"
               "    done\n"
               "}\n"
               "\n"
               "# Sets rest to what follows in $1 its first $2 letters (blanks and punctuation "
               "not\n"
               "# counted) and, where the typed text $3 ends in a gap, the gap after them; the "
               "\"=\" stays.\n"
               "_tarnwick_cli_rest()\n"
               "{\n"
               "    local left=$2 k\n"
               "    for ((k = 0; left > 0 && k < ${#1}; k++)); do\n"
               "        [[ ${1:k:1} == [[:space:][:punct:]] ]] || ((left--))\n"
               "    done\n"
               "    if [[ $3 == *[[:space:][:punct:]] ]]; then\n"
               "        while [[ ${1:k:1} == [[:space:][:punct:]] && ${1:k:1} != = ]]; do\n"
               "            ((k++))\n"
               "        done\n"
               "    fi\n"
               "    rest=${1:k}\n"
               "}\n"
               "\n"
               "# Files, and \"-\" with $1 where nothing is typed yet. Where \"=\" breaks words, "
               "bash replaces\n"
               "# only what follows the last \"=\" of a name that holds one, so that much is "
               "taken off;\n"
               "# bash then no longer sees a folder for what it is, so its \"/\" is given here.\n"
               "_tarnwick_cli_files()\n"
               "{\n"
               "    _filedir\n"
               "    [[ -n $1 && -z $cur ]] && COMPREPLY+=(-)\n"
               "    if [[ $COMP_WORDBREAKS == *=* && $cur == *=* && $cur != *[\\\"\\'\\\\]* ]]; "
               "then\n"
               "        local before=${cur%\"${cur##*=}\"} i\n"
               "        for i in \"${!COMPREPLY[@]}\"; do\n"
               "            if [[ -d ${COMPREPLY[i]} ]]; then\n"
               "                COMPREPLY[i]+=/\n"
               "                compopt -o nospace 2>/dev/null\n"
               "            fi\n"
               "            COMPREPLY[i]=${COMPREPLY[i]#\"$before\"}\n"
               "        done\n"
               "    fi\n"
               "}\n"
               "\n"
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
               "                _tarnwick_cli_files -\n"
               "                return ;;\n"
               "        esac\n"
               "        # --OPTION=FILE, as --OPTION FILE.\n"
               "        case ${cur%%=*} in\n"
               "            %7)\n"
               "                if [[ $cur == *=* ]]; then\n"
               "                    local option=${cur%%=*}\n"
               "                    cur=${cur#*=}\n"
               "                    _tarnwick_cli_files -\n"
               "                    # Where \"=\" breaks words, bash replaces only what follows "
               "it.\n"
               "                    [[ $COMP_WORDBREAKS == *=* ]] ||\n"
               "                        COMPREPLY=(\"${COMPREPLY[@]/#/$option=}\")\n"
               "                    return\n"
               "                fi ;;\n"
               "        esac\n"
               "        if [[ $cur == -* ]]; then\n"
               "            COMPREPLY=($(compgen -W \"$options --version\" -- \"$cur\"))\n"
               "            return\n"
               "        fi\n"
               "    fi\n"
               "    if [[ $command != set ]] || ((positional == 0)); then\n"
               "        _tarnwick_cli_files\n"
               "        return\n"
               "    fi\n"
               "    # A name opened with a quote is completed inside it, as the window shows it.\n"
               "    local quote='' typed=$cur\n"
               "    if [[ $cur == [\\\"\\']* ]]; then\n"
               "        quote=${cur:0:1}\n"
               "        typed=${cur:1}\n"
               "        typed=${typed/\"$quote\"/}\n"
               "    fi\n"
               "    if [[ $typed == *=* ]]; then\n"
               "        # The name in any spelling the program takes: case, blanks and "
               "punctuation aside.\n"
               "        local name=${typed%%=*} value=${typed#*=} prefix=''\n"
               "        local key=${name,,}\n"
               "        key=${key//[[:space:][:punct:]]/}\n"
               "        local -a values=()\n"
               "        case $key in\n"
               "            language) values=(\"${_tarnwick_cli_languages[@]}\") ;;\n"
               "            %5) values=(unlocked unlocked locked locked) ;;\n"
               "        esac\n"
               "        _tarnwick_cli_offer \"$value\" 0 2 values\n"
               "        # A value is offered as stored; several, as typed, so none is cut "
               "short.\n"
               "        if ((${#COMPREPLY[@]} > 1)); then\n"
               "            COMPREPLY=()\n"
               "            _tarnwick_cli_offer \"$value\" 0 2 values spelled\n"
               "        fi\n"
               "        # What bash replaces: the word whole, quotes included, once its quote is\n"
               "        # closed; inside an open one, or where \"=\" does not break words, the\n"
               "        # name too; else only what follows \"=\".\n"
               "        if [[ -n $quote && ${cur:1} == *\"$quote\"* ]]; then\n"
               "            prefix=${cur%%\"$value\"}\n"
               "        elif [[ -n $quote || $COMP_WORDBREAKS != *=* ]]; then\n"
               "            prefix=$name=\n"
               "        fi\n"
               "        for i in \"${!COMPREPLY[@]}\"; do\n"
               "            COMPREPLY[i]=$prefix${COMPREPLY[i]}\n"
               "        done\n"
               "        return\n"
               "    fi\n"
               "    compopt -o nospace 2>/dev/null\n"
               "    _tarnwick_cli_offer \"$typed\" \"$((${#quote}))\" 3 _tarnwick_cli_fields "
               "spelled\n"
               "}\n"
               "complete -F _tarnwick_cli tarnwick-cli\n")
        .arg(commandNames, commandOptions, fields.join(QStringLiteral("\n    ")),
             languageRows.join(QStringLiteral("\n    ")), fighters.join(QLatin1Char('|')),
             valueOptions.join(QLatin1Char(' ')), valueOptions.join(QLatin1Char('|')));
}
