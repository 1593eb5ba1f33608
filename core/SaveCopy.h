// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path: the new file's bytes written, whole or as a copy of the file an
// image reads from with its changed pages over it.

#include "SaveImage.h"

#include <QByteArray>

class QFileDevice;

namespace saveFile {

// QFileDevice::write may come back short without setting an error (a full disk, a file-size
// limit); writing the rest then fails with the system's reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes);

#ifdef Q_OS_UNIX
// Copies the file an image reads from into `to`, with the changed pages written over the
// copy, so the pages never read are never held here. The kernel copies the file where it can
// (as a reflink where the file system shares blocks), otherwise it goes through one buffer,
// as dd copies. It goes a block at a time, each block patched and then sent on its way to the
// disk while the next is copied, so the sync before the replace waits only for what is still
// in flight. False if the file is cut short or a write fails, before or midway: the caller
// then writes the whole image itself, from the start, and finds the changed file.
bool copyAndPatch(const SaveImage &image, int to);
#endif

} // namespace saveFile
