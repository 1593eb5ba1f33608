// SPDX-License-Identifier: GPL-3.0-or-later
// The fighter tiles of the Character Menu and its two roster-wide buttons: a face in the
// fighter's own colour with the name lettered on it, readable unlocked and locked alike.

#include "tools/Pictures.h"

#include "core/FieldTables.h"
#include "gui/TileLook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int tileWidth = TileLook::width;
constexpr int tileHeight = TileLook::height;
const QRectF nameBox(6, 5, tileWidth - 12, tileHeight - 10);

// Lines and size for a name inside a box: one line, or two split at a space, whichever
// allows the larger letters, moved down as far as needed to keep clear of the corner mark.
// `largest` caps short names so they don't shout.
struct TextLayout {
    QStringList lines;
    int pixelSize = 0;
    qreal drop = 0;
};

struct PlacedLine {
    QString text;
    QPointF origin; // the start of its baseline
    QRectF ink;     // what its letters and their shadow cover
};

std::vector<PlacedLine> placeLines(const TextLayout &layout, const QRectF &box)
{
    const QFontMetricsF metrics(letteringFont(layout.pixelSize, true));
    const qreal step = layout.pixelSize * 1.1;
    const qreal blockHeight = metrics.capHeight() + (layout.lines.size() - 1) * step;
    qreal baseline =
        std::round(box.center().y() - blockHeight / 2 + metrics.capHeight() + layout.drop);
    std::vector<PlacedLine> placed;
    for (const QString &line : layout.lines) {
        const qreal x = std::round(box.center().x() - metrics.horizontalAdvance(line) / 2);
        const QRectF ink = metrics.tightBoundingRect(line).translated(x, baseline);
        placed.push_back({line, QPointF(x, baseline), ink.adjusted(0, 0, 0, 1)});
        baseline += std::round(step);
    }
    return placed;
}

bool clearOf(const std::vector<PlacedLine> &lines, const QRectF &mark)
{
    return std::none_of(lines.begin(), lines.end(), [&](const PlacedLine &line) {
        return line.ink.intersects(mark.adjusted(-1, -1, 1, 1));
    });
}

TextLayout fitText(const QString &text, const QRectF &box, int largest, const QRectF &keepClear,
                   int smallest = 7)
{
    const QStringList words = text.split(QLatin1Char(' '));
    std::vector<QStringList> candidates{{text}};
    for (int split = 1; split < words.size(); ++split)
        candidates.push_back(
            {words.mid(0, split).join(QLatin1Char(' ')), words.mid(split).join(QLatin1Char(' '))});

    TextLayout best;
    qreal bestSpread = 0;
    for (const QStringList &lines : candidates) {
        for (int size = largest; size >= smallest; --size) {
            const QFontMetricsF metrics(letteringFont(size, true));
            qreal widest = 0, narrowest = 1e9;
            for (const QString &line : lines) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
                narrowest = std::min(narrowest, metrics.horizontalAdvance(line));
            }
            const qreal height =
                metrics.capHeight() + (lines.size() - 1) * size * 1.1 + metrics.descent() * 0.5;
            if (widest > box.width() || height > box.height())
                continue;
            TextLayout layout{lines, size, 0};
            const qreal slack = (box.height() - height) / 2;
            while (layout.drop <= slack && !clearOf(placeLines(layout, box), keepClear))
                ++layout.drop;
            if (layout.drop > slack)
                continue;
            // Prefer the larger size, then fewer lines, then lines of even length.
            const qreal spread = widest - narrowest;
            const bool better = size > best.pixelSize ||
                                (size == best.pixelSize && lines.size() < best.lines.size()) ||
                                (size == best.pixelSize && lines.size() == best.lines.size() &&
                                 spread < bestSpread);
            if (better) {
                best = layout;
                bestSpread = spread;
            }
            break;
        }
    }
    if (best.lines.isEmpty())
        best = {{text}, smallest, 0};
    return best;
}

const QColor lightInk(255, 255, 255);
const QColor darkInk(24, 22, 30);

// White wherever it reaches the contrast bold lettering needs: the plain "higher ratio wins"
// rule puts dark text on mid tones, where it reads worse than white. The tile's colour is
// then moved away from the ink until the name is readable (see tileColour).
QColor inkFor(const QColor &background)
{
    return contrast(background, lightInk) >= 3.0 ? lightInk : darkInk;
}

