// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"
#include "gui/App.h"
#include "gui/DisplayScale.h"
#include "gui/Startup.h"

#include "core/FileNames.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything else is opened, so that no file of the program's takes 0, 1 or 2.
    const StandardStreams streams = reserveStandardStreams();
    keepFileNameBytes();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    StartupRequest request = parseStartup(arguments);
    if (request.exitNow && !request.unknownOption)
        return finishStartup(request, streams);

    setupDisplayScale();
    // Qt takes its own options out of argv; what is left must be the program's.
    QApplication app(argc, argv);
    request = parseStartup(QCoreApplication::arguments());
    if (request.exitNow)
        return finishStartup(request, streams);
    setupApplication(app);
    App window;
    if (!request.file.isEmpty())
        openAtStartup(window, request.file);
    return app.exec();
}
