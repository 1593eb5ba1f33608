// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ToolkitSettings.h"

#include <QSettings>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>

namespace {

// A key of this process's own under HKEY_CURRENT_USER\Software, made volatile: the registry
// keeps it in memory only, and takes no lasting key under it.
QString ownKeyName()
{
    return QStringLiteral("Software\\Tarnwick file dialog %1").arg(GetCurrentProcessId());
}

// The logon's own volatile key, there in every Windows session.
const QString logonKeyName = QStringLiteral("Volatile Environment");

bool keyExists(const QString &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, name.toStdWString().c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace

// For the instant the dialog reads or writes its settings, the user's registry
// (HKEY_CURRENT_USER) of this process leads to an empty volatile key, opened for reading
// only: there is no QtProject key there to read, and none can be made, since the handle may
// not create keys and a volatile key takes no lasting ones. Qt then reads nothing and its
// writes fail, as a full disk would fail them. The dialog itself, between, sees the registry
// as it is.
//
// The key is the process's own, deleted with all under it as the guard ends, so that whatever
// a registry let through is gone too (wine lets a read-only handle make keys, and keeps
// "Volatile Environment" as a lasting key). Where the registry takes no key of ours, the
// logon's "Volatile Environment" stands in, and what the toolkit made there is deleted the
// same way. Where even that cannot be opened, there is no volatile key to lead into and the
// toolkit keeps its dialog state where it always does.
NoToolkitSettings::NoToolkitSettings()
{
    const QString own = ownKeyName();
    HKEY key = nullptr;
    if (!toolkitSettingsSeams::ownKeyRefused &&
        RegCreateKeyExW(HKEY_CURRENT_USER, own.toStdWString().c_str(), 0, nullptr,
                        REG_OPTION_VOLATILE, KEY_READ, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        made = own;
    } else if (RegOpenKeyExW(HKEY_CURRENT_USER, logonKeyName.toStdWString().c_str(), 0, KEY_READ,
                             &key) == ERROR_SUCCESS) {
        // The first of these that is not there yet is what the toolkit would make.
        const QString software = logonKeyName + QStringLiteral("\\Software");
        for (const QString &name : {software, software + QStringLiteral("\\QtProject")}) {
            if (!keyExists(name)) {
                made = name;
                break;
            }
        }
    } else {
        return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS) {
        RegCloseKey(key);
        if (made == own)
            RegDeleteTreeW(HKEY_CURRENT_USER, own.toStdWString().c_str());
        made.clear();
        return;
    }
    stand_in = key;
}

NoToolkitSettings::~NoToolkitSettings()
{
    if (!stand_in)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(static_cast<HKEY>(stand_in));
    if (!made.isEmpty())
        RegDeleteTreeW(HKEY_CURRENT_USER, made.toStdWString().c_str());
}
#else
// The toolkit's user settings lead into /dev/null, where no folder can ever be made, by
// anyone: QSettings reads nothing there and refuses every write with its AccessError. Nothing
// else of the program's keeps settings, so this holds for the rest of the run.
NoToolkitSettings::NoToolkitSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

NoToolkitSettings::~NoToolkitSettings() = default;
#endif
