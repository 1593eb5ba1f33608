// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's open and save: ask for a path, then load or store through the save layer.

#include "gui/App.h"

#include "core/FileNames.h"
#include "core/SaveFile.h"

#include <QFileDialog>

namespace {

const QString saveFileName = QStringLiteral("system_data.bin");

QString fileFilter()
{
    return App::tr("Binary files (*.bin)");
}

} // namespace

void App::openfile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), saveFileName, fileFilter());
    if (!path.isEmpty())
        openPath(path);
}

void App::savefile()
{
    if (!checkforsave())
        return;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save File"), saveFileName, fileFilter());
    if (!path.isEmpty())
        savePath(path);
}

bool App::openPath(const QString &path)
{
    LoadResult loaded = loadSave(path);
    switch (loaded.result.status) {
    case FileResult::Ok:
        h = std::move(loaded.image);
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
