// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long each window the program builds itself takes from the call that opens it to
// its first paint, against an empty dialog of the same size and flags opened the same way in
// the same run, and prints the ratios. Not a test: figures depend on the machine.
//
// Runs headless (offscreen) unless a display is set, e.g. under xvfb-run. Arguments, if any,
// pick the windows to measure by the start of their names ("Character", "About").

#include "gui/App.h"
#include "gui/Startup.h"

#include "core/FieldTables.h"
#include "core/SaveImage.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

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
        if (m_paintedAt < 0) {
            std::fprintf(stderr, "bench_ui: a window opened without being painted\n");
            std::exit(1);
        }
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

struct Subject {
    const char *name;
    QString title;
    QString icon;
    std::function<void()> open;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    setupApplication(qapp);

    // A save whose fighters are unlocked, locked and neither, so every kind of tile is drawn.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system_data.bin"));
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    for (int slot = 0; slot < rosterSlotCount; ++slot)
        bytes[int(rosterFlag(slot))] = char(slot % 3);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();

    App app;
    if (!app.openPath(path))
        return 1;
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
    constexpr int warmUps = 2;
    constexpr int rounds = 15;
    constexpr double frameMs = 1000.0 / 60.0;

    std::printf("platform %s, font %s %g pt; medians of %d, window against an empty dialog\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(qapp.font().family()),
                qapp.font().pointSizeF(), rounds);
    std::printf("%-18s %10s %10s %7s %9s  %s\n", "window", "floor ms", "window ms", "ratio",
                "first ms", "goal");
    bool allMet = true;
    const QStringList picked = qapp.arguments().mid(1);
    for (const Subject &subject : subjects) {
        const QString name = QLatin1String(subject.name);
        if (!picked.isEmpty() && std::none_of(picked.begin(), picked.end(), [&](const QString &p) {
                return name.startsWith(p, Qt::CaseInsensitive);
            }))
            continue;
        // The first opening decodes and draws what later ones find ready.
        QSize size;
        const double first = probe.measure(subject.open, &size);
        // The floor: nothing inside, but the same frame, title, icon and size.
        const auto openEmpty = [&] {
            QDialog empty;
            app.runOwnWindow(empty, subject.title, subject.icon, size);
        };
        std::vector<double> floor, window;
        for (int i = 0; i < warmUps + rounds; ++i) {
            const double f = probe.measure(openEmpty);
            const double w = probe.measure(subject.open);
            if (i >= warmUps) {
                floor.push_back(f);
                window.push_back(w);
            }
        }
        const double f = median(floor);
        const double w = median(window);
        const bool isMenu = name == QLatin1String("Character Menu");
        const bool met = w <= 2 * f && (!isMenu || w < frameMs);
        allMet = allMet && met;
        const char *verdict = met      ? "met"
                              : isMenu ? "missed (at most 2x and under 16.7 ms)"
                                       : "missed (at most 2x)";
        std::printf("%-18s %10.2f %10.2f %6.2fx %9.2f  %s%s\n", subject.name, f, w, w / f, first,
                    verdict,
                    isMenu && f >= frameMs ? "; the empty dialog alone takes longer here" : "");
    }
    std::printf("%s\n", allMet ? "all goals met" : "some goals missed");
    return 0;
}
