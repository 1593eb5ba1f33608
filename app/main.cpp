// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/App.h"
#include "gui/DisplayScale.h"
#include "gui/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartupRequest request = parseStartup(arguments);
    if (request.exitNow) {
        std::fputs(request.out.toLocal8Bit().constData(), stdout);
        std::fputs(request.err.toLocal8Bit().constData(), stderr);
        return request.exitStatus;
    }

    setupDisplayScale();
    QApplication app(argc, argv);
    setupApplication(app);
    App window;
    if (!request.file.isEmpty())
        openAtStartup(window, request.file);
    return app.exec();
}
