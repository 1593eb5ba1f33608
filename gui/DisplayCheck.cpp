// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DisplayCheck.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

#include <algorithm>
#include <iterator>

namespace {

// Qt's options, with one dash or two: those that take the next argument, those that take
// none, and those written with "=".
constexpr const char *valueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "display", "name", "visual", "session",
    "style", "stylesheet"};
// Options that take no argument; each is dropped on its own.
constexpr const char *flagOptions[] = {"reverse", "widgetcount", "testability", "sync",
                                       "nograb", "dograb"};
// These are matched as prefixes of the name: "-style=fusion" gives the name "style=fusion", which
// starts with "style=".
constexpr const char *assignedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// Strips one or two leading dashes: "--platform" and "-platform" both give "platform". A lone "-"
// or "--", or a word with no dash, gives an empty name, which matches no table.
QString optionName(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") ||
        argument == QLatin1String("--"))
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// An exact, case-sensitive match against each entry in turn.
template <std::size_t N> bool among(const QString &name, const char *const (&names)[N])
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// libxcb is loaded at run time, so the program needs no link to it. When the library or any of the
// three symbols is missing, the answer stays true, so a check that cannot be made never reports
// the display as missing.
bool xcbAnswers(const QByteArray &display)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    void *library = dlopen(xcbLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return true;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        // xcb_connect returns a connection object even when it fails, so the error is read with
        // xcb_connection_has_error and the connection is always disconnected.
        void *connection = connect(display.constData(), nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(library);
    return answers;
#else
    Q_UNUSED(display)
    return true;
#endif
}

} // namespace

const char *xcbLibrary = "libxcb.so.1";

// Argument 0 is kept, because its name is empty. Qt options and their values are dropped, and "--"
// together with everything after it is kept. For example, {"app","-platform","xcb","f.bin"}
// becomes {"app","f.bin"}.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList left;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString name = i == 0 ? QString() : optionName(arguments[i]);
        if (arguments[i] == QLatin1String("--") && i > 0) {
            left += arguments.mid(i);
            break;
        }
        // Qt leaves a value option that ends the line, as the program's check expects.
        if (among(name, valueOptions) && i + 1 < arguments.size())
            ++i;
        else if (!among(name, flagOptions) &&
                 !std::any_of(std::begin(assignedOptions), std::end(assignedOptions),
                              [&name](const char *prefix) {
                                  return name.startsWith(QLatin1String(prefix));
                              }))
            left << arguments[i];
    }
    return left;
}

DisplayCheck checkDisplay(const QStringList &arguments)
{
    DisplayCheck check;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString display = qEnvironmentVariable("DISPLAY");
    // The command line overrides the environment. The bound i + 1 < size skips a value option that
    // ends the line, so it has no value to read.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString name = optionName(arguments[i]);
        if (arguments[i] == QLatin1String("--"))
            break;
        if (name == QLatin1String("platform"))
            platforms = arguments[i + 1];
        else if (name == QLatin1String("display"))
            display = arguments[i + 1];
        if (among(name, valueOptions))
            ++i;
    }
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb"); // Qt 5's default on X11 systems
    // A list ("wayland;xcb") is tried in turn; a name may carry its own options ("xcb:...").
    for (const QString &platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // If any entry names a platform other than xcb, the check is returned untouched.
        if (platform.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
            return check;
    }
    check.display = display;
    // A display counts as missing when none is named or when the xcb connection to it fails.
    check.missing = display.isEmpty() || !xcbAnswers(display.toLocal8Bit());
#else
    Q_UNUSED(arguments)
#endif
    return check;
}
