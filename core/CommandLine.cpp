// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include "core/Version.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Goes through `known` in order and returns the first entry whose name equals `name` and whose
// length fits the dash form. With `shortForm` only one-letter names can match, and without it only
// longer ones. So "--h" finds nothing though "h" is known, and "-help" finds nothing though "help"
// is.
const KnownOption *findOption(const QString &name, bool shortForm, const KnownOption *known,
                              int count)
{
    for (int i = 0; i < count; ++i) {
        const QLatin1String option(known[i].name);
        if ((option.size() == 1) == shortForm && name == option)
            return &known[i];
    }
    return nullptr;
}

} // namespace

OptionCheck checkOptions(const QStringList &arguments, const KnownOption *known, int count,
                         bool stopAtOperand, const QStringList &alreadyGiven)
{
    OptionCheck check;
    check.given = alreadyGiven;
    int at = 0;
    // Only the first problem is kept and later calls do nothing, so `problemAt` and `unknown`
    // always describe the earliest wrong argument. `at` is captured by reference, so it reads the
    // index current at the call.
    const auto fail = [&check, &at](const QString &message, bool unknown = false) {
        if (check.problem.isEmpty()) {
            check.problem = message;
            check.problemAt = at;
            check.unknown = unknown;
        }
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Set before `i` can move past a value, so "needs a value" is reported at the option's own
        // index, not past the end.
        at = i;
        if (argument == QLatin1String("--"))
            break;
        // A lone "-" and anything not starting with a dash is an operand. It is skipped, or it
        // ends the walk when `stopAtOperand` is set.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            if (stopAtOperand)
                break;
            continue;
        }
        const bool longForm = argument.startsWith(QLatin1String("--"));
        // "--out=x" gives the name "out", with `equals` 3. A single-dash argument is never split
        // at "=", so "-o=x" looks up "o=x" and is reported unknown.
        QString name = argument.mid(longForm ? 2 : 1);
        const int equals = longForm ? name.indexOf(QLatin1Char('=')) : -1;
        if (equals >= 0)
            name.truncate(equals);
        const KnownOption *option = findOption(name, !longForm, known, count);
        const QString shown = (longForm ? QStringLiteral("--") : QStringLiteral("-")) + name;
        if (!option || (longForm && name.size() < 2)) {
            fail(QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(shown),
                 true);
            continue;
        }
        // Options are recorded under their main name, so "-h --help" counts as the same option
        // given twice.
        const QString main = QLatin1String(option->sameAs ? option->sameAs : option->name);
        // Kept once each, so a line of one option repeated costs no more than its length.
        if (check.given.contains(main))
            fail(QCoreApplication::translate("CommandLine", "option \"%1\" is given twice")
                     .arg(shown));
        else
            check.given << main;
        // A value not joined by "=" is the next argument, whatever it looks like: in "--out -h",
        // "-h" is taken as the value and skipped. When no argument follows, `i` equals the size
        // and the loop ends.
        if (option->takesValue && equals < 0) {
            if (++i == arguments.size())
                fail(QCoreApplication::translate("CommandLine", "option \"%1\" needs a value")
                         .arg(shown));
        } else if (!option->takesValue && equals >= 0) {
            fail(QCoreApplication::translate("CommandLine", "option \"%1\" takes no value")
                     .arg(shown));
        }
    }
    return check;
}

// A line with any problem asks for nothing. "help" is checked before "version", so a line with
// both answers help, in either order.
QString standardRequest(const OptionCheck &check)
{
    if (!check.problem.isEmpty())
        return {};
    for (const char *request : {"help", "version"}) {
        if (check.given.contains(QLatin1String(request)))
            return QLatin1String(request);
    }
    return {};
}

QString bugReportText()
{
    return QCoreApplication::translate("CommandLine",
                                       "Report bugs to: %1\nTarnwick home page: <%2>\n")
        .arg(QStringLiteral(TARNWICK_ISSUES_URL), QStringLiteral(TARNWICK_HOMEPAGE_URL));
}

QString versionText(const QString &program)
{
    return program + QStringLiteral(" " TARNWICK_VERSION "\n" TARNWICK_COPYRIGHT "\n") +
           QCoreApplication::translate(
               "CommandLine",
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n");
}

// On Windows nothing is checked, and all three descriptors are reported open.
StandardStreams reserveStandardStreams()
{
    StandardStreams streams;
#ifndef Q_OS_WIN
    for (int fd = 0; fd < 3; ++fd) {
        // Only a failure with EBADF marks the descriptor as missing. A success, or any other
        // error, leaves it alone as open.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        streams.closed[fd] = true;
        // The lowest free number is `fd` itself, the lower ones being open by now.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        // A /dev/null that landed on another number is closed again, so only the intended
        // descriptor is held. A failed open (-1) leaves `fd` closed but still marked.
        if (opened != fd && opened >= 0)
            close(opened);
    }
#endif
    return streams;
}
