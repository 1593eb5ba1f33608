// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveImage.h"

#include <QDialog>
#include <QVector>

#include <functional>
#include <optional>

class FighterTile;
class TileButton;
class QObject;
class QWidget;
class WindowFrame;

// The "Characters" page: the button that calls `open`.
void fillCharactersPage(QWidget *page, const std::function<void()> &open);

// What the Character Menu's buttons do: a tile toggles its fighter (the flag's offset, the
// fighter's name); the two roster-wide buttons set every flag ("lock" or "unlock").
struct CharacterMenuActions {
    std::function<void(qint64, const QString &)> toggle;
    std::function<void(const QString &)> setAll;
};

// The grid scale at which the menu and its frame fit the screen of `mainWindow` (at most 1),
// and the menu's size at that scale.
qreal characterMenuFit(const QWidget *mainWindow);
QSize characterMenuSize(qreal fit);

// The Character Menu: one picture tile per fighter, showing its flag in `image`, and the two
// roster-wide buttons, the grid scaled by `fit`. Made with its frame's flags, so that setting
// them later does not redo 73 children.
class CharacterMenu : public QDialog
{
public:
    CharacterMenu(const QString &folder, const std::optional<SaveImage> &image, qreal fit,
                  const CharacterMenuActions &actions);

    // Each tile shows its flag as `image` now holds it.
    void showFlags();
    // The keys move through the grid as it is drawn: the arrows, Home and End to the row's
    // ends, Ctrl+Home and Ctrl+End to the first and last fighter, Page Up and Page Down by
    // half the rows, a letter to the next fighter whose name begins with it. A key that leads
    // nowhere is told to a screen reader.
    void moveByArrows();

private:
    const std::optional<SaveImage> &m_image;
    QVector<FighterTile *> m_tiles;
    // The tiles and the two roster-wide buttons, in the order they are drawn.
    QVector<TileButton *> m_buttons;
};

// Decodes the menu's pictures in the background, then draws one menu out of sight, then calls
// `done`; `owner` ends the decoding when it goes. `frame`, `image` and `mainWindow` must outlive
// it.
void prepareCharacterMenu(QObject *owner, const WindowFrame &frame, const QString &folder,
                          const std::optional<SaveImage> &image, const QWidget *mainWindow,
                          const CharacterMenuActions &actions, std::function<void()> done);
