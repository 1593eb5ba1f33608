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
    QColor ink; // what the words on it take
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
        found = decoded.insert(key, {QPixmap::fromImage(image),
                                     QPixmap::fromImage(TileLook::lockedLook(image)),
                                     TileLook::inkFor(image)});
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
    const char *words;
    const char *accessibleName;
    const char *mode;
    int x;
};

constexpr RosterWide rosterWide[] = {
    {"unlockall.png", QT_TRANSLATE_NOOP("CharacterMenu", "Unlock all"),
     QT_TRANSLATE_NOOP("App", "Unlock all characters"), "unlock", 432},
    {"lockall.png", QT_TRANSLATE_NOOP("CharacterMenu", "Lock all"),
     QT_TRANSLATE_NOOP("App", "Lock all characters"), "lock", 528},
};

QString menuText(const char *text, int n = -1)
{
    return QCoreApplication::translate("CharacterMenu", text, nullptr, n);
}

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

// ---- Keyboard: the grid as it is drawn ----

// Ten to a row, the last fighter alone on the bottom row with the two roster-wide buttons.
constexpr int rowCount = rosterSlotCount / tilesPerRow + 1;
constexpr int buttonCount = rosterSlotCount + 2;

int rowOf(int button)
{
    return std::min(button / tilesPerRow, rowCount - 1);
}
int firstOfRow(int row)
{
    return row * tilesPerRow;
}
int lastOfRow(int row)
{
    return row == rowCount - 1 ? buttonCount - 1 : firstOfRow(row) + tilesPerRow - 1;
}

QString positionOf(int button)
{
    const int row = rowOf(button);
    return menuText(QT_TRANSLATE_NOOP("CharacterMenu", "Row %1 of %2, column %3 of %4"))
        .arg(row + 1)
        .arg(rowCount)
        .arg(button - firstOfRow(row) + 1)
        .arg(lastOfRow(row) - firstOfRow(row) + 1);
}

// The button that `key` leads to from `from`: Left and Right go through the rows in reading
// order, Up and Down to the nearest button of the row above or below. None at the edges.
QPushButton *arrowTarget(const QVector<TileButton *> &buttons, const QPushButton *from, int key)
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

// The button of `row` standing nearest below or above `from`.
int nearestInRow(const QVector<TileButton *> &buttons, int from, int row)
{
    const int x = buttons[from]->geometry().center().x();
    int nearest = firstOfRow(row);
    for (int i = firstOfRow(row); i <= lastOfRow(row); ++i) {
        if (std::abs(buttons[i]->geometry().center().x() - x) <
            std::abs(buttons[nearest]->geometry().center().x() - x))
            nearest = i;
    }
    return nearest;
}

// A name's first letter as a typed one is compared: no case, no accent.
QString firstLetter(const QString &text)
{
    const QString bare = text.normalized(QString::NormalizationForm_KD);
    return bare.isEmpty() ? QString() : bare.left(1).toCaseFolded();
}

// Where a key leads, or why it leads nowhere.
struct Move {
    int to = -1;
    QString cue; // said when nothing moves
};

// Page Up and Page Down: half the grid at a time.
constexpr int pageRows = rowCount / 2;

