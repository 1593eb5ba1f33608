// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveImage.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Bytes of a valid save: every byte different from its neighbours, so a write that spills
// outside its range shows up. The full-size one is made once and shared.
QByteArray patternedSave(qint64 size = SaveImage::FileSize);
// A valid save no part of which repeats elsewhere, so a block copied from the wrong place
// shows up too (the patterned one repeats every 256 bytes).
QByteArray unrepeatingSave();

// The little-endian bytes of `value`, `width` bytes wide, and the same written into or read
// from `bytes` at `offset`.
QByteArray le(quint32 value, int width);
inline QByteArray u8(quint32 value)
{
    return le(value, 1);
}
inline QByteArray u16(quint32 value)
{
    return le(value, 2);
}
inline QByteArray u32(quint32 value)
{
    return le(value, 4);
}
inline QByteArray ff(int count)
{
    return QByteArray(count, char(0xFF));
}
void putLE(QByteArray &bytes, qint64 offset, int width, quint32 value);
quint32 readLE(const QByteArray &bytes, qint64 offset, int width);

// A temporary folder to write saves into.
class SaveFolder
{
public:
    SaveFolder();
    QString path(const QString &name) const;
    // Writes `bytes` to `name` in the folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString &path);

// The first offset where the two differ, or -1 when they are equal; when one is the start of
// the other, the shorter one's size. A failed comparison then names the byte.
qint64 firstDifference(const QByteArray &a, const QByteArray &b);
