// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Startup.h"

#include "core/SaveImage.h"
#include "core/Version.h"
#include "gui/App.h"
#include "gui/AppIdentity.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

void setupApplication(QApplication &app)
{
    app.setStyle(QStringLiteral("fusion"));
#ifdef Q_OS_LINUX
    // Linux desktops default to a larger size; 9 points keeps the texts on the fixed-size
    // pages and windows close to how they look on Windows.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
#endif
    // The name is also the X11 window class that the desktop entry's StartupWMClass matches;
    // fixed, so a renamed or linked executable still finds its entry and icon.
    QApplication::setApplicationName(QStringLiteral("tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
}

namespace {

// The options Qt documents for QGuiApplication and QApplication; Qt takes them out of the
// arguments itself, with one dash or two, and "-style=fusion" as well as "-style fusion".
struct ToolkitOption {
    const char *name;
    bool takesValue;
};
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},
};

// Whether `argument` is one of the toolkit's options; sets `valueFollows` when its value is
// the next argument.
bool isToolkitOption(const QString &argument, bool *valueFollows)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const int equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0)
        name.truncate(equals);
    for (const ToolkitOption &option : toolkitOptions) {
        if (name == QLatin1String(option.name)) {
            *valueFollows = option.takesValue && equals < 0;
            return true;
        }
    }
    return false;
}

QString helpText()
{
    return QStringLiteral(
               "Usage: tarnwick [OPTION]... [FILE]\n"
               "Edit a game's system save, system_data.bin, in a window.\n"
               "\n"
               "With FILE, the window opens it at start-up as File > Open does: a file that is\n"
               "not exactly %1 bytes is refused with \"Not valid\", and one that cannot be read\n"
               "with \"Error\".\n"
               "\n"
               "Options:\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "\n"
               "The toolkit's own options, such as -style, -platform and -display, are passed\n"
               "on to Qt.\n")
        .arg(SaveImage::FileSize);
}

StartupRequest usageError(const QString &message)
{
    StartupRequest request;
    request.exitNow = true;
    request.exitStatus = 2;
    request.err = QStringLiteral("tarnwick: %1 (see tarnwick --help)\n").arg(message);
    return request;
}

} // namespace

StartupRequest parseStartup(const QStringList &arguments)
{
    StartupRequest request;
    QStringList files;
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        bool valueFollows = false;
        if (optionsEnded || argument == QLatin1String("-") ||
            !argument.startsWith(QLatin1Char('-'))) {
            files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            request.exitNow = true;
            request.out = helpText();
            return request;
        } else if (argument == QLatin1String("--version")) {
            request.exitNow = true;
            request.out = QStringLiteral("tarnwick " TARNWICK_VERSION "\n");
            return request;
        } else if (isToolkitOption(argument, &valueFollows)) {
            if (valueFollows)
                ++i;
        } else {
            return usageError(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    if (files.size() > 1)
        return usageError(QStringLiteral("one FILE at most, not %1").arg(files.size()));
    if (!files.isEmpty())
        request.file = files.first();
    return request;
}

void openAtStartup(App &window, const QString &path)
{
    QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
}
