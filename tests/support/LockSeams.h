// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The save lock's seams set for a test, and put back when it ends.

#include "core/SaveFileSeams.h"

#include <cerrno>

// A clock that moves only when a wait pauses, so a wait of seconds runs at once.
struct FakeClock {
    static inline qint64 now = 0;
    FakeClock()
    {
        now = 0;
        saveFileSeams::clockMs = [] {
            return now;
        };
        saveFileSeams::pause = [](int ms) {
            now += ms;
        };
    }
    ~FakeClock()
    {
        saveFileSeams::clockMs = clock;
        saveFileSeams::pause = pause;
    }
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;
    qint64 (*clock)() = saveFileSeams::clockMs;
    void (*pause)(int) = saveFileSeams::pause;
};

#ifdef Q_OS_UNIX
// flock failing with `error`, as on a file system without it; and the record lock too unless
// `records`.
struct RefusedLocks {
    static inline int error = ENOLCK;
    static inline bool records = true;
    RefusedLocks(int flockError, bool recordLocks)
    {
        error = flockError;
        records = recordLocks;
        saveFileSeams::flockFile = [](int, int) {
            errno = error;
            return -1;
        };
        saveFileSeams::recordLock = [](int fd, int command, struct flock *range) {
            if (!records) {
                errno = ENOLCK;
                return -1;
            }
            return recordLock(fd, command, range);
        };
    }
    ~RefusedLocks()
    {
        saveFileSeams::flockFile = flockFile;
        saveFileSeams::recordLock = recordLock;
    }
    RefusedLocks(const RefusedLocks &) = delete;
    RefusedLocks &operator=(const RefusedLocks &) = delete;
    static inline int (*flockFile)(int, int) = saveFileSeams::flockFile;
    static inline int (*recordLock)(int, int, struct flock *) = saveFileSeams::recordLock;
};
#endif