// Centred lines, with a soft shadow of the opposite ink so the letters hold on any colour.
void drawLettering(QPainter &p, const QRectF &box, const TextLayout &layout, const QColor &ink,
                   bool withShadow = true)
{
    const bool lightText = ink == lightInk;
    const QColor shadow = lightText ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 70);
    p.setFont(letteringFont(layout.pixelSize, true));
    for (const PlacedLine &line : placeLines(layout, box)) {
        if (withShadow) {
            p.setPen(shadow);
            p.drawText(line.origin + QPointF(0, 1), line.text);
        }
        p.setPen(ink);
        p.drawText(line.origin, line.text);
    }
}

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

// The lowest contrast between the ink and the face anywhere a letter is solid, on the tile
// as drawn and on its locked look.
TileCheck measure(const QString &name, const QColor &base, const QColor &ink)
{
    QImage face = canvas(tileWidth, tileHeight, 1);
    QImage letters = canvas(tileWidth, tileHeight, 1);
    {
        QPainter p(&face);
        smooth(p, 1);
        drawTileFace(p, base);
        QPainter q(&letters);
        smooth(q, 1);
        drawLettering(q, nameBox, fitText(name, nameBox, 17, TileLook::badgeArea()), Qt::black,
                      false);
    }
    face = face.convertToFormat(QImage::Format_ARGB32);
    letters = letters.convertToFormat(QImage::Format_ARGB32);
    const QColor lockedInk = QColor::fromRgba(TileLook::lockedColour(ink.rgba()));
    TileCheck check{name, 1e9, 1e9,
                    clearOf(placeLines(fitText(name, nameBox, 17, TileLook::badgeArea()), nameBox),
                            TileLook::badgeArea())};
    for (int y = 0; y < tileHeight; ++y) {
        for (int x = 0; x < tileWidth; ++x) {
            if (qAlpha(letters.pixel(x, y)) < 200)
                continue;
            const QRgb under = face.pixel(x, y);
            check.unlocked = std::min(check.unlocked, contrast(ink, QColor::fromRgba(under)));
            check.locked = std::min(
                check.locked, contrast(lockedInk, QColor::fromRgba(TileLook::lockedColour(under))));
        }
    }
    return check;
}

// The fighter's colour, darkened under white letters or lightened under dark ones in small
// steps until its name reads at 4.5:1 or better, unlocked and locked.
QColor tileColour(int index)
{
    QColor base = fighterColour(index);
    const QString name = QString::fromUtf8(roster[index].name);
    for (int step = 0; step < 60; ++step) {
        const QColor ink = inkFor(base);
        const TileCheck check = measure(name, base, ink);
        if (std::min(check.unlocked, check.locked) >= leastContrast + 0.05)
            break;
        base = ink == lightInk ? base.darker(103) : base.lighter(103);
    }
    return base;
}

QImage fighterTile(const QString &name, const QColor &base, int scale)
{
    QImage image = canvas(tileWidth, tileHeight, scale);
    QPainter p(&image);
    smooth(p, scale);
    drawTileFace(p, base);
    drawLettering(p, nameBox, fitText(name, nameBox, 17, TileLook::badgeArea()), inkFor(base));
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
    const QColor ink = inkFor(base);
    drawPadlock(p, QRectF(tileWidth / 2.0 - 11 - (open ? 3 : 0), 20, 22, 17), open,
                QColor(250, 214, 92), QColor(60, 40, 10));
    const QRectF textBox(6, 39, tileWidth - 12, 18);
    drawLettering(p, textBox,
                  fitText(open ? QStringLiteral("Unlock all") : QStringLiteral("Lock all"), textBox,
                          15, QRectF()),
                  ink);
    return image;
}

} // namespace

std::vector<Picture> fighterTiles()
{
    std::vector<Picture> pictures;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const QString name = QString::fromUtf8(roster[i].name);
        const QColor base = tileColour(i);
        pictures.push_back({roster[i].picture, [name, base](int scale) {
                                return fighterTile(name, base, scale);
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
        const QColor base = tileColour(i);
        checks.push_back(measure(QString::fromUtf8(roster[i].name), base, inkFor(base)));
    }
    return checks;
}
