// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's open and save, from the File menu or a drop: ask for a path, then load or
// store through the save layer and tell the user of any failure.

#include "gui/App.h"

#include "core/FileNames.h"
#include "core/FreedMemory.h"
#include "core/SaveFile.h"
#include "gui/DropOpen.h"
#include "gui/FileActions.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>

void App::openfile()
{
    const QString folder = openedFolder.isEmpty() ? startFolder() : openedFolder;
    const QString path = askForPath(this, tr("Open File"), folder, QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        openPath(path);
}

void App::savefile()
{
    if (!checkforsave())
        return;
    const QString path = askForPath(this, tr("Save File"), openedFolder, QFileDialog::AcceptSave);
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
        openedFolder = QFileInfo(path).absolutePath();
        return true;
    case FileResult::WrongSize:
        frame.showMessage(QMessageBox::Warning, tr("Not valid"), tr("Not a valid savefile!"));
        return false;
    case FileResult::Failed:
        break;
    }
    frame.showMessage(QMessageBox::Warning, tr("Error"),
                      tr("Could not open the file!") + QStringLiteral("<br>") +
                          shownText(loaded.result.reason).toHtmlEscaped());
    return false;
}

bool App::savePath(const QString &path)
{
    if (!checkforsave())
        return false;
    const FileResult stored = storeSave(*h, path);
    if (stored.ok() && !stored.dropped.isEmpty())
        frame.showMessage(QMessageBox::Warning, tr("Saved"),
                          tr("The file was saved, but:") + QStringLiteral("<br>") +
                              shownText(stored.dropped).toHtmlEscaped());
    if (stored.ok())
        return true;
    frame.showMessage(QMessageBox::Warning, tr("Error"),
                      tr("Could not save the file!") + QStringLiteral("<br>") +
                          shownText(stored.reason).toHtmlEscaped());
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
