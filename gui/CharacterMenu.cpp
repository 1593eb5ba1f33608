// SPDX-License-Identifier: GPL-3.0-or-later
// The "Characters" page and the Character Menu: one picture button per fighter, and two that
// lock or unlock the whole roster.

#include "gui/CharacterMenu.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/DisplayScale.h"
#include "gui/FighterTile.h"
#include "gui/PageFit.h"
#include "gui/TileLook.h"
#include "gui/WindowFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QSize tileSize(94, 62);
// Grid pitch: one tile plus a two-pixel gap.
constexpr int columnWidth = 96;
constexpr int rowHeight = 64;
constexpr int tilesPerRow = 10;

// Each fighter's picture and its locked look, decoded once and kept for the program's life:
// decoding them costs more than building the whole menu, and at 2x the 73 of them outgrow
// QPixmapCache beside everything else, which then decoded them again at every opening. Above
// scale 1 the "@2x" form is taken, so no tile is enlarged from its small form.
struct FighterPicture {
    QPixmap picture;
    QPixmap locked;
};

QHash<QString, FighterPicture> &decodedPictures()
{
    static QHash<QString, FighterPicture> decoded;
    static const bool clearedAtExit = [] {
        // Let go while the application, which pixmaps need, is still there.
        qAddPostRoutine([] { decodedPictures().clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit)
    return decoded;
}

const FighterPicture &fighterPicture(const QString &path)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QString key = ratio > 1 ? path + QStringLiteral("@2x") : path;
    QHash<QString, FighterPicture> &decoded = decodedPictures();
    auto found = decoded.constFind(key);
    if (found == decoded.constEnd()) {
        const QImage image = sharpestPicture(path, ratio);
        found = decoded.insert(
            key, {QPixmap::fromImage(image), QPixmap::fromImage(TileLook::lockedLook(image))});
    }
    return *found;
}

// The menu's design size. Where a raised scale leaves too little room for it (200% on a
// 1366x768 laptop, say), the whole grid shrinks evenly until the window and its frame fit the
// available area, taking the main window's frame as the measure of the desktop's. It never
// grows, and at scale 1 it keeps its size, which every screen from 1024x600 up holds.
const QSize menuSize(958, 510);

} // namespace

qreal characterMenuFit(const QWidget *mainWindow)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen || screen->devicePixelRatio() <= 1)
        return 1;
    const QSize frame = mainWindow->frameGeometry().size() - mainWindow->geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    return shrinkToFit(menuSize, room);
}

QSize characterMenuSize(qreal fit)
{
    return menuSize * fit;
}

namespace {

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
    {"unlockall.png", QT_TRANSLATE_NOOP("App", "Unlock all characters"), "unlock", 432},
    {"lockall.png", QT_TRANSLATE_NOOP("App", "Lock all characters"), "lock", 528},
};

// Decodes the pictures one per turn of the event loop, so the menu's first opening finds
// them ready and nothing waits behind them; then runs `then`.
class PictureFetch : public QObject
{
public:
    PictureFetch(QObject *parent, const QString &folder, std::function<void()> then)
        : QObject(parent)
        , m_then(std::move(then))
    {
        for (const Fighter &fighter : roster)
            m_files << folder + QLatin1String(fighter.picture);
        for (const RosterWide &entry : rosterWide)
            m_files << folder + QLatin1String(entry.picture);
        QTimer::singleShot(0, this, &PictureFetch::next);
    }

private:
    void next()
    {
        if (m_files.isEmpty()) {
            deleteLater();
            m_then();
            return;
        }
        fighterPicture(m_files.takeFirst());
        QTimer::singleShot(0, this, &PictureFetch::next);
    }

    QStringList m_files;
    std::function<void()> m_then;
};

// ---- Keyboard: the arrow keys move through the grid as it is drawn ----

// The button that `key` leads to from `from`: Left and Right go through the rows in reading
// order, Up and Down to the nearest button of the row above or below. None at the edges.
QPushButton *arrowTarget(const QVector<QPushButton *> &buttons, const QPushButton *from, int key)
{
    const QPoint at = from->geometry().center();
    // Smaller is nearer; nothing for a button that does not lie that way.
    const auto distance = [&](const QPoint &c) -> std::optional<std::pair<int, int>> {
        const std::pair<int, int> reading(c.y() - at.y(), c.x() - at.x());
        switch (key) {
        case Qt::Key_Right:
            return reading > std::pair(0, 0) ? std::optional(reading) : std::nullopt;
        case Qt::Key_Left:
            return reading < std::pair(0, 0)
                       ? std::optional(std::pair(-reading.first, -reading.second))
                       : std::nullopt;
        case Qt::Key_Down:
            return c.y() > at.y()
                       ? std::optional(std::pair(c.y() - at.y(), std::abs(reading.second)))
                       : std::nullopt;
        case Qt::Key_Up:
            return c.y() < at.y()
                       ? std::optional(std::pair(at.y() - c.y(), std::abs(reading.second)))
                       : std::nullopt;
        default:
            return std::nullopt;
        }
    };
    QPushButton *nearest = nullptr;
    std::pair<int, int> nearestDistance;
    for (QPushButton *candidate : buttons) {
        if (candidate == from || !candidate->isEnabled())
            continue;
        const auto d = distance(candidate->geometry().center());
        if (d && (!nearest || *d < nearestDistance)) {
            nearest = candidate;
            nearestDistance = *d;
        }
    }
    return nearest;
}

