// SPDX-License-Identifier: GPL-3.0-or-later
// Measures loading, storing and editing a save against plain Qt file I/O measured in the same
// run, and the command line against the tools that do the same work, and prints the ratios;
// then has the window benchmark print its rows into the same table. Not a test: figures
// depend on the machine.

#include "core/FieldTables.h"
#include "core/SaveEdits.h"
#include "core/SaveFile.h"

#include "Table.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double base;  // median seconds
    double sub;   // median seconds
    double ratio; // median of the ratios of each pair
};

// Runs the baseline and the subject alternately so drift in the machine hits both alike, and
// takes the ratio pair by pair.
Timing compare(const std::function<void()> &baseline, const std::function<void()> &subject,
               int rounds)
{
    std::vector<double> base, sub, ratios;
    for (int i = 0; i < rounds; ++i) {
        base.push_back(seconds(baseline));
        sub.push_back(seconds(subject));
        ratios.push_back(sub.back() / base.back());
    }
    return {median(base), median(sub), median(ratios)};
}

void fail(const char *what)
{
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
}

// Runs a program to its end; the whole process is what a user waits for. `allowed` is the
// other exit status it may end with (diff's 1 for "they differ").
void runProcess(const QString &program, const QStringList &arguments, const char *what,
                int allowed = 0)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        (process.exitCode() != 0 && process.exitCode() != allowed))
        fail(what);
}

bool allMet = true;

void row(const char *operation, const Timing &t, const char *floor, double goal)
{
    const bool met = t.ratio <= goal;
    allMet = allMet && met;
    char goalText[32];
    std::snprintf(goalText, sizeof goalText, "at most %.1fx", goal);
    benchtable::goalLine(operation, t.sub * 1e3, floor, t.base * 1e3, t.ratio, met, goalText);
}

void comparisonRow(const char *operation, const Timing &t, const char *floor)
{
    benchtable::comparisonLine(operation, t.sub * 1e3, floor, t.base * 1e3, t.ratio);
}

const QString cli = QStringLiteral(TARNWICK_CLI_PATH);

void runCli(const QStringList &arguments, int allowed = 0)
{
    runProcess(cli, arguments, "tarnwick-cli failed", allowed);
}

// An edits document that changes every field of the all-zero save `zeros`: made from what
// show --json prints for it.
QByteArray everyFieldEdits(const QString &zeros)
{
    QProcess show;
    show.start(cli, {QStringLiteral("show"), QStringLiteral("--json"), zeros});
    if (!show.waitForFinished(60000) || show.exitCode() != 0)
        fail("tarnwick-cli show --json failed");
    QJsonObject document = QJsonDocument::fromJson(show.readAllStandardOutput()).object();
    const auto each = [&document](const QString &key, const std::function<QJsonValue()> &value) {
        QJsonObject group = document.value(key).toObject();
        for (auto it = group.begin(); it != group.end(); ++it)
            it.value() = value();
        document.insert(key, group);
    };
    each(QStringLiteral("amounts"), [] { return QJsonValue(7); });
    each(QStringLiteral("fighters"), [] { return QJsonObject{{QStringLiteral("flag"), 1}}; });
    QJsonObject stats = document.value(QStringLiteral("stats")).toObject();
    for (auto section = stats.begin(); section != stats.end(); ++section) {
        QJsonObject rows = section.value().toObject();
        for (auto it = rows.begin(); it != rows.end(); ++it)
            it.value() = 12345;
        section.value() = rows;
    }
    document.insert(QStringLiteral("stats"), stats);
    document.insert(QStringLiteral("language"), QJsonObject{{QStringLiteral("value"), 2}});
    for (const char *group : {"milestones", "miiClothes"}) {
        QJsonObject flags = document.value(QLatin1String(group)).toObject();
        flags.insert(QStringLiteral("set"), flags.value(QStringLiteral("of")));
        document.insert(QLatin1String(group), flags);
    }
    return QJsonDocument(document).toJson();
}

