#pragma once

#include "core/SaveImage.h"

#include <QString>

#include <optional>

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

// Reads a whole save file. Any size but SaveImage::FileSize is WrongSize; a file that
// cannot be read, or whose size changes between the check and the read, is Failed.
LoadResult loadSave(const QString &path);

// Writes the whole image through a temporary file that replaces `path` only once it is
// complete, so a failed save never leaves a half-written file behind.
FileResult storeSave(const SaveImage &image, const QString &path);
