// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's dialogs: where they start, and the path they are given.

#include "gui/FileActions.h"

#include "core/FileNames.h"
#include "gui/ToolkitSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QString saveFileName = QStringLiteral("system_data.bin");

QString fileFilter()
{
    return QCoreApplication::translate("App", "Binary files (*.bin)");
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ownShortForm(const QString &path)
{
#ifdef Q_OS_WIN
    // The "\\?\" form reaches past MAX_PATH; the short name it gives back is plain again.
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString longForm = native.startsWith(QLatin1String("\\\\"))
                                 ? QStringLiteral("\\\\?\\UNC\\") + native.mid(2)
                                 : QStringLiteral("\\\\?\\") + native;
    const auto *in = reinterpret_cast<const wchar_t *>(longForm.utf16());
    const DWORD size = GetShortPathNameW(in, nullptr, 0);
    if (size == 0)
        return path;
    std::wstring out(size, L'\0');
    const DWORD length = GetShortPathNameW(in, out.data(), size);
    if (length == 0 || length >= size)
        return path;
    QString shortPath = QString::fromWCharArray(out.data(), int(length));
    if (shortPath.startsWith(QLatin1String("\\\\?\\UNC\\")))
        shortPath = QStringLiteral("\\\\") + shortPath.mid(8);
    else if (shortPath.startsWith(QLatin1String("\\\\?\\")))
        shortPath = shortPath.mid(4);
    return QDir::fromNativeSeparators(shortPath);
#else
    return path;
#endif
}

} // namespace

namespace fileDialogSeams {
#ifdef Q_OS_WIN
int longestPath = MAX_PATH - 1;
#else
int longestPath = 4095;
#endif
QString (*shortForm)(const QString &path) = ownShortForm;
} // namespace fileDialogSeams

// Where the open dialog starts before any save is opened: the folder the program was started
// from, unless that is the program's own (a ZIP unpacked, Program Files), which holds no
// saves; then the user's documents (or home, where there is no documents folder).
QString startFolder()
{
    const QDir current = QDir::current();
    if (current != QDir(QCoreApplication::applicationDirPath()))
        return current.absolutePath();
    return documentsFolder();
}

// A dialog given a folder that is gone, or one it cannot show, starts somewhere else without
// a word (Windows' own in C:\ or on the Desktop), and Return would then write a file there:
// the player is told first, and the dialog starts in a folder the player knows.
SaveDialogStart saveDialogStart(const QString &openedFile)
{
    const QFileInfo opened(openedFile);
    SaveDialogStart start{opened.absolutePath(), opened.fileName(), {}};
    if (start.name.isEmpty())
        start.name = saveFileName;
    const QString shown = shownFileName(QDir::toNativeSeparators(start.folder));
    if (!QFileInfo(start.folder).isDir()) {
        start.why = QCoreApplication::translate(
                        "App", "The folder the save came from, %1, is not there any more. Choose "
                               "where to save.")
                        .arg(shown);
    } else {
        // The folder, a separator and the name, as the dialog would hold them.
        const auto fits = [&](const QString &folder) {
            return folder.size() + 1 + start.name.size() <= fileDialogSeams::longestPath;
        };
        if (!fits(start.folder))
            start.folder = fileDialogSeams::shortForm(start.folder);
        if (!fits(start.folder))
            start.why = QCoreApplication::translate(
                            "App", "The folder the save came from, %1, has a path too long for the "
                                   "Save dialog. Choose where to save.")
                            .arg(shown);
    }
    if (!start.why.isEmpty())
        start.folder = documentsFolder();
    return start;
}

// A file dialog as QFileDialog's own getOpenFileName and getSaveFileName make one (native
// where the platform has one), proposing `name` in `folder` ("system_data.bin" when none); the toolkit's
// settings are kept out of its making and its end. An empty path when it is cancelled.
QString askForPath(QWidget *parent, const QString &title, const QString &folder,
                   const QString &name, QFileDialog::AcceptMode mode)
{
    std::unique_ptr<QFileDialog> dialog;
    {
        const NoToolkitSettings none;
        dialog = std::make_unique<QFileDialog>(parent, title, folder, fileFilter());
    }
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->selectFile(QDir(folder).filePath(name.isEmpty() ? saveFileName : name));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList chosen = dialog->selectedFiles();
    {
        const NoToolkitSettings none;
        dialog.reset();
    }
    return accepted && !chosen.isEmpty() ? chosen.first() : QString();
}
