// SPDX-License-Identifier: GPL-3.0-or-later
// The save's lock on Unix (flock), and none where the system has no lock; Windows's is in
// SaveLockWindows.cpp.
#include "SaveLock.h"

#ifdef Q_OS_UNIX
#include "SaveReasons.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using saveFile::gaveUp;

SaveLock::~SaveLock()
{
    if (fd >= 0)
        ::close(fd);
}

FileResult SaveLock::acquire(const QString &path, int waitMs, Kind kind)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    const QByteArray name = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Only a regular file is opened: opening a device may already do something.
        struct stat seen {
        };
        if (::stat(name.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
            return {};
        // A lock needs no access to the contents, so a file the saver may only write will do.
        int opened = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (opened < 0 && errno == EACCES)
            opened = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat locked {
        };
        if (opened < 0)
            return {}; // the save goes on and says why it cannot
        if (fstat(opened, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(opened);
            return {};
        }
        while (flock(opened, (kind == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without locks: nothing to wait for.
                fd = opened;
                return {};
            }
            if (waited.elapsed() >= waitMs) {
                ::close(opened);
                return gaveUp(waitMs, kind == Shared);
            }
            QThread::msleep(5);
        }
        struct stat now {
        };
        if (::stat(name.constData(), &now) == 0 && now.st_dev == locked.st_dev &&
            now.st_ino == locked.st_ino) {
            fd = opened;
            return {};
        }
        ::close(opened); // replaced while this one waited: lock the file there now
    }
}
#else
SaveLock::~SaveLock() = default;

FileResult SaveLock::acquire(const QString &, int, Kind)
{
    return {};
}
#endif
