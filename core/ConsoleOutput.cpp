// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConsoleOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

StandardOutput::StandardOutput(int fd)
    : fd(fd)
{
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    // Only a console has a console mode; a file, a pipe or NUL has none.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
        console = handle;
#endif
}

QByteArray StandardOutput::textBytes(const QString &text)
{
#ifdef Q_OS_WIN
    return text.toUtf8();
#else
    return text.toLocal8Bit();
#endif
}

bool StandardOutput::write(const char *data, qint64 size)
{
    return console ? writeCharacters(data, size) : writeBytes(data, size);
}

#ifdef Q_OS_WIN
namespace {

// Windows' words for the failures a stream meets, as the C library names them on Unix, so
// that a message reads as the Linux build's; its C library says "Invalid argument" of a pipe
// whose reader has gone.
int unixError(DWORD error)
{
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    default:
        return 0;
    }
}

} // namespace

bool StandardOutput::writeBytes(const char *data, qint64 size)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    qint64 written = 0;
    while (written < size) {
        const auto chunk = DWORD(std::min<qint64>(size - written, 1 << 30));
        DWORD done = 0;
        if (!WriteFile(handle, data + written, chunk, &done, nullptr)) {
            const DWORD error = GetLastError();
            const int mapped = unixError(error);
            why = mapped ? QString::fromLocal8Bit(std::strerror(mapped))
                         : qt_error_string(int(error));
            return false;
        }
        written += done;
    }
    return true;
}
#else
bool StandardOutput::writeBytes(const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const auto chunk = unsigned(std::min<qint64>(size - written, 1 << 30));
        const auto done = ::write(fd, data + written, chunk);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        written += done;
    }
    return true;
}
#endif

bool StandardOutput::writeCharacters(const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    // A character split between two writes is held back until its end comes.
    QByteArray bytes = carry + QByteArray::fromRawData(data, int(size));
    int end = bytes.size();
    int back = 0;
    while (back < 4 && end - back > 0 && (uchar(bytes.at(end - back - 1)) & 0xC0) == 0x80)
        ++back;
    const int lead = end - back - 1;
    if (lead >= 0) {
        const auto first = uchar(bytes.at(lead));
        const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (length > back + 1)
            end = lead;
    }
    carry = bytes.mid(end);
    const QString text = QString::fromUtf8(bytes.constData(), end);
    const auto *units = reinterpret_cast<const wchar_t *>(text.utf16());
    qint64 left = text.size();
    while (left > 0) {
        DWORD done = 0;
        // Some consoles take no more than about 32 KB at once.
        const DWORD chunk = DWORD(std::min<qint64>(left, 8192));
        if (!WriteConsoleW(static_cast<HANDLE>(console), units, chunk, &done, nullptr) ||
            done == 0) {
            why = qt_error_string(int(GetLastError()));
            return false;
        }
        units += done;
        left -= done;
    }
    return true;
#else
    return writeBytes(data, size);
#endif
}
