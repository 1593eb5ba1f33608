// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program's start-up, from launch to the main window's first paint, against the
// fair floor: an empty fusion window of the same size started the same way that paints in
// software as the program does and shows what the first frame shows in its plainest form (two
// menus, a toolbar of two actions with a small icon, a line of text), with and without a save
// to read; beside it the bare empty window and one that loads OpenGL. Also the memory each
// holds at that paint (where the system tells a process its own), the instructions to it
// (counted by callgrind where valgrind is installed), the memory after a hundred opens in one
// window, the first switch to each page, and how long each window the program builds itself
// takes from the call that opens it to its first paint, against an empty dialog of the same
// size and flags opened the same way in the same run; a window's first opening, the first of
// its process, against an empty dialog's first opening. Windows are opened once the program
// says the work it leaves for after its first frame is done. Both at scale 1 and at scale 2,
// each in processes of its own. Prints the ratios. Not a test: figures depend on the machine.
//
// Runs headless (offscreen, at 96 dpi) unless a display is set, e.g. under xvfb-run.
// Arguments, if any, pick the windows to measure by the start of their names ("Character",
// "About").

#include "gui/App.h"
#include "gui/DisplayScale.h"
#include "gui/Startup.h"

#include "core/FieldTables.h"
#include "core/SaveImage.h"
#include "translations/Translations.h"

#include "Table.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <psapi.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "bench_ui: %s\n", qPrintable(what));
    std::exit(1);
}

// Catches the first expose of a window other than the main one, lets it paint right there,
// notes the time and closes the window once its event loop runs again.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(const QWidget *mainWindow)
        : m_mainWindow(mainWindow)
    {
        qApp->installEventFilter(this);
    }

    // Runs `open`, which must block until its window closes; returns the milliseconds from
    // the call to the end of the window's first paint, and the window's size.
    double measure(const std::function<void()> &open, QSize *size = nullptr)
    {
        m_armed = true;
        m_paintedAt = -1;
        m_timer.start();
        open();
        if (m_paintedAt < 0)
            fail(QStringLiteral("a window opened without being painted"));
        if (size)
            *size = m_size;
        return double(m_paintedAt) / 1e6;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_armed || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        if (!window->isExposed() || window == m_mainWindow->windowHandle())
            return false;
        m_armed = false;
        // The widget window paints its whole backing store while handling the expose.
        watched->event(event);
        m_paintedAt = m_timer.nsecsElapsed();
        m_size = window->size();
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        return true;
    }

private:
    const QWidget *m_mainWindow;
    QElapsedTimer m_timer;
    qint64 m_paintedAt = -1;
    QSize m_size;
    bool m_armed = false;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int opensInARow = 100;

// The windows measured, in the order windowBench lists them.
constexpr int windowCount = 4;

struct Subject {
    const char *name;
    QString title;
    QString icon;
    std::function<void()> open;
};

// The process's resident memory in KiB (on Windows its working set), or -1 where the system
// does not say.
long ownResidentKib()
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            bool ok = false;
            const long kib = line.mid(6).trimmed().split(' ').value(0).toLong(&ok);
            return ok ? kib : -1;
        }
    }
#elif defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS counters;
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return long(counters.WorkingSetSize / 1024);
#endif
    return -1;
}

// A clock that every process on the machine reads alike, in nanoseconds.
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

enum class StartupKind { Program, Empty, EmptyRaster, FairFloor, PageSwitch, EarlyPageSwitch };

// The window the start-up goals are set against: what the program's first frame shows, in its
// plainest form. An empty fusion window of the program's size that paints in software, with a
// menu bar of two menus, a toolbar of two actions with a small icon, and a line of text; given
// a save, it reads the file as the program does.
void showFairFloor(QMainWindow &window, const QString &save)
{
    if (!save.isEmpty()) {
        QFile file(save);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != SaveImage::FileSize)
            fail(QStringLiteral("the floor could not read %1").arg(save));
    }
    window.setFixedSize(580, 240);
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    QToolBar *toolbar = window.addToolBar(QStringLiteral("File"));
    const QIcon icon(QStringLiteral(":/resources/open_file.png"));
    toolbar->addAction(icon, QStringLiteral("Open File"));
    toolbar->addAction(icon, QStringLiteral("Save File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Open a save with File > Open."), &window));
    window.show();
}

