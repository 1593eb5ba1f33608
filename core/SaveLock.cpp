// SPDX-License-Identifier: GPL-3.0-or-later
// The save's lock on Unix (flock, or a record lock where there is no flock), and none where the
// system has no lock; Windows's is in SaveLockWindows.cpp.
#include "SaveLock.h"

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"
#include "SaveReasons.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using saveFile::gaveUp;
using saveFileSeams::flockFile;
using saveFileSeams::recordLock;

namespace {

enum class Try { Locked, Held, Unsupported };

// One try, without waiting. Where flock is refused (ENOLCK on a network mount without it, some
// FUSE file systems), a record lock on the whole file stands in: one held by the open file, as
// flock's is, since a process's own record locks end with any close of the file.
Try tryLock(int fd, SaveLock::Kind kind)
{
    for (;;) {
        if (flockFile(fd, (kind == SaveLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
            return Try::Locked;
        if (errno == EWOULDBLOCK)
            return Try::Held;
        if (errno != EINTR)
            break;
    }
#ifdef F_OFD_SETLK
    struct flock range {
    };
    range.l_type = kind == SaveLock::Shared ? F_RDLCK : F_WRLCK;
    range.l_whence = SEEK_SET;
    for (;;) {
        if (recordLock(fd, F_OFD_SETLK, &range) == 0)
            return Try::Locked;
        if (errno == EAGAIN || errno == EACCES)
            return Try::Held;
        if (errno != EINTR)
            break;
    }
#endif
    return Try::Unsupported;
}

// Whether only readers hold the lock: a shared one can be had beside them.
bool heldByReaders(int fd)
{
    if (flockFile(fd, LOCK_SH | LOCK_NB) == 0) {
        flockFile(fd, LOCK_UN);
        return true;
    }
#ifdef F_OFD_GETLK
    if (errno != EWOULDBLOCK) {
        struct flock range {
        };
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        return recordLock(fd, F_OFD_GETLK, &range) == 0 && range.l_type == F_RDLCK;
    }
#endif
    return false;
}

// The file `name` leads to, open for a lock, or -1. A lock needs no access to the contents, so
// a file the saver may only write will do; a record lock to write, though, needs it open for
// writing.
int openForLock(const QByteArray &name, int access)
{
    struct stat seen {
    };
    // Only a regular file is opened: opening a device may already do something.
    if (::stat(name.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return -1;
    int opened = ::open(name.constData(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0 && errno == EACCES && access == O_RDONLY)
        opened = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat locked {
    };
    if (opened >= 0 && (fstat(opened, &locked) != 0 || !S_ISREG(locked.st_mode))) {
        ::close(opened);
        return -1;
    }
    return opened;
}

bool sameFile(int a, int b)
{
    struct stat first {
    };
    struct stat second {
    };
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool namedBy(int fd, const QByteArray &name)
{
    struct stat open {
    };
    struct stat now {
    };
    return fstat(fd, &open) == 0 && ::stat(name.constData(), &now) == 0 &&
           now.st_dev == open.st_dev && now.st_ino == open.st_ino;
}

} // namespace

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
    m_unlocked.clear();
    const QByteArray name = QFile::encodeName(path);
    const qint64 start = saveFileSeams::clockMs();
    for (;;) {
        int opened = openForLock(name, O_RDONLY);
        if (opened < 0)
            return {}; // no file yet, or one the save will say why it cannot write
        Try got = tryLock(opened, kind);
        int error = errno;
        if (got == Try::Unsupported && kind == Exclusive) {
            // Some file systems lock a file to write only where it is open to write (NFS's
            // flock, every record lock).
            const int writable = openForLock(name, O_RDWR);
            if (writable >= 0 && !sameFile(writable, opened)) {
                // Replaced between the two opens: start over with the file there now.
                ::close(writable);
                ::close(opened);
                continue;
            }
            if (writable >= 0) {
                ::close(opened);
                opened = writable;
                got = tryLock(opened, kind);
                error = errno;
            }
        }
        while (got == Try::Held) {
            if (saveFileSeams::clockMs() - start >= waitMs) {
                const bool readers = kind == Exclusive && heldByReaders(opened);
                ::close(opened);
                return gaveUp(waitMs, readers);
            }
            saveFileSeams::pause(5);
            got = tryLock(opened, kind);
            error = errno;
        }
        if (got == Try::Unsupported) {
            // Nothing to wait for; whoever needs the lock decides whether to go on without.
            fd = opened;
            m_unlocked = QString::fromLocal8Bit(std::strerror(error));
            return {};
        }
        if (namedBy(opened, name)) {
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
