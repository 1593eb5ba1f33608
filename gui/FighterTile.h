// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/TileLook.h"

#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>
#include <optional>

// A picture button of the Character Menu with its words lettered over the picture in the
// window's font and the player's language, fitted to the tile at every scale. A screen reader
// reads it as a button described by where it stands and, for a moment, by a note.
class TileButton : public QPushButton
{
    Q_OBJECT

public:
    // `ink` is the colour the picture's words take (TileLook::inkFor). The accessible name is
    // the maker's to set, once the button is made.
    TileButton(const QPixmap &picture, const QColor &ink, const QString &words,
               const TileLook::Lettering &lettering, QWidget *parent);

    // Where the button stands ("Row 2 of 8, column 3 of 10"), read after its other parts.
    void setPosition(const QString &position) { m_position = position; }
    // A note read first until focus leaves the button: the count on opening, an edge, why a
    // key did nothing. Told to a screen reader at once while the button has focus.
    void setNote(const QString &note);
    QString note() const { return m_note; }

    // What a screen reader reads as the description: the note, then the parts.
    QString description() const;
    QString position() const { return m_position; }
    // The words as they are laid out on the tile, in design units.
    TileLook::TextLayout wordsLayout() const;
    QString words() const { return m_words; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The words over the picture, dimmed as a locked tile is when `locked`.
    void drawWords(QPainter &painter, bool locked) const;
    // What the button says of itself after the note, each a whole sentence.
    virtual QStringList describedParts() const;
    // Sentences joined as the language joins them.
    static QString joined(const QStringList &parts);

private:
    QString m_words;
    TileLook::Lettering m_lettering;
    QColor m_ink;
    QString m_position;
    QString m_note;
};

// One fighter's button in the Character Menu: the fighter's picture, with the state of its
// flag drawn over it. Unlocked tiles show the picture as it is; locked ones are dimmed to grey
// with a padlock; a flag that is neither 0 nor 1 gets a "?", since a click leaves it alone.
class FighterTile : public TileButton
{
    Q_OBJECT

public:
    // `locked` is the picture as a locked tile shows it; `fighterName` the name in the
    // player's language, lettered and read.
    FighterTile(const QPixmap &picture, const QPixmap &locked, const QColor &ink,
                const QString &fighterName, QWidget *parent);

    // The flag byte as the save holds it; nothing when no save is loaded, which shows no mark.
    // Quietly, a screen reader hears of the change only when focus comes to the tile: a change
    // of the whole roster at once would send it so many events that it drops the message that
    // tells of the change.
    enum class Telling { AtOnce, Quietly };
    void showFlag(std::optional<quint8> flag, Telling telling = Telling::AtOnce);

    // What a screen reader says of the flag: "Unlocked", "Locked", "Unknown value N", or
    // nothing with no save.
    static QString describeFlag(std::optional<quint8> flag);

    std::optional<quint8> flag() const { return m_flag; }
    // A screen reader's "checked" is unlocked; "mixed" is a flag that is neither 0 nor 1.
    static bool flagIsChecked(std::optional<quint8> flag) { return flag && *flag == 1; }
    static bool flagIsMixed(std::optional<quint8> flag) { return flag && *flag > 1; }

protected:
    QStringList describedParts() const override;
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
