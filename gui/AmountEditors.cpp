// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen amount editors: one flow, driven by a row of the amount table.

#include "gui/App.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/Accessibility.h"
#include "gui/AmountLimitNote.h"

#include <QInputDialog>
#include <QSpinBox>

void App::inputAmount(const AmountField &field)
{
    if (!checkforsave())
        return;
    // Built as QInputDialog::getInt builds it, so that the spin box can carry its range.
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr(field.title));
    dialog.setLabelText(tr("Amount:"));
    dialog.setIntRange(0, field.maximum);
    dialog.setIntValue(amountDialogStart(readAmount(*h, field), field));
    dialog.setIntStep(field.step);
    if (auto *spinBox = dialog.findChild<QSpinBox *>()) {
        describeRange(spinBox);
        noteAmountLimit(spinBox);
    }
    // The dialog holds the amount inside [0, maximum], so it fits the field's kind.
    if (dialog.exec() == QDialog::Accepted)
        writeAmount(*h, field, quint32(dialog.intValue()));
}

// clang-format off
void App::inputGold() { inputAmount(amountField(Amount::Gold)); }
void App::inputSP() { inputAmount(amountField(Amount::SP)); }
void App::inputHammers() { inputAmount(amountField(Amount::Hammers)); }
void App::inputTickets() { inputAmount(amountField(Amount::Tickets)); }
void App::inputSnackS() { inputAmount(amountField(Amount::SnackS)); }
void App::inputSnackM() { inputAmount(amountField(Amount::SnackM)); }
void App::inputSnackL() { inputAmount(amountField(Amount::SnackL)); }
void App::inputShuffleAll() { inputAmount(amountField(Amount::ShuffleAll)); }
void App::inputAllPrimaries() { inputAmount(amountField(Amount::AllPrimaries)); }
void App::inputAllSupports() { inputAmount(amountField(Amount::AllSupports)); }
void App::inputFiller() { inputAmount(amountField(Amount::Filler)); }
void App::inputRematch() { inputAmount(amountField(Amount::Rematch)); }
void App::inputDamage50() { inputAmount(amountField(Amount::Damage50)); }
void App::inputSlowFSCharging() { inputAmount(amountField(Amount::SlowFSCharging)); }
void App::inputWeakenMinions() { inputAmount(amountField(Amount::WeakenMinions)); }
void App::inputHealthDrain() { inputAmount(amountField(Amount::HealthDrain)); }
void App::inputDisableItems() { inputAmount(amountField(Amount::DisableItems)); }
void App::inputShieldSpacer() { inputAmount(amountField(Amount::ShieldSpacer)); }
void App::inputSluggishShield() { inputAmount(amountField(Amount::SluggishShield)); }
// clang-format on
