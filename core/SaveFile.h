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

    bool ok() const { return status == Ok; }
};

struct LoadResult {
    FileResult result;
    std::optional<SaveImage> image; // set only when result is Ok
};

// Reads a whole save file. Any size but SaveImage::FileSize is WrongSize; a file that is not
// a regular file, cannot be read, or whose size changes between the check and the read, is
// Failed.
LoadResult loadSave(const QString &path);

// The read step of loadSave: reads `file`, already open, whose size was `sizeSeen` when it
// was checked.
LoadResult readOpenedSave(QFileDevice &file, qint64 sizeSeen);

// Writes the whole image through a temporary file that replaces `path` only once it is
// complete, so a failed save never leaves a half-written file behind. The new file takes the
// old one's owner and group where the process may set them, and its mode; a new name gets
// the mode the umask leaves. A target that exists and is not a regular file (or a link to
// one) is refused before anything is written.
FileResult storeSave(const SaveImage &image, const QString &path);
