// SPDX-License-Identifier: GPL-3.0-or-later
// Measures loading, storing and editing a save against plain Qt file I/O measured in the same
// run, and prints the ratios. Not a test: figures depend on the machine.

#include "core/FieldTables.h"
#include "core/SaveEdits.h"
#include "core/SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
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

// Runs the baseline and the subject alternately so drift in the machine hits both alike.
std::pair<double, double> compare(const std::function<void()> &baseline,
                                  const std::function<void()> &subject, int rounds)
{
    std::vector<double> base, sub;
    for (int i = 0; i < rounds; ++i) {
        base.push_back(seconds(baseline));
        sub.push_back(seconds(subject));
    }
    return {median(base), median(sub)};
}

void fail(const char *what)
{
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
}

// Runs a program to its end; the whole process is what a user waits for.
void runProcess(const QString &program, const QStringList &arguments, const char *what)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        fail(what);
}

// tarnwick-cli set --in-place against dd copying the same bytes and syncing them, as a save
// must be synced before it replaces the file.
void benchCommandLine(const QString &in, const QString &copy)
{
    const QString dd = QStandardPaths::findExecutable(QStringLiteral("dd"));
    if (dd.isEmpty()) {
        std::printf("set --in-place    skipped: no dd\n");
        return;
    }
    const QStringList files = {QStringLiteral("if=") + in, QStringLiteral("of=") + copy,
                               QStringLiteral("conv=fsync"), QStringLiteral("status=none")};
    const auto setInPlace = [&] {
        runProcess(
            QStringLiteral(TARNWICK_CLI_PATH),
            {QStringLiteral("set"), in, QStringLiteral("--in-place"), QStringLiteral("Gold=1234")},
            "tarnwick-cli set failed");
    };
    // dd as it is usually typed (512-byte blocks), and with blocks as large as a save's
    // writes, which spares it most of its page faults.
    const struct {
        const char *name;
        QStringList arguments;
    } baselines[] = {{"dd conv=fsync", files},
                     {"dd bs=1M conv=fsync", files + QStringList{QStringLiteral("bs=1M")}}};
    const int rounds = 11;
    for (const auto &baseline : baselines) {
        const auto [ddCopy, set] =
            compare([&] { runProcess(dd, baseline.arguments, "dd failed"); }, setInPlace, rounds);
        std::printf("set --in-place  %8.3f ms   %-20s %8.3f ms   ratio %.2fx  (whole processes, "
                    "%d rounds)\n",
                    set * 1e3, baseline.name, ddCopy * 1e3, set / ddCopy, rounds);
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
    std::printf("Tarnwick benchmark: %d rounds each, medians; ratio = subject / baseline\n\n",
                rounds);

    const auto [rawLoad, load] = compare(
        [&] {
            QFile file(in);
            if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != bytes.size())
                fail("raw read failed");
        },
        [&] {
            if (!loadSave(in).image)
                fail("load failed");
        },
        rounds);
    std::printf("load   %8.3f ms   raw QFile read  %8.3f ms   ratio %.2fx\n", load * 1e3,
                rawLoad * 1e3, load / rawLoad);

    const SaveImage image = *loadSave(in).image;
    const auto [rawStore, store] = compare(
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
        rounds);
    std::printf("store  %8.3f ms   raw QSaveFile   %8.3f ms   ratio %.2fx\n", store * 1e3,
                rawStore * 1e3, store / rawStore);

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
    const double copy = median([&] {
        std::vector<double> v;
        for (int r = 0; r < rounds; ++r)
            v.push_back(seconds([&] {
                QByteArray c = bytes;
                c.detach();
            }));
        return v;
    }());
    std::printf("one u32le write   %8.1f ns   (a copy of the image takes %.0f ns: %.0fx more)\n",
                median(perWrite) * 1e9, copy * 1e9, copy / median(perWrite));
    std::printf("71 flag writes    %8.3f us\n", median(perBulk) * 1e6);
    benchCommandLine(in, dir.filePath(QStringLiteral("copy.bin")));
    return 0;
}