// The milliseconds from a switch to `page` to the end of the window's repaint.
double timePageSwitch(QMainWindow &window, int page)
{
    auto *tabs = window.findChild<QTabWidget *>();
    if (!tabs || page <= 0 || page >= tabs->count() || !tabs->isTabEnabled(page))
        fail(QStringLiteral("no page %1 to switch to").arg(page));
    QElapsedTimer timer;
    timer.start();
    tabs->setCurrentIndex(page);
    window.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Launched as a process of its own: builds the program's main window, or an empty one, and
// ends as soon as it has painted, saying how much memory it held then. For PageSwitch, the
// program's window then switches to `page` as soon as its event loop runs again, as a player's
// first click could, and again once it is back on the first page; it says how long each took.
// EarlyPageSwitch switches within the first paint's own event, before anything the program
// left for later has run.
// With TARNWICK_BENCH_EXIT_AT_FRAME set, the process prints its figures and ends right at the
// frame, so that a count of its instructions is the count to the first frame.
int startupChild(int argc, char *argv[], StartupKind kind, int page = -1,
                 const QString &save = QString())
{
    const qint64 launchedAt = qEnvironmentVariableIsSet("TARNWICK_BENCH_LAUNCHED_AT")
                                  ? qgetenv("TARNWICK_BENCH_LAUNCHED_AT").toLongLong()
                                  : steadyNs();
    setupDisplayScale();
    QApplication qapp(argc, argv);
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<Translations> translations;
    const bool switching = kind == StartupKind::PageSwitch || kind == StartupKind::EarlyPageSwitch;
    if (kind == StartupKind::Program || switching) {
        // As the program's main() starts it.
        translations = std::make_unique<Translations>();
        setupApplication(qapp);
        auto app = std::make_unique<App>();
        if (!save.isEmpty())
            openAtStartup(*app, save);
        window = std::move(app);
    } else {
        // The program paints in software only, which spares it loading OpenGL; the floors
        // do the same.
        if (kind != StartupKind::Empty)
            QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        qapp.setStyle(QStringLiteral("fusion"));
        window = std::make_unique<QMainWindow>();
        if (kind == StartupKind::FairFloor) {
            showFairFloor(*window, save);
        } else {
            window->setFixedSize(580, 240);
            window->show();
        }
    }
    const bool exitAtFrame = qEnvironmentVariableIsSet("TARNWICK_BENCH_EXIT_AT_FRAME");
    struct Painted : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && watched->isWindowType() &&
                static_cast<QWindow *>(watched)->isExposed()) {
                watched->event(event);
                if (residentKib < 0) {
                    frameAt = steadyNs();
                    residentKib = ownResidentKib();
                    if (exitAtFrame) {
                        std::printf("frame\n");
                        std::fflush(stdout);
                        std::_Exit(0);
                    }
                    if (early)
                        then();
                    else
                        QTimer::singleShot(0, qApp, then);
                }
                return true;
            }
            return false;
        }
        long residentKib = -1;
        qint64 frameAt = -1;
        bool early = false;
        bool exitAtFrame = false;
        std::function<void()> then = &QCoreApplication::quit;
    } painted;
    double firstSwitchMs = -1, laterSwitchMs = -1;
    painted.early = kind == StartupKind::EarlyPageSwitch;
    painted.exitAtFrame = exitAtFrame;
    if (switching)
        painted.then = [&] {
            firstSwitchMs = timePageSwitch(*window, page);
            window->findChild<QTabWidget *>()->setCurrentIndex(0);
            window->repaint();
            laterSwitchMs = timePageSwitch(*window, page);
            QCoreApplication::quit();
        };
    qapp.installEventFilter(&painted);
    const int status = qapp.exec();
    if (switching)
        std::printf("page-ms %d %s %s\n", page,
                    QByteArray::number(firstSwitchMs, 'f', 6).constData(),
                    QByteArray::number(laterSwitchMs, 'f', 6).constData());
    else
        std::printf(
            "frame-ms %s\nresident-kib %ld\n",
            QByteArray::number(double(painted.frameAt - launchedAt) / 1e6, 'f', 6).constData(),
            painted.residentKib);
    return status;
}

