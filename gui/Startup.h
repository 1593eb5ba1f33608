// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class App;
class QApplication;

// Style, font and desktop identity for the whole program, set before the main window is made.
void setupApplication(QApplication &app);

// What the program's own command line asks for: nothing, a save to open, or to print a text
// and exit. It is read before the application object exists, so --help, --version and a
// wrong option need no display. The toolkit's own options are left for the toolkit.
struct StartupRequest {
    bool exitNow = false; // print `out` and `err`, then exit with `exitStatus`
    int exitStatus = 0;
    QString out;
    QString err;
    QString file; // the save to open once the window is up; empty for none
};

// `arguments` as the process got them, the program's name first.
StartupRequest parseStartup(const QStringList &arguments);

// Opens `path` as "&Open" does, from the event loop, so that the window is on screen before
// any message about the file.
void openAtStartup(App &window, const QString &path);
