// SPDX-License-Identifier: GPL-3.0-or-later
// The "General" page: language, currencies, counters and the bulk unlocks.

#include "gui/GeneralPage.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/Accessibility.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// One button of the page: its untranslated label and tooltip, and its fixed position on the page.
struct GeneralButton {
    const char *label;
    const char *tooltip;
    int x;
    int y;
    // A pointer to one of the action members, read from the actions passed in when the page is
    // filled, so the table can stay constexpr.
    std::function<void()> GeneralPageActions::*
        clicked; // null: an unlock not offered yet, shown disabled
};

constexpr GeneralButton generalButtons[] = {
    {QT_TRANSLATE_NOOP("App", "Language"), QT_TRANSLATE_NOOP("App", "Change the current language"),
     35, 30, &GeneralPageActions::language},
    {QT_TRANSLATE_NOOP("App", "Gold"), QT_TRANSLATE_NOOP("App", "Gold amount"), 135, 30,
     &GeneralPageActions::gold},
    {QT_TRANSLATE_NOOP("App", "SP"), QT_TRANSLATE_NOOP("App", "SP amount"), 235, 30,
     &GeneralPageActions::sp},
    {QT_TRANSLATE_NOOP("App", "Hammers"), QT_TRANSLATE_NOOP("App", "Hammers amount"), 335, 30,
     &GeneralPageActions::hammers},
    {QT_TRANSLATE_NOOP("App", "Tickets"), QT_TRANSLATE_NOOP("App", "Ticket amount"), 435, 30,
     &GeneralPageActions::tickets},
    {QT_TRANSLATE_NOOP("App", "Milestones"), QT_TRANSLATE_NOOP("App", "Unlocks all Milestones"), 35,
     90, &GeneralPageActions::milestones},
    {QT_TRANSLATE_NOOP("App", "Mii Clothes"), QT_TRANSLATE_NOOP("App", "Unlocks all Mii Clothes"),
     135, 90, &GeneralPageActions::miiClothes},
    {QT_TRANSLATE_NOOP("App", "Cores"), QT_TRANSLATE_NOOP("App", "Unlocks all Cores"), 235, 90,
     nullptr},
    {QT_TRANSLATE_NOOP("App", "Spirits"), QT_TRANSLATE_NOOP("App", "Unlocks all Spirits"), 335, 90,
     nullptr},
    {QT_TRANSLATE_NOOP("App", "Spirit Board"),
     QT_TRANSLATE_NOOP("App", "Unlocks all Spirit Board slots"), 435, 90, nullptr},
};

} // namespace

void fillGeneralPage(QWidget *page, const GeneralPageActions &actions)
{
    for (const GeneralButton &row : generalButtons) {
        // The table holds only the untranslated source text, marked for extraction; the
        // translation is looked up here in the "App" context, so the table's marks must use the
        // same context.
        auto *button = new QPushButton(QCoreApplication::translate("App", row.label), page);
        button->setToolTip(QCoreApplication::translate("App", row.tooltip));
        // Named after the translated label, so a screen reader says what the button shows.
        button->setAccessibleName(button->text());
        button->move(row.x, row.y);
        // With `page` as the context, the connection ends when the page is destroyed.
        if (row.clicked)
            QObject::connect(button, &QPushButton::clicked, page, actions.*row.clicked);
        else
            button->setEnabled(false);
    }
}

void askLanguage(QWidget *parent, SaveImage &image)
{
    QStringList entries;
    for (const char *language : languages)
        entries << QString::fromUtf8(language);
    // A stored value that names no entry opens on the first one.
    const int current = std::max(readLanguage(image), 0);
    // Built as QInputDialog::getItem builds it, so that the chooser can say its entry.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("App", "Language"));
    dialog.setLabelText(QCoreApplication::translate("App", "Language:"));
    dialog.setComboBoxItems(entries);
    // QStringList::value returns an empty string for an index past the end rather than failing.
    dialog.setTextValue(entries.value(current));
    dialog.setComboBoxEditable(false);
    // The chooser exists only because setComboBoxItems was called first; moving this before that
    // line would find nothing.
    if (auto *chooser = dialog.findChild<QComboBox *>())
        speakCurrentEntry(chooser);
    // Cancelling or closing the dialog leaves `image` as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.textValue();
    // The text is mapped back to its position; two entries with the same text would both give the
    // first one's index. Choosing the second of "A", "B" writes 1.
    const int index = entries.indexOf(chosen);
    if (!chosen.isEmpty() && index >= 0)
        writeLanguage(image, index);
}