struct Launch {
    double ms;          // from launch to the first frame
    double residentMib; // at the first frame; negative where not known
};

QProcessEnvironment scaled(const char *scale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
    return environment;
}

Launch launchStartup(const QString &self, const QStringList &arguments, const char *scale)
{
    QProcess child;
    QProcessEnvironment environment = scaled(scale);
    // Taken as late as can be: the child's first frame is timed from here.
    environment.insert(QStringLiteral("TARNWICK_BENCH_LAUNCHED_AT"), QString::number(steadyNs()));
    child.setProcessEnvironment(environment);
    child.start(self, arguments);
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        fail(QStringLiteral("the start-up run %1 failed").arg(arguments.join(QLatin1Char(' '))));
    Launch launch{-1, -1};
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> said = line.trimmed().split(' ');
        if (said.size() == 2 && said[0] == "frame-ms")
            launch.ms = said[1].toDouble();
        else if (said.size() == 2 && said[0] == "resident-kib" && said[1].toLong() >= 0)
            launch.residentMib = said[1].toDouble() / 1024;
    }
    if (launch.ms <= 0)
        fail(QStringLiteral("the start-up run %1 said no time").arg(arguments.join(QLatin1Char(' '))));
    return launch;
}

// The instructions from launch to the first frame, counted by callgrind: unlike time, they do
// not depend on what else the machine is doing. -1 where valgrind is not installed.
double instructionsToFrame(const QString &self, const QStringList &arguments, const char *scale)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    QTemporaryDir out;
    QProcess child;
    QProcessEnvironment environment = scaled(scale);
    environment.insert(QStringLiteral("TARNWICK_BENCH_EXIT_AT_FRAME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TARNWICK_BENCH_LAUNCHED_AT"), QStringLiteral("0"));
    child.setProcessEnvironment(environment);
    child.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"),
                                      QStringLiteral("--callgrind-out-file=") +
                                          out.filePath(QStringLiteral("counts")),
                                      self} +
                              arguments);
    // valgrind runs the program in its own process. "==PID== Collected : N", of that process:
    // Qt may fork a helper, which callgrind counts apart.
    const QByteArray own = "==" + QByteArray::number(child.processId()) + "== Collected :";
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        fail(QStringLiteral("callgrind on %1 failed").arg(arguments.join(QLatin1Char(' '))));
    for (const QByteArray &line : child.readAllStandardError().split('\n')) {
        if (line.startsWith(own))
            return line.mid(own.size()).trimmed().toDouble();
    }
    fail(QStringLiteral("callgrind said no count for %1").arg(arguments.join(QLatin1Char(' '))));
}

// The program, the fair floor and, for comparison, the bare empty window and the one that
// loads OpenGL, launched in turn round after round, so that whatever else the machine does
// falls on all alike.
struct StartupFigures {
    double ms, fairMs, rasterMs, glMs;      // medians
    double toFair, toRaster, toGl;          // medians of each round's ratio
    double mib, fairMib, rasterMib, glMib;  // medians; negative where not known
};

StartupFigures timeStartup(const QString &self, const char *scale, const QString &save)
{
    const QStringList withSave = save.isEmpty() ? QStringList() : QStringList{save};
    const QStringList kinds[] = {QStringList{QStringLiteral("--startup-program")} + withSave,
                                 QStringList{QStringLiteral("--startup-fair")} + withSave,
                                 {QStringLiteral("--startup-empty-raster")},
                                 {QStringLiteral("--startup-empty")}};
    std::vector<double> ms[4], mib[4], ratio[3];
    bool memoryKnown = true;
    for (int i = 0; i < benchtable::startupLaunches + 1; ++i) {
        Launch launches[4];
        for (int k = 0; k < 4; ++k)
            launches[k] = launchStartup(self, kinds[k], scale);
        if (i == 0) // the first round warms the disk cache
            continue;
        for (int k = 0; k < 4; ++k) {
            ms[k].push_back(launches[k].ms);
            mib[k].push_back(launches[k].residentMib);
            memoryKnown = memoryKnown && launches[k].residentMib >= 0;
            if (k > 0)
                ratio[k - 1].push_back(launches[0].ms / launches[k].ms);
        }
    }
    const auto memory = [&](int k) {
        return memoryKnown ? median(mib[k]) : -1;
    };
    return {median(ms[0]),    median(ms[1]),    median(ms[2]),    median(ms[3]),
            median(ratio[0]), median(ratio[1]), median(ratio[2]), memory(0),
            memory(1),        memory(2),        memory(3)};
}

