// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveResult.h"

#include <QString>

// An advisory lock on the file a name leads to, held from the read of a save to the replace
// that writes it back, so two saves of one file take turns instead of one dropping the
// other's edits; a read takes it shared, so it never sees half of a save. Only programs that
// ask for it wait for it. A name that leads to no file yet needs none. Unix: flock, or where
// the file system refuses it, a record lock held by the open file (fcntl F_OFD_SETLK). Windows:
// LockFileEx on a byte far past the end of the file, so that the lock keeps out only those
// who ask for it, never a read or a write.
class SaveLock
{
public:
    // Readers share the lock; a save holds it alone.
    enum Kind { Shared, Exclusive };

    SaveLock() = default;
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;
    ~SaveLock();

    // How long a save waits for another one before it gives up.
    static constexpr int defaultWaitMs = 10000;

    // Waits up to `waitMs` for the lock on the file `path` leads to. A save replaces the
    // file by a rename, so once the lock is held the name must still lead to the file
    // locked; if it does not, it starts over with the file the name leads to now.
    FileResult acquire(const QString &path, int waitMs = defaultWaitMs, Kind kind = Exclusive);
    // The locked file, open, or -1 (a C library descriptor on Windows too).
    int handle() const { return fd; }
    // Whether the file is open but its file system would lock it in no way; then the system's
    // reason, in words.
    bool lockless() const { return !m_unlocked.isNull(); }
    QString locklessReason() const { return m_unlocked; }

private:
    int fd = -1;
    QString m_unlocked;
};
