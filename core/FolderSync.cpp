// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSync.h"

#ifdef Q_OS_UNIX
#include "SaveFileSeams.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace saveFile {

void syncFolder(const QString &file)
{
    // Encodes the absolute path of the file's folder with the file-name encoding, so the bytes
    // opened are the folder's own.
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without any report.
    if (fd < 0)
        return;
    saveFileSeams::syncFolder(fd);
    ::close(fd);
}

} // namespace saveFile
#endif
