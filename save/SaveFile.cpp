/*
 * Loads and stores a whole save image as raw bytes. Loading refuses a folder, a file that won't
 * open, any size other than SaveImage::FileSize, and a file whose length changes during the read.
 * Storing writes through QSaveFile, so the file at path is replaced only when commit succeeds.
 */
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
    QFile file(path);
    if (QFileInfo(path).isDir())
        return {failed(QCoreApplication::translate("SaveFile", "It is a folder.")), {}};
    if (!file.open(QIODevice::ReadOnly))
        return {failed(file.errorString()), {}};
    // The size is checked before any read, so a wrong-size file gets WrongSize with no reason
    // text.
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
        // The reason is taken before cancelling. Cancelling means the temporary file never
        // replaces the existing file at path.
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
