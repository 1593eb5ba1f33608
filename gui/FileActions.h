// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// Where the open dialog starts before any save is opened.
QString startFolder();

// Where the Save dialog starts for the save opened from `openedFile`: its own name in its own
// folder, given to the dialog in a form the dialog can show; else the user's documents, with
// the words that say why before the dialog opens.
struct SaveDialogStart {
    QString folder;
    QString name;
    QString why; // empty when the dialog starts where the save came from
};
SaveDialogStart saveDialogStart(const QString &openedFile);

// The path the user chose in a file dialog proposing `name` in `folder`; empty when the dialog
// is cancelled.
QString askForPath(QWidget *parent, const QString &title, const QString &folder,
                   const QString &name, QFileDialog::AcceptMode mode);

namespace fileDialogSeams {
// The longest path the platform's file dialog shows: Windows' own dialog takes no path of
// MAX_PATH or more, and starts elsewhere when given one.
extern int longestPath;
// The system's short form of a path (8.3 names on Windows), or the path itself where there
// is none.
extern QString (*shortForm)(const QString &path);
} // namespace fileDialogSeams
