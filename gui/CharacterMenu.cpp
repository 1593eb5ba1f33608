// SPDX-License-Identifier: GPL-3.0-or-later
// The "Characters" page and the Character Menu: one picture button per fighter, and two that
// lock or unlock the whole roster.

#include "gui/App.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/DisplayScale.h"
#include "gui/FighterTile.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QVector>

#include <algorithm>

namespace {

const QSize tileSize(94, 62);
// Grid pitch: one tile plus a two-pixel gap.
constexpr int columnWidth = 96;
constexpr int rowHeight = 64;
constexpr int tilesPerRow = 10;

// Decoding 73 PNGs at every opening would cost more than building the whole window, so each
// is decoded once. Keyed by its name alone: QPixmap's own caching asks every file for its
// time first, and that is slow for 73 of them. Above scale 1 the "@2x" form is taken, so no
// tile is enlarged from its small form.
QPixmap cachedPicture(const QString &path)
{
    const bool doubled = qApp->devicePixelRatio() > 1;
    const QString key = doubled ? path + QStringLiteral("@2x") : path;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(sharpestPicture(path, qApp->devicePixelRatio()));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// The menu's design size. Where a raised scale leaves too little room for it (200% on a
// 1366x768 laptop, say), the whole grid shrinks evenly until the window and its frame fit the
// available area, taking the main window's frame as the measure of the desktop's. It never
// grows, and at scale 1 it keeps its size, which every screen from 1024x600 up holds.
const QSize menuSize(958, 510);

qreal menuFit(const QWidget *mainWindow)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen || screen->devicePixelRatio() <= 1)
        return 1;
    const QSize frame = mainWindow->frameGeometry().size() - mainWindow->geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    return std::min(
        {1.0, qreal(room.width()) / menuSize.width(), qreal(room.height()) / menuSize.height()});
}

std::optional<quint8> fighterFlag(const std::optional<SaveImage> &image, qint64 offset)
{
    if (!image)
        return std::nullopt;
    return quint8(readFighter(*image, offset));
}

void placeTile(QPushButton *button, int x, int y, qreal fit)
{
    const QSize size = tileSize * fit;
    button->setIconSize(size);
    button->setFixedSize(size);
    button->move(QPoint(x, y) * fit);
}

struct RosterWide {
    const char *picture;
    const char *accessibleName;
    const char *mode;
    int x;
};

constexpr RosterWide rosterWide[] = {
    {"unlockall.png", "Unlock all characters", "unlock", 432},
    {"lockall.png", "Lock all characters", "lock", 528},
};

} // namespace

void App::buildCharactersPage(QWidget *page)
{
    auto *btn_charmenu = new QPushButton(tr("Character Menu"), page);
    btn_charmenu->setObjectName(QStringLiteral("btn_charmenu"));
    btn_charmenu->setAccessibleName(btn_charmenu->text());
    btn_charmenu->setToolTip(tr("(Un)Lock specific characters"));
    btn_charmenu->move(235, 60);
    connect(btn_charmenu, &QPushButton::clicked, this, &App::show_charmenu);
}

void App::show_charmenu()
{
    // Made with its frame's flags, so that setting them later does not redo 73 children.
    QDialog window(nullptr, ownWindowFlags);
    window.setStyleSheet(QStringLiteral("background-color: black;"));

    const auto picture = [this](const char *file) {
        return cachedPicture(dir + QLatin1String(file));
    };

    const qreal fit = menuFit(this);
    QVector<FighterTile *> tiles;
    auto char_button = [&](const QString &charactername, const QPixmap &image, qint64 offset, int x,
                           int y) {
        auto *tile = new FighterTile(image, charactername, &window);
        placeTile(tile, x, y, fit);
        tile->showFlag(fighterFlag(h, offset));
        connect(tile, &QPushButton::clicked, this,
                [this, offset, charactername] { characterwrite(offset, charactername); });
        tiles.append(tile);
    };

    constexpr int lastRow = rosterSlotCount / tilesPerRow;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const Fighter &fighter = roster[i];
        // The last fighter sits alone on the bottom row, left of the two roster-wide buttons.
        const int x = i / tilesPerRow < lastRow ? columnWidth * (i % tilesPerRow) : 336;
        char_button(QString::fromUtf8(fighter.name), picture(fighter.picture), fighter.flag, x,
                    rowHeight * (i / tilesPerRow));
    }
    // Every write to a flag comes back here before its message opens.
    connect(this, &App::fighterFlagsChanged, &window, [&] {
        for (int i = 0; i < rosterSlotCount; ++i)
            tiles[i]->showFlag(fighterFlag(h, roster[i].flag));
    });

    for (const RosterWide &entry : rosterWide) {
        // The buttons show only their pictures; the accessible name is what tells them apart.
        auto *button = new QPushButton(QIcon(picture(entry.picture)), QString(), &window);
        button->setAccessibleName(tr(entry.accessibleName));
        placeTile(button, entry.x, rowHeight * lastRow, fit);
        const QString mode = QString::fromUtf8(entry.mode);
        connect(button, &QPushButton::clicked, this,
                [this, mode] { characterlockunlockall(mode); });
    }

    runOwnWindow(window, tr("Character Menu"), QStringLiteral("icon.ico"), menuSize * fit);
}

void App::characterwrite(qint64 charoffset, const QString &charactername)
{
    if (!checkforsave())
        return;
    QString outcome;
    switch (toggleFighter(*h, charoffset)) {
    case FlagToggle::Locked:
        outcome = tr(" locked!");
        break;
    case FlagToggle::Unlocked:
        outcome = tr(" unlocked!");
        break;
    case FlagToggle::Untouched:
        // Neither locked nor unlocked: a value this program does not understand stays as is.
        return;
    }
    emit fighterFlagsChanged();
    showMessage(QMessageBox::Information, tr("Character Menu"),
                QStringLiteral("<b>") + charactername + QStringLiteral("</b>") + outcome);
}

void App::characterlockunlockall(const QString &mode)
{
    if (!checkforsave())
        return;
    const bool unlock = mode == QStringLiteral("unlock");
    if (!unlock && mode != QStringLiteral("lock"))
        return;
    setAllFighters(*h, unlock);
    emit fighterFlagsChanged();
    showMessage(QMessageBox::Information, tr("Character Menu"),
                unlock ? tr("<b>Unlocked</b> all characters!")
                       : tr("<b>Locked</b> all characters!"));
}
