// SPDX-License-Identifier: GPL-3.0-or-later
// The save's lock on Windows: LockFileEx on a byte far past the end of the file.
#include "SaveFileSeams.h"
#include "SaveLock.h"
#include "SaveReasons.h"
#include "SaveReplaceWindows.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

using saveFile::gaveUp;
using saveFile::longName;
using saveFile::nativeName;

namespace {

// The lock is on one byte at 2^62, where no save's contents will ever be: on Windows a lock
// keeps even its own holder's other handles from reading and writing what it covers.
constexpr DWORD lockOffsetHigh = 0x40000000;

} // namespace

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
    m_unlocked.clear();
    const QString name = longName(path);
    const qint64 start = saveFileSeams::clockMs();
    int retries = 3;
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
        if (opened == INVALID_HANDLE_VALUE) {
            // Met in the middle of another program's replace, the file is gone for a moment.
            if (GetLastError() == ERROR_FILE_NOT_FOUND && retries-- > 0 &&
                saveFile::backAfterReplace(path))
                continue;
            return {}; // no file yet, or one the save will say why it cannot write
        }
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
                // A file system without locks: nothing to wait for; whoever needs the lock
                // decides whether to go on without.
                fd = _open_osfhandle(intptr_t(opened), _O_RDONLY);
                m_unlocked = qt_error_string(int(error));
                return {};
            }
            if (saveFileSeams::clockMs() - start >= waitMs) {
                // Only readers hold it if a shared lock can be had beside them.
                OVERLAPPED probe{};
                probe.OffsetHigh = lockOffsetHigh;
                const bool readers =
                    kind == Exclusive &&
                    LockFileEx(opened, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &probe) &&
                    UnlockFileEx(opened, 0, 1, 0, &probe);
                CloseHandle(opened);
                return gaveUp(waitMs, readers);
            }
            saveFileSeams::pause(5);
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