// One row of the table: the operation, its time, its floor and the ratio, which is that of
// the two times unless given.
bool row(const QString &operation, double ms, const char *floor, double floorMs, double goal,
         double frameLimitMs = 0, double ratio = -1)
{
    if (ratio < 0)
        ratio = ms / floorMs;
    const bool met = ratio <= goal && (frameLimitMs <= 0 || ms <= frameLimitMs);
    QString goalText = QStringLiteral("at most %1x").arg(goal, 0, 'f', 1);
    if (frameLimitMs > 0)
        goalText += QStringLiteral(" and %1 ms").arg(frameLimitMs, 0, 'f', 1);
    benchtable::goalLine(qPrintable(operation), ms, floor, floorMs, ratio, met,
                         qPrintable(goalText));
    return met;
}

void comparisonRow(const QString &operation, double ms, const char *floor, double floorMs)
{
    benchtable::comparisonLine(qPrintable(operation), ms, floor, floorMs, ms / floorMs);
}

// A row for memory: the goal is a margin over the floor, not a ratio.
bool memoryRow(const QString &operation, double mib, const char *floor, double floorMib,
               double marginMib)
{
    const bool met = mib - floorMib <= marginMib;
    const QString verdict = QLatin1String(met ? "met, " : "MISSED, ") +
                            QStringLiteral("at most %1 MiB more").arg(marginMib, 0, 'f', 1);
    benchtable::marginLine(qPrintable(operation), mib, floor, floorMib, qPrintable(verdict));
    return met;
}

bool startupBench(const QString &self, const QString &save)
{
    // The program paints in software only; the goals are set against the fair floor, which
    // does the same and shows what the first frame shows in its plainest form. The bare empty
    // window, which loads no font, and the one that loads OpenGL, as a plain Qt window does,
    // are beside it.
    constexpr const char *fair = "fair floor";
    constexpr const char *bare = "empty window, software painting";
    constexpr const char *withGl = "empty window with OpenGL";
    bool allMet = true;
    const QString given = save.isEmpty() ? QString() : QStringLiteral(", a save given");
    for (const char *scale : {"1", "2"}) {
        const StartupFigures f = timeStartup(self, scale, save);
        const QString at = QStringLiteral(", scale %1").arg(QLatin1String(scale));
        const QString startup = QStringLiteral("start-up") + given + at;
        const QString resident = QStringLiteral("resident MiB at start-up") + given + at;
        allMet = row(startup, f.ms, fair, f.fairMs, 1.1, 0, f.toFair) && allMet;
        if (f.mib >= 0)
            allMet = memoryRow(resident, f.mib, fair, f.fairMib, 2) && allMet;
        if (save.isEmpty()) {
            benchtable::comparisonLine(qPrintable(startup), f.ms, bare, f.rasterMs, f.toRaster);
            benchtable::comparisonLine(qPrintable(startup), f.ms, withGl, f.glMs, f.toGl);
            if (f.mib >= 0) {
                benchtable::marginLine(qPrintable(resident), f.mib, bare, f.rasterMib,
                                       "(for comparison)");
                benchtable::marginLine(qPrintable(resident), f.mib, withGl, f.glMib,
                                       "(for comparison)");
            }
        }
        // Instructions, in millions, where callgrind is at hand.
        const QStringList withSave = save.isEmpty() ? QStringList() : QStringList{save};
        const double program =
            instructionsToFrame(self, QStringList{QStringLiteral("--startup-program")} + withSave, scale);
        if (program < 0) {
            benchtable::skippedLine(qPrintable(QStringLiteral("instructions to the first frame") + at),
                                    "valgrind is not installed");
            continue;
        }
        const double floor =
            instructionsToFrame(self, QStringList{QStringLiteral("--startup-fair")} + withSave, scale);
        const double ratio = program / floor;
        benchtable::goalLine(
            qPrintable(QStringLiteral("M instructions to the first frame") + given + at),
            program / 1e6, fair, floor / 1e6, ratio, ratio <= 1.15, "at most 1.15x");
        allMet = ratio <= 1.15 && allMet;
        if (save.isEmpty()) {
            const double empty = instructionsToFrame(
                self, QStringList{QStringLiteral("--startup-empty-raster")}, scale);
            benchtable::comparisonLine(
                qPrintable(QStringLiteral("M instructions to the first frame") + at),
                program / 1e6, bare, empty / 1e6, program / empty);
        }
    }
    return allMet;
}

