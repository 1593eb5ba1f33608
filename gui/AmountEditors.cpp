// SPDX-License-Identifier: GPL-3.0-or-later
// The amount editor: one flow for the nineteen amounts, driven by a row of the amount table.

#include "gui/AmountEditors.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/Accessibility.h"
#include "gui/AmountLimitNote.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QSpinBox>

void askAmount(QWidget *parent, SaveImage &image, const AmountField &field)
{
    // Built as QInputDialog::getInt builds it, so that the spin box can carry its range.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("App", field.title));
    dialog.setLabelText(QCoreApplication::translate("App", "Amount:"));
    dialog.setIntRange(0, field.maximum);
    dialog.setIntValue(amountDialogStart(readAmount(image, field), field));
    dialog.setIntStep(field.step);
    if (auto *spinBox = dialog.findChild<QSpinBox *>()) {
        describeRange(spinBox);
        noteAmountLimit(spinBox);
    }
    // The dialog holds the amount inside [0, maximum], so it fits the field's kind.
    if (dialog.exec() == QDialog::Accepted)
        writeAmount(image, field, quint32(dialog.intValue()));
}
