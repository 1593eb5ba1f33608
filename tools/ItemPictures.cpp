// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen item pictures of the Items page. The page shows them at half size with
// unsmoothed scaling, which keeps one pixel in four. So straight edges sit on even coordinates
// and no stroke is thinner than four pixels, in the 2x form as in the 1x.

#include "tools/Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// Side of every item picture in design units; canvas multiplies it by the scale, so the 1x image
// is 40 by 40 pixels and the 2x image 80 by 80.
constexpr int glyphSize = 40;
// White, the default colour of inkPen and the fill of most marks drawn on a badge.
const QColor glyphInk(255, 255, 255);

// The background of every glyph except the snacks: a vertical gradient from a lighter to a darker
// form of the colour, with a 2-unit outline. The rectangle is inset by 1, so the pen, centred on
// the edge at 1, spans 0 to 2 and stays on the 40-unit canvas.
void drawBadge(QPainter &p, const QColor &colour)
{
    QLinearGradient fill(0, 0, 0, glyphSize);
    fill.setColorAt(0, colour.lighter(118));
    fill.setColorAt(1, colour.darker(118));
    p.setPen(QPen(colour.darker(190), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, glyphSize - 2, glyphSize - 2), 8, 8);
}

// Paints the badge first and only then calls draw, so each mark lands on top of it; draw receives
// a painter already scaled to design units by smooth.
QImage badgeGlyph(int scale, const QColor &colour, const std::function<void(QPainter &)> &draw)
{
    QImage image = canvas(glyphSize, glyphSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    drawBadge(p, colour);
    draw(p);
    return image;
}

// Flat caps and miter joins make a stroke stop exactly at its path's ends and keep corners square;
// round or square caps would stretch each line by half its width.
QPen inkPen(qreal width, const QColor &colour = glyphInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Fills with no outline, so the shape covers exactly the listed points. It leaves the painter with
// no pen and this brush, which later drawing in the same glyph keeps unless it sets its own.
void fillPolygon(QPainter &p, std::initializer_list<QPointF> points, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
}

// A bold letter centred on `centre`, measured by its ink rather than its advance.
void drawGlyphLetter(QPainter &p, const QString &letter, const QPointF &centre, int pixelSize,
                     const QColor &colour)
{
    // The text is laid out at the origin, and its ink box gives the offset. The offset is rounded
    // to whole units, so at 2x it lands on even pixels; an ink centre of (5.3, -6.8) aimed at (20,
    // 20) moves by (15, 27).
    QPainterPath path;
    path.addText(0, 0, letteringFont(pixelSize, false), letter);
    const QRectF ink = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path.translated(std::round(centre.x() - ink.center().x()),
                               std::round(centre.y() - ink.center().y())));
}

// sizeIndex picks from the three-entry tables, so it must be 0, 1 or 2; the cookie grows from 30
// to 40 units across a 40-unit canvas.
QImage snackGlyph(int sizeIndex, int scale)
{
    static const char *letters[] = {"S", "M", "L"};
    static const qreal diameters[] = {30, 35, 40};
    const qreal d = diameters[sizeIndex];
    QImage image = canvas(glyphSize, glyphSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    // Centred and shrunk by 1 unit on each side; for d = 30 the rectangle runs from 6 to 34, and
    // for d = 40 from 1 to 39.
    const QRectF cookie((glyphSize - d) / 2 + 1, (glyphSize - d) / 2 + 1, d - 2, d - 2);
    // The gradient's centre sits d/6 up and left of the middle with radius 0.7d, so the light side
    // is the top left; for d = 30 that is 5 units off-centre with radius 21.
    QRadialGradient bake(cookie.center() - QPointF(d / 6, d / 6), d * 0.7);
    bake.setColorAt(0, QColor(246, 198, 120));
    bake.setColorAt(1, QColor(214, 146, 62));
    p.setPen(QPen(QColor(104, 58, 18), 3));
    p.setBrush(bake);
    p.drawEllipse(cookie);
    // A few chips near the rim, scattered unevenly so it reads as baked, not as a button.
    struct Chip {
        int angle;
        qreal distance, radius; // as fractions of the diameter
    };
    // Angles in degrees, counted anticlockwise from three o'clock; distance and radius are
    // multiplied by d below.
    static const Chip chips[] = {
        {28, 0.36, 0.065}, {148, 0.31, 0.05}, {212, 0.37, 0.06}, {298, 0.35, 0.045}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 62, 24));
    for (const Chip &chip : chips) {
        const qreal a = qDegreesToRadians(qreal(chip.angle));
        // The sine is negated because y grows downwards, which keeps angles anticlockwise on
        // screen; the 28-degree chip at d = 30 sits about (9.5, -5.1) from the centre, to the
        // upper right.
        const QPointF at = cookie.center() + QPointF(std::cos(a), -std::sin(a)) * d * chip.distance;
        // Each chip is slightly flattened, its vertical radius 0.85 of its horizontal one.
        p.drawEllipse(at, d * chip.radius, d * chip.radius * 0.85);
    }
    // The letter grows with the cookie: pixel sizes 18, 20 and 22.
    drawGlyphLetter(p, QLatin1String(letters[sizeIndex]), cookie.center(), 18 + 2 * sizeIndex,
                    QColor(84, 42, 10));
    return image;
}

// A point at top centre, shoulders 18% of the height down each side, and two mirrored cubic curves
// meeting at bottom centre; closeSubpath joins the left shoulder back to the top.
QPainterPath shieldPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.18);
    path.cubicTo(r.right(), r.top() + r.height() * 0.62, r.center().x() + r.width() * 0.22,
                 r.bottom() - r.height() * 0.1, r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.22, r.bottom() - r.height() * 0.1, r.left(),
                 r.top() + r.height() * 0.62, r.left(), r.top() + r.height() * 0.18);
    path.closeSubpath();
    return path;
}

