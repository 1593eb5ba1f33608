// SPDX-License-Identifier: GPL-3.0-or-later
// The "General" page: language, currencies, counters and the bulk unlocks.

#include "gui/App.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/Accessibility.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>

#include <algorithm>

namespace {

struct GeneralButton {
    const char *label;
    const char *tooltip;
    int x;
    int y;
    void (App::*clicked)(); // null: an unlock not offered yet, shown disabled
};

constexpr GeneralButton generalButtons[] = {
    {"Language", "Change the current language", 35, 30, &App::inputLanguage},
    {"Gold", "Gold amount", 135, 30, &App::inputGold},
    {"SP", "SP amount", 235, 30, &App::inputSP},
    {"Hammers", "Hammers amount", 335, 30, &App::inputHammers},
    {"Tickets", "Ticket amount", 435, 30, &App::inputTickets},
    {"Milestones", "Unlocks all Milestones", 35, 90, &App::unlockmilestones},
    {"Mii Clothes", "Unlocks all Mii Clothes", 135, 90, &App::unlockmiiclothes},
    {"Cores", "Unlocks all Cores", 235, 90, nullptr},
    {"Spirits", "Unlocks all Spirits", 335, 90, nullptr},
    {"Spirit Board", "Unlocks all Spirit Board slots", 435, 90, nullptr},
};

// Sets every byte of `runs` to 0xFF through the window's hex writer, then confirms.
template <std::size_t N>
void unlockRuns(App &app, const ByteRun (&runs)[N], const QString &title, const QString &text)
{
    if (!app.checkforsave())
        return;
    // Never refused for these tables; if it were, claiming success would be a lie.
    const bool written = fillRuns(runs, [&app](const QByteArray &digits, qint64 start, qint64 end) {
        return app.writeToPositionStr(digits, start, end);
    });
    if (written)
        app.showMessage(QMessageBox::Information, title, text);
}

} // namespace

void App::buildGeneralPage(QWidget *page)
{
    for (const GeneralButton &row : generalButtons) {
        auto *button = new QPushButton(tr(row.label), page);
        button->setToolTip(tr(row.tooltip));
        button->setAccessibleName(button->text());
        button->move(row.x, row.y);
        if (row.clicked)
            connect(button, &QPushButton::clicked, this, row.clicked);
        else
            button->setEnabled(false);
    }
}

void App::inputLanguage()
{
    if (!checkforsave())
        return;
    QStringList entries;
    for (const char *language : languages)
        entries << QString::fromUtf8(language);
    // A stored value that names no entry opens on the first one.
    const int current = std::max(readLanguage(*h), 0);
    // Built as QInputDialog::getItem builds it, so that the chooser can say its entry.
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Language"));
    dialog.setLabelText(tr("Language:"));
    dialog.setComboBoxItems(entries);
    dialog.setTextValue(entries.value(current));
    dialog.setComboBoxEditable(false);
    if (auto *chooser = dialog.findChild<QComboBox *>())
        speakCurrentEntry(chooser);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.textValue();
    const int index = entries.indexOf(chosen);
    if (!chosen.isEmpty() && index >= 0)
        writeLanguage(*h, index);
}

void App::unlockmilestones()
{
    unlockRuns(*this, milestoneRuns, tr("Milestones"), tr("<b>Unlocked</b> all Milestones!"));
}

void App::unlockmiiclothes()
{
    unlockRuns(*this, miiClothesRuns, tr("Mii Clothes"), tr("<b>Unlocked</b> all Mii Clothes!"));
}
