// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"
#include "gui/App.h"
#include "gui/DisplayCheck.h"
#include "gui/DisplayScale.h"
#include "gui/Startup.h"

#include "core/FileNames.h"
#include "core/SaveFile.h"
#include "translations/Translations.h"

#include <QApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace {

// A program with a window gets no console, so --help and --version would print nowhere.
// Started from a console, it writes into that one; a stream already led somewhere (a pipe,
// a file, tarnwick.com's console) stays where it is, and started from Explorer nothing
// appears.
void useParentConsole()
{
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool out = unset(STD_OUTPUT_HANDLE);
    const bool err = unset(STD_ERROR_HANDLE);
    // Also where the streams are set: those tarnwick.com hands down are its console's, which
    // takes characters only from a process attached to it.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) || (!out && !err))
        return;
    if (out)
        std::freopen("CONOUT$", "w", stdout);
    if (err)
        std::freopen("CONOUT$", "w", stderr);
}

// Line ends as tarnwick-cli writes them, into a pipe or a file as into the console.
void printUntranslated()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// The arguments as typed: argv holds them in the ANSI code page, which loses any character
// outside it, such as a file name in another script.
QStringList windowsArguments()
{
    QStringList arguments;
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; words && i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

} // namespace
#endif

namespace {

int finish(const StartupRequest &request, const StandardStreams &streams)
{
#ifdef Q_OS_WIN
    useParentConsole();
    printUntranslated();
#endif
    return finishStartup(request, streams);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else is opened, so that no file of the program's takes 0, 1 or 2.
    const StandardStreams streams = reserveStandardStreams();
    keepFileNameBytes();
    failWritesPastSizeLimit();
    QStringList arguments;
#ifdef Q_OS_WIN
    arguments = windowsArguments();
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    StartupRequest request = parseStartup(arguments);
    if (request.exitNow && !request.unknownOption) {
        // No display is needed for --help and --version, but their language is the user's.
        QCoreApplication core(argc, argv);
        const Translations translations;
        return finish(parseStartup(arguments), streams);
    }

    // Qt would abort without a display; wrong usage and the missing display are said instead.
    const DisplayCheck display = checkDisplay(arguments);
    if (display.missing) {
        QCoreApplication core(argc, argv);
        const Translations translations;
        return finish(noDisplayRequest(arguments, display), streams);
    }

    setupDisplayScale();
    // Qt takes its own options out of argv; what is left must be the program's.
    QApplication app(argc, argv);
    const Translations translations;
    request = parseStartup(QCoreApplication::arguments());
    if (request.exitNow)
        return finish(request, streams);
    setupApplication(app);
    App window;
    if (!request.file.isEmpty())
        openAtStartup(window, request.file);
    return app.exec();
}
