// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What loading or storing a save came to, and the image a load read.

#include "core/SaveImage.h"

#include <QString>

#include <optional>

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
