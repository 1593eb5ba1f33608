// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "core/CommandLine.h"
#include "core/ConsoleOutput.h"
#include "core/FileNames.h"
#include "core/SaveFile.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

namespace {

// A standard stream through the system's own calls, so that every failure keeps its reason
// ("No space left on device", "Broken pipe"). One the process was started without fails
// with "Bad file descriptor", as it would have, though /dev/null now holds its number.
class StandardStream : public QIODevice
{
public:
    StandardStream(int fd, bool closed)
        : m_fd(fd)
        , m_closed(closed)
    {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        if (m_closed)
            return fail(EBADF);
        if (!m_file.isOpen() && !m_file.open(m_fd, QIODevice::ReadOnly | QIODevice::Unbuffered))
            return fail(m_file.errorString());
        const qint64 got = m_file.read(data, size);
        return got < 0 ? fail(m_file.errorString()) : got;
    }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_closed)
            return fail(EBADF);
        if (!m_output.write(data, size))
            return fail(m_output.reason());
        return size;
    }

private:
    qint64 fail(int error) { return fail(QString::fromLocal8Bit(std::strerror(error))); }
    qint64 fail(const QString &reason)
    {
        setErrorString(reason);
        return -1;
    }

    int m_fd;
    bool m_closed;
    StandardOutput m_output{m_fd};
    QFile m_file; // reads, as Qt reads files
};

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else is opened, so that no file of the program's takes 0, 1 or 2.
    const StandardStreams streams = reserveStandardStreams();
    keepFileNameBytes();
    failWritesPastSizeLimit();
    QCoreApplication app(argc, argv);
    const Translations translations;
#ifdef Q_OS_WIN
    // A save is bytes, and messages end their lines as on Linux; the C runtime would
    // otherwise translate line ends.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
#endif
    StandardStream in(0, streams.closed[0]), out(1, streams.closed[1]), err(2, streams.closed[2]);
    in.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    Console console{&in, &out, &err, !streams.closed[0] && isatty(0) != 0,
                    !streams.closed[1] && isatty(1) != 0};
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return runCli(arguments, console);
}
