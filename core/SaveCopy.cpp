// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveCopy.h"

#include <QFileDevice>

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#endif

namespace saveFile {

bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

#ifdef Q_OS_UNIX
namespace {

bool writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        offset += written;
        size -= written;
    }
    return true;
}

} // namespace

bool copyAndPatch(const SaveImage &image, int to)
{
    SaveSource &from = *image.source();
    const std::vector<bool> &changed = image.changedPages();
    constexpr qint64 block = 1 << 20;
    static_assert(block % SaveImage::PageSize == 0, "a block holds whole pages");
#ifdef Q_OS_LINUX
    bool inKernel = !saveFileSeams::copyByHand;
#else
    const bool inKernel = false;
#endif
    // Sized from the start, so that the file system, seeing how large the file will be, keeps
    // it in one piece though its blocks go out one at a time.
    if (::ftruncate(to, off_t(SaveImage::FileSize)) != 0)
        return false;
    std::vector<char> buffer;
    for (qint64 start = 0; start < SaveImage::FileSize; start += block) {
        const qint64 end = std::min(start + block, SaveImage::FileSize);
#ifdef Q_OS_LINUX
        off64_t in = start;
        off64_t out = start;
        while (inKernel && in < end) {
            const ssize_t got =
                saveFileSeams::copyRange(from.handle(), &in, to, &out, size_t(end - in), 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got == 0 || (got < 0 && in > 0))
                return false; // cut short, or failed midway
            if (got < 0)
                inKernel = false; // not between these two files: copy them by hand
        }
#endif
        if (!inKernel) {
            buffer.resize(std::size_t(end - start));
            if (!from.readAt(start, buffer.data(), end - start) ||
                !writeAllAt(to, buffer.data(), end - start, start))
                return false;
        }
        const std::size_t last = std::size_t((end - 1) / SaveImage::PageSize);
        for (std::size_t page = std::size_t(start / SaveImage::PageSize); page <= last; ++page) {
            if (!changed[page])
                continue;
            std::size_t until = page;
            while (until <= last && changed[until])
                ++until;
            const qint64 runStart = qint64(page) * SaveImage::PageSize;
            const qint64 runEnd = std::min(qint64(until) * SaveImage::PageSize, end);
            const QByteArray run = image.slice(runStart, runEnd);
            if (!writeAllAt(to, run.constData(), run.size(), runStart))
                return false;
            page = until;
        }
#ifdef Q_OS_LINUX
        // Only a start: a failure here shows again in the sync, which the save checks.
        ::sync_file_range(to, start, end - start, SYNC_FILE_RANGE_WRITE);
#endif
    }
    return true;
}
#endif

} // namespace saveFile
