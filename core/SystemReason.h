// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

// Qt words four of the system's reasons itself, in English whatever the language ("No such
// file or directory", "Permission denied", "Too many open files", "No space left on
// device"); every other one it takes from the C library, in the user's language. These give
// the C library's words for those four too, and any other reason as it is.
QString systemReason(const QString &qtReason);
QString systemReason(const QIODevice &device);
