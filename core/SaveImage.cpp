// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveImage.h"

#include <QtEndian>

SaveImage::SaveImage(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    Q_ASSERT(m_bytes.size() == FileSize);
}

bool SaveImage::inRange(qint64 start, qint64 end) const
{
    return start >= 0 && start <= end && end <= m_bytes.size();
}

quint32 SaveImage::read(qint64 start, qint64 end, ValueKind kind) const
{
    Q_ASSERT(end - start == widthOf(kind));
    if (!inRange(start, end) || end - start != widthOf(kind))
        return 0;
    const uchar *p = reinterpret_cast<const uchar *>(m_bytes.constData()) + start;
    switch (kind) {
    case ValueKind::U8:
        return *p;
    case ValueKind::U16LE:
        return qFromLittleEndian<quint16>(p);
    case ValueKind::U32LE:
        return qFromLittleEndian<quint32>(p);
    }
    return 0;
}

void SaveImage::write(quint32 value, qint64 start, qint64 end, ValueKind kind)
{
    Q_ASSERT(end - start == widthOf(kind));
    if (!inRange(start, end) || end - start != widthOf(kind))
        return;
    // data() detaches only if a copy of the bytes is still shared, which never happens in
    // normal use; otherwise this touches just the bytes of the range.
    uchar *p = reinterpret_cast<uchar *>(m_bytes.data()) + start;
    switch (kind) {
    case ValueKind::U8:
        *p = static_cast<uchar>(value);
        break;
    case ValueKind::U16LE:
        qToLittleEndian<quint16>(static_cast<quint16>(value), p);
        break;
    case ValueKind::U32LE:
        qToLittleEndian<quint32>(value, p);
        break;
    }
}

static int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool SaveImage::writeHex(const QByteArray &hexDigits, qint64 start, qint64 end)
{
    if (!inRange(start, end) || hexDigits.size() != 2 * (end - start))
        return false;
    for (char c : hexDigits) {
        if (hexDigitValue(c) < 0)
            return false;
    }
    uchar *p = reinterpret_cast<uchar *>(m_bytes.data()) + start;
    for (qint64 i = 0; i < end - start; ++i)
        p[i] = static_cast<uchar>(hexDigitValue(hexDigits[int(2 * i)]) << 4 |
                                  hexDigitValue(hexDigits[int(2 * i + 1)]));
    return true;
}
