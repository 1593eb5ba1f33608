// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and storing a save, over the files that do each step: the reasons (SaveReasons),
// the lock (SaveLock), the source read on demand (OnDemandSource), the copy (SaveCopy), the
// old file's access kept (SaveAccess), the folder sync (FolderSync), and on Windows the
// replace (SaveReplaceWindows).
#include "SaveFile.h"

#include "FolderSync.h"
#include "OnDemandSource.h"
#include "SaveAccess.h"
#include "SaveCopy.h"
#include "SaveReasons.h"
#include "SaveReplaceWindows.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#endif

using namespace saveFile;

namespace {

// Whether `path` leads to the file open as `fd`.
bool sameFile(int fd, const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat open {
    };
    struct stat named {
    };
    return fd >= 0 && fstat(fd, &open) == 0 &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
#else
    Q_UNUSED(fd)
    Q_UNUSED(path)
    return false;
#endif
}

} // namespace

LoadResult loadSave(const QString &path, LoadMode mode, const SaveLock *held)
{
    const QString refusal = notASaveFile(path);
    if (!refusal.isNull())
        return {failed(refusal), {}};
    auto lock = std::make_unique<SaveLock>();
    if (!held) {
        const FileResult locked = lock->acquire(path, SaveLock::defaultWaitMs, SaveLock::Shared);
        if (!locked.ok())
            return {locked, {}};
    }
#ifdef Q_OS_UNIX
    if (mode == LoadMode::OnDemand) {
        if (std::optional<LoadResult> opened = openOnDemand(path, lock))
            return std::move(*opened);
    }
#else
    Q_UNUSED(mode)
#endif
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
#ifdef Q_OS_WIN
        if (!QFileInfo::exists(path) && backAfterReplace(path) && file.open(QIODevice::ReadOnly))
            return readOpenedSave(file, file.size());
#endif
        return {failed(openRefused(path, file.errorString())), {}};
    }
    return readOpenedSave(file, file.size());
}

LoadResult readOpenedSave(QFileDevice &file, qint64 sizeSeen)
{
    if (sizeSeen != SaveImage::FileSize)
        return {wrongSize(), {}};

    // Ask for one byte more than expected so a file that grew since the check shows up.
    QByteArray bytes = file.read(SaveImage::FileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {failed(file.errorString()), {}};
    if (bytes.size() != SaveImage::FileSize)
        return {failed(changedWhileRead()), {}};
    return {{}, SaveImage(std::move(bytes))};
}

FileResult storeSave(const SaveImage &image, const QString &path, const SaveLock *held)
{
    const QString refusal = notASaveFile(path);
    if (!refusal.isNull())
        return failed(refusal);
    // The temporary goes beside the file a link leads to.
    const QFileInfo info(path);
    const QString target = info.exists() ? info.canonicalFilePath() : path;
    const QString tooLong = temporaryTooLong(target);
    if (!tooLong.isEmpty())
        return failed(tooLong);
    SaveLock ownLock;
    if (!held) {
        // The image's own shared lock on the same file would keep this one waiting.
        if (image.source() && sameFile(image.source()->handle(), path))
            image.source()->unlock();
        const FileResult locked = ownLock.acquire(path);
        if (!locked.ok())
            return locked;
    }
    [[maybe_unused]] const SaveLock &lock = held ? *held : ownLock;
#ifdef Q_OS_WIN
    if (QFileInfo(path).isFile())
        return replaceKeepingAccess(image, QFileInfo(path).canonicalFilePath());
#endif
#ifdef Q_OS_UNIX
    // Follows a link, as QSaveFile does: the file replaced is the one it points to.
    struct stat old {
    };
    const QByteArray oldName = QFile::encodeName(path);
    const bool replacing = ::stat(oldName.constData(), &old) == 0;
#endif

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (folderRefused(target))
            return failed(folderNotWritable(file.errorString(), target));
        return failed(file.errorString());
    }
    bool copied = false;
#ifdef Q_OS_UNIX
    copied = image.source() && copyAndPatch(image, file.handle());
#endif
    // The copy and the patches went by the descriptor, at their own offsets; a whole write
    // after a failed copy starts at the beginning again.
    if (!copied && !writeAll(file, image.bytes())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!image.sourceIntact()) {
        file.cancelWriting();
        return failed(changedWhileRead());
    }
#ifdef Q_OS_UNIX
    // Before the commit, so the saved name never shows the wrong owner, mode or ACL. A file
    // system without owners or modes (FAT) refuses them, which is no reason to fail the save.
    QString dropped;
    if (replacing)
        dropped = keepAccess(oldName, lock.handle(), old, file.handle());
#endif
    if (!file.commit())
        return failed(file.errorString());
#ifdef Q_OS_UNIX
    syncFolder(target);
    FileResult saved;
    saved.dropped = dropped;
    return saved;
#else
    return {};
#endif
}

void failWritesPastSizeLimit()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
