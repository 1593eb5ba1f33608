// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// Records the accessibility events the program sends while it lives, as a screen reader's
// bridge would get them. One at a time.
class AccessibleEvents
{
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
        QAccessible::State changed; // for StateChanged
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    const QVector<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }
    // The events of `type` sent for `object`.
    QVector<Event> of(const QObject *object, QAccessible::Event type) const;

private:
    static void record(QAccessibleEvent *event);
    QVector<Event> m_events;
    QAccessible::UpdateHandler m_previous;
    bool m_wasActive;
};

// The accessible name of `widget` as a screen reader gets it.
QString accessibleName(QObject *object);
QString accessibleDescription(QObject *object);
QAccessible::State accessibleState(QObject *object);
QAccessible::Role accessibleRole(QObject *object);

// Makes `window` the active window, then presses `key` `presses` times, and returns the
// accessible name of the focused widget before the first press and after each.
QStringList focusWalk(QWidget *window, int presses, int key = 0x01000001 /* Qt::Key_Tab */);
