// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"
#include "SaveFileSeams.h"

#include "FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef TARNWICK_HAVE_ACL
#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#endif

#ifdef Q_OS_WIN
#include <QDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

FileResult failed(const QString &reason)
{
    FileResult result;
    result.status = FileResult::Failed;
    result.reason = reason;
    return result;
}

FileResult wrongSize()
{
    FileResult result;
    result.status = FileResult::WrongSize;
    return result;
}

// The save layer's own reasons, in one context.
struct SaveFileText {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

FileResult gaveUp(int waitMs, SaveLock::Kind kind)
{
    if (kind == SaveLock::Shared)
        return failed(
            SaveFileText::tr("Another program has been saving this file for %1 seconds. Try again "
                             "once it is done.")
                .arg(waitMs / 1000.0));
    return failed(
        SaveFileText::tr("Another program has been saving this file for %1 seconds; nothing was "
                         "written. Try again once it is done.")
            .arg(waitMs / 1000.0));
}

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

// Whether a save cannot write the folder it would put its new file in.
bool folderRefused(const QString &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    return ::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}
#else
QString brokenLink(const QString &)
{
    return QCoreApplication::translate("SaveFile", "It is a link that leads to no file.");
}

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

QString folderNotWritable(const QString &reason, const QString &target)
{
    return SaveFileText::tr(
               "%1: a save writes its new file in the folder before it takes the old one's "
               "place, and the folder \"%2\" cannot be written.")
        .arg(reason, shownFileName(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
}

// Why `path` cannot be a save, or a null string when it can (or does not exist yet). A pipe
// or a device would block on open or read without end, and a save over one would replace it;
// a save over a link that leads nowhere would replace the link.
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
// What a new file kept of the old one's owner and group.
struct Kept {
    bool owner = true;
    bool group = true;
};

// Gives the new file `fd` the owner, group and mode of the file it will replace. Root may
// give it back to its owner, anyone may keep a group they belong to; what the system refuses
// leaves it the saver's own, as a new file would be.
Kept takeOver(int fd, const struct stat &old)
{
    Kept kept;
    kept.owner = fchown(fd, old.st_uid, old.st_gid) == 0;
    kept.group = kept.owner || fchown(fd, uid_t(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & 07777;
    // Set-id bits would hand on another user's rights.
    if (!kept.owner)
        mode &= ~mode_t(S_ISUID);
    // The group is now the saver's (or the folder's): what the old group might do is no
    // right of theirs.
    if (!kept.group)
        mode &= ~mode_t(S_ISGID | S_IRWXG);
    fchmod(fd, mode);
    return kept;
}

QString userName(uid_t uid)
{
    const struct passwd *user = getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid)
{
    const struct group *group = getgrgid(gid);
    return group ? QString::fromLocal8Bit(group->gr_name) : QString::number(gid);
}

// What a save that could not keep the owner or the group took from them, to be told: the
// old owner, or the members of the old group, may now be shut out of their own save.
QString accessDropped(const struct stat &old, int fd, Kept kept, bool groupHadAccess)
{
    struct stat now {
    };
    if (fstat(fd, &now) != 0)
        return {};
    QStringList told;
    if (!kept.owner)
        told << SaveFileText::tr(
                    "The file belonged to \"%1\"; only root may give it back, so it belongs to "
                    "\"%2\" now.")
                    .arg(userName(old.st_uid), userName(now.st_uid));
    if (!kept.group && groupHadAccess)
        told << SaveFileText::tr(
                    "Its group \"%1\" could not be kept; the group \"%2\" it has now gets none "
                    "of the access \"%1\" had.")
                    .arg(groupName(old.st_gid), groupName(now.st_gid));
    return told.join(QLatin1Char(' '));
}
#endif

#ifdef TARNWICK_HAVE_ACL
// The rights the owning group has under `acl`: its own entry, as far as the mask lets it.
mode_t owningGroupBits(acl_t acl)
{
    int group = 7;
    int mask = 7;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        const int bits = (acl_get_perm(permissions, ACL_READ) == 1 ? 4 : 0) |
                         (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2 : 0) |
                         (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1 : 0);
        if (tag == ACL_GROUP_OBJ)
            group = bits;
        else if (tag == ACL_MASK)
            mask = bits;
    }
    return mode_t(group & mask) << 3;
}

// Takes every right from the owning group's own entry of `acl`.
void closeOwningGroup(acl_t acl)
{
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_GROUP_OBJ &&
            acl_get_permset(entry, &permissions) == 0) {
            acl_clear_perms(permissions);
            acl_set_permset(entry, permissions);
        }
    }
}

// Puts the old file's ACL and extended attributes on the new file `to`. With an ACL, the
// mode's group bits are its mask, which may grant the owning group more than its own entry
// did; so where the ACL cannot be set, the group bits become that entry. Where the group was
// not kept, that entry grants nothing: the named users and groups keep what they had, and the
// new group gets nothing the old one had. Attributes the system keeps to itself or to root
// (xattr.conf, security.*) stay behind, which grants no one anything. With an ACL, sets
// `groupHadAccess` to whether the old owning group had any right.
void keepAccess(const QByteArray &oldName, int oldFd, int to, bool groupKept, bool &groupHadAccess)
{
    if (oldFd >= 0)
        attr_copy_fd(oldName.constData(), oldFd, oldName.constData(), to, nullptr, nullptr);
    const acl_t acl =
        oldFd >= 0 ? acl_get_fd(oldFd) : acl_get_file(oldName.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return; // no ACLs here: the mode says it all
    groupHadAccess = owningGroupBits(acl) != 0;
    if (!groupKept)
        closeOwningGroup(acl);
    struct stat now {
    };
    if ((saveFileSeams::aclRefused || acl_set_fd(to, acl) != 0) && fstat(to, &now) == 0)
        fchmod(to, (now.st_mode & 07707) | owningGroupBits(acl));
    acl_free(acl);
}
#endif

#ifdef Q_OS_WIN
const wchar_t *nativeName(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The lock is on one byte at 2^62, where no save's contents will ever be: on Windows a lock
// keeps even its own holder's other handles from reading and writing what it covers.
constexpr DWORD lockOffsetHigh = 0x40000000;

// The form of a path that the system's calls take at any length ("\\?\C:\...",
// "\\?\UNC\server\share\..."): a plain one of 260 characters or more fails where long
// paths are not enabled for the whole system. Qt's own file calls do the same.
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
                .arg(reason);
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

// QSaveFile puts the new file in place with a rename, which leaves it the folder's default
// access rights and none of the old file's attributes. ReplaceFileW keeps the old file's
// security descriptor, attributes, creation time and streams on the new one, and like the
// rename it fails without touching the old file when the file is read-only or another
// program holds it open.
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
#endif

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

QString changedWhileRead()
{
    return SaveFileText::tr("The file changed while it was read.");
}

#ifdef Q_OS_UNIX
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

// Opens `path` for reading on demand; nullopt when it must be read whole instead.
// On success the image's source keeps `lock`.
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
#endif

#ifdef Q_OS_UNIX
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

// Copies the file an image reads from into `to`, with the changed pages written over the
// copy, so the pages never read are never held here. The kernel copies the file where it can
// (as a reflink where the file system shares blocks), otherwise it goes through one buffer,
// as dd copies. It goes a block at a time, each block patched and then sent on its way to the
// disk while the next is copied, so the sync before the replace waits only for what is still
// in flight. False if the file is cut short or a write fails, before or midway: the caller
// then writes the whole image itself, from the start, and finds the changed file.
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
                ::copy_file_range(from.handle(), &in, to, &out, size_t(end - in), 0);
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

// Puts the folder's new entry for `file` on the disk. Until then a crash can bring back the
// entry of the file replaced, and where the file system keeps no journal, that file's blocks
// may be free by then; so this comes while the old file is still open. The new file is in
// place already: a folder the file system will not sync is no reason to call it failed.
void syncFolder(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    saveFileSeams::syncFolder(fd);
    ::close(fd);
}
#endif

} // namespace

#ifdef Q_OS_UNIX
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
                return gaveUp(waitMs, kind);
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
#elif defined(Q_OS_WIN)
SaveLock::~SaveLock()
{
    if (fd >= 0)
        ::_close(fd);
}

FileResult SaveLock::acquire(const QString &path, int waitMs, Kind kind)
{
    if (fd >= 0)
        ::_close(fd);
    fd = -1;
    const QString name = longName(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // A lock needs no access to the contents, so a file the saver may only write will do;
        // and it lets every other program read, write, rename and replace the file.
        const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        HANDLE opened = INVALID_HANDLE_VALUE;
        for (const DWORD access : {DWORD(GENERIC_READ), DWORD(GENERIC_WRITE)}) {
            opened = CreateFileW(nativeName(name), access, sharing, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            if (opened != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED)
                break;
        }
        if (opened == INVALID_HANDLE_VALUE)
            return {}; // no file yet, or one the save will say why it cannot write
        BY_HANDLE_FILE_INFORMATION locked{};
        if (GetFileType(opened) != FILE_TYPE_DISK || !GetFileInformationByHandle(opened, &locked) ||
            (locked.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            CloseHandle(opened);
            return {};
        }
        OVERLAPPED at{};
        at.OffsetHigh = lockOffsetHigh;
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (kind == Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        while (!LockFileEx(opened, flags, 0, 1, 0, &at)) {
            const DWORD error = GetLastError();
            if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
                // A file system without locks: nothing to wait for.
                fd = _open_osfhandle(intptr_t(opened), _O_RDONLY);
                return {};
            }
            if (waited.elapsed() >= waitMs) {
                CloseHandle(opened);
                return gaveUp(waitMs, kind);
            }
            QThread::msleep(5);
        }
        const HANDLE now = CreateFileW(nativeName(name), 0, sharing, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        BY_HANDLE_FILE_INFORMATION named{};
        const bool same = now != INVALID_HANDLE_VALUE && GetFileInformationByHandle(now, &named) &&
                          named.dwVolumeSerialNumber == locked.dwVolumeSerialNumber &&
                          named.nFileIndexHigh == locked.nFileIndexHigh &&
                          named.nFileIndexLow == locked.nFileIndexLow;
        if (now != INVALID_HANDLE_VALUE)
            CloseHandle(now);
        if (same) {
            // The descriptor owns the handle from here on; closing it unlocks.
            fd = _open_osfhandle(intptr_t(opened), _O_RDONLY);
            return {};
        }
        CloseHandle(opened); // replaced while this one waited: lock the file there now
    }
}
#else
SaveLock::~SaveLock() = default;

FileResult SaveLock::acquire(const QString &, int, Kind)
{
    return {};
}
#endif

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
    if (!file.open(QIODevice::ReadOnly))
        return {failed(file.errorString()), {}};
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
    if (replacing) {
        const Kept kept = takeOver(file.handle(), old);
        bool groupHadAccess = (old.st_mode & S_IRWXG) != 0;
#ifdef TARNWICK_HAVE_ACL
        keepAccess(oldName, lock.handle(), file.handle(), kept.group, groupHadAccess);
#endif
        dropped = accessDropped(old, file.handle(), kept, groupHadAccess);
    }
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
