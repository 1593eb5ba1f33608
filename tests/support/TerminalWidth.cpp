// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalWidth.h"

#include <QStringList>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <string>

int widestLine(const QString &text)
{
#ifdef Q_OS_WIN
    Q_UNUSED(text);
    return -1; // its C library has no wcswidth
#else
    // wcswidth counts by the C character-type locale, which this switches process-wide to UTF-8.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        return -1;
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const std::wstring wide = line.toStdWString();
        // A line wcswidth cannot count gives -1, which the max leaves out.
        widest = std::max(widest, wcswidth(wide.c_str(), wide.size()));
    }
    return widest;
#endif
}
