// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveReasons.h"

#include "FileNames.h"
#include "SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include "SaveReplaceWindows.h"

#include <QTemporaryFile>

#include <windows.h>
#endif

namespace saveFile {

FileResult failed(const QString &reason)
{
    FileResult result;
    result.status = FileResult::Failed;
    result.reason = systemReason(reason);
    return result;
}

FileResult wrongSize()
{
    FileResult result;
    result.status = FileResult::WrongSize;
    return result;
}

FileResult gaveUp(int waitMs, bool byReaders)
{
    if (byReaders)
        return failed(
            SaveFileText::tr("Another program has been using this file for %1 seconds, reading "
                             "it, not saving it. Try again once it has closed the file.")
                .arg(waitMs / 1000.0));
    return failed(
        SaveFileText::tr("Another program has been saving this file for %1 seconds. Try again "
                         "once it is done.")
            .arg(waitMs / 1000.0));
}

QString changedWhileRead()
{
    return SaveFileText::tr("The file changed while it was read.");
}

namespace {

#ifdef Q_OS_UNIX
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a link that leads to no file does not: it loops, or its target is missing.
QString brokenLink(const QString &path)
{
    struct stat target {
    };
    if (::stat(QFile::encodeName(path).constData(), &target) != 0 && errno == ELOOP)
        return SaveFileText::tr("It is a link that loops.");
    return SaveFileText::tr("It is a link that leads to no file.");
}
#else
QString brokenLink(const QString &)
{
    return QCoreApplication::translate("SaveFile", "It is a link that leads to no file.");
}
#endif

} // namespace

#ifdef Q_OS_UNIX
// A save first writes "NAME.XXXXXX" beside the file; where that name is longer than the
// file system allows, the system's own reason says only "Unknown error".
QString temporaryTooLong(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = 255;
    const int length = QFile::encodeName(info.fileName()).size();
    if (length <= limit - 7)
        return {};
    return SaveFileText::tr(
               "%1: a save first writes a temporary named after the file with 7 more bytes, and "
               "this folder allows names of at most %2 bytes, so the name must be %3 bytes or "
               "shorter.")
        .arg(systemReason(ENAMETOOLONG))
        .arg(limit)
        .arg(limit - 7);
}

bool folderRefused(const QString &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    return ::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}
#else
QString temporaryTooLong(const QString &)
{
    return {};
}

// QFileInfo does not read a folder's access rights on Windows: the test is a file made there.
bool folderRefused(const QString &target)
{
    // A missing folder is not a refused one: the system's own reason says it is missing.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("XXXXXX.tmp")));
    return !probe.open();
}
#endif

QString systemWords(const QString &reason)
{
    QString words = reason.trimmed();
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

#ifdef Q_OS_WIN
namespace {

QString sharingViolation()
{
    return SaveFileText::tr("Another program has the file open and lets no other program read "
                            "it. Close the file there and try again.");
}

} // namespace

QString openRefused(const QString &path, const QString &reason)
{
    // The toolkit keeps only the words; the same open again gives the system's error.
    const HANDLE probe = CreateFileW(nativeName(longName(path)), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return reason;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return sharingViolation();
    return reason;
}

#else
QString openRefused(const QString &, const QString &reason)
{
    return reason;
}
#endif

QString folderNotWritable(const QString &reason, const QString &target)
{
    return SaveFileText::tr(
               "%1: a save writes its new file in the folder before it takes the old one's "
               "place, and the folder \"%2\" cannot be written.")
        .arg(systemWords(reason),
             shownFileName(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
}

// A pipe or a device would block on open or read without end, and a save over one would
// replace it; a save over a link that leads nowhere would replace the link.
QString notASaveFile(const QString &path)
{
    if (path.isEmpty())
        return SaveFileText::tr("No file name was given.");
    const QFileInfo info(path);
    if (info.isDir())
        return SaveFileText::tr("It is a folder.");
    if (info.isSymLink() && !info.exists())
        return brokenLink(path);
    if (info.exists() && !info.isFile())
        return SaveFileText::tr("It is not a regular file.");
    return {};
}

} // namespace saveFile
