// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs tarnwick-cli's commands in-process, on a console of buffers.

#include "Commands.h"
#include "EditCases.h"
#include "Layout.h"
#include "SaveFixture.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

#include <utility>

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

// Two saves for diff: A holds gold 10, KOs 3 and no milestone, and B is A after four edits
// (gold, Mario, KOs, the milestones). Returns the two paths in `folder`.
inline std::pair<QString, QString> diffPair(const SaveFolder &folder)
{
    const QString a = folder.write(
        QStringLiteral("a.bin"),
        patched(editBase(),
                {{layout::amountAt("Gold"), u32(10)},
                 {layout::statAt("Combined", "KOs"), u32(3)},
                 {layout::milestones.offset, QByteArray(layout::milestones.length, '\0')}}));
    const QString b = folder.path(QStringLiteral("b.bin"));
    const Run made = cli({QStringLiteral("set"), a, QStringLiteral("--out"), b,
                          QStringLiteral("Gold=9999999"), QStringLiteral("Mario=unlocked"),
                          QStringLiteral("Combined/KOs=5"), QStringLiteral("--unlock-milestones")});
    return made.status == 0 ? std::pair{a, b} : std::pair{a, QString()};
}
