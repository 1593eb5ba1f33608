// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths of a save that only some machines take, for the tests to force on every machine.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace saveFileSeams {

// As where the kernel cannot copy between the two files (another file system, an older
// kernel): the copy goes through a buffer, block by block.
inline bool copyByHand = false;
// As on a file system that takes no ACL: the new file's group bits stand in for it.
inline bool aclRefused = false;
#ifdef Q_OS_UNIX
// Puts the folder's entry for the saved file on the disk, after the replace.
inline int (*syncFolder)(int folderFd) = ::fsync;
#endif

} // namespace saveFileSeams
