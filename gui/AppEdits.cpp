// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's edits, and the save image's primitives under them: the amounts, the
// language, the bulk unlocks and the fighters' flags. Each checks for a save, has its dialog
// ask, and tells the user.

#include "gui/App.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/AmountEditors.h"
#include "gui/GeneralPage.h"

// Returns true only when a save image is loaded; otherwise it warns and returns false, so each
// edit below calls it first and stops before it dereferences h.
bool App::checkforsave()
{
    if (h)
        return true;
    frame.showMessage(QMessageBox::Warning, tr("No Save File"),
                      tr("Open a <b>Save File</b> first!"));
    return false;
}

// Without a save this returns 0, so a 0 here can mean either no save or a stored zero.
quint32 App::readFromPosition(qint64 startOffset, qint64 endOffset, ValueKind type) const
{
    return h ? h->read(startOffset, endOffset, type) : 0;
}

// Without a save the write does nothing and reports nothing.
void App::writeToPosition(quint32 value, qint64 startOffset, qint64 endOffset, ValueKind type)
{
    if (h)
        h->write(value, startOffset, endOffset, type);
}

// The && short-circuits, so writeHex is not reached without a save; false means either no save or
// writeHex refused the digits or the range.
bool App::writeToPositionStr(const QByteArray &hexstring, qint64 startOffset, qint64 endOffset)
{
    return h && h->writeHex(hexstring, startOffset, endOffset);
}

// The save check must come before askAmount, which takes the image by reference through *h.
void App::inputAmount(const AmountField &field)
{
    if (!checkforsave())
        return;
    askAmount(this, *h, field);
}

// clang-format off
void App::inputGold() { inputAmount(amountField(Amount::Gold)); }
// Each slot picks its field from the amount table by its enum and passes it to inputAmount, which
// does the save check for all of them.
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

void App::inputLanguage()
{
    // The same order as inputAmount: first the check, then the dialog on *h.
    if (!checkforsave())
        return;
    askLanguage(this, *h);
}

void App::unlockRuns(const ByteRun *runs, std::size_t count, const QString &title,
                     const QString &text)
{
    // The check comes first, so fillRuns never runs against an absent image.
    if (!checkforsave())
        return;
    // Never refused for these tables; if it were, claiming success would be a lie.
    const bool written =
        fillRuns(runs, count, [this](const QByteArray &digits, qint64 start, qint64 end) {
            // Each run's digits go to writeHex over its start and end offsets.
            return writeToPositionStr(digits, start, end);
        });
    // The message is shown only when fillRuns reports success; otherwise the user is told nothing.
    if (written)
        frame.showMessage(QMessageBox::Information, title, text);
}

void App::unlockmilestones()
{
    // std::size takes the count from the array itself, so a table can change length without any
    // edit here.
    unlockRuns(milestoneRuns, std::size(milestoneRuns), tr("Milestones"),
               tr("<b>Unlocked</b> all Milestones!"));
}

void App::unlockmiiclothes()
{
    unlockRuns(miiClothesRuns, std::size(miiClothesRuns), tr("Mii Clothes"),
               tr("<b>Unlocked</b> all Mii Clothes!"));
}

void App::characterwrite(qint64 charoffset, const QString &charactername)
{
    if (!checkforsave())
        return;
    // text stays empty only in the Untouched case, and that case returns before text is used.
    QString text;
    // One whole sentence each, worded so that no language needs the fighter's gender.
    switch (toggleFighter(*h, charoffset)) {
    case FlagToggle::Locked:
        text = tr("Fighter locked: <b>%1</b>");
        break;
    case FlagToggle::Unlocked:
        text = tr("Fighter unlocked: <b>%1</b>");
        break;
    case FlagToggle::Untouched:
        // Neither locked nor unlocked: a value this program does not understand stays as is.
        return;
    }
    // The signal is sent only after a flag really changed, so its listeners never refresh for an
    // Untouched value.
    emit fighterFlagsChanged();
    // The name is escaped because the message is rich text: a name holding "<" would otherwise be
    // read as markup.
    frame.showMessage(QMessageBox::Information, tr("Character Menu"),
                      text.arg(charactername.toHtmlEscaped()));
}

void App::characterlockunlockall(const QString &mode)
{
    if (!checkforsave())
        return;
    // Only the exact strings "unlock" and "lock" act; any other mode, "Unlock" included, does
    // nothing and shows nothing. The save check runs first, so a bad mode without a save still
    // gives the warning.
    const bool unlock = mode == QStringLiteral("unlock");
    if (!unlock && mode != QStringLiteral("lock"))
        return;
    setAllFighters(*h, unlock);
    emit fighterFlagsChanged();
    frame.showMessage(QMessageBox::Information, tr("Character Menu"),
                      unlock ? tr("<b>Unlocked</b> all characters!")
                             : tr("<b>Locked</b> all characters!"));
}