void drawHourglass(QPainter &p, const QRectF &r, const QColor &frame, const QColor &glass)
{
    // Bar height is 16% of the height rounded to an even number of units and at least 4, keeping
    // the file's four-pixel floor: a height of 26 gives 4.16 rounded to 4, and 20 gives 3.2,
    // lifted to 4.
    const qreal bar = std::max<qreal>(4, std::round(r.height() * 0.16 / 2) * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.drawRect(QRectF(r.left(), r.bottom() - bar, r.width(), bar));
    // The inset keeps the glass narrower than the bars, and the neck is 8% of the width on each
    // side of the centre, at least 2 units.
    const qreal inset = r.width() * 0.12;
    const qreal mid = r.center().y();
    const qreal neck = std::max<qreal>(2, r.width() * 0.08);
    fillPolygon(p,
                {{r.left() + inset, r.top() + bar},
                 {r.right() - inset, r.top() + bar},
                 {r.center().x() + neck, mid},
                 {r.right() - inset, r.bottom() - bar},
                 {r.left() + inset, r.bottom() - bar},
                 {r.center().x() - neck, mid}},
                glass);
}

// Two crossing strokes: the first runs from y 12 down to y 28, the second the reverse, each ending
// in an arrowhead whose tip is at x 35.
QImage shuffleGlyph(int scale)
{
    return badgeGlyph(scale, QColor(136, 78, 206), [](QPainter &p) {
        for (int flip = 0; flip < 2; ++flip) {
            const qreal from = flip ? 28 : 12, to = flip ? 12 : 28;
            QPainterPath path;
            path.moveTo(6, from);
            path.lineTo(11, from);
            path.cubicTo(19, from, 19, to, 26, to);
            p.setPen(inkPen(4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            // The head's base starts at x 25, one unit before the stroke ends at 26, so the flat
            // stroke end is hidden under the triangle.
            fillPolygon(p, {{25, to - 7}, {35, to}, {25, to + 7}}, glyphInk);
        }
    });
}

// A tinted back card, then a white front card shifted down and left over it; the front card spans
// x 7 to 27 and y 11 to 36, whose centre, (17, 23.5), is where the letter goes.
QImage cardsGlyph(const QColor &colour, const QString &letter, int scale)
{
    return badgeGlyph(scale, colour, [colour, letter](QPainter &p) {
        // A stack of cards, the front one naming the kind.
        p.setPen(QPen(colour.darker(170), 2));
        p.setBrush(colour.lighter(160));
        p.drawRoundedRect(QRectF(15, 4, 19, 24), 3, 3);
        p.setBrush(glyphInk);
        p.drawRoundedRect(QRectF(7, 11, 20, 25), 3, 3);
        drawGlyphLetter(p, letter, QPointF(17, 23.5), 20, colour.darker(125));
    });
}

// On a green badge.
QImage rematchGlyph(int scale)
{
    return badgeGlyph(scale, QColor(46, 158, 68), [](QPainter &p) {
        // A clockwise loop: the ring runs from the top round to the upper right, and the head
        // at the top points across the gap.
        const QPointF centre(20, 22);
        const qreal radius = 11;
        p.setPen(inkPen(5));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock: starting
        // at 90, the top, a 285-degree span ends at 375, that is 15, leaving a 75-degree gap.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                  285 * 16);
        const qreal top = centre.y() - radius;
        // The head's base is at x 18 and its tip at x 28, centred on the ring's top at y 11, so it
        // points right into the gap.
        fillPolygon(p, {{18, top - 7}, {28, top}, {18, top + 7}}, glyphInk);
    });
}

// An open U drawn as a stroked path, a filled block for the contents, and a shaft with a triangle
// above for the pouring arrow.
QImage fillerGlyph(int scale)
{
    return badgeGlyph(scale, QColor(170, 108, 44), [](QPainter &p) {
        // An open box with its contents near the brim and an arrow pouring more in.
        p.setPen(inkPen(4));
        p.setBrush(Qt::NoBrush);
        QPainterPath box;
        box.moveTo(8, 16);
        box.lineTo(8, 34);
        box.lineTo(32, 34);
        box.lineTo(32, 16);
        p.drawPath(box);
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        // The box's 4-unit stroke at x 8 spans 6 to 10, so contents starting at x 12 leave a
        // 2-unit gap inside each wall.
        p.drawRect(QRectF(12, 22, 16, 10));
        p.drawRect(QRectF(18, 4, 4, 8));
        fillPolygon(p, {{13, 11}, {27, 11}, {20, 19}}, glyphInk);
    });
}

QImage damageGlyph(int scale)
{
    return badgeGlyph(scale, QColor(210, 56, 56), [](QPainter &p) {
        QPainterPath path;
        path.addText(0, 0, letteringFont(19, true), QStringLiteral("50%"));
        const QRectF ink = path.boundingRect();
        // This scale shadows the glyph's own and only narrows the text: ink wider than 32 units is
        // squeezed to 32, and narrower ink is left as it is, never widened; 40 units of ink gives
        // 0.8.
        const qreal scale = std::min(1.0, 32 / ink.width());
        QTransform t;
        t.translate(20, 20);
        t.scale(scale, 1);
        // QTransform applies later calls first to points, so each point moves the ink centre to
        // the origin, is squeezed, then is moved to (20, 20).
        t.translate(-ink.center().x(), -ink.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(t.map(path));
    });
}

QImage slowChargeGlyph(int scale)
{
    return badgeGlyph(scale, QColor(226, 106, 16), [](QPainter &p) {
        // The hourglass fills the left half, x 6 to 22; its height of 26 gives 4-unit bars.
        drawHourglass(p, QRectF(6, 7, 16, 26), glyphInk, glyphInk);
        // A lightning bolt for the charge.
        fillPolygon(p, {{30, 5}, {23, 21}, {28, 21}, {25, 35}, {35, 17}, {30, 17}, {34, 5}},
                    QColor(255, 236, 120));
    });
}

QImage weakenMinionsGlyph(int scale)
{
    // A head and rounded body on the left, and a down arrow on the right: shaft x 28 to 32, head
    // tipping at y 32.
    return badgeGlyph(scale, QColor(104, 136, 30), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawEllipse(QRectF(9, 7, 10, 10));
        QPainterPath body;
        body.moveTo(5, 33);
        body.cubicTo(5, 20, 23, 20, 23, 33);
        body.closeSubpath();
        p.drawPath(body);
        p.drawRect(QRectF(28, 6, 4, 16));
        fillPolygon(p, {{23, 20}, {37, 20}, {30, 32}}, glyphInk);
    });
}

QImage healthDrainGlyph(int scale)
{
    const QColor colour(150, 36, 96);
    // A white heart of four cubic curves from its bottom point at (20, 35), with a down arrow cut
    // in the badge's darker colour.
    return badgeGlyph(scale, colour, [colour](QPainter &p) {
        QPainterPath heart;
        heart.moveTo(20, 35);
        heart.cubicTo(10, 27, 4, 21, 4, 14);
        heart.cubicTo(4, 4, 16, 3, 20, 11);
        heart.cubicTo(24, 3, 36, 4, 36, 14);
        heart.cubicTo(36, 21, 30, 27, 20, 35);
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(heart);
        p.setBrush(colour.darker(115));
        p.drawRect(QRectF(18, 11, 4, 9));
        fillPolygon(p, {{12, 18}, {28, 18}, {20, 28}}, colour.darker(115));
    });
}

QImage disableItemsGlyph(int scale)
{
    // On a grey badge.
    return badgeGlyph(scale, QColor(84, 90, 104), [](QPainter &p) {
        // A crate, then a prohibition sign over it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 196, 132));
        p.drawRect(QRectF(10, 10, 20, 20));
        p.setBrush(QColor(150, 100, 44));
        p.drawRect(QRectF(10, 18, 20, 4));
        p.drawRect(QRectF(18, 10, 4, 20));
        const QColor red(240, 52, 52);
        p.setPen(inkPen(5, red));
        p.setBrush(Qt::NoBrush);
        // The 5-unit ring is centred on a circle from 5.5 to 34.5, so its ink spans 3 to 37; the
        // line crosses from top left to bottom right.
        p.drawEllipse(QRectF(5.5, 5.5, 29, 29));
        p.drawLine(QPointF(10, 10), QPointF(30, 30));
    });
}

QImage shieldSpacerGlyph(int scale)
{
    const QColor colour(30, 140, 196);
    // A white shield carrying a two-headed sideways arrow: the shaft spans x 15 to 25 and the
    // heads tip at x 10 and x 30, both centred on y 18.
    return badgeGlyph(scale, colour, [colour](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(shieldPath(QRectF(7, 5, 26, 31)));
        const QColor arrow = colour.darker(125);
        p.setBrush(arrow);
        p.drawRect(QRectF(15, 16, 10, 4));
        fillPolygon(p, {{17, 11}, {10, 18}, {17, 25}}, arrow);
        fillPolygon(p, {{23, 11}, {30, 18}, {23, 25}}, arrow);
    });
}

QImage sluggishShieldGlyph(int scale)
{
    const QColor colour(92, 108, 140);
    // The hourglass is drawn in the darker colour, with frame and glass alike; its height of 20
    // gives 4-unit bars.
    return badgeGlyph(scale, colour, [colour](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(shieldPath(QRectF(5, 4, 30, 33)));
        const QColor ink = colour.darker(125);
        drawHourglass(p, QRectF(12, 9, 16, 20), ink, ink);
    });
}

} // namespace

std::vector<Picture> itemPictures()
{
    using namespace std::placeholders;
    // std::bind fixes the leading arguments so that each entry takes only the scale, which _1
    // passes through; the drawing program writes the entries in this order and sorts the names
    // only for the resource list.
    return {
        {"snacks.png", std::bind(snackGlyph, 0, _1)},
        {"snackm.png", std::bind(snackGlyph, 1, _1)},
        {"snackl.png", std::bind(snackGlyph, 2, _1)},
        {"shuffle.png", shuffleGlyph},
        {"allprimaries.png", std::bind(cardsGlyph, QColor(46, 106, 214), QStringLiteral("P"), _1)},
        {"allsupports.png", std::bind(cardsGlyph, QColor(22, 150, 138), QStringLiteral("S"), _1)},
        {"rematch.png", rematchGlyph},
        {"filler.png", fillerGlyph},
        {"damage50.png", damageGlyph},
        {"slowfscharging.png", slowChargeGlyph},
        {"weakenminions.png", weakenMinionsGlyph},
        {"healthdrain.png", healthDrainGlyph},
        {"disableitems.png", disableItemsGlyph},
        {"shieldspacer.png", shieldSpacerGlyph},
        {"sluggishshield.png", sluggishShieldGlyph},
    };
}
