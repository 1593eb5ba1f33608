// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ToolkitSettings.h"

#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>

// For the instant the dialog reads or writes its settings, the user's registry
// (HKEY_CURRENT_USER) of this process leads to the logon session's "Volatile Environment",
// opened for reading only: there is no QtProject key there to read, and none can be made,
// since the handle may not create keys and a volatile key takes no lasting ones. Qt then
// reads nothing and its writes fail, as a full disk would fail them, and nothing reaches the
// registry. The dialog itself, between, sees the registry as it is.
NoToolkitSettings::NoToolkitSettings()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Volatile Environment", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    if (RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS) {
        RegCloseKey(key);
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
