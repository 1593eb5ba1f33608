#pragma once

#include "core/SaveImage.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Bytes of a valid save: every byte different from its neighbours, so a write that spills
// outside its range shows up.
QByteArray patternedSave(qint64 size = SaveImage::FileSize);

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