// The command line, each command as a whole process against the floor the same work cannot
// go below: the program's own start-up, and the tools that read, copy and sync the same file.
void benchCommandLine(const QTemporaryDir &dir, const QString &in)
{
    const QString dd = QStandardPaths::findExecutable(QStringLiteral("dd"));
    const QString cmp = QStandardPaths::findExecutable(QStringLiteral("cmp"));
    const QString other = dir.filePath(QStringLiteral("other.bin"));
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    const QString zeros = dir.filePath(QStringLiteral("zeros.bin"));
    const QString edits = dir.filePath(QStringLiteral("edits.json"));
    runCli({QStringLiteral("set"), in, QStringLiteral("--out"), other, QStringLiteral("Gold=51")});
    {
        QFile file(zeros);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(SaveImage::FileSize))
            fail("cannot write the zero save");
    }
    {
        QFile file(edits);
        if (!file.open(QIODevice::WriteOnly) || file.write(everyFieldEdits(zeros)) <= 0)
            fail("cannot write the edits document");
    }
    const int rounds = 21;
    const auto version = [&] {
        runCli({QStringLiteral("--version")});
    };
    row("show",
        compare(
            version,
            [&] {
                runCli({QStringLiteral("show"), in});
            },
            rounds),
        "tarnwick-cli --version", 1.2);
    if (cmp.isEmpty()) {
        benchtable::skippedLine("diff", "no cmp");
    } else {
        row("diff",
            compare(
                [&] {
                    version();
                    runProcess(cmp, {QStringLiteral("-s"), in, other}, "cmp failed", 1);
                },
                [&] {
                    runCli({QStringLiteral("diff"), in, other}, 1);
                },
                rounds),
            "--version, then cmp", 1.2);
    }
    if (dd.isEmpty()) {
        benchtable::skippedLine("set --in-place", "no dd");
    } else {
        // dd with blocks as large as a save's writes, and syncing, as a save must be synced
        // before it replaces the file.
        const QStringList ddCopy = {QStringLiteral("if=") + in, QStringLiteral("of=") + copy,
                                    QStringLiteral("bs=1M"), QStringLiteral("conv=fsync"),
                                    QStringLiteral("status=none")};
        const auto setInPlace = [&] {
            runCli({QStringLiteral("set"), in, QStringLiteral("--in-place"),
                    QStringLiteral("Gold=1234")});
        };
        row("set --in-place",
            compare([&] { runProcess(dd, ddCopy, "dd failed"); }, setInPlace, rounds),
            "dd bs=1M conv=fsync", 1.2);
        // dd starts without QtCore, which the command line cannot do: the copy and sync
        // against dd's, with the start-up QtCore needs on both sides, as diff is measured.
        comparisonRow("set --in-place",
                      compare(
                          [&] {
                              version();
                              runProcess(dd, ddCopy, "dd failed");
                          },
                          setInPlace, rounds),
                      "--version, then dd");
    }
    // The same file each time, so the document changes every field at each run but the first.
    const auto single = [&] {
        runCli(
            {QStringLiteral("set"), zeros, QStringLiteral("--in-place"), QStringLiteral("Gold=7")});
    };
    const auto everyField = [&] {
        runCli({QStringLiteral("set"), zeros, QStringLiteral("--in-place"),
                QStringLiteral("--edits"), edits});
    };
    {
        QFile file(zeros);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(SaveImage::FileSize))
            fail("cannot write the zero save");
    }
    row("set --edits, all", compare(single, everyField, rounds), "set --in-place, one edit", 1.1);
}

// What /usr/bin/time -v says of one run: wall-clock seconds (timed here, finer than its own)
// and the peak resident memory in MB.
struct Footprint {
    double seconds = 0;
    double megabytes = 0;
};

Footprint footprint(const QString &time, const QStringList &arguments, int allowed)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    Footprint seen;
    seen.seconds = seconds([&] {
        process.start(time, QStringList{QStringLiteral("-v"), cli} + arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            (process.exitCode() != 0 && process.exitCode() != allowed))
            fail("tarnwick-cli under /usr/bin/time failed");
    });
    const QByteArray marker = "Maximum resident set size (kbytes): ";
    const QByteArray report = process.readAllStandardError();
    const int at = report.indexOf(marker);
    if (at < 0)
        fail("/usr/bin/time -v gave no peak memory");
    seen.megabytes = report.mid(at + marker.size()).split('\n').first().toDouble() / 1024;
    return seen;
}

