#include "SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

FileResult failed(const QString &reason)
{
    return {FileResult::Failed, reason};
}

} // namespace

LoadResult loadSave(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {failed(QCoreApplication::translate("SaveFile", "It is a folder.")), {}};
    // A pipe or a device would block on open, or read without end.
    if (info.exists() && !info.isFile())
        return {failed(QCoreApplication::translate("SaveFile", "It is not a regular file.")), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {failed(file.errorString()), {}};
    if (file.size() != SaveImage::FileSize)
        return {{FileResult::WrongSize, {}}, {}};

    // Ask for one byte more than expected so a file that grew since the check shows up.
    QByteArray bytes = file.read(SaveImage::FileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {failed(file.errorString()), {}};
    if (bytes.size() != SaveImage::FileSize)
        return {
            failed(QCoreApplication::translate("SaveFile", "The file changed while it was read.")),
            {}};
    return {{}, SaveImage(std::move(bytes))};
}

FileResult storeSave(const SaveImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const QByteArray &bytes = image.bytes();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
