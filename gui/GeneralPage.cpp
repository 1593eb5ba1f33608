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
    {QT_TRANSLATE_NOOP("App", "Language"), QT_TRANSLATE_NOOP("App", "Change the current language"),
     35, 30, &App::inputLanguage},
    {QT_TRANSLATE_NOOP("App", "Gold"), QT_TRANSLATE_NOOP("App", "Gold amount"), 135, 30,
     &App::inputGold},
    {QT_TRANSLATE_NOOP("App", "SP"), QT_TRANSLATE_NOOP("App", "SP amount"), 235, 30, &App::inputSP},
    {QT_TRANSLATE_NOOP("App", "Hammers"), QT_TRANSLATE_NOOP("App", "Hammers amount"), 335, 30,
     &App::inputHammers},
    {QT_TRANSLATE_NOOP("App", "Tickets"), QT_TRANSLATE_NOOP("App", "Ticket amount"), 435, 30,
     &App::inputTickets},
    {QT_TRANSLATE_NOOP("App", "Milestones"), QT_TRANSLATE_NOOP("App", "Unlocks all Milestones"), 35,
     90, &App::unlockmilestones},
    {QT_TRANSLATE_NOOP("App", "Mii Clothes"), QT_TRANSLATE_NOOP("App", "Unlocks all Mii Clothes"),
     135, 90, &App::unlockmiiclothes},
    {QT_TRANSLATE_NOOP("App", "Cores"), QT_TRANSLATE_NOOP("App", "Unlocks all Cores"), 235, 90,
     nullptr},
    {QT_TRANSLATE_NOOP("App", "Spirits"), QT_TRANSLATE_NOOP("App", "Unlocks all Spirits"), 335, 90,
     nullptr},
    {QT_TRANSLATE_NOOP("App", "Spirit Board"),
     QT_TRANSLATE_NOOP("App", "Unlocks all Spirit Board slots"), 435, 90, nullptr},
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
