// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveLock.h"
#include "core/SaveResult.h"

#include <QString>

class QFileDevice;

// Whole: every byte is read now, and the file closed; what the image holds then stays what
// the file held, whatever happens to the file later. OnDemand (on Unix; elsewhere as Whole):
// the file stays open and each page is read when first needed, which suits a command that
// reads a few fields and ends; SaveImage::sourceIntact says whether the file stayed as it was.
enum class LoadMode { Whole, OnDemand };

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

// Writes the whole image through a temporary file that replaces `path` only once it is
// complete and on the disk, so a failed save never leaves a half-written file behind; on Unix
// the folder is synced after the replace, so a save that succeeded outlasts a crash. The new file
// takes the old one's owner and group where the process may set them, its mode, and on Linux its
// ACL and extended attributes; where the ACL cannot be kept, the mode grants no more than the ACL
// did. Where the group cannot be kept, the group the file has now gets no right at all (bits or the
// ACL's owning-group entry), and where the owner or group cannot be kept, "other" gets no more than
// those who became "other" had, so no one gains access by the save; the result's `dropped` then
// says whom the save shut out and who may do less, as it does for an owner not kept. A new name
// gets the mode the umask leaves. A target that exists and is not a regular file (or a link to
// one), or a link that leads
// to none, is refused before anything is written. The lock on `path` is taken around the write
// unless `held` is it already. An image read on demand is copied from its file in blocks, with only
// its changed pages written over the copy; if that file changed meanwhile, nothing is replaced and
// the result says so.
FileResult storeSave(const SaveImage &image, const QString &path, const SaveLock *held = nullptr);

// A write past the file-size limit (ulimit -f) kills the process with SIGXFSZ, without a word;
// with the signal ignored, the write fails with "File too large" instead, which a save
// reports as any failed write. Both programs call this first thing.
void failWritesPastSizeLimit();
