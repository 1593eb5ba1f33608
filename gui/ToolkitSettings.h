// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The toolkit's file dialog reads its history, last folder, sidebar and view from the user's
// settings when it is made, and writes them back when it is destroyed: the registry on
// Windows, ~/.config/QtProject.conf elsewhere. The program keeps no settings, so while a
// file dialog is made or destroyed one of these is alive, and those settings lead nowhere
// they could be read from or written to.
class NoToolkitSettings
{
public:
    NoToolkitSettings();
    ~NoToolkitSettings();
    NoToolkitSettings(const NoToolkitSettings &) = delete;
    NoToolkitSettings &operator=(const NoToolkitSettings &) = delete;

private:
    void *stand_in = nullptr; // on Windows, the key the user's registry leads to meanwhile
    QString made;             // and what under HKEY_CURRENT_USER is deleted afterwards
};

namespace toolkitSettingsSeams {

// As on a Windows account whose registry takes no key of the program's own (a locked-down
// profile, a full registry quota).
inline bool ownKeyRefused = false;

} // namespace toolkitSettingsSeams
