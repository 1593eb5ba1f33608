// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's file dialog writes its state into the user's registry as it is destroyed; made
// and destroyed under the window's guard it must leave the registry as it was, also where the
// guard's own key is refused.
#include "gui/ToolkitSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QtTest>

#include <memory>

#include <windows.h>

class TestToolkitSettings : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogLeavesTheRegistryAsItWas_data();
    void fileDialogLeavesTheRegistryAsItWas();
};

namespace {

bool keyExists(const QString &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.toStdWString().c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace

void TestToolkitSettings::fileDialogLeavesTheRegistryAsItWas_data()
{
    QTest::addColumn<bool>("ownKeyRefused");
    QTest::newRow("the guard's own key") << false;
    QTest::newRow("own key refused, the logon's volatile key") << true;
}

void TestToolkitSettings::fileDialogLeavesTheRegistryAsItWas()
{
    QFETCH(bool, ownKeyRefused);
    const QString toolkit = QStringLiteral("Software\\QtProject");
    const QString logon = QStringLiteral("Volatile Environment\\Software");
    const QString own =
        QStringLiteral("Software\\Tarnwick file dialog %1").arg(GetCurrentProcessId());
    QVERIFY2(!keyExists(toolkit), "HKEY_CURRENT_USER\\Software\\QtProject is there before");
    // What the toolkit could make in the logon's key, unless it is there already.
    QStringList watched = {toolkit, own};
    for (const QString &key : {logon, logon + QStringLiteral("\\QtProject")})
        if (!keyExists(key))
            watched << key;
    toolkitSettingsSeams::ownKeyRefused = ownKeyRefused;
    std::unique_ptr<QFileDialog> dialog;
    {
        const NoToolkitSettings none;
        dialog =
            std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open File"), QDir::tempPath());
    }
    // A state the dialog would keep: another folder visited.
    dialog->setDirectory(QDir::homePath());
    {
        const NoToolkitSettings none;
        dialog.reset();
    }
    toolkitSettingsSeams::ownKeyRefused = false;

    // What appeared is taken away again, so that a failure leaves the next run a clean start.
    QStringList left;
    for (const QString &key : qAsConst(watched)) {
        if (keyExists(key)) {
            left << key;
            RegDeleteTreeW(HKEY_CURRENT_USER, key.toStdWString().c_str());
        }
    }
    QCOMPARE(left, QStringList());
}

QTEST_MAIN(TestToolkitSettings)
#include "test_toolkitsettings.moc"