// The first switch to each page once the first frame is up, the median of several processes,
// against a later switch to the same page; beside it, the same switch made within the first
// paint, before the program has made the pages it leaves for then.
bool pageSwitchBench(const QString &self)
{
    constexpr double frameMs = 1000.0 / 60.0;
    const struct {
        int index;
        const char *name;
    } pages[] = {{1, "Items"}, {2, "Characters"}, {4, "Stats"}};
    const auto run = [&self](const QProcessEnvironment &environment, const QString &mode,
                             std::vector<double> &first, std::vector<double> &later) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(self, {mode});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            fail(QStringLiteral("the page switch run %1 failed").arg(mode));
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split(' ');
        if (said.size() != 4 || said[0] != "page-ms")
            fail(QStringLiteral("unexpected figures: %1").arg(QString::fromLatin1(said.join(' '))));
        first.push_back(said[2].toDouble());
        later.push_back(said[3].toDouble());
    };
    bool allMet = true;
    for (const char *scale : {"1", "2"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        for (const auto &page : pages) {
            std::vector<double> first, later, early, earlyLater;
            for (int i = 0; i < benchtable::firstOpeningProcesses; ++i) {
                run(environment, QStringLiteral("--page-switch=%1").arg(page.index), first, later);
                run(environment, QStringLiteral("--early-page-switch=%1").arg(page.index), early,
                    earlyLater);
            }
            const double f = median(first);
            const double l = median(later);
            const bool met = f <= frameMs;
            const QString name = QStringLiteral("first switch to %1, scale %2")
                                     .arg(QLatin1String(page.name), QLatin1String(scale));
            benchtable::goalLine(
                qPrintable(name), f, "later switch", l, f / l, met,
                qPrintable(QStringLiteral("at most %1 ms").arg(frameMs, 0, 'f', 1)));
            comparisonRow(name + QStringLiteral(", in the first paint"), median(early),
                          "later switch", l);
            allMet = met && allMet;
        }
    }
    return allMet;
}

// A save whose fighters are unlocked, locked and neither, so every kind of tile is drawn.
void writeSave(const QString &path)
{
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    for (int slot = 0; slot < rosterSlotCount; ++slot)
        bytes[int(rosterFlag(slot))] = char(slot % 3);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write the save to open"));
}

// Shows the window and returns once it has done what it leaves for after its first frame.
void waitForDeferredWork(App &app)
{
    QEventLoop loop;
    QObject::connect(&app, &App::deferredWorkDone, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, [] { fail(QStringLiteral("the deferred work never ended")); });
    app.show();
    loop.exec();
}

// "--opens": one window opening the same save again and again, as a player going through
// saves does; prints the resident memory after the first opening and after the last.
int opensChild(int argc, char *argv[])
{
    setupDisplayScale();
    QApplication qapp(argc, argv);
    setupApplication(qapp);
    const QString path = qapp.arguments().value(2);
    App app;
    waitForDeferredWork(app);
    const auto open = [&] {
        if (!app.openPath(path))
            fail(QStringLiteral("the program did not open the save"));
        QCoreApplication::processEvents();
    };
    open();
    const long once = ownResidentKib();
    for (int i = 1; i < opensInARow; ++i)
        open();
    std::printf("opens-kib %ld %ld\n", once, ownResidentKib());
    return 0;
}

