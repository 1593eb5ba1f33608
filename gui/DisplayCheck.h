// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Whether the window has a display to open on, asked before the toolkit starts: Qt's own
// answer to a missing X display is to abort the process.
struct DisplayCheck {
    bool missing = false; // no display the toolkit could use
    QString display;      // the X display tried; empty when none was named
};

// `arguments` as the process got them, the program's name first. Only X11 is checked: for
// any other platform, or a list naming one, the toolkit is left to try.
DisplayCheck checkDisplay(const QStringList &arguments);

// `arguments` less the toolkit's own options (and their values), as Qt would leave them.
QStringList withoutToolkitOptions(const QStringList &arguments);

// The library an X display is tried with (libxcb, which Qt's X11 platform is built on),
// loaded only for the check, so the program does not link it. Where it cannot be loaded the
// display is taken as there, and Qt finds out itself. A test names one that is not there.
extern const char *xcbLibrary;
