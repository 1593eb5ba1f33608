// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Qt delivers accessibility events only while its platform part says a screen reader listens,
// and only that part's private API can say so: Qt's own tests switch it on through it. These
// declarations name just the two members used, as Qt exports them.
class QPlatformAccessibility
{
public:
    void setActive(bool active);
};
class QPlatformIntegration
{
public:
    QPlatformAccessibility *accessibility() const;
};
class QGuiApplicationPrivate
{
public:
    static QPlatformIntegration *platform_integration;
};

namespace {

// This is the one live recorder. record is a static handler with no other way to reach its object,
// so only one may exist at a time, as the constructor asserts.
AccessibleEvents *current = nullptr;

void setScreenReaderListening(bool listening)
{
    // Both the integration and its accessibility part are checked for null; if either is missing,
    // nothing is switched.
    if (QGuiApplicationPrivate::platform_integration) {
        if (QPlatformAccessibility *platform =
                QGuiApplicationPrivate::platform_integration->accessibility())
            platform->setActive(listening);
    }
}

} // namespace

AccessibleEvents::AccessibleEvents()
{
    Q_ASSERT(!current);
    current = this;
    // The earlier handler is kept so record can pass every event on to it, and so the destructor
    // can put it back.
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    m_wasActive = QAccessible::isActive();
    setScreenReaderListening(true);
}

AccessibleEvents::~AccessibleEvents()
{
    // Undoes the constructor's steps in reverse order, returning the platform to the listening
    // state it had before.
    setScreenReaderListening(m_wasActive);
    QAccessible::installUpdateHandler(m_previous);
    current = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
    if (!current)
        return;
    Event seen{event->type(), event->object(), event->child(), QAccessible::State()};
    // Only StateChanged events carry changed states; for every other type, changed stays an empty
    // State. The cast relies on Qt sending that type only as a QAccessibleStateChangeEvent.
    if (event->type() == QAccessible::StateChanged)
        seen.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    current->m_events.append(seen);
    if (current->m_previous)
        current->m_previous(event);
}

QVector<AccessibleEvents::Event> AccessibleEvents::of(const QObject *object,
                                                      QAccessible::Event type) const
{
    QVector<Event> found;
    // Results keep arrival order. A destroyed object's QPointer reads null, so its events then
    // match only a null object.
    for (const Event &event : m_events) {
        if (event.object == object && event.type == type)
            found.append(event);
    }
    return found;
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QString accessibleDescription(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<none>");
}

QAccessible::State accessibleState(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->state() : QAccessible::State();
}

QAccessible::Role accessibleRole(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QStringList focusWalk(QWidget *window, int presses, int key)
{
    // The window is activated and pending events are processed first, so focusWidget reflects this
    // window's focus before the first name is read.
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QCoreApplication::processEvents();
    QStringList names;
    const auto focusName = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? accessibleName(focus) : QStringLiteral("<no focus>");
    };
    names << focusName();
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        // Each key goes to the focused widget, or to the window when nothing has focus. With
        // presses 2, three names are returned.
        QTest::keyClick(focus ? focus : window, Qt::Key(key));
        names << focusName();
    }
    return names;
}