bool opensBench(const QString &self, const QString &save)
{
    QProcess child;
    child.setProcessEnvironment(scaled("1"));
    child.start(self, {QStringLiteral("--opens"), save});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        fail(QStringLiteral("the run of repeated openings failed"));
    const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split(' ');
    const QString operation =
        QStringLiteral("resident MiB after %1 opens").arg(opensInARow);
    if (said.size() != 3 || said[0] != "opens-kib" || said[1].toLong() < 0) {
        benchtable::skippedLine(qPrintable(operation), "the system does not say");
        return true;
    }
    return memoryRow(operation, said[2].toDouble() / 1024, "after one open",
                     said[1].toDouble() / 1024, 3);
}

// The windows at this process's scale.
bool windowBench(int argc, char *argv[])
{
    setupDisplayScale();
    QApplication qapp(argc, argv);
    setupApplication(qapp);

    // A save whose fighters are unlocked, locked and neither, so every kind of tile is drawn.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system_data.bin"));
    writeSave(path);

    App app;
    if (!app.openPath(path))
        fail(QStringLiteral("the program did not open the save"));
    // A player opens a window a while after the main one is up, not in its first frame; by
    // then the program has done what it leaves for when it is idle. Waited for, not timed, so
    // that a slow or busy machine measures the same thing.
    waitForDeferredWork(app);
    FirstPaintProbe probe(&app);

    const Subject subjects[] = {
        {"Character Menu", QStringLiteral("Character Menu"), QStringLiteral("icon.ico"),
         [&] {
             app.show_charmenu();
         }},
        {"Stats - Combined", QStringLiteral("Stats - Combined"), QStringLiteral("icon.ico"),
         [&] {
             app.show_statwindow(QStringLiteral("Combined"));
         }},
        {"About", QStringLiteral("About"), QStringLiteral("about.png"),
         [&] {
             app.show_about();
         }},
        {"How To Use", QStringLiteral("How To Use"), QStringLiteral("help.png"),
         [&] {
             app.show_howto();
         }},
    };
    static_assert(sizeof(subjects) / sizeof(subjects[0]) == windowCount,
                  "every window is measured");
    constexpr int warmUps = 2;
    constexpr int rounds = benchtable::windowOpenings;
    constexpr double frameMs = 1000.0 / 60.0;

    bool allMet = true;
    // "--first=N": the Nth window's first opening, the first window this process opens;
    // "--first-empty=N:W:H": an empty dialog with the Nth window's title and icon, W x H,
    // opened first in the same way. Each prints its figure for the parent to take the median
    // of several processes, which it hands back as "--first-ms=N:MS" and
    // "--first-empty-ms=N:MS".
    int firstOf = -1;
    int firstEmptyOf = -1;
    QSize firstEmptySize;
    QHash<int, double> firstMedians, firstEmptyMedians;
    QStringList picked;
    for (const QString &argument : qapp.arguments().mid(1)) {
        const auto numbers = [&](int skip) {
            return argument.mid(skip).split(QLatin1Char(':'));
        };
        if (argument.startsWith(QLatin1String("--first="))) {
            firstOf = numbers(8).value(0).toInt();
        } else if (argument.startsWith(QLatin1String("--first-empty="))) {
            const QStringList parts = numbers(14);
            firstEmptyOf = parts.value(0).toInt();
            firstEmptySize = QSize(parts.value(1).toInt(), parts.value(2).toInt());
        } else if (argument.startsWith(QLatin1String("--first-ms="))) {
            const QStringList parts = numbers(11);
            firstMedians.insert(parts.value(0).toInt(), parts.value(1).toDouble());
        } else if (argument.startsWith(QLatin1String("--first-empty-ms="))) {
            const QStringList parts = numbers(17);
            firstEmptyMedians.insert(parts.value(0).toInt(), parts.value(1).toDouble());
        } else if (argument != QLatin1String("--windows")) {
            picked << argument;
        }
    }
    const auto emptyLike = [&](const Subject &subject, QSize size) {
        return [&app, &subject, size] {
            QDialog empty;
            app.runOwnWindow(empty, subject.title, subject.icon, size);
        };
    };
    const auto isPicked = [&](const Subject &subject) {
        const QString name = QLatin1String(subject.name);
        return picked.isEmpty() || std::any_of(picked.begin(), picked.end(), [&](const QString &p) {
                   return name.startsWith(p, Qt::CaseInsensitive);
               });
    };
    if (firstOf >= 0 || firstEmptyOf >= 0) {
        const int index = std::max(firstOf, firstEmptyOf);
        if (index >= windowCount)
            fail(QStringLiteral("no window %1").arg(index));
        const Subject &subject = subjects[index];
        if (!isPicked(subject)) {
            std::printf("skip\n");
            return true;
        }
        QSize size;
        if (firstOf >= 0) {
            const double ms = probe.measure(subject.open, &size);
            std::printf("first-ms %d %s %d %d\n", index, QByteArray::number(ms, 'f', 6).constData(),
                        size.width(), size.height());
        } else {
            const double ms = probe.measure(emptyLike(subject, firstEmptySize));
            std::printf("first-empty-ms %d %s\n", index,
                        QByteArray::number(ms, 'f', 6).constData());
        }
        return true;
    }
    for (int index = 0; index < int(std::size(subjects)); ++index) {
        const Subject &subject = subjects[index];
        const QString name = QLatin1String(subject.name);
        if (!isPicked(subject))
            continue;
        // Opened once before the rounds, for the size the floor takes.
        QSize size;
        probe.measure(subject.open, &size);
        // The floor: nothing inside, but the same frame, title, icon and size.
        const auto openEmpty = emptyLike(subject, size);
        std::vector<double> floor, window, cold;
        for (int i = 0; i < warmUps + rounds; ++i) {
            const double f = probe.measure(openEmpty);
            const double w = probe.measure(subject.open);
            // As at the first opening, but with fonts and styles warm: one sample of the
            // first is at the mercy of whatever else the machine does.
            QPixmapCache::clear();
            const double c = probe.measure(subject.open);
            if (i >= warmUps) {
                floor.push_back(f);
                window.push_back(w);
                cold.push_back(c);
            }
        }
        const double f = median(floor);
        const double w = median(window);
        const double c = median(cold);
        const QString at = QStringLiteral(", scale %1").arg(app.devicePixelRatioF());
        // Every opening within one frame and twice the empty dialog, and again with the
        // picture cache emptied.
        allMet = row(name + at, w, "empty dialog", f, 2, frameMs) && allMet;
        allMet =
            row(name + QStringLiteral(" cold") + at, c, "empty dialog", f, 2, frameMs) && allMet;
        // The first opening (the median of several processes, each of which opens this
        // window before any other) against an empty dialog opened first in the same way: the
        // first window a process shows pays for code and memory that no later one does.
        if (firstMedians.contains(index) && firstEmptyMedians.contains(index)) {
            const double first = firstMedians.value(index);
            const double firstFloor = firstEmptyMedians.value(index);
            allMet = row(name + QStringLiteral(" first") + at, first, "empty dialog, first",
                         firstFloor, 2, frameMs) &&
                     allMet;
            comparisonRow(name + QStringLiteral(" first") + at, first, "empty dialog", f);
        }
    }
    return allMet;
}

