// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnDemandSource.h"

#ifdef Q_OS_UNIX
#include "SaveReasons.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saveFile {

namespace {

bool sameState(const struct stat &a, const struct stat &b)
{
    // A file replaced by a rename loses its name (as a link made to it adds one), which sets
    // its ctime but leaves its bytes one version.
    const bool relinked = a.st_nlink != b.st_nlink;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           (relinked ||
            (a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec));
}

// A save file kept open for the pages an image reads on demand. Any write to the file, or
// a truncation, changes its times or its size, which is how a mixture of two states of the
// file is caught instead of shown or saved.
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
    if (opened.st_size != SaveImage::FileSize) {
        ::close(fd);
        return LoadResult{wrongSize(), {}};
    }
    return LoadResult{{}, SaveImage(std::make_shared<FileSource>(fd, opened, std::move(lock)))};
}

} // namespace saveFile
#endif
