// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QUrl;

// Hands links to the desktop's browser and says whether one took them. On Linux that is
// xdg-open's exit status: Qt's own opener says only that xdg-open started, and xdg-open that
// finds no browser fails after starting. Elsewhere it is QDesktopServices::openUrl's result.
struct LinkOpener {
    // The program run with the address after `arguments`; empty: QDesktopServices::openUrl.
    QString program;
    QStringList arguments;
    // How long to wait for the program's answer. One still running then has started a browser
    // and waits for it to close (as xdg-open does for one it runs itself). Long, since
    // xdg-open that tries every browser it knows of took seven seconds to fail on a busy machine.
    int patienceMs = 30000;

    // The platform's, until a test sets another.
    static LinkOpener current();
    static void setCurrent(const LinkOpener &opener);
};

// Opens `target` and, without blocking, calls `failed` when it could not be opened: at once,
// or once the program has said so. Nothing is called once `context` is gone.
void openLink(const QUrl &target, const QObject *context, const std::function<void()> &failed);