// Runs this program with `arguments` in `environment`; the lines it printed, or nothing if it
// failed.
QList<QByteArray> runChild(const QProcessEnvironment &environment, const QStringList &arguments,
                           const QString &self)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        fail(QStringLiteral("the run %1 failed: %2")
                 .arg(arguments.join(QLatin1Char(' ')),
                      child.exitStatus() == QProcess::NormalExit
                          ? QStringLiteral("exit status %1").arg(child.exitCode())
                          : child.errorString()));
    return child.readAllStandardOutput().split('\n');
}

// The figure at `field` of a child's line, which must start with `tag` and the window's
// index.
double figure(const QList<QByteArray> &said, const char *tag, int index, int field)
{
    bool ok = false;
    const double value = said.value(field).toDouble(&ok);
    if (said.value(0) != tag || said.value(1).toInt() != index || !ok)
        fail(QStringLiteral("unexpected figures: %1").arg(QString::fromLatin1(said.join(' '))));
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen claims 100 dpi; 96 makes scale 1 exactly 1.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") &&
        qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("--startup-program"))
        return startupChild(argc, argv, StartupKind::Program, -1, given);
    if (mode == QLatin1String("--startup-fair"))
        return startupChild(argc, argv, StartupKind::FairFloor, -1, given);
    if (mode == QLatin1String("--opens"))
        return opensChild(argc, argv);
    if (mode == QLatin1String("--startup-empty"))
        return startupChild(argc, argv, StartupKind::Empty);
    if (mode == QLatin1String("--startup-empty-raster"))
        return startupChild(argc, argv, StartupKind::EmptyRaster);
    if (mode.startsWith(QLatin1String("--page-switch=")))
        return startupChild(argc, argv, StartupKind::PageSwitch, mode.mid(14).toInt());
    if (mode.startsWith(QLatin1String("--early-page-switch=")))
        return startupChild(argc, argv, StartupKind::EarlyPageSwitch, mode.mid(20).toInt());
    if (mode == QLatin1String("--windows"))
        return windowBench(argc, argv) ? 0 : 3;

    const QString self = QString::fromLocal8Bit(argv[0]);
    // "--in-table": the rows only, for bench to print in its own table; the exit status says
    // whether every goal was met.
    QStringList picked;
    bool inTable = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--in-table"))
            inTable = true;
        else
            picked << argument;
    }
    if (!inTable) {
        std::printf(
            "Tarnwick window benchmark on %s: ",
            qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("a display"))));
        benchtable::printWindowMethod();
        std::printf("\n");
        benchtable::header();
    }
    QTemporaryDir saves;
    const QString save = saves.filePath(QStringLiteral("system_data.bin"));
    writeSave(save);
    bool allMet = startupBench(self, QString());
    allMet = startupBench(self, save) && allMet;
    allMet = opensBench(self, save) && allMet;
    allMet = pageSwitchBench(self) && allMet;
    std::fflush(stdout);
    // Each scale in a process of its own, since the scale is fixed when the application starts.
    for (const char *scale : {"1", "2"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        QStringList arguments = QStringList{QStringLiteral("--windows")} + picked;
        // A first opening happens once a process: its figure is the median of several, each
        // process opening the window, or the empty dialog like it, before any other. The two
        // take turns, so whatever else the machine does falls on both alike.
        constexpr int firstRuns = benchtable::firstOpeningProcesses;
        for (int index = 0; index < windowCount; ++index) {
            std::vector<double> firsts, empties;
            for (int run = 0; run < firstRuns; ++run) {
                const QList<QByteArray> said = runChild(
                    environment, QStringList(arguments) << QStringLiteral("--first=%1").arg(index),
                    self);
                if (said.value(0) == "skip")
                    break;
                const QList<QByteArray> figures = said.value(0).split(' ');
                firsts.push_back(figure(figures, "first-ms", index, 2));
                const QList<QByteArray> empty =
                    runChild(environment,
                             QStringList(arguments) << QStringLiteral("--first-empty=%1:%2:%3")
                                                           .arg(index)
                                                           .arg(QString::fromLatin1(figures[3]))
                                                           .arg(QString::fromLatin1(figures[4])),
                             self)
                        .value(0)
                        .split(' ');
                empties.push_back(figure(empty, "first-empty-ms", index, 2));
            }
            if (firsts.empty())
                continue;
            arguments << QStringLiteral("--first-ms=%1:%2").arg(index).arg(median(firsts))
                      << QStringLiteral("--first-empty-ms=%1:%2").arg(index).arg(median(empties));
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self, arguments);
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
            (child.exitCode() != 0 && child.exitCode() != 3))
            fail(QStringLiteral("the windows' run at scale %1 failed").arg(QLatin1String(scale)));
        allMet = allMet && child.exitCode() == 0;
    }
    if (inTable)
        return allMet ? 0 : 3;
    std::printf("%s\n", allMet ? "all goals met" : "some goals missed");
    return 0;
}
