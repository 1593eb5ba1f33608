// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// Where the open dialog starts before any save is opened.
QString startFolder();

// The path the user chose in a file dialog proposing "system_data.bin" in `folder`; empty when
// the dialog is cancelled.
QString askForPath(QWidget *parent, const QString &title, const QString &folder,
                   QFileDialog::AcceptMode mode);
