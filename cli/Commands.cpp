// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "core/CommandLine.h"
#include "core/SystemReason.h"

namespace {

// Whatever was written, the run fails if standard output did not take it all.
int checkedOutput(Context &context, int status, int failure)
{
    context.out.flush();
    if (context.out.status() == QTextStream::Ok)
        return status;
    context.say(Cli::tr("standard output: %1").arg(systemReason(*context.console.out)));
    return failure;
}

// `failure` is the status for an output that fails.
int run(Context &context, const QStringList &arguments, int &failure)
{
    // Everything after the command is the command's own, options included.
    const OptionCheck check =
        checkOptions(arguments, standardOptions, int(std::size(standardOptions)), true);
    if (!check.problem.isEmpty())
        return context.usage(check.problem);
    int first = 0;
    while (first < arguments.size() && arguments[first].startsWith(QLatin1Char('-')) &&
           arguments[first] != QLatin1String("-"))
        if (arguments[first++] == QLatin1String("--"))
            break;
    const QString request = standardRequest(check);
    const bool helpWord = first < arguments.size() && arguments[first] == QLatin1String("help");
    if (request == QLatin1String("version") && first == arguments.size()) {
        printVersion(context.out);
        return Success;
    }
    if ((request == QLatin1String("help") && first == arguments.size()) || helpWord) {
        printHelp(context.out);
        return Success;
    }
    if (first == arguments.size())
        return context.usage(Cli::tr("say what to do: show, set or diff"));
    const QString &word = arguments[first];
    context.programOptions = check.given;
    for (const CommandRow *command : allCommands) {
        if (word == QLatin1String(command->name)) {
            // diff says every error with 2, as cmp and diff do.
            if (command == &diffCommand)
                failure = WrongUsage;
            return command->run(context, arguments.mid(first + 1));
        }
    }
    return context.usage(Cli::tr("unknown command \"%1\"").arg(word));
}

} // namespace

int runCli(const QStringList &arguments, Console &console)
{
    Context context(console);
    int failure = Failure;
    const int status = run(context, arguments, failure);
    return checkedOutput(context, status, failure);
}
