// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths of a save that only some machines take, for the tests to force on every machine.

#include <QtGlobal>

#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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
// The save's lock: flock, and where the file system refuses it, a record lock (fcntl).
inline int (*flockFile)(int fd, int operation) = ::flock;
inline int (*recordLock)(int fd, int command, struct flock *range) = [](int fd, int command,
                                                                        struct flock *range) {
    return ::fcntl(fd, command, range);
};
#endif
#ifdef Q_OS_LINUX
// The kernel's copy between two files.
inline ssize_t (*copyRange)(int from, off64_t *fromOffset, int to, off64_t *toOffset, size_t length,
                            unsigned flags) = ::copy_file_range;
#endif
// The clock a wait for the lock is measured by, and the pause of a wait (for the lock, for a
// file to go unwritten), so a test can run a wait of seconds at once.
inline qint64 (*clockMs)() = [] {
    using namespace std::chrono;
    return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
};
inline void (*pause)(int ms) = [](int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
};

} // namespace saveFileSeams
