// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFixture.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

QByteArray makePattern(qint64 size)
{
    // The int cast means the pattern can be only as long as a QByteArray's int size allows.
    QByteArray bytes(int(size), Qt::Uninitialized);
    char *p = bytes.data();
    // Byte i is (7i + 3) mod 256, so 3, 10, 17 and so on. Neighbours always differ by 7, and
    // because 7 is odd the run repeats only every 256 bytes.
    for (int i = 0; i < bytes.size(); ++i)
        p[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

} // namespace

QByteArray patternedSave(qint64 size)
{
    // Shared, not copied: the first write to a copy detaches it.
    static const QByteArray full = makePattern(SaveImage::FileSize);
    // Any other size builds a fresh pattern on each call, starting with the same bytes as the
    // shared one.
    return size == SaveImage::FileSize ? full : makePattern(size);
}

QByteArray unrepeatingSave()
{
    static const QByteArray full = [] {
        QByteArray bytes(int(SaveImage::FileSize), Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run.
        quint32 state = 0x9E3779B9;
        for (char &byte : bytes) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Each byte is the state's top eight bits after one shift-and-xor step.
            byte = char(state >> 24);
        }
        return bytes;
    }();
    return full;
}

QByteArray le(quint32 value, int width)
{
    QByteArray bytes(width, '\0');
    putLE(bytes, 0, width, value);
    return bytes;
}

void putLE(QByteArray &bytes, qint64 offset, int width, quint32 value)
{
    char *p = bytes.data() + offset;
    for (int i = 0; i < width; ++i)
        p[i] = char((value >> (8 * i)) & 0xFF);
}

quint32 readLE(const QByteArray &bytes, qint64 offset, int width)
{
    quint32 value = 0;
    // Reads from the highest byte down so each shift moves the earlier ones up. The quint8 cast
    // keeps a byte of 0x80 or more from sign-extending.
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(int(offset) + i));
    return value;
}

SaveFolder::SaveFolder() = default;

QString SaveFolder::path(const QString &name) const
{
    return m_dir.filePath(name);
}

QString SaveFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString target = path(name);
    QFile file(target);
    // A short write counts as a failure, and qFatal ends the run rather than leave a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(target));
    return target;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 firstDifference(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return -1;
    const int common = std::min(a.size(), b.size());
    const char *pa = a.constData();
    const char *pb = b.constData();
    // Whole blocks compared by memcmp first: a byte loop over six megabytes is slow unoptimised.
    int at = 0;
    constexpr int block = 4096;
    while (at + block <= common && std::memcmp(pa + at, pb + at, block) == 0)
        at += block;
    // Stops inside the first unequal block or in the tail. When a is b's first 5 bytes, it stops
    // at 5.
    while (at < common && pa[at] == pb[at])
        ++at;
    return at;
}