Move moveFor(const QVector<TileButton *> &buttons, int from, const QKeyEvent &key)
{
    const int row = rowOf(from);
    const bool control = key.modifiers() & Qt::ControlModifier;
    const auto to = [&](int target, const char *cue) {
        return target == from ? Move{-1, menuText(cue)} : Move{target, QString()};
    };
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (control)
            return {};
        QPushButton *target = arrowTarget(buttons, buttons[from], key.key());
        if (target)
            return {int(buttons.indexOf(static_cast<TileButton *>(target))), QString()};
        static const std::pair<int, const char *> cues[] = {
            {Qt::Key_Left, QT_TRANSLATE_NOOP("CharacterMenu", "First fighter")},
            {Qt::Key_Right, QT_TRANSLATE_NOOP("CharacterMenu", "Last button")},
            {Qt::Key_Up, QT_TRANSLATE_NOOP("CharacterMenu", "Top row")},
            {Qt::Key_Down, QT_TRANSLATE_NOOP("CharacterMenu", "Bottom row")},
        };
        for (const auto &[k, cue] : cues) {
            if (k == key.key())
                return {-1, menuText(cue)};
        }
        return {};
    }
    case Qt::Key_Home:
        return control ? to(0, QT_TRANSLATE_NOOP("CharacterMenu", "First fighter"))
                       : to(firstOfRow(row), QT_TRANSLATE_NOOP("CharacterMenu", "First in the row"));
    case Qt::Key_End:
        return control ? to(rosterSlotCount - 1, QT_TRANSLATE_NOOP("CharacterMenu", "Last fighter"))
                       : to(lastOfRow(row), QT_TRANSLATE_NOOP("CharacterMenu", "Last in the row"));
    case Qt::Key_PageUp:
        return control ? Move{} : to(nearestInRow(buttons, from, std::max(row - pageRows, 0)),
                                     QT_TRANSLATE_NOOP("CharacterMenu", "Top row"));
    case Qt::Key_PageDown:
        return control ? Move{}
                       : to(nearestInRow(buttons, from, std::min(row + pageRows, rowCount - 1)),
                            QT_TRANSLATE_NOOP("CharacterMenu", "Bottom row"));
    default:
        break;
    }
    // A letter: the next fighter whose name, as shown, begins with it.
    const QString typed = firstLetter(key.text());
    if (control || key.modifiers() & Qt::AltModifier || typed.isEmpty() || !typed[0].isLetter())
        return {};
    for (int step = 1; step <= rosterSlotCount; ++step) {
        const int i = (std::min(from, rosterSlotCount - 1) + step) % rosterSlotCount;
        if (firstLetter(buttons[i]->words()) == typed)
            return i == from ? Move{-1, menuText(QT_TRANSLATE_NOOP(
                                            "CharacterMenu", "No other fighter begins with %1"))
                                            .arg(key.text())}
                             : Move{i, QString()};
    }
    return {-1, menuText(QT_TRANSLATE_NOOP("CharacterMenu", "No fighter begins with %1"))
                    .arg(key.text())};
}

class GridKeys : public QObject
{
public:
    GridKeys(const QVector<TileButton *> &buttons, QObject *parent)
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
        const int from = int(m_buttons.indexOf(static_cast<TileButton *>(watched)));
        if (from < 0 || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier |
                                               Qt::ShiftModifier | Qt::AltModifier)))
            return false;
        const Move move = moveFor(m_buttons, from, *key);
        if (move.to >= 0)
            m_buttons[move.to]->setFocus(Qt::OtherFocusReason);
        else if (!move.cue.isEmpty())
            m_buttons[from]->setNote(move.cue);
        else
            return false;
        return true;
    }

private:
    QVector<TileButton *> m_buttons;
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
        auto *tile = new FighterTile(look.picture, look.locked, look.ink, charactername, this);
        tile->setAccessibleName(charactername);
        placeTile(tile, x, y, fit);
        tile->showFlag(fighterFlag(m_image, offset));
        const auto toggle = actions.toggle;
        connect(tile, &QPushButton::clicked, this, [this, tile, toggle, offset, charactername] {
            toggle(offset, charactername);
            // A value the program does not understand is left as it is; say why, to the one
            // who pressed it there.
            const std::optional<quint8> flag = fighterFlag(m_image, offset);
            if (FighterTile::flagIsMixed(flag) && tile->hasFocus())
                tile->setNote(menuText(QT_TRANSLATE_NOOP(
                                           "CharacterMenu",
                                           "%1 holds %2, neither locked nor unlocked; Unlock all "
                                           "or Lock all set it"))
                                  .arg(charactername)
                                  .arg(int(*flag)));
        });
        m_tiles.append(tile);
    };

    constexpr int lastRow = rosterSlotCount / tilesPerRow;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const Fighter &fighter = roster[i];
        // The last fighter sits alone on the bottom row, left of the two roster-wide buttons.
        const int x = i / tilesPerRow < lastRow ? columnWidth * (i % tilesPerRow) : 336;
        char_button(QCoreApplication::translate("Fighters", fighter.name),
                    picture(fighter.picture), fighter.flag, x, rowHeight * (i / tilesPerRow));
    }

    m_buttons = QVector<TileButton *>(m_tiles.begin(), m_tiles.end());
    for (const RosterWide &entry : rosterWide) {
        const FighterPicture &look = picture(entry.picture);
        auto *button = new TileButton(look.picture, look.ink, menuText(entry.words),
                                      TileLook::buttonLettering(), this);
        button->setAccessibleName(QCoreApplication::translate("App", entry.accessibleName));
        placeTile(button, entry.x, rowHeight * lastRow, fit);
        const QString mode = QString::fromUtf8(entry.mode);
        const auto setAll = actions.setAll;
        connect(button, &QPushButton::clicked, this, [setAll, mode] { setAll(mode); });
        m_buttons.append(button);
    }
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setPosition(positionOf(i));
    // Said once, as focus first comes to the grid.
    m_buttons.first()->setNote(
        QCoreApplication::translate("CharacterMenu", "%n fighters", nullptr, rosterSlotCount));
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
    new GridKeys(m_buttons, this);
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
