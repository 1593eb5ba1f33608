// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Drives real modal windows from a test. `trigger` is something that opens a modal window and
// blocks in its event loop (a click, an action, a call); `answer` is run on the first new
// modal window to appear, and must read what it needs and close it. Checks belong after the
// call returns, on what `answer` recorded, since QVERIFY cannot leave a nested event loop.
//
// Never hangs: a window that `answer` leaves open is closed when the timeout runs out, and
// the call then reports failure.
struct ModalResult {
    bool appeared = false; // a new modal window was found and answered
    bool closedByAnswer = true;
    bool ok() const { return appeared && closedByAnswer; }
};

ModalResult answerNextModal(const std::function<void()> &trigger,
                            const std::function<void(QWidget *)> &answer, int timeoutMs = 5000);

// The same for modal windows that come one after the other within one trigger (a message,
// then a dialog): the n-th new one is given to the n-th answer. Fails, never hangs, when one
// of them does not come or is left open.
ModalResult answerModalsInTurn(const std::function<void()> &trigger,
                               const std::vector<std::function<void(QWidget *)>> &answers,
                               int timeoutMs = 5000);

// What a message box said, for checking after it is closed.
struct SeenMessage {
    QString title;
    QString text;
    int icon = -1; // QMessageBox::Icon
    bool hasWindowIcon = false;
    bool hasParent = false;
};

// Runs `trigger`, expects a QMessageBox, records it and presses its default button.
// Returns false (and leaves `seen` empty) when no message box came.
bool expectMessage(const std::function<void()> &trigger, SeenMessage *seen, int timeoutMs = 5000);

// How long a call waits, once its trigger has returned, for a window that opens late. The
// program opens a late window only from a zero timer or a queued call (a dropped file), which
// the first pass of the event loop delivers, so this need not be long.
constexpr int lateWindowMs = 50;

// Runs `trigger` and succeeds when no modal window opened while it ran, nor in the
// `waitMs` after it.
bool expectNoModal(const std::function<void()> &trigger, int waitMs = lateWindowMs);
