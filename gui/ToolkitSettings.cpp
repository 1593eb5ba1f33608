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
QString standInName()
{
    return QStringLiteral("Software\\Tarnwick file dialog %1").arg(GetCurrentProcessId());
}

} // namespace

// For the instant the dialog reads or writes its settings, the user's registry
// (HKEY_CURRENT_USER) of this process leads to an empty volatile key of its own, opened for
// reading only: there is no QtProject key there to read, and none can be made, since the
// handle may not create keys and a volatile key takes no lasting ones. Qt then reads nothing
// and its writes fail, as a full disk would fail them. The key is deleted with all under it
// as the guard ends, so that whatever a registry let through is gone too (wine lets a
// read-only handle make keys, and the logon's "Volatile Environment" is a lasting key there).
// The dialog itself, between, sees the registry as it is.
NoToolkitSettings::NoToolkitSettings()
{
    const std::wstring name = standInName().toStdWString();
    HKEY made = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_READ, nullptr, &made, nullptr) != ERROR_SUCCESS)
        return;
    if (RegOverridePredefKey(HKEY_CURRENT_USER, made) != ERROR_SUCCESS) {
        RegCloseKey(made);
        RegDeleteTreeW(HKEY_CURRENT_USER, name.c_str());
        return;
    }
    stand_in = made;
}

NoToolkitSettings::~NoToolkitSettings()
{
    if (!stand_in)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(static_cast<HKEY>(stand_in));
    RegDeleteTreeW(HKEY_CURRENT_USER, standInName().toStdWString().c_str());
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
