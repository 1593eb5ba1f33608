// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One of the standard output streams (1 or 2), written through the system's own calls so
// that every failure keeps its reason. The programs' texts are UTF-8. Where the stream is a
// Windows console, they reach it as characters (WriteConsoleW), so they read right whatever
// the console's code page; everywhere else (a file, a pipe, a Unix terminal) the bytes go as
// they are, so what a file or a pipe receives is the same on every system.
class StandardOutput
{
public:
    explicit StandardOutput(int fd);

    // The bytes `text` is written as: UTF-8 on Windows, as tarnwick-cli writes everywhere;
    // the locale's on Unix.
    static QByteArray textBytes(const QString &text);

    // Writes all `size` bytes; false when the stream refuses them, with the reason in
    // `reason()`. A closed pipe is "Broken pipe" on every system.
    bool write(const char *data, qint64 size);
    QString reason() const { return why; }
    // Whether the stream is a Windows console, which takes characters instead of bytes.
    bool isConsole() const { return console != nullptr; }

private:
    bool writeBytes(const char *data, qint64 size);
    bool writeCharacters(const char *data, qint64 size);

    int fd;
    void *console = nullptr;
    QByteArray carry; // the start of a character that the last write ended within
    QString why;
};
