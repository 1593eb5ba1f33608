// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path: the results it fails with and the reasons it gives, in words that
// say what to do. Not for the callers of loadSave and storeSave.

#include "SaveResult.h"

#include <QCoreApplication>
#include <QString>

namespace saveFile {

// The save layer's own reasons, in one context.
struct SaveFileText {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

FileResult failed(const QString &reason);
FileResult wrongSize();
// A lock still held by another program after `waitMs`; `byReaders` when only programs that
// read the file hold it. A save's caller says that nothing was written.
FileResult gaveUp(int waitMs, bool byReaders);

QString changedWhileRead();

// Why `path` cannot be a save, or a null string when it can (or does not exist yet).
QString notASaveFile(const QString &path);

// Why the temporary beside `target` would be a name too long for its folder, or an empty
// string.
QString temporaryTooLong(const QString &target);

// The system's reason without its full stop, for a sentence that goes on after it: Windows'
// own end in one ("Access denied.").
QString systemWords(const QString &reason);

// Why `path` could not be opened to be read, given the toolkit's `reason`: on Windows a file
// another program holds without sharing is said in words that say what to do.
QString openRefused(const QString &path, const QString &reason);

// Whether a save cannot write the folder it would put its new file in, and why, in words.
bool folderRefused(const QString &target);
QString folderNotWritable(const QString &reason, const QString &target);

} // namespace saveFile
