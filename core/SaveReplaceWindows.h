// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the save path, on Windows: the names the system's calls take, and the replace that
// keeps the old file's access rights.

#include "SaveResult.h"

#ifdef Q_OS_WIN
namespace saveFile {

// The form of a path that the system's calls take at any length ("\\?\C:\...",
// "\\?\UNC\server\share\..."): a plain one of 260 characters or more fails where long
// paths are not enabled for the whole system. Qt's own file calls do the same.
QString longName(const QString &path);

inline const wchar_t *nativeName(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// QSaveFile puts the new file in place with a rename, which leaves it the folder's default
// access rights and none of the old file's attributes. ReplaceFileW keeps the old file's
// security descriptor, attributes, creation time and streams on the new one, and like the
// rename it fails without touching the old file when the file is read-only or another
// program holds it open.
FileResult replaceKeepingAccess(const SaveImage &image, const QString &path);

// Whether `path`, found missing, is there again within a few milliseconds: a reader or a
// second save can meet the moment another program's replace has moved the old file away and
// not yet put the new one in its place, and the file is not missing then.
bool backAfterReplace(const QString &path);

} // namespace saveFile
#endif
