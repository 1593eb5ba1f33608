// SPDX-License-Identifier: GPL-3.0-or-later
// A save on Windows: the new file written beside the old one, then put in its place by
// ReplaceFileW.
#include "SaveReplaceWindows.h"
#include "SaveCopy.h"
#include "SaveReasons.h"

#include "FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <io.h>
#include <windows.h>

namespace saveFile {

QString longName(const QString &path)
{
    const QString native =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\")) || native.startsWith(QLatin1String("\\\\.\\")))
        return native;
    if (native.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    return QStringLiteral("\\\\?\\") + native;
}

bool backAfterReplace(const QString &path)
{
    const QString name = longName(path);
    for (int tries = 0; tries < 10; ++tries) {
        Sleep(5);
        if (GetFileAttributesW(nativeName(name)) != INVALID_FILE_ATTRIBUTES)
            return true;
    }
    return false;
}

namespace {

// The system's reason for `error` on the save `target`, in words that say what to do where
// Windows' own do not.
QString windowsReason(DWORD error, const QString &target)
{
    const QString reason = qt_error_string(int(error));
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return SaveFileText::tr(
            "Another program has the file open and does not let it be replaced; nothing "
            "was written. Close the file there, or wait until that program is done, and "
            "save again.");
    if (error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = GetFileAttributesW(nativeName(longName(target)));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return SaveFileText::tr(
                       "%1: the file is read-only, so nothing was written. To save over it, clear "
                       "\"Read-only\" in its Properties.")
                .arg(systemWords(reason));
    }
    return reason;
}

// Writes the image to a new file beside `path` and names it in `written`. The file is closed
// on return: ReplaceFileW and DeleteFileW need it so.
FileResult writeBeside(const SaveImage &image, const QString &path, QString *written)
{
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        if (temporary.error() == QFileDevice::OpenError && folderRefused(path))
            return failed(folderNotWritable(temporary.errorString(), path));
        return failed(temporary.errorString());
    }
    if (!writeAll(temporary, image.bytes()) || !temporary.flush())
        return failed(temporary.errorString());
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(temporary.handle()));
    if (!FlushFileBuffers(handle))
        return failed(qt_error_string(int(GetLastError())));
    temporary.setAutoRemove(false);
    *written = QDir::toNativeSeparators(temporary.fileName());
    return {};
}

} // namespace

FileResult replaceKeepingAccess(const SaveImage &image, const QString &path)
{
    const QString target = longName(path);
    // A file that is read-only, or open in a program that lets nobody write it, is refused
    // before anything is written, with the system's reason.
    const HANDLE probe = CreateFileW(nativeName(target), GENERIC_WRITE | DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return failed(windowsReason(GetLastError(), path));
    CloseHandle(probe);

    QString shown;
    const FileResult written = writeBeside(image, path, &shown);
    if (!written.ok())
        return written;
    const QString replacement = longName(shown);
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
        FileResult kept =
            failed(qt_error_string(int(GetLastError())) + QLatin1Char(' ') +
                   SaveFileText::tr("The saved file is %1.").arg(shownFileName(shown)));
        kept.keptElsewhere = true;
        return kept;
    }
    DeleteFileW(nativeName(replacement));
    return failed(windowsReason(error, path));
}

} // namespace saveFile