class GridArrows : public QObject
{
public:
    GridArrows(const QVector<QPushButton *> &buttons, QObject *parent)
        : QObject(parent)
        , m_buttons(buttons)
    {
        for (QPushButton *button : buttons)
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *from = qobject_cast<QPushButton *>(watched);
        const int k = key->key();
        if (!from ||
            (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down))
            return false;
        if (QPushButton *to = arrowTarget(m_buttons, from, k))
            to->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QVector<QPushButton *> m_buttons;
};

} // namespace

void fillCharactersPage(QWidget *page, const std::function<void()> &open)
{
    auto *btn_charmenu =
        new QPushButton(QCoreApplication::translate("App", "Character Menu"), page);
    btn_charmenu->setObjectName(QStringLiteral("btn_charmenu"));
    btn_charmenu->setAccessibleName(btn_charmenu->text());
    btn_charmenu->setToolTip(QCoreApplication::translate("App", "(Un)Lock specific characters"));
    btn_charmenu->move(235, 60);
    QObject::connect(btn_charmenu, &QPushButton::clicked, page, open);
}

CharacterMenu::CharacterMenu(const QString &folder, const std::optional<SaveImage> &image,
                             qreal fit, const CharacterMenuActions &actions)
    : QDialog(nullptr, WindowFrame::flags)
    , m_image(image)
{
    setStyleSheet(QStringLiteral("background-color: black;"));

    const auto picture = [&folder](const char *file) -> const FighterPicture & {
        return fighterPicture(folder + QLatin1String(file));
    };

    auto char_button = [&](const QString &charactername, const FighterPicture &look, qint64 offset,
                           int x, int y) {
        auto *tile = new FighterTile(look.picture, look.locked, charactername, this);
        placeTile(tile, x, y, fit);
        tile->showFlag(fighterFlag(m_image, offset));
        const auto toggle = actions.toggle;
        connect(tile, &QPushButton::clicked, this,
                [toggle, offset, charactername] { toggle(offset, charactername); });
        m_tiles.append(tile);
    };

    constexpr int lastRow = rosterSlotCount / tilesPerRow;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const Fighter &fighter = roster[i];
        // The last fighter sits alone on the bottom row, left of the two roster-wide buttons.
        const int x = i / tilesPerRow < lastRow ? columnWidth * (i % tilesPerRow) : 336;
        char_button(QString::fromUtf8(fighter.name), picture(fighter.picture), fighter.flag, x,
                    rowHeight * (i / tilesPerRow));
    }

    for (const RosterWide &entry : rosterWide) {
        // The buttons show only their pictures; the accessible name is what tells them apart.
        auto *button = new QPushButton(QIcon(picture(entry.picture).picture), QString(), this);
        button->setAccessibleName(QCoreApplication::translate("App", entry.accessibleName));
        placeTile(button, entry.x, rowHeight * lastRow, fit);
        const QString mode = QString::fromUtf8(entry.mode);
        const auto setAll = actions.setAll;
        connect(button, &QPushButton::clicked, this, [setAll, mode] { setAll(mode); });
    }
}

void CharacterMenu::showFlags()
{
    QVector<std::optional<quint8>> flags;
    int changes = 0;
    for (int i = 0; i < rosterSlotCount; ++i) {
        flags << fighterFlag(m_image, roster[i].flag);
        changes += flags.back() != m_tiles[i]->flag();
    }
    // One tile tells of its change in place; many at once would drown the message that
    // follows, which says it for all of them.
    const auto telling = changes > 1 ? FighterTile::Telling::Quietly : FighterTile::Telling::AtOnce;
    for (int i = 0; i < rosterSlotCount; ++i)
        m_tiles[i]->showFlag(flags[i], telling);
}

void CharacterMenu::moveByArrows()
{
    new GridArrows(findChildren<QPushButton *>().toVector(), this);
}

void prepareCharacterMenu(QObject *owner, const WindowFrame &frame, const QString &folder,
                          const std::optional<SaveImage> &image, const QWidget *mainWindow,
                          const CharacterMenuActions &actions, std::function<void()> done)
{
    // Once the pictures are in, one menu drawn out of sight leaves the style, the glyphs and
    // the tiles' looks ready, so the first opening does not pay for them. Not while a window
    // of the program's is open: the fetch runs in that window's event loop too, and the
    // drawing would hold up what the player is looking at.
    new PictureFetch(owner, folder, [&frame, folder, &image, mainWindow, actions, done] {
        if (!QApplication::activeModalWidget()) {
            const qreal fit = characterMenuFit(mainWindow);
            CharacterMenu window(folder, image, fit, actions);
            frame.prepare(window, QStringLiteral("icon.ico"), characterMenuSize(fit));
        }
        done();
    });
}
