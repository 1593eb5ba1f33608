// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash completion of tarnwick-cli to the file given, for the build to install.

#include "Completion.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tarnwick-cli-completion OUT\n");
        return 2;
    }
    QFile file(arguments[1]);
    const QByteArray script = bashCompletion().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size()) {
        std::fprintf(stderr, "tarnwick-cli-completion: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
