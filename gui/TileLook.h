// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the drawing tool and the Character Menu must agree on about a fighter's tile: its
// size, where the corner mark and the words go, the ink the words take, and how a locked tile
// is dimmed. QtGui only, so the tool can build it too.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QPainter;

namespace TileLook {

constexpr int width = 94;
constexpr int height = 62;

// The padlock or the "?", in design units; every name is lettered clear of it.
inline QRectF badgeArea()
{
    return QRectF(73, 3, 18, 18);
}

// Where a tile's words go, in design units, and the largest letters they take (short names
// don't shout). The pictures carry no letters: the window writes them in the player's
// language.
struct Lettering {
    QRectF box;
    int largest;
    bool clearOfBadge;
};
inline Lettering nameLettering()
{
    return {QRectF(6, 5, width - 12, height - 10), 17, true};
}
// Under the padlock of "Unlock all" and "Lock all".
inline Lettering buttonLettering()
{
    return {QRectF(6, 39, width - 12, 18), 15, false};
}
constexpr int smallestLetters = 7;

// Words on a tile: one line, or two split where the language allows a break, in the size
// that lets them be largest, moved down as far as needed to keep clear of the corner mark;
// a break inside a word only where its letters would otherwise be small.
struct TextLayout {
    QStringList lines;
    int pixelSize = 0;
    qreal drop = 0;
    bool fits = false; // false: even the smallest letters overflow the box
};
TextLayout fitText(const QString &text, const Lettering &lettering, const QFont &font);
// What the placed lines' letters cover, in design units.
QVector<QRectF> inkAreas(const TextLayout &layout, const Lettering &lettering, const QFont &font);

// White wherever it reaches the contrast bold letters need, else a dark ink; judged on the
// colour at the middle of its left edge, clear of any drawing, so the tool and the window
// pick the same one.
const QColor lightInk(255, 255, 255);
const QColor darkInk(24, 22, 30);
QColor inkFor(QRgb face);
QColor inkFor(const QImage &tile);

// Writes the words in design units (the painter maps them to the tile), with a soft shadow of
// the opposite ink so they hold on any colour; dimmed as the tile is when it is locked.
void drawText(QPainter &painter, const TextLayout &layout, const Lettering &lettering,
              const QFont &font, const QColor &ink, bool locked);

// The bold font the words take, from the window's own.
QFont letteringFont(const QFont &base, int pixelSize);

// A locked tile: the picture in grey, darkened in linear light by a fixed share. The same
// for every pixel, so the tool can tell how readable a locked name stays.
QImage lockedLook(const QImage &tile);
QRgb lockedColour(QRgb colour);

// The contrast ratio of two colours, as for text.
qreal contrast(QRgb a, QRgb b);

} // namespace TileLook
