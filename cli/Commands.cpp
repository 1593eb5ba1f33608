// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include <QCommandLineParser>

int runCli(const QStringList &arguments, Console &console)
{
    Context context(console);
    // Everything after the command is the command's own, options included.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    const bool parsed = parser.parse(QStringList{QStringLiteral("tarnwick-cli")} + arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        printHelp(context.out);
        return Success;
    }
    if (!parsed)
        return context.usage(parser.errorText());
    if (parser.isSet(QStringLiteral("version"))) {
        printVersion(context.out);
        return Success;
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return context.usage(QStringLiteral("say what to do: show, set or diff"));
    if (words.first() == QLatin1String("help")) {
        printHelp(context.out);
        return Success;
    }
    for (const CommandRow *command : allCommands) {
        if (words.first() == QLatin1String(command->name))
            return command->run(context, words.mid(1));
    }
    return context.usage(QStringLiteral("unknown command \"%1\"").arg(words.first()));
}
