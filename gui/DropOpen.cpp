// SPDX-License-Identifier: GPL-3.0-or-later
// Which drops on the main window open a save.

#include "gui/DropOpen.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// The path of the one local file a drag carries, or nothing for anything else: several
// files, a folder, a remote address, plain text, or a drag that can only move its file.
QString droppedFile(const QDropEvent *event)
{
    // Another window of the program is open and owns the input; the save stays as it is.
    if (QApplication::activeModalWidget())
        return {};
    if (!(event->possibleActions() & Qt::CopyAction))
        return {};
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// Always a copy, whatever the source proposes: after a move a file manager deletes the file.
void acceptAsCopy(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
