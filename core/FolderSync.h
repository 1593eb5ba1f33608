// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Unix: the folder synced after the replace.

#include <QString>

#ifdef Q_OS_UNIX
namespace saveFile {

// Puts the folder's new entry for `file` on the disk. Until then a crash can bring back the
// entry of the file replaced, and where the file system keeps no journal, that file's blocks
// may be free by then; so this comes while the old file is still open. The new file is in
// place already: a folder the file system will not sync is no reason to call it failed.
void syncFolder(const QString &file);

} // namespace saveFile
#endif
