// SPDX-License-Identifier: GPL-3.0-or-later
// What the program itself sends to screen readers over the accessibility bus, heard on a bus of
// the test's own: a private dbus-daemon, to which the program's connection is made under the
// name Qt's bridge gives its own.
#include "AccessibleEvents.h"
#include "gui/Accessibility.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

class TestAccessibilityBus : public QObject
{
    Q_OBJECT

public slots:
    void heard(const QDBusMessage &message) { m_heard << message; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void descriptionChangeGoesOnTheBus();

private:
    QProcess m_daemon;
    QString m_address;
    QVector<QDBusMessage> m_heard;
};

void TestAccessibilityBus::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (Debian's package dbus-daemon): no bus to listen on");
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    QVERIFY(m_daemon.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());

    installAccessibility();
    QDBusConnection reader = QDBusConnection::connectToBus(m_address, QStringLiteral("reader"));
    QVERIFY(reader.isConnected());
    QVERIFY(reader.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                           QStringLiteral("PropertyChange"), this, SLOT(heard(QDBusMessage))));
    QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("a11y")).isConnected());
}

void TestAccessibilityBus::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
    QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

// With a screen reader listening, a new description goes out as the bridge's own events do:
// a PropertyChange of "accessible-description" at the object's path, carrying the text; Qt's
// own form of the change, which a reader has nothing to say for, is not sent.
void TestAccessibilityBus::descriptionChangeGoesOnTheBus()
{
    QWidget widget;
    widget.setAccessibleDescription(QStringLiteral("from 0 to 99"));
    AccessibleEvents events;
    QVERIFY(QAccessible::isActive());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(iface);

    announceDescription(&widget);
    QTRY_COMPARE(m_heard.size(), 1);
    const QDBusMessage &signal = m_heard.front();
    QCOMPARE(signal.path(),
             QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface)));
    const QVariantList arguments = signal.arguments();
    QCOMPARE(arguments.size(), 5);
    QCOMPARE(arguments[0].toString(), QStringLiteral("accessible-description"));
    QCOMPARE(qvariant_cast<QDBusVariant>(arguments[3]).variant().toString(),
             QStringLiteral("from 0 to 99"));
    QVERIFY(events.of(&widget, QAccessible::DescriptionChanged).isEmpty());
}

QTEST_MAIN(TestAccessibilityBus)
#include "test_accessibilitybus.moc"
