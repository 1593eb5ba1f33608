// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the AppStream screenshots from the program's own window, as the X server shows it:
//   tarnwick-screenshots FOLDER      (run by tools/screenshots.sh under Xvfb)
#include "core/SaveEdits.h"
#include "core/SaveFile.h"
#include "gui/App.h"
#include "gui/Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

// Lets the window settle and paint, then saves what the screen shows of it.
bool shoot(QWidget *widget, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500 ||
           !(widget->windowHandle() && widget->windowHandle()->isExposed())) {
        if (clock.elapsed() > 10000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const QPixmap picture = widget->screen()->grabWindow(widget->winId());
    return !picture.isNull() && picture.save(path);
}

// A save in which most fighters are unlocked and every third is locked, so the Character Menu
// shows both looks.
bool openDemoSave(App &window, const QString &path)
{
    SaveImage image(QByteArray(int(SaveImage::FileSize), '\0'));
    setAllFighters(image, true);
    for (int i = 0; i < rosterSlotCount; i += 3)
        setFighter(image, roster[i].flag, false);
    return storeSave(image, path).ok() && window.openPath(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: tarnwick-screenshots FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    setupApplication(app);
    App window;
    auto *tabs = window.findChild<QTabWidget *>();
    bool ok = tabs && shoot(&window, folder.filePath(QStringLiteral("main-window.png")));
    if (ok) {
        tabs->setCurrentIndex(1);
        ok = shoot(&window, folder.filePath(QStringLiteral("items-page.png")));
    }
    if (ok) {
        // The Character Menu is modal: it is taken and closed from inside its own loop.
        ok = false;
        QTimer::singleShot(0, [&] {
            if (QWidget *menu = QApplication::activeModalWidget()) {
                ok = shoot(menu, folder.filePath(QStringLiteral("character-menu.png")));
                menu->close();
            }
        });
        tabs->setCurrentIndex(2);
        const QTemporaryDir scratch;
        if (scratch.isValid() &&
            openDemoSave(window, scratch.filePath(QStringLiteral("system_data.bin"))))
            window.show_charmenu();
    }
    if (!ok)
        err << "tarnwick-screenshots: a window did not come up or could not be saved\n";
    return ok ? 0 : 1;
}
