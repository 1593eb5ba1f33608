// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The widest line of `text` in terminal columns, as the C library counts them (East Asian
// wide characters take two); -1 where the library cannot count.
int widestLine(const QString &text);
