// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class App;
class QApplication;

// Style, font and desktop identity for the whole program, set before the main window is made.
void setupApplication(QApplication &app);

struct StandardStreams;

// What the program's own command line asks for: nothing, a save to open, or to print a text
// and exit.
struct StartupRequest {
    bool exitNow = false; // print `out` and `err`, then exit with `exitStatus`
    int exitStatus = 0;
    QString out;
    QString err;
    QString file; // the save to open once the window is up; empty for none
    // An option that is not the program's. Before the toolkit has taken its own options out
    // of the arguments, it may be one of them; only afterwards is it wrong.
    bool unknownOption = false;
};

// `arguments` as the process got them, the program's name first. A line of the program's
// own options needs no display: --help, --version and wrong usage are answered before the
// toolkit starts, unless an unknown option is among them.
StartupRequest parseStartup(const QStringList &arguments);

struct DisplayCheck;

// What a line that needs the window comes to when there is no display for it: wrong usage
// stays wrong usage (status 2) once the toolkit's options are out of it; anything else is
// the sentence that says there is no display, status 1.
StartupRequest noDisplayRequest(const QStringList &arguments, const DisplayCheck &check);

// Prints the request's texts and returns its status, or 1 when standard output failed.
int finishStartup(const StartupRequest &request, const StandardStreams &streams);

// Opens `path` as "&Open" does, from the event loop, so that the window is on screen before
// any message about the file.
void openAtStartup(App &window, const QString &path);
