// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Unix: a save file kept open for the pages an image reads when it
// first needs them.

#include "SaveLock.h"

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
namespace saveFile {

// Opens `path` for reading on demand; nullopt when it must be read whole instead.
// On success the image's source keeps `lock`.
std::optional<LoadResult> openOnDemand(const QString &path, std::unique_ptr<SaveLock> &lock);

} // namespace saveFile
#endif
