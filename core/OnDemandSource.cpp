// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnDemandSource.h"

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"
#include "SaveReasons.h"

#include <QFile>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saveFile {

namespace {

// Every write sets the modification time, to the nanosecond where the file system keeps it; a
// change of metadata alone (a chmod, a new link, a rename) sets only the change time and leaves
// the bytes one version, so the change time is no reason to refuse. A writer that sets the
// modification time back is caught by the pages read again (SaveImage::sourceIntact).
bool sameState(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

qint64 milliseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Whether the file was last written within madeMs of being made, as a save that replaces the
// file writes its new one, which no one read until it was whole.
bool writtenAsMade(int fd, const struct stat &seen)
{
#ifdef STATX_BTIME
    struct statx made {
    };
    if (statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &made) == 0 && (made.stx_mask & STATX_BTIME)) {
        const qint64 born = qint64(made.stx_btime.tv_sec) * 1000 + made.stx_btime.tv_nsec / 1000000;
        return milliseconds(seen.st_mtim) - born < madeMs;
    }
#else
    Q_UNUSED(fd)
    Q_UNUSED(seen)
#endif
    return false;
}

// A program that writes over the file in place, piece by piece, leaves it a mix of two versions
// while it pauses between pieces, and such a mix reads the same twice over. So the file is read
// only once it has gone unwritten for quietMs: then a writer that pauses for less midway is
// still writing, and its next piece changes the modification time. False if the file is still
// being written after waiting up to quietBudgetMs.
bool waitUntilQuiet(int fd, struct stat &seen)
{
    if (writtenAsMade(fd, seen))
        return true;
    for (qint64 waited = 0;;) {
        struct timespec now {
        };
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 age = milliseconds(now) - milliseconds(seen.st_mtim);
        if (age >= quietMs)
            return true;
        if (waited >= quietBudgetMs)
            return false;
        // A time in the future (another machine's clock) is waited out as a fresh one.
        const qint64 nap = age >= 0 ? quietMs - age : quietMs;
        saveFileSeams::pause(int(nap));
        waited += nap;
        struct stat again {
        };
        if (fstat(fd, &again) != 0)
            return false;
        // Unwritten for quietMs by now, whatever the clocks say.
        if (sameState(again, seen))
            return true;
        seen = again;
    }
}

// A save file kept open for the pages an image reads on demand. Any write to the file, or
// a truncation, changes its modification time or its size, which is how a mixture of two
// states of the file is caught instead of shown or saved.
class FileSource : public SaveSource
{
public:
    FileSource(int fd, const struct stat &opened, std::unique_ptr<SaveLock> lock)
        : m_opened(opened)
        , m_lock(std::move(lock))
    {
        // Unbuffered: each read asks for exactly the pages wanted.
        m_file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    }

    bool readAt(qint64 offset, char *into, qint64 size) override
    {
        while (size > 0) {
            const qint64 got = m_file.seek(offset) ? m_file.read(into, size) : -1;
            if (got <= 0) {
                m_short = true;
                return false;
            }
            into += got;
            offset += got;
            size -= got;
        }
        return true;
    }

    bool unchanged() const override
    {
        struct stat now {
        };
        return !m_short && fstat(m_file.handle(), &now) == 0 && sameState(now, m_opened);
    }

    int handle() const override { return m_file.handle(); }

    void unlock() override { m_lock.reset(); }

private:
    QFile m_file;
    struct stat m_opened;
    std::unique_ptr<SaveLock> m_lock; // shared, while the pages are read
    bool m_short = false;
};

} // namespace

std::optional<LoadResult> openOnDemand(const QString &path, std::unique_ptr<SaveLock> &lock)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt; // QFile says why
    struct stat opened {
    };
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (!waitUntilQuiet(fd, opened)) {
        ::close(fd);
        return LoadResult{failed(changedWhileRead()), {}};
    }
    if (opened.st_size != SaveImage::FileSize) {
        ::close(fd);
        return LoadResult{wrongSize(), {}};
    }
    return LoadResult{{}, SaveImage(std::make_shared<FileSource>(fd, opened, std::move(lock)))};
}

} // namespace saveFile
#endif
