// SPDX-License-Identifier: GPL-3.0-or-later
// The fighter tiles of the Character Menu and its two roster-wide buttons: a face in the
// fighter's own colour, dark or light enough that the name the window letters on it reads
// unlocked and locked alike. The pictures carry no letters, so every language gets its own.

#include "tools/Pictures.h"

#include "core/FieldTables.h"
#include "gui/TileLook.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int tileWidth = TileLook::width;
constexpr int tileHeight = TileLook::height;

// The rounded face of a tile with a light rim, which is what shows it off a black window.
void drawTileFace(QPainter &p, const QColor &base)
{
    const QRectF face(0.5, 0.5, tileWidth - 1, tileHeight - 1);
    QLinearGradient fill(0, 0, 0, tileHeight);
    fill.setColorAt(0, base.lighter(122));
    fill.setColorAt(0.55, base);
    fill.setColorAt(1, base.darker(128));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(face, 7, 7);

    // A faint sheen over the top half.
    QLinearGradient sheen(0, 0, 0, tileHeight / 2);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(2, 2, tileWidth - 4, tileHeight / 2 - 2), 5, 5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(base.lighter(175), 1));
    p.drawRoundedRect(face, 7, 7);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawRoundedRect(face.adjusted(1, 1, -1, -1), 6, 6);
}

// Golden-angle steps keep neighbours in the list far apart in hue; the three lightness
// bands separate the few hues that still end up close.
QColor fighterColour(int index)
{
    const qreal hue = std::fmod(12 + index * 137.50776, 360.0);
    static const qreal saturation[] = {0.6, 0.55, 0.56};
    static const qreal lightness[] = {0.45, 0.35, 0.55};
    const int band = index % 3;
    return QColor::fromHslF(hue / 360.0, saturation[band], lightness[band]);
}

// The face as drawn at scale 1, for measuring.
QImage plainFace(const QColor &base)
{
    QImage face = canvas(tileWidth, tileHeight, 1);
    QPainter p(&face);
    smooth(p, 1);
    drawTileFace(p, base);
    p.end();
    return face.convertToFormat(QImage::Format_ARGB32);
}

// The lowest contrast between the ink and the face anywhere in the name's box, on the tile as
// drawn and on its locked look: the window letters the name in the player's language and its
// own font, so any pixel of the box may lie under a letter.
TileCheck measure(const QString &name, const QImage &face)
{
    const QColor ink = TileLook::inkFor(face);
    const QRgb lockedInk = TileLook::lockedColour(ink.rgba());
    const TileLook::Lettering lettering = TileLook::nameLettering();
    const QFont font = letteringFont(17, true);
    const TileLook::TextLayout layout = TileLook::fitText(name, lettering, font);
    TileCheck check{name, 1e9, 1e9, layout.fits};
    const QRect box = lettering.box.toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb under = face.pixel(x, y);
            check.unlocked = std::min(check.unlocked, TileLook::contrast(ink.rgb(), under));
            check.locked =
                std::min(check.locked, TileLook::contrast(lockedInk, TileLook::lockedColour(under)));
        }
    }
    return check;
}

// The fighter's colour, darkened under white letters or lightened under dark ones in small
// steps until a name reads at 4.5:1 or better anywhere in its box, unlocked and locked.
QColor tileColour(int index)
{
    QColor base = fighterColour(index);
    const QString name = QString::fromUtf8(roster[index].name);
    for (int step = 0; step < 80; ++step) {
        const QImage face = plainFace(base);
        const TileCheck check = measure(name, face);
        if (std::min(check.unlocked, check.locked) >= leastContrast + 0.05)
            break;
        base = TileLook::inkFor(face) == TileLook::lightInk ? base.darker(103) : base.lighter(103);
    }
    return base;
}

QImage fighterTile(const QColor &base, int scale)
{
    QImage image = canvas(tileWidth, tileHeight, scale);
    QPainter p(&image);
    smooth(p, scale);
    drawTileFace(p, base);
    return image;
}

void drawPadlock(QPainter &p, const QRectF &body, bool open, const QColor &metal,
                 const QColor &outline)
{
    const qreal shackleWidth = body.width() * 0.64;
    const qreal thickness = body.width() * 0.17;
    const qreal lift = open ? body.height() * 0.3 : 0;
    const qreal legX = body.center().x() - shackleWidth / 2 + thickness / 2;
    const qreal span = shackleWidth - thickness;
    const qreal top = body.top() - body.height() * 0.72 - lift;

    // An open shackle swings its free leg clear of the body.
    QPainterPath shackle;
    const qreal leftLegBottom = open ? body.top() - lift * 0.55 : body.top() + 1;
    shackle.moveTo(legX, leftLegBottom);
    shackle.lineTo(legX, top + span / 2);
    shackle.arcTo(QRectF(legX, top, span, span), 180, -180);
    shackle.lineTo(legX + span, body.top() + 1);

    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass == 0 ? outline : metal, pass == 0 ? thickness + 2 : thickness,
                      Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shackle);
    }

    QLinearGradient shine(body.topLeft(), body.bottomLeft());
    shine.setColorAt(0, metal.lighter(112));
    shine.setColorAt(1, metal.darker(118));
    p.setPen(QPen(outline, 1));
    p.setBrush(shine);
    p.drawRoundedRect(body, 2.5, 2.5);

    // Keyhole.
    const QPointF c(body.center().x(), body.top() + body.height() * 0.42);
    const qreal r = body.height() * 0.15;
    QPainterPath hole;
    hole.addEllipse(c, r, r);
    hole.moveTo(c.x() - r * 0.5, c.y());
    hole.lineTo(c.x() + r * 0.5, c.y());
    hole.lineTo(c.x() + r * 0.8, c.y() + r * 2.6);
    hole.lineTo(c.x() - r * 0.8, c.y() + r * 2.6);
    hole.closeSubpath();
    hole.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawPath(hole);
}

QImage lockTile(bool open, int scale)
{
    const QColor base = open ? QColor::fromHsl(130, 150, 78) : QColor::fromHsl(2, 160, 96);
    QImage image = canvas(tileWidth, tileHeight, scale);
    QPainter p(&image);
    smooth(p, scale);
    drawTileFace(p, base);
    // The words go under it, in the window (TileLook::buttonLettering).
    drawPadlock(p, QRectF(tileWidth / 2.0 - 11 - (open ? 3 : 0), 20, 22, 17), open,
                QColor(250, 214, 92), QColor(60, 40, 10));
    return image;
}

} // namespace

std::vector<Picture> fighterTiles()
{
    std::vector<Picture> pictures;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const QColor base = tileColour(i);
        pictures.push_back({roster[i].picture, [base](int scale) {
                                return fighterTile(base, scale);
                            }});
    }
    pictures.push_back({"unlockall.png", [](int scale) {
                            return lockTile(true, scale);
                        }});
    pictures.push_back({"lockall.png", [](int scale) {
                            return lockTile(false, scale);
                        }});
    return pictures;
}

std::vector<TileCheck> checkTiles()
{
    std::vector<TileCheck> checks;
    for (int i = 0; i < rosterSlotCount; ++i) {
        checks.push_back(measure(QString::fromUtf8(roster[i].name), plainFace(tileColour(i))));
    }
    return checks;
}
