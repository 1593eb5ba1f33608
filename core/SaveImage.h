// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The unsigned value kinds the save file stores; the wider two are little-endian.
enum class ValueKind { U8, U16LE, U32LE };

constexpr qint64 widthOf(ValueKind kind)
{
    return kind == ValueKind::U8 ? 1 : kind == ValueKind::U16LE ? 2 : 4;
}

// The whole save file in memory. Every edit is a value written in place at a fixed
// offset; nothing ever changes the length, so the image always has exactly FileSize bytes.
class SaveImage
{
public:
    static constexpr qint64 FileSize = 5982968;

    // Takes ownership of exactly FileSize bytes; the loader guarantees the size.
    explicit SaveImage(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }

    // Reads [start, end) as one value of `kind`; end - start must be the kind's width.
    quint32 read(qint64 start, qint64 end, ValueKind kind) const;

    // Writes `value` over [start, end) as `kind`. Bits beyond the kind's width are dropped,
    // but callers only pass values that fit.
    void write(quint32 value, qint64 start, qint64 end, ValueKind kind);

    // Writes a run given as hexadecimal digits, in either case, over [start, end).
    // Refuses, writing nothing, a run that is not exactly 2 * (end - start) hex digits.
    bool writeHex(const QByteArray &hexDigits, qint64 start, qint64 end);

private:
    bool inRange(qint64 start, qint64 end) const;

    QByteArray m_bytes;
};
