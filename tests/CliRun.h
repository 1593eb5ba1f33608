// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs tarnwick-cli's commands in-process, on a console of buffers.

#include "Commands.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

struct Run {
    int status;
    QString out;
    QString err;
    QByteArray outBytes;
};

// `in` is standard input.
inline Run cli(const QStringList &arguments, const QByteArray &in = {}, bool outIsTerminal = false)
{
    QByteArray inBytes = in;
    QBuffer input(&inBytes);
    QBuffer output;
    QBuffer errors;
    input.open(QIODevice::ReadOnly);
    output.open(QIODevice::WriteOnly);
    errors.open(QIODevice::WriteOnly);
    Console console{&input, &output, &errors, false, outIsTerminal};
    Run run{runCli(arguments, console), {}, {}, {}};
    run.outBytes = output.data();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(errors.data());
    return run;
}
