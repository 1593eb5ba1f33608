#include "SaveFixture.h"

#include <QFile>

QByteArray patternedSave(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(target));
    return target;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
