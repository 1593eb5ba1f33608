// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's dialogs: where they start, and the path they are given.

#include "gui/FileActions.h"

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
    return QCoreApplication::translate("App", "Binary files (*.bin)");
}

} // namespace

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
