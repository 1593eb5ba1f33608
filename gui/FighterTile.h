// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>
#include <optional>

// One fighter's button in the Character Menu: the fighter's picture, with the state of its
// flag drawn over it. Unlocked tiles show the picture as it is; locked ones are dimmed to grey
// with a padlock; a flag that is neither 0 nor 1 gets a "?", since a click leaves it alone.
class FighterTile : public QPushButton
{
    Q_OBJECT

public:
    // `locked` is the picture as a locked tile shows it.
    FighterTile(const QPixmap &picture, const QPixmap &locked, const QString &fighterName,
                QWidget *parent);

    // The flag byte as the save holds it; nothing when no save is loaded, which shows no mark.
    // Quietly, a screen reader hears of the change only when focus comes to the tile: a change
    // of the whole roster at once would send it so many events that it drops the message that
    // tells of the change.
    enum class Telling { AtOnce, Quietly };
    void showFlag(std::optional<quint8> flag, Telling telling = Telling::AtOnce);

    // What a screen reader says of the flag: "Unlocked", "Locked", "Unknown value N", or
    // nothing with no save.
    static QString describeFlag(std::optional<quint8> flag);

    // ---- Accessibility (gui/Accessibility.cpp reads these) ----
    std::optional<quint8> flag() const { return m_flag; }
    // A screen reader's "checked" is unlocked; "mixed" is a flag that is neither 0 nor 1.
    static bool flagIsChecked(std::optional<quint8> flag) { return flag && *flag == 1; }
    static bool flagIsMixed(std::optional<quint8> flag) { return flag && *flag > 1; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // The style's frame without the picture, alike for every tile in the same state.
    QPixmap frameLook(QStyleOptionButton option) const;
    // The look kept under `key` in the pixmap cache, drawn by `draw` at `size` and this
    // tile's device ratio when it is not there yet.
    QPixmap cachedLook(const QString &key, QSize size,
                       const std::function<void(QPainter &)> &draw) const;
    void drawPicture(QPainter &painter, const QStyleOptionButton &option) const;
    void drawMark(QPainter &painter) const;
    // Tells a screen reader of a change of the flag, in its checked state and its description,
    // to be heard while focus stays on the tile.
    void announceFlag(std::optional<quint8> before);

    QPixmap m_picture;
    QPixmap m_locked;
    std::optional<quint8> m_flag;
    // The flag as a screen reader last heard of it.
    std::optional<quint8> m_toldFlag;
};
