// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Startup.h"

#include "core/CommandLine.h"
#include "core/ConsoleOutput.h"
#include "core/SaveImage.h"
#include "core/Version.h"
#include "gui/App.h"
#include "gui/AppIdentity.h"
#include "gui/DisplayCheck.h"
#include "gui/FocusRing.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

void setupApplication(QApplication &app)
{
    // Every window is painted in software. Without this, creating the first one loads the
    // OpenGL driver to ask it for a visual the program never draws with: a third of start-up
    // and most of the memory held at the first paint.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Fusion, with a focus mark that can be seen.
    app.setStyle(new FocusRingStyle(QStringLiteral("fusion")));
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

QString helpText()
{
    return QCoreApplication::translate(
               "Startup",
               "Usage: tarnwick [OPTION]... [FILE]\n"
               "Edit a game's system save, system_data.bin, in a window.\n"
               "\n"
               "With FILE, the window opens it at start-up as File > Open does: a file that\n"
               "is not exactly %1 bytes is refused with \"Not valid\", and one that cannot\n"
               "be read with \"Error\".\n"
               "\n"
               "Options:\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "      --         end the options: the next argument is FILE\n"
               "\n"
               "The toolkit's own options, such as -style, -platform, -display and -name, are\n"
               "taken by Qt first; any other option is wrong usage, and so is an option\n"
               "given twice.\n"
               "\n")
               .arg(SaveImage::FileSize) +
           bugReportText();
}

StartupRequest usageError(const QString &message)
{
    StartupRequest request;
    request.exitNow = true;
    request.exitStatus = 2;
    request.err =
        QCoreApplication::translate("Startup", "tarnwick: %1\ntarnwick: try \"tarnwick --help\"\n")
            .arg(message);
    return request;
}

// The toolkit's options that take the next argument as their value, with one dash or two.
// Qt leaves one without its value among the arguments, where it would pass for unknown.
constexpr const char *toolkitValueOptions[] = {"platform",        "platformpluginpath",
                                               "platformtheme",   "plugin",
                                               "qwindowgeometry", "geometry",
                                               "qwindowtitle",    "title",
                                               "qwindowicon",     "icon",
                                               "display",         "name",
                                               "visual",          "session",
                                               "style",           "stylesheet"};

// The message for a wrong option at `at`: a toolkit option that ends the line lacks its value.
QString optionProblem(const QStringList &arguments, const OptionCheck &check)
{
    if (!check.unknown || check.problemAt + 1 != arguments.size())
        return check.problem;
    const QString &argument = arguments[check.problemAt];
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const char *option : toolkitValueOptions) {
        if (name == QLatin1String(option))
            return QCoreApplication::translate("CommandLine", "option \"%1\" needs a value")
                .arg(argument);
    }
    return check.problem;
}

} // namespace

StartupRequest parseStartup(const QStringList &arguments)
{
    StartupRequest request;
    const QStringList options = arguments.mid(1);
    const OptionCheck check =
        checkOptions(options, standardOptions, int(std::size(standardOptions)));
    if (!check.problem.isEmpty()) {
        // An unknown option may be the toolkit's, until the toolkit has taken its own.
        StartupRequest error = usageError(optionProblem(options, check));
        error.unknownOption = check.unknown;
        return error;
    }
    const QString asked = standardRequest(check);
    if (!asked.isEmpty()) {
        request.exitNow = true;
        request.out =
            asked == QLatin1String("help") ? helpText() : versionText(QStringLiteral("tarnwick"));
        return request;
    }
    // Every option is known by now and written in full; the parser only sorts them out.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(
            QCoreApplication::translate("Startup", "one FILE at most, not %1").arg(files.size()));
    if (!files.isEmpty())
        request.file = files.first();
    return request;
}

StartupRequest noDisplayRequest(const QStringList &arguments, const DisplayCheck &check)
{
    StartupRequest request = parseStartup(withoutToolkitOptions(arguments));
    if (request.exitNow)
        return request;
    request.exitNow = true;
    request.exitStatus = 1;
    request.file.clear();
    request.err =
        check.display.isEmpty()
            ? QCoreApplication::translate(
                  "Startup", "tarnwick: no display to open the window on: DISPLAY is not set\n")
            : QCoreApplication::translate(
                  "Startup", "tarnwick: no display to open the window on: \"%1\" does not answer\n")
                  .arg(check.display);
    return request;
}

int finishStartup(const StartupRequest &request, const StandardStreams &streams)
{
    int status = request.exitStatus;
    QString problem;
    std::fflush(stdout);
    if (!request.out.isEmpty()) {
        const QByteArray out = StandardOutput::textBytes(request.out);
        StandardOutput stream(fileno(stdout));
        if (streams.closed[1])
            problem = QString::fromLocal8Bit(std::strerror(EBADF));
        else if (!stream.write(out.constData(), out.size()))
            problem = stream.reason();
    }
    QString err = request.err;
    if (!problem.isEmpty()) {
        err.prepend(
            QCoreApplication::translate("Startup", "tarnwick: standard output: %1\n").arg(problem));
        status = 1;
    }
    const QByteArray errBytes = StandardOutput::textBytes(err);
    StandardOutput(fileno(stderr)).write(errBytes.constData(), errBytes.size());
    return status;
}

void openAtStartup(App &window, const QString &path)
{
    QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
}