// The documents that cost most, each up to the size limit: set must refuse them within a
// second and a few tens of MB, measured beside --version, the least a run costs.
void benchHostileEdits(const QTemporaryDir &dir, const QString &in)
{
    const QString time = QStringLiteral("/usr/bin/time");
    if (!QFile::exists(time)) {
        benchtable::skippedLine("set --edits, hostile documents", "no /usr/bin/time");
        return;
    }
    const int limit = 1 << 20;
    const QByteArray nesting = QByteArray("{\"a\":").repeated(1023);
    QByteArray keys = nesting + '{';
    for (int i = 0; keys.size() < limit - 2 * 1024; ++i)
        keys += "\"k" + QByteArray::number(i) + "\":0,";
    keys += "\"z\":0}" + QByteArray("}").repeated(1023);
    QByteArray twice = nesting + '{';
    while (twice.size() < limit - 2 * 1024)
        twice += "\"a\":0,";
    twice += "\"z\":0}" + QByteArray("}").repeated(1023);
    const QByteArray longName = QByteArray("\xc3\xa9").repeated((limit - 32) / 2);
    // Unknown names of amounts, each looked up among the fields before it is refused.
    const auto unknownAmounts = [](int count, int size) {
        QByteArray document = "{\"amounts\": {\"z\":0";
        for (int i = 0; i < count && document.size() < size; ++i)
            document += ",\"nobody" + QByteArray::number(i) + "\":0";
        return document + "}}";
    };
    const struct {
        const char *what;
        QByteArray document;
    } documents[] = {
        {"set --edits, 100000 arrays deep",
         QByteArray("[").repeated(100000) + QByteArray("]").repeated(100000)},
        {"set --edits, 100000 objects deep",
         QByteArray("{\"a\":").repeated(100000) + QByteArray("}").repeated(100000)},
        {"set --edits, 1 MiB \"é\" name", "{\"language\": {\"name\": \"" + longName + "\"}}"},
        {"set --edits, 1 MiB of keys 1024 deep", keys},
        {"set --edits, 1 MiB of one key twice", twice},
        {"set --edits, 40000 unknown amounts", unknownAmounts(40000, limit)},
        {"set --edits, 1 MiB of unknown amounts", unknownAmounts(limit, limit - 16)},
    };
    const int rounds = 5;
    const auto medianOf = [&](const QStringList &arguments, int allowed) {
        std::vector<double> times, sizes;
        for (int r = 0; r < rounds; ++r) {
            const Footprint f = footprint(time, arguments, allowed);
            times.push_back(f.seconds);
            sizes.push_back(f.megabytes);
        }
        return Footprint{median(times), median(sizes)};
    };
    const Footprint floor = medianOf({QStringLiteral("--version")}, 0);
    const QString path = dir.filePath(QStringLiteral("hostile.json"));
    const QString out = dir.filePath(QStringLiteral("hostile.bin"));
    for (const auto &d : documents) {
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(d.document) != d.document.size())
                fail("cannot write a hostile document");
        }
        const Footprint f = medianOf({QStringLiteral("set"), in, QStringLiteral("--out"), out,
                                      QStringLiteral("--edits"), path},
                                     1);
        const bool quick = f.seconds < 1.0;
        const bool small = f.megabytes < 64;
        allMet = allMet && quick && small;
        benchtable::goalLine(d.what, f.seconds * 1e3, "tarnwick-cli --version", floor.seconds * 1e3,
                             f.seconds / floor.seconds, quick, "under 1000 ms");
        benchtable::marginLine("  peak resident MB", f.megabytes, "--version", floor.megabytes,
                               small ? "met, under 64 MB" : "MISSED, under 64 MB");
    }
    // The same for argument lists: NAME=VALUE edits of names there are not, and one option
    // given over and over (wrong usage, status 2).
    QStringList unknownNames{QStringLiteral("set"), in, QStringLiteral("--out"), out};
    for (int i = 0; i < 10000; ++i)
        unknownNames << QStringLiteral("nobody%1=1").arg(i);
    QStringList repeated{QStringLiteral("set"), in, QStringLiteral("--out"), out};
    for (int i = 0; i < 50000; ++i)
        repeated << QStringLiteral("--unlock-fighters");
    const struct {
        const char *what;
        const QStringList &arguments;
        int allowed;
    } lines[] = {{"set, 10000 unknown NAME=VALUE", unknownNames, 1},
                 {"set, one option 50000 times", repeated, 2}};
    for (const auto &line : lines) {
        const Footprint f = medianOf(line.arguments, line.allowed);
        const bool quick = f.seconds < 1.0;
        const bool small = f.megabytes < 64;
        allMet = allMet && quick && small;
        benchtable::goalLine(line.what, f.seconds * 1e3, "tarnwick-cli --version",
                             floor.seconds * 1e3, f.seconds / floor.seconds, quick,
                             "under 1000 ms");
        benchtable::marginLine("  peak resident MB", f.megabytes, "--version", floor.megabytes,
                               small ? "met, under 64 MB" : "MISSED, under 64 MB");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary folder");

    QByteArray bytes(int(SaveImage::FileSize), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31);
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    {
        QFile file(in);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail("cannot write the input file");
    }

    const int rounds = 21;
    std::printf("Tarnwick benchmark. The core and the command line: medians of %d rounds, each "
                "ratio the median of the pairs' ratios, subject against its floor timed just "
                "before it; ",
                rounds);
    benchtable::printWindowMethod();
    std::printf(", drawn offscreen unless a display is set.\n\n");
    benchtable::header();

    row("load",
        compare(
            [&] {
                QFile file(in);
                if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != bytes.size())
                    fail("raw read failed");
            },
            [&] {
                if (!loadSave(in).image)
                    fail("load failed");
            },
            rounds),
        "QFile::readAll", 1.2);

    const SaveImage image = *loadSave(in).image;
    row("store",
        compare(
            [&] {
                QSaveFile file(out);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                    !file.commit())
                    fail("raw write failed");
            },
            [&] {
                if (!storeSave(image, out).ok())
                    fail("store failed");
            },
            rounds),
        "QSaveFile write, commit", 1.2);
    benchCommandLine(dir, in);
    benchHostileEdits(dir, in);

    SaveImage edited = image;
    const AmountField &gold = amountField(Amount::Gold);
    const int writes = 1000000;
    std::vector<double> perWrite;
    for (int r = 0; r < rounds; ++r) {
        perWrite.push_back(seconds([&] {
                               for (int i = 0; i < writes; ++i)
                                   edited.write(quint32(i), gold.offset, gold.offset + 4,
                                                ValueKind::U32LE);
                           }) /
                           writes);
    }
    const int bulk = 10000;
    std::vector<double> perBulk;
    for (int r = 0; r < rounds; ++r) {
        perBulk.push_back(seconds([&] {
                              for (int i = 0; i < bulk; ++i)
                                  setAllFighters(edited, i & 1);
                          }) /
                          bulk);
    }
    if (edited.bytes().size() != bytes.size())
        fail("the image changed size");
    // The windows, into the same table.
    QProcess windows;
    windows.setProcessChannelMode(QProcess::ForwardedChannels);
    windows.start(QStringLiteral(TARNWICK_BENCH_UI_PATH), {QStringLiteral("--in-table")});
    if (!windows.waitForFinished(-1) || windows.exitStatus() != QProcess::NormalExit ||
        (windows.exitCode() != 0 && windows.exitCode() != 3))
        fail("the window benchmark failed");
    allMet = allMet && windows.exitCode() == 0;

    std::printf("\none u32le write %.1f ns; 71 flag writes %.3f us\n", median(perWrite) * 1e9,
                median(perBulk) * 1e6);
    std::printf("%s\n", allMet ? "all goals met" : "some goals missed");
    return 0;
}
