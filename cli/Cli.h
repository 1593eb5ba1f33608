// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base the commands share: the console they run on, their option tables, parsing with
// QCommandLineParser, the messages, and reading and writing saves ("-" is a standard stream).

#include "core/SaveImage.h"

#include "CliText.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

class QCommandLineParser;
class QIODevice;
class SaveLock;

enum Exit { Success = 0, Failure = 1, WrongUsage = 2 };

// The standard streams, as devices so a save can go through them byte for byte.
struct Console {
    QIODevice *in;
    QIODevice *out;
    QIODevice *err;
    bool inIsTerminal = false;
    bool outIsTerminal = false;
};

struct OptionRow {
    const char *name;      // without the dashes
    const char *valueName; // nullptr for an option without a value
    const char *help;
};

// show's and diff's --json.
extern const OptionRow jsonOption;

class Context;

struct CommandRow {
    const char *name;
    const char *synopsis; // what follows "tarnwick-cli NAME"
    const char *summary;  // for --help, one or more lines
    const OptionRow *options;
    int optionCount;
    int (*run)(Context &context, const QStringList &arguments);
};

extern const CommandRow showCommand;
extern const CommandRow setCommand;
extern const CommandRow diffCommand;

// The three commands, in the order --help lists them.
inline const CommandRow *const allCommands[] = {&showCommand, &setCommand, &diffCommand};

// The command's option that `argument` ("--NAME") names, or nullptr. Whether it takes a value
// is known only here: the parser, set's walk over its edits and the completion all ask it.
const OptionRow *findOptionRow(const CommandRow &command, const QString &argument);

// One run of the program.
class Context
{
public:
    explicit Context(Console &console);

    // "tarnwick-cli: " and the message, on standard error.
    void say(const QString &message);
    // The same, with a pointer to --help; returns WrongUsage.
    int usage(const QString &message);

    // Parses a command's own arguments with its options, `extra`, --help and --version.
    // Returns the status to exit with when the command should not go on: 0 after printing
    // the help or the version, 2 after a usage error.
    std::optional<int> parse(QCommandLineParser &parser, const CommandRow &command,
                             const QStringList &arguments, const OptionRow *extra = nullptr,
                             int extraCount = 0);

    // A save from a file, or from standard input for "-"; says why not, if not. `held` is the
    // file's lock when the caller holds it already.
    std::optional<SaveImage> load(const QString &path, const SaveLock *held = nullptr);
    // Whether the file `image` was read from on demand stayed as it was while it was read;
    // says so, if not, so nothing is printed from a mixture of two states of the file.
    bool intact(const SaveImage &image, const QString &path);
    // Writes the save to a file through the core, or to standard output for "-"; `held` is
    // the file's lock when the caller holds it already.
    bool store(const SaveImage &image, const QString &path, const SaveLock *held = nullptr);
    // Takes the lock a save of `path` waits for; says why not, if not, and refuses where the
    // file system cannot lock the file at all.
    bool lock(SaveLock &lock, const QString &path);
    // A JSON document on standard output, in UTF-8 whatever the locale.
    void printJson(const QByteArray &json);
    // A small file's whole text, or standard input's for "-", up to `limit` bytes.
    std::optional<QByteArray> readSmall(const QString &path, qint64 limit);

    Console &console;
    // The standard options given before the command, which answer only once the command's
    // own options are right.
    QStringList programOptions;
    QTextStream out;
    QTextStream err;
};

// The name a stream's messages use for `path`.
QString shownPath(const QString &path);

void printHelp(QTextStream &out);
void printVersion(QTextStream &out);
