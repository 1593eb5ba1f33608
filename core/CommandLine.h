// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both programs' command lines share: the rule for options, the texts that end --help
// and --version, and the standard streams as the process got them.

#include <QString>
#include <QStringList>

// An option a program knows. A name of one letter is written with one dash ("-h"), any
// other with two ("--out"). Every option may be given once: a second time is wrong usage,
// whether it takes a value or not, and under either of its names.
struct KnownOption {
    const char *name;
    bool takesValue;
    const char *sameAs = nullptr; // the option this one is another name of ("-h": "help")
};

// What both programs take from any command line: -h, --help and --version.
inline constexpr KnownOption standardOptions[] = {
    {"h", false, "help"}, {"help", false}, {"version", false}};

struct OptionCheck {
    QStringList given;    // the known options on the line, in order, each once by its main name
    QString problem;      // the first wrong option, said as the programs say it; empty if none
    int problemAt = -1;   // the index of the argument `problem` is about
    bool unknown = false; // `problem` is an option not in `known` at all
};

// Walks `arguments` as QCommandLineParser will take them, before it does: an argument that
// starts with a dash is an option only if it is exactly one of `known` ("-dash.bin" is no
// "-d -a -s -h"), "--" ends the options, and "-" is an operand. With
// `stopAtOperand`, the first operand ends the options too (what follows is a command's).
// `alreadyGiven` are options taken before `arguments` (a program's before its command's).
// A program answers --help or --version only when `problem` is empty: one wrong option
// makes the whole line wrong usage, wherever it stands.
OptionCheck checkOptions(const QStringList &arguments, const KnownOption *known, int count,
                         bool stopAtOperand = false, const QStringList &alreadyGiven = {});

// The answer a line without a wrong option asks for before anything else: "help", "version",
// or empty.
QString standardRequest(const OptionCheck &check);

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
