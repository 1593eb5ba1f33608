// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli.h"

#include "core/CommandLine.h"
#include "core/FileNames.h"
#include "core/SaveFile.h"
#include "core/SystemReason.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextCodec>

#include <vector>

namespace {

// Every line that say writes begins with this, so the program's complaints can be told apart on a
// shared standard error.
const QString prefix = QStringLiteral("tarnwick-cli: ");

// Reads until the end of the stream or `limit` bytes; nullopt on a read error.
std::optional<QByteArray> readUpTo(QIODevice &device, qint64 limit)
{
    // The array grows by at most 1 MiB a pass. Each pass makes room at the tail, reads into it,
    // then cuts the array back to what arrived, so the result never holds unread space. For a
    // limit of 2.5 MiB the passes ask for 1 MiB, 1 MiB and 0.5 MiB. A limit of zero or less
    // returns an empty array without reading.
    QByteArray bytes;
    while (bytes.size() < limit) {
        // The cap keeps each request within int, the type the QByteArray sizes and the resize use.
        const int chunk = int(std::min<qint64>(limit - bytes.size(), 1 << 20));
        const int start = bytes.size();
        bytes.resize(start + chunk);
        const qint64 got = device.read(bytes.data() + start, chunk);
        // A failed read drops whatever earlier passes had already read.
        if (got < 0)
            return std::nullopt;
        bytes.resize(start + int(got));
        // A read that brings nothing ends the loop; without this, a stream that ends short of the
        // limit would be read forever.
        if (got == 0)
            break;
    }
    return bytes;
}

} // namespace

const OptionRow jsonOption = {"json", nullptr,
                              QT_TRANSLATE_NOOP("Cli", "print a JSON document instead of text "
                                                       "(see \"JSON\" below)")};

// The match is exact against "--NAME", so "-NAME" or "--NAME=VALUE" finds no row. The pointer
// returned points into the command's own table.
const OptionRow *findOptionRow(const CommandRow &command, const QString &argument)
{
    for (int i = 0; i < command.optionCount; ++i) {
        if (argument == QLatin1String("--") + QLatin1String(command.options[i].name))
            return &command.options[i];
    }
    return nullptr;
}

QString shownPath(const QString &path)
{
    // An empty path would otherwise leave nothing before the message's colon.
    if (path.isEmpty())
        return QStringLiteral("\"\"");
    return path == QLatin1String("-") ? Cli::tr("standard input") : shownFileName(path);
}

Context::Context(Console &console)
    : console(console)
    , out(console.out)
    , err(console.err)
{
    // In the locale's encoding, as the arguments are read; JSON is UTF-8 by definition, so
    // printJson writes it so.
    out.setCodec(textCodec());
    err.setCodec(textCodec());
}

void Context::printJson(const QByteArray &json)
{
    // The text is flushed before the old codec comes back, so all of the buffered JSON goes out as
    // UTF-8 and later text is again in the locale's encoding.
    QTextCodec *codec = out.codec();
    out.setCodec("UTF-8");
    out << QString::fromUtf8(json);
    out.flush();
    out.setCodec(codec);
}

void Context::say(const QString &message)
{
    // A name may also come inside a system's reason, or a value the user typed.
    err << prefix << shownText(message) << '\n';
    // Flushed at once, so each message comes out before anything the run does next.
    err.flush();
}

int Context::usage(const QString &message)
{
    say(message);
    say(Cli::tr("try \"tarnwick-cli --help\""));
    return WrongUsage;
}

std::optional<int> Context::parse(QCommandLineParser &parser, const CommandRow &command,
                                  const QStringList &arguments, const OptionRow *extra,
                                  int extraCount)
{
    // The list that checkOptions judges starts with the standard options and gains each row handed
    // to the parser, so both know the same options: the command's first, then `extra`.
    std::vector<KnownOption> known(std::begin(standardOptions), std::end(standardOptions));
    const auto add = [&parser, &known](const OptionRow &row) {
        QCommandLineOption option(QString::fromUtf8(row.name), QString::fromUtf8(row.help));
        if (row.valueName)
            option.setValueName(QString::fromUtf8(row.valueName));
        parser.addOption(option);
        known.push_back({row.name, row.valueName != nullptr});
    };
    for (int i = 0; i < command.optionCount; ++i)
        add(command.options[i]);
    for (int i = 0; i < extraCount; ++i)
        add(extra[i]);
    const OptionCheck check =
        checkOptions(arguments, known.data(), int(known.size()), false, programOptions);
    // Help and version are answered only after the whole check has passed, so a wrong option given
    // beside --help still ends in a usage error.
    if (!check.problem.isEmpty())
        return usage(check.problem);
    const QString request = standardRequest(check);
    if (request == QLatin1String("help")) {
        printHelp(out);
        return Success;
    }
    if (request == QLatin1String("version")) {
        printVersion(out);
        return Success;
    }
    // Every option is known by now, written in full and given once; the parser only sorts
    // them out.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineParser skips the program's name.
    if (!parser.parse(QStringList{QStringLiteral("tarnwick-cli")} + arguments))
        return usage(parser.errorText());
    return std::nullopt;
}

