// SPDX-License-Identifier: GPL-3.0-or-later
// The "Items" page: a picture and a button for each of the fifteen item counters.

#include "gui/ItemsPage.h"

#include "core/FieldTables.h"
#include "gui/DisplayScale.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <functional>
#include <iterator>

namespace {

struct ItemCounter {
    const char *picture;
    int pictureX;
    int pictureY;
    const char *label;
    int buttonX;
    int buttonY;
    const char *tooltip;
    Amount amount; // the item's name, as its dialog's title
    // A screen reader reads an abbreviation letter by letter ("Wkn."), so such a button is
    // named after its item in full.
    bool abbreviated = false;
};

// Labels, tooltips and dialog titles differ on purpose ("Damage 50%" opens "50% Damage").
constexpr ItemCounter itemCounters[] = {
    {"snacks.png", 10, 20, QT_TRANSLATE_NOOP("App", "Snack (S)"), 30, 20,
     QT_TRANSLATE_NOOP("App", "Snack (S) amount"), Amount::SnackS},
    {"snackm.png", 10, 60, QT_TRANSLATE_NOOP("App", "Snack (M)"), 30, 60,
     QT_TRANSLATE_NOOP("App", "Snack (M) amount"), Amount::SnackM},
    {"snackl.png", 10, 100, QT_TRANSLATE_NOOP("App", "Snack (L)"), 30, 100,
     QT_TRANSLATE_NOOP("App", "Snack (L) amount"), Amount::SnackL},
    {"shuffle.png", 120, 21, QT_TRANSLATE_NOOP("App", "Shuffle All"), 140, 20,
     QT_TRANSLATE_NOOP("App", "Shuffle All amount"), Amount::ShuffleAll},
    {"allprimaries.png", 120, 61, QT_TRANSLATE_NOOP("App", "All Primaries"), 140, 60,
     QT_TRANSLATE_NOOP("App", "All Primaries amount"), Amount::AllPrimaries},
    {"allsupports.png", 120, 101, QT_TRANSLATE_NOOP("App", "All Supports"), 140, 100,
     QT_TRANSLATE_NOOP("App", "All Supports amount"), Amount::AllSupports},
    {"rematch.png", 230, 21, QT_TRANSLATE_NOOP("App", "Rematch"), 250, 20,
     QT_TRANSLATE_NOOP("App", "Rematch amount"), Amount::Rematch},
    {"filler.png", 230, 61, QT_TRANSLATE_NOOP("App", "Filler"), 250, 60,
     QT_TRANSLATE_NOOP("App", "Filler amount"), Amount::Filler},
    {"damage50.png", 230, 101, QT_TRANSLATE_NOOP("App", "Damage 50%"), 250, 100,
     QT_TRANSLATE_NOOP("App", "Damage 50% amount"), Amount::Damage50},
    {"slowfscharging.png", 340, 21, QT_TRANSLATE_NOOP("App", "Slow FS Chrg."), 360, 20,
     QT_TRANSLATE_NOOP("App", "Slow FS Charging amount"), Amount::SlowFSCharging, true},
    {"weakenminions.png", 340, 61, QT_TRANSLATE_NOOP("App", "Wkn. Minions"), 360, 60,
     QT_TRANSLATE_NOOP("App", "Weak. Minions amount"), Amount::WeakenMinions, true},
    {"healthdrain.png", 340, 101, QT_TRANSLATE_NOOP("App", "Health Drain"), 360, 100,
     QT_TRANSLATE_NOOP("App", "Health Drain amount"), Amount::HealthDrain},
    {"disableitems.png", 450, 21, QT_TRANSLATE_NOOP("App", "Disable Items"), 470, 20,
     QT_TRANSLATE_NOOP("App", "Disable Items amount"), Amount::DisableItems},
    {"shieldspacer.png", 450, 61, QT_TRANSLATE_NOOP("App", "Shield Spacer"), 470, 60,
     QT_TRANSLATE_NOOP("App", "Shield Spacer amount"), Amount::ShieldSpacer},
    {"sluggishshield.png", 450, 101, QT_TRANSLATE_NOOP("App", "Sluggish Shld."), 470, 100,
     QT_TRANSLATE_NOOP("App", "Sluggish Shield amount"), Amount::SluggishShield, true},
};

// A screen reader names each picture after its item, as the item's dialog does.
void nameSprites(QWidget *page)
{
    const QList<QLabel *> sprites =
        page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < sprites.size() && i < int(std::size(itemCounters)); ++i) {
        const ItemCounter &item = itemCounters[i];
        sprites[i]->setAccessibleName(
            QCoreApplication::translate("App", amountField(item.amount).title));
    }
}

} // namespace

void showSprite(QWidget *tab, const QString &image, int x, int y)
{
    auto *sprite = new QLabel(tab);
    // A missing file gives a null pixmap, which leaves the place empty.
    // On a scaled screen the "@2x" file is taken. Where that matches the screen, every kept
    // pixel is one of the drawing's; between whole scales it is smoothed to the exact size,
    // since dropping pixels unevenly would fray the glyphs.
    const qreal screenRatio = tab->devicePixelRatioF();
    const QPixmap picture = QPixmap::fromImage(sharpestPicture(image, screenRatio));
    if (!picture.isNull()) {
        const bool exact = qFuzzyCompare(picture.devicePixelRatio(), screenRatio);
        const qreal ratio = exact ? picture.devicePixelRatio() : screenRatio;
        QPixmap shown = picture.scaled(QSize(20, 20) * ratio, Qt::KeepAspectRatio,
                                       exact ? Qt::FastTransformation : Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        sprite->setPixmap(shown);
    }
    sprite->move(x, y);
    sprite->show();
}

void fillItemsPage(QWidget *page, const QString &folder, const std::function<void(Amount)> &ask)
{
    for (const ItemCounter &item : itemCounters)
        showSprite(page, folder + QLatin1String(item.picture), item.pictureX, item.pictureY);
    nameSprites(page);
    for (const ItemCounter &item : itemCounters) {
        auto *button = new QPushButton(QCoreApplication::translate("App", item.label), page);
        button->setToolTip(QCoreApplication::translate("App", item.tooltip));
        button->setAccessibleName(
            item.abbreviated ? QCoreApplication::translate("App", amountField(item.amount).title)
                             : button->text());
        button->move(item.buttonX, item.buttonY);
        const Amount amount = item.amount;
        QObject::connect(button, &QPushButton::clicked, page, [ask, amount] { ask(amount); });
    }
}
