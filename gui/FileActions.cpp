// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's open and save: ask for a path, then load or store through the save layer.

#include "gui/App.h"

#include "core/FileNames.h"
#include "core/SaveFile.h"
#include "gui/ToolkitSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace {

const QString saveFileName = QStringLiteral("system_data.bin");

QString fileFilter()
{
    return App::tr("Binary files (*.bin)");
}

// Where the open dialog starts before any save is opened: the folder the program was started
// from, unless that is the program's own (a ZIP unpacked, Program Files), which holds no
// saves; then the user's documents (or home, where there is no documents folder).
QString startFolder()
{
    const QDir current = QDir::current();
    if (current != QDir(QCoreApplication::applicationDirPath()))
        return current.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A file dialog as QFileDialog's own getOpenFileName and getSaveFileName make one (native
// where the platform has one), proposing "system_data.bin" in `folder`; the toolkit's
// settings are kept out of its making and its end. An empty path when it is cancelled.
QString askForPath(QWidget *parent, const QString &title, const QString &folder,
                   QFileDialog::AcceptMode mode)
{
    std::unique_ptr<QFileDialog> dialog;
    {
        const NoToolkitSettings none;
        dialog = std::make_unique<QFileDialog>(parent, title, folder, fileFilter());
    }
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->selectFile(QDir(folder).filePath(saveFileName));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList chosen = dialog->selectedFiles();
    {
        const NoToolkitSettings none;
        dialog.reset();
    }
    return accepted && !chosen.isEmpty() ? chosen.first() : QString();
}

} // namespace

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
        openedFolder = QFileInfo(path).absolutePath();
        return true;
    case FileResult::WrongSize:
        showMessage(QMessageBox::Warning, tr("Not valid"), tr("Not a valid savefile!"));
        return false;
    case FileResult::Failed:
        break;
    }
    showMessage(QMessageBox::Warning, tr("Error"),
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
        showMessage(QMessageBox::Warning, tr("Saved"),
                    tr("The file was saved, but:") + QStringLiteral("<br>") +
                        shownText(stored.dropped).toHtmlEscaped());
    if (stored.ok())
        return true;
    showMessage(QMessageBox::Warning, tr("Error"),
                tr("Could not save the file!") + QStringLiteral("<br>") +
                    shownText(stored.reason).toHtmlEscaped());
    return false;
}
