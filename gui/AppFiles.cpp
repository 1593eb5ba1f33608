// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's open and save, from the File menu or a drop: ask for a path, then load or
// store through the save layer and tell the user of any failure.

#include "gui/App.h"

#include "core/FileNames.h"
#include "core/FreedMemory.h"
#include "core/SaveFile.h"
#include "gui/DropOpen.h"
#include "gui/FileActions.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QTextDocument>
#include <QTimer>

namespace {

// A file as the window's messages name it: the whole path, in the form the system shows, and
// escaped as the command line escapes it, ready for a rich-text message.
QString shownPath(const QString &path)
{
    return shownFileName(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))
        .toHtmlEscaped();
}

} // namespace

void App::openfile()
{
    const QString folder =
        openedFile.isEmpty() ? startFolder() : QFileInfo(openedFile).absolutePath();
    const QString path =
        askForPath(this, tr("Open File"), folder, QString(), QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        openPath(path);
}

void App::savefile()
{
    if (!checkforsave())
        return;
    const SaveDialogStart start = saveDialogStart(openedFile);
    if (!start.why.isEmpty())
        frame.showMessage(QMessageBox::Information, tr("Save File"), Qt::convertFromPlainText(start.why));
    const QString path =
        askForPath(this, tr("Save File"), start.folder, start.name, QFileDialog::AcceptSave);
    if (!path.isEmpty())
        savePath(path);
}

bool App::openPath(const QString &path)
{
    LoadResult loaded = loadSave(path);
    switch (loaded.result.status) {
    case FileResult::Ok:
        h = std::move(loaded.image);
        // The save it replaced is in `loaded` now: freed here, and its memory given back.
        loaded.image.reset();
        giveBackFreedMemory();
        openedFile = QFileInfo(path).absoluteFilePath();
        return true;
    case FileResult::WrongSize:
        frame.showMessage(QMessageBox::Warning, tr("Not valid"), tr("Not a valid savefile!"));
        return false;
    case FileResult::Failed:
        break;
    }
    frame.showMessage(QMessageBox::Warning, tr("Error"),
                      tr("Could not open the file %1!").arg(shownPath(path)) +
                          QStringLiteral("<br>") + shownText(loaded.result.reason).toHtmlEscaped());
    return false;
}

bool App::savePath(const QString &path)
{
    if (!checkforsave())
        return false;
    const FileResult stored = storeSave(*h, path);
    if (stored.ok() && !stored.dropped.isEmpty())
        frame.showMessage(QMessageBox::Warning, tr("Saved"),
                          tr("The file %1 was saved, but:").arg(shownPath(path)) +
                              QStringLiteral("<br>") + shownText(stored.dropped).toHtmlEscaped());
    if (stored.ok())
        return true;
    frame.showMessage(QMessageBox::Warning, tr("Error"),
                      tr("Could not save the file %1!").arg(shownPath(path)) +
                          QStringLiteral("<br>") + shownText(stored.reason).toHtmlEscaped());
    return false;
}

void App::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFile(event).isEmpty())
        event->ignore();
    else
        acceptAsCopy(event);
}

void App::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event);
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    acceptAsCopy(event);
    // Opened after the drop returns, so the source program is not held up while a message
    // about the file is on screen.
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}