std::optional<SaveImage> Context::load(const QString &path, const SaveLock *held)
{
    if (path != QLatin1String("-")) {
        // A command reads a few fields of the 6 MB, and a save copies the file in the kernel.
        LoadResult loaded = loadSave(path, LoadMode::OnDemand, held);
        // WrongSize breaks out to the shared size message at the end, the same one a stream of the
        // wrong length gets.
        switch (loaded.result.status) {
        case FileResult::Ok:
            return std::move(loaded.image);
        case FileResult::WrongSize:
            break;
        case FileResult::Failed:
            say(Cli::tr("%1: Could not open the file: %2")
                    .arg(shownPath(path), loaded.result.reason));
            return std::nullopt;
        }
    } else if (console.inIsTerminal) {
        say(Cli::tr("standard input is a terminal; give a FILE or redirect a save into it"));
        return std::nullopt;
    } else {
        // One byte more than a save, so a longer stream is refused like a longer file.
        std::optional<QByteArray> bytes = readUpTo(*console.in, SaveImage::FileSize + 1);
        if (!bytes) {
            say(Cli::tr("standard input: Could not open the file: %1")
                    .arg(systemReason(*console.in)));
            return std::nullopt;
        }
        // Any other length, shorter or longer, falls through to the size message below.
        if (bytes->size() == SaveImage::FileSize)
            return SaveImage(std::move(*bytes));
    }
    say(Cli::tr("%1: Not a valid savefile! A save has exactly %2 bytes.")
            .arg(shownPath(path))
            .arg(SaveImage::FileSize));
    return std::nullopt;
}

bool Context::intact(const SaveImage &image, const QString &path)
{
    if (image.sourceIntact())
        return true;
    say(Cli::tr("%1: Could not read the file: The file changed while it was read.")
            .arg(shownPath(path)));
    return false;
}

bool Context::lock(SaveLock &lock, const QString &path)
{
    const FileResult locked = lock.acquire(path);
    // Success is decided only by whether a refusal is left: the acquire's own reason, or, where
    // the acquire worked but the file system cannot lock, the warning below.
    QString refusal = locked.reason;
    // Without the lock, a save made meanwhile by another program would be lost under this one.
    if (locked.ok() && lock.lockless())
        refusal = Cli::tr("This file system cannot lock the file (%1), so a save made by "
                          "another program at the same time could be lost. Write the edited "
                          "save with --out to another file instead.")
                      .arg(lock.locklessReason());
    if (refusal.isEmpty())
        return true;
    say(Cli::tr("%1: Could not save the file: %2").arg(shownPath(path), refusal));
    say(Cli::tr("Nothing was written."));
    return false;
}

bool Context::store(const SaveImage &image, const QString &path, const SaveLock *held)
{
    if (path == QLatin1String("-")) {
        // Text already printed on standard output goes out before the save's raw bytes, which
        // bypass the text stream.
        out.flush();
        const QByteArray &bytes = image.bytes();
        // Checked before any byte is written, so a mixture of two states of the file never reaches
        // the output.
        if (!image.sourceIntact()) {
            say(Cli::tr("standard output: Could not save the file: The file it was read "
                        "from changed while it was read."));
            return false;
        }
        // A short write fails the store just as an error does.
        if (console.out->write(bytes) == bytes.size())
            return true;
        say(Cli::tr("standard output: Could not save the file: %1")
                .arg(systemReason(*console.out)));
        return false;
    }
    const FileResult stored = storeSave(image, path, held);
    if (!stored.ok()) {
        say(Cli::tr("%1: Could not save the file: %2").arg(shownPath(path), stored.reason));
        // The line saying nothing was written is added only when the result is not marked
        // keptElsewhere.
        if (!stored.keptElsewhere)
            say(Cli::tr("Nothing was written."));
    } else if (!stored.dropped.isEmpty())
        // Written all the same: the edits are in the file, and running again would not help.
        say(Cli::tr("%1: saved, but: %2").arg(shownPath(path), stored.dropped));
    return stored.ok();
}

std::optional<QByteArray> Context::readSmall(const QString &path, qint64 limit)
{
    // The file is declared outside the branch so it stays open through the read below; for "-" it
    // is never opened and standard input is read instead.
    QFile file(path);
    QIODevice *device = console.in;
    if (path != QLatin1String("-")) {
        if (!file.open(QIODevice::ReadOnly)) {
            say(Cli::tr("%1: Could not open the file: %2")
                    .arg(shownPath(path), systemReason(file)));
            return std::nullopt;
        }
        device = &file;
    }
    // One byte past the limit tells a text of exactly the limit from a longer one: with a limit of
    // 100, 100 bytes are returned and 101 are refused as longer than 100 bytes.
    std::optional<QByteArray> bytes = readUpTo(*device, limit + 1);
    if (!bytes)
        say(Cli::tr("%1: Could not read the file: %2").arg(shownPath(path), systemReason(*device)));
    else if (bytes->size() > limit)
        say(Cli::tr("%1: longer than %2 bytes").arg(shownPath(path)).arg(limit));
    else
        return bytes;
    return std::nullopt;
}
