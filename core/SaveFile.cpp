// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <QDir>
#include <QTemporaryFile>

#include <io.h>
#include <windows.h>
#endif

namespace {

FileResult failed(const QString &reason)
{
    return {FileResult::Failed, reason};
}

// Why `path` cannot be a save, or a null string when it can (or does not exist yet). A pipe
// or a device would block on open or read without end, and a save over one would replace it.
QString notASaveFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("SaveFile", "It is a folder.");
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("SaveFile", "It is not a regular file.");
    return {};
}

// QFileDevice::write may come back short without setting an error (a full disk, a file-size
// limit); writing the rest then fails with the system's reason.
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
// Gives the new file `fd` the owner, group and mode of the file it will replace, and says
// whether it has that mode now. Root may give it back to its owner, anyone may keep a group
// they belong to; what the system refuses leaves it the saver's own, as a new file would be.
bool takeOver(int fd, const struct stat &old)
{
    const bool ownerKept = fchown(fd, old.st_uid, old.st_gid) == 0;
    const bool groupKept = ownerKept || fchown(fd, uid_t(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & 07777;
    // Set-id bits would hand on another user's rights.
    if (!ownerKept)
        mode &= ~mode_t(S_ISUID);
    if (!groupKept)
        mode &= ~mode_t(S_ISGID);
    return fchmod(fd, mode) == 0;
}
#endif

#ifdef Q_OS_WIN
const wchar_t *nativeName(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// Writes the image to a new file beside `path` and names it in `written`. The file is closed
// on return: ReplaceFileW and DeleteFileW need it so.
FileResult writeBeside(const SaveImage &image, const QString &path, QString *written)
{
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return failed(temporary.errorString());
    if (!writeAll(temporary, image.bytes()) || !temporary.flush())
        return failed(temporary.errorString());
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(temporary.handle()));
    if (!FlushFileBuffers(handle))
        return failed(qt_error_string(int(GetLastError())));
    temporary.setAutoRemove(false);
    *written = QDir::toNativeSeparators(temporary.fileName());
    return {};
}

// QSaveFile puts the new file in place with a rename, which leaves it the folder's default
// access rights and none of the old file's attributes. ReplaceFileW keeps the old file's
// security descriptor, attributes, creation time and streams on the new one, and like the
// rename it fails without touching the old file when the file is read-only or another
// program holds it open.
FileResult replaceKeepingAccess(const SaveImage &image, const QString &path)
{
    const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // A file that is read-only, or open in a program that lets nobody write it, is refused
    // before anything is written, with the system's reason.
    const HANDLE probe = CreateFileW(nativeName(target), GENERIC_WRITE | DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return failed(qt_error_string(int(GetLastError())));
    CloseHandle(probe);

    QString replacement;
    const FileResult written = writeBeside(image, path, &replacement);
    if (!written.ok())
        return written;
    // ReplaceFileW carries these over itself on Windows, but not every implementation does.
    const DWORD attributes = GetFileAttributesW(nativeName(target));
    const DWORD carried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & carried))
        SetFileAttributesW(nativeName(replacement), attributes & carried);

    if (ReplaceFileW(nativeName(target), nativeName(replacement), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return {};
    const DWORD error = GetLastError();
    // The one failure that has already moved the old file away: the new one must now take
    // its name, or stay where it is so the edits are not lost too.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT && !QFileInfo::exists(path)) {
        if (MoveFileExW(nativeName(replacement), nativeName(target), MOVEFILE_WRITE_THROUGH))
            return {};
        return failed(
            qt_error_string(int(GetLastError())) + QLatin1Char(' ') +
            QCoreApplication::translate("SaveFile", "The saved file is %1.").arg(replacement));
    }
    DeleteFileW(nativeName(replacement));
    return failed(qt_error_string(int(error)));
}
#endif

} // namespace

LoadResult loadSave(const QString &path)
{
    const QString refusal = notASaveFile(path);
    if (!refusal.isNull())
        return {failed(refusal), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {failed(file.errorString()), {}};
    return readOpenedSave(file, file.size());
}

LoadResult readOpenedSave(QFileDevice &file, qint64 sizeSeen)
{
    if (sizeSeen != SaveImage::FileSize)
        return {{FileResult::WrongSize, {}}, {}};

    // Ask for one byte more than expected so a file that grew since the check shows up.
    QByteArray bytes = file.read(SaveImage::FileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {failed(file.errorString()), {}};
    if (bytes.size() != SaveImage::FileSize)
        return {
            failed(QCoreApplication::translate("SaveFile", "The file changed while it was read.")),
            {}};
    return {{}, SaveImage(std::move(bytes))};
}

FileResult storeSave(const SaveImage &image, const QString &path)
{
    const QString refusal = notASaveFile(path);
    if (!refusal.isNull())
        return failed(refusal);
#ifdef Q_OS_WIN
    if (QFileInfo(path).isFile())
        return replaceKeepingAccess(image, QFileInfo(path).canonicalFilePath());
#endif
#ifdef Q_OS_UNIX
    // Follows a link, as QSaveFile does: the file replaced is the one it points to.
    struct stat old {
    };
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
#endif

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (!writeAll(file, image.bytes())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
#ifdef Q_OS_UNIX
    // Before the commit, so the saved name never shows the wrong owner or mode. A file
    // system without owners or modes (FAT) refuses them, which is no reason to fail the save.
    if (replacing)
        takeOver(file.handle(), old);
#endif
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
