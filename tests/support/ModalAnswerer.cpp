// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QWidget *newModal(const QWidget *before)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != before && modal->isVisible() ? modal : nullptr;
}

void forceClose(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

} // namespace

ModalResult answerNextModal(const std::function<void()> &trigger,
                            const std::function<void(QWidget *)> &answer, int timeoutMs)
{
    ModalResult result;
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QPointer<QWidget> answered;
    bool answering = false;
    QElapsedTimer clock;
    clock.start();

    // Looks for the window, for as long as this call runs, so one that comes late is answered
    // (and seen) too; it answers one window only, so it stops before the answer runs.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *modal = newModal(before)) {
            poll.stop();
            result.appeared = true;
            answered = modal;
            clock.restart();
            answering = true;
            answer(modal);
            answering = false;
        }
    });

    // Closes whatever is still open above the starting point once the answer has had its
    // time, innermost first, so an unexpected window inside the answer cannot hang the test.
    QTimer watchdog;
    watchdog.setInterval(50);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (!result.appeared || clock.elapsed() <= timeoutMs)
            return;
        if (QWidget *top = newModal(before)) {
            result.closedByAnswer = false;
            forceClose(top);
        }
    });

    poll.start();
    watchdog.start();
    trigger();

    // The trigger may return before its window shows (a window opened from a zero timer or a
    // queued call), or while it is still open. The wait for a late one starts now, so a slow
    // trigger does not eat it up.
    if (!result.appeared)
        clock.restart();
    while (((!result.appeared && clock.elapsed() <= timeoutMs) || answering ||
            (answered && answered->isVisible())) &&
           clock.elapsed() <= 2 * timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    poll.stop();
    if (QWidget *top = newModal(before)) {
        result.closedByAnswer = false;
        forceClose(top);
    }
    return result;
}

ModalResult answerModalsInTurn(const std::function<void()> &trigger,
                               const std::vector<std::function<void(QWidget *)>> &answers,
                               int timeoutMs)
{
    ModalResult result;
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QPointer<QWidget> last;
    std::size_t next = 0;
    QElapsedTimer clock;
    clock.start();

    // One answer for each new window, in the order they come; a window already answered (and
    // perhaps still closing) is not answered again.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next >= answers.size())
            return;
        QWidget *modal = newModal(before);
        if (!modal || modal == last)
            return;
        last = modal;
        clock.restart();
        answers[next++](modal);
    });
    QTimer watchdog;
    watchdog.setInterval(50);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (clock.elapsed() <= timeoutMs)
            return;
        if (QWidget *top = newModal(before)) {
            result.closedByAnswer = false;
            forceClose(top);
        }
    });

    poll.start();
    watchdog.start();
    trigger();
    if (next < answers.size())
        clock.restart();
    while (next < answers.size() && clock.elapsed() <= timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (last && last->isVisible() && clock.elapsed() <= 2 * timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    poll.stop();
    result.appeared = next == answers.size();
    if (QWidget *top = newModal(before)) {
        result.closedByAnswer = false;
        forceClose(top);
    }
    return result;
}

bool expectMessage(const std::function<void()> &trigger, SeenMessage *seen, int timeoutMs)
{
    bool wasMessageBox = false;
    const ModalResult result = answerNextModal(
        trigger,
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                forceClose(w);
                return;
            }
            wasMessageBox = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            // The program sets no application-wide icon, so only an icon set on the box shows.
            seen->hasWindowIcon = !box->windowIcon().isNull();
            seen->hasParent = box->parentWidget() != nullptr;
            if (QAbstractButton *button = box->defaultButton())
                button->click();
            else
                box->accept();
        },
        timeoutMs);
    return result.ok() && wasMessageBox;
}

bool expectNoModal(const std::function<void()> &trigger, int waitMs)
{
    const ModalResult result = answerNextModal(trigger, forceClose, waitMs);
    return !result.appeared;
}
