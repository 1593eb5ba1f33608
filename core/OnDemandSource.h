// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Unix: a save file kept open for the pages an image reads when it
// first needs them.

#include "SaveLock.h"

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
namespace saveFile {

// How long a file must have gone unwritten before it is read on demand, and how long that is
// waited for before the read is refused; a file last written within madeMs of being made is
// taken as whole already.
constexpr int quietMs = 250;
constexpr int quietBudgetMs = 1000;
constexpr int madeMs = 50;

// Opens `path` for reading on demand, once it has gone unwritten for quietMs; nullopt when it
// must be read whole instead. On success the image's source keeps `lock`.
std::optional<LoadResult> openOnDemand(const QString &path, std::unique_ptr<SaveLock> &lock);

} // namespace saveFile
#endif
