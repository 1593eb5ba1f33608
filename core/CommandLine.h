// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both programs' command lines share: the rule for options, the texts that end --help
// and --version, and the standard streams as the process got them.

#include <QString>
#include <QStringList>

// An option a program knows. A name of one letter is written with one dash ("-h"), any
// other with two ("--out").
struct KnownOption {
    const char *name;
    bool takesValue;
};

// What both programs take from any command line: -h, --help and --version.
inline constexpr KnownOption standardOptions[] = {
    {"h", false}, {"help", false}, {"version", false}};

struct OptionCheck {
    QStringList given; // the names of the known options on the line, in order
    QString problem;   // the first wrong option, said as the programs say it; empty if none
};

// Walks `arguments` as QCommandLineParser will take them, before it does: an argument that
// starts with a dash is an option only if it is exactly one of `known` ("-dash.bin" is no
// "-d -a -s -h"), "--" ends the options, and "-" is an operand. With
// `stopAtOperand`, the first operand ends the options too (what follows is a command's).
OptionCheck checkOptions(const QStringList &arguments, const KnownOption *known, int count,
                         bool stopAtOperand = false);

// The end of --help: where to report bugs and the home page.
QString bugReportText();
// --version: "PROGRAM VERSION", then the copyright and the licence.
QString versionText(const QString &program);

// Which of the descriptors 0, 1 and 2 the process was started without.
struct StandardStreams {
    bool closed[3] = {false, false, false};
};

// Opens /dev/null on each of 0, 1 and 2 that is closed, so that no file the program opens
// later takes its number; call first, before anything is opened. Output meant for a closed
// descriptor must still fail: see `closed`.
StandardStreams reserveStandardStreams();
