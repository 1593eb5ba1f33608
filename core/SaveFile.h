// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveImage.h"

#include <QString>

#include <optional>

class QFileDevice;

// What became of reading or writing a save file. The window turns this into the user's
// message; nothing here shows anything.
struct FileResult {
    enum Status { Ok, WrongSize, Failed };
    Status status = Ok;
    QString reason; // the system's words, for Failed
    // For a save that is Ok but could not keep the old file's owner or group: whom it shut
    // out, to be told.
    QString dropped;
    // For a failed save: whether its new file stayed under another name, which `reason`
    // gives; otherwise a failed save wrote nothing that stays.
    bool keptElsewhere = false;

    bool ok() const { return status == Ok; }
};

struct LoadResult {
    FileResult result;
    std::optional<SaveImage> image; // set only when result is Ok
};

// Whole: every byte is read now, and the file closed; what the image holds then stays what
// the file held, whatever happens to the file later. OnDemand (on Unix; elsewhere as Whole):
// the file stays open and each page is read when first needed, which suits a command that
// reads a few fields and ends; SaveImage::sourceIntact says whether the file stayed as it was.
enum class LoadMode { Whole, OnDemand };

class SaveLock;

// Reads a save file. Any size but SaveImage::FileSize is WrongSize; a file that is not
// a regular file, cannot be read, or whose size changes between the check and the read, is
// Failed. The read holds the save's lock shared (on demand, for as long as the image reads
// from the file), so it waits for a save of the file to end; unless `held` is the lock
// already, taken exclusively for a save to come.
LoadResult loadSave(const QString &path, LoadMode mode = LoadMode::Whole,
                    const SaveLock *held = nullptr);

// The read step of loadSave: reads `file`, already open, whose size was `sizeSeen` when it
// was checked.
LoadResult readOpenedSave(QFileDevice &file, qint64 sizeSeen);

// An advisory lock on the file a name leads to, held from the read of a save to the replace
// that writes it back, so two saves of one file take turns instead of one dropping the
// other's edits; a read takes it shared, so it never sees half of a save. Only programs that
// ask for it wait for it. A name that leads to no file yet needs none. Unix: flock. Windows:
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

private:
    int fd = -1;
};

// Writes the whole image through a temporary file that replaces `path` only once it is
// complete and on the disk, so a failed save never leaves a half-written file behind; on Unix
// the folder is synced after the replace, so a save that succeeded outlasts a crash. The new file
// takes the old one's owner and group where the process may set them, its mode, and on Linux its
// ACL and extended attributes; where the ACL cannot be kept, the mode grants no more than the ACL
// did. Where the group cannot be kept, the group the file has now gets no right at all (bits or the
// ACL's owning-group entry), so no one gains access by the save; the result's `dropped` then says
// whom the save shut out, as it does for an owner not kept. A new name gets the mode the umask
// leaves. A target that exists and is not a regular file (or a link to one), or a link that leads
// to none, is refused before anything is written. The lock on `path` is taken around the write
// unless `held` is it already. An image read on demand is copied from its file in blocks, with only
// its changed pages written over the copy; if that file changed meanwhile, nothing is replaced and
// the result says so.
FileResult storeSave(const SaveImage &image, const QString &path, const SaveLock *held = nullptr);

// A write past the file-size limit (ulimit -f) kills the process with SIGXFSZ, without a word;
// with the signal ignored, the write fails with "File too large" instead, which a save
// reports as any failed write. Both programs call this first thing.
void failWritesPastSizeLimit();
