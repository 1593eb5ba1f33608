// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemReason.h"

#include <cerrno>
#include <cstring>

QString systemReason(const QString &qtReason)
{
    // Qt's own English words for these, as its error strings have them.
    static const struct {
        const char *qtWords;
        int error;
    } worded[] = {
        {"Permission denied", EACCES},
        {"Too many open files", EMFILE},
        {"No such file or directory", ENOENT},
        {"No space left on device", ENOSPC},
    };
    for (const auto &one : worded)
        if (qtReason == QLatin1String(one.qtWords))
            return QString::fromLocal8Bit(std::strerror(one.error));
    return qtReason;
}

QString systemReason(const QIODevice &device)
{
    return systemReason(device.errorString());
}
