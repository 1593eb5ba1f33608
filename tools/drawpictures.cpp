// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the editor ships with, plus the resource list that embeds them.
// The output is committed; run this again after changing a drawing:
//   QT_QPA_PLATFORM=offscreen tarnwick-drawpictures resources
// Each run writes the same bytes, so an unchanged drawing leaves git clean.

#include "core/FieldTables.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---- Output ---------------------------------------------------------------------------------

class Output
{
public:
    explicit Output(const QString &folder)
        : m_dir(folder)
    {}

    bool ok() const { return m_ok; }

    // Every name is plain ASCII.
    void write(const char *fileName, const QByteArray &bytes)
    {
        const QString name = QString::fromLatin1(fileName);
        QSaveFile file(m_dir.filePath(name));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            m_ok = false;
        }
        m_names.push_back(name);
    }

    void writePng(const char *name, const QImage &image) { write(name, pngBytes(image)); }

    // Lists everything written so far, so the program loads ":/resources/<name>".
    void writeResourceList()
    {
        std::sort(m_names.begin(), m_names.end());
        QByteArray qrc =
            "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/resources\">\n";
        for (const QString &name : m_names)
            qrc += "    <file>" + name.toUtf8() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        write("resources.qrc", qrc);
    }

    static QByteArray pngBytes(QImage image)
    {
        image = image.convertToFormat(QImage::Format_ARGB32);
        // A fixed resolution keeps the pHYs chunk from following the machine's screen.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(0); // strongest compression
        writer.write(image);
        return bytes;
    }

private:
    QDir m_dir;
    std::vector<QString> m_names;
    bool m_ok = true;
};

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
}

// ---- Lettering ------------------------------------------------------------------------------

QFont letteringFont(int pixelSize, bool condensed)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleName(condensed ? QStringLiteral("Condensed Bold") : QStringLiteral("Bold"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Lines and size for a name inside `box`: one line, or two split at a space, whichever
// allows the larger letters. `largest` caps short names so they don't shout.
struct TextLayout {
    QStringList lines;
    int pixelSize = 0;
};

TextLayout fitText(const QString &text, const QSizeF &box, int largest, int smallest = 7)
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
            // Prefer the larger size, then fewer lines, then lines of even length.
            const qreal spread = widest - narrowest;
            const bool better = size > best.pixelSize ||
                                (size == best.pixelSize && lines.size() < best.lines.size()) ||
                                (size == best.pixelSize && lines.size() == best.lines.size() &&
                                 spread < bestSpread);
            if (better) {
                best = {lines, size};
                bestSpread = spread;
            }
            break;
        }
    }
    if (best.lines.isEmpty())
        best = {{text}, smallest};
    return best;
}

// Relative luminance as used for contrast ratios.
qreal luminance(const QColor &c)
{
    auto channel = [](qreal v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

qreal contrast(const QColor &a, const QColor &b)
{
    qreal la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

const QColor lightInk(255, 255, 255);
const QColor darkInk(24, 22, 30);

// White wherever it reaches the contrast bold lettering needs: the plain "higher ratio wins"
// rule puts dark text on mid tones, where it reads worse than white.
QColor inkFor(const QColor &background)
{
    return contrast(background, lightInk) >= 3.0 ? lightInk : darkInk;
}

// Centred lines, with a soft shadow of the opposite ink so the letters hold on any colour.
void drawLettering(QPainter &p, const QRectF &box, const TextLayout &layout, const QColor &ink)
{
    const QFont font = letteringFont(layout.pixelSize, true);
    const QFontMetricsF metrics(font);
    const qreal step = layout.pixelSize * 1.1;
    const qreal blockHeight = metrics.capHeight() + (layout.lines.size() - 1) * step;
    qreal baseline = std::round(box.center().y() - blockHeight / 2 + metrics.capHeight());

    const bool lightText = ink == lightInk;
    const QColor shadow = lightText ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 70);
    p.setFont(font);
    for (const QString &line : layout.lines) {
        const qreal x = std::round(box.center().x() - metrics.horizontalAdvance(line) / 2);
        p.setPen(shadow);
        p.drawText(QPointF(x, baseline + 1), line);
        p.setPen(ink);
        p.drawText(QPointF(x, baseline), line);
        baseline += std::round(step);
    }
}

// ---- Tiles ----------------------------------------------------------------------------------

constexpr int tileWidth = 94;
constexpr int tileHeight = 62;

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

QImage fighterTile(const QString &name, const QColor &base)
{
    QImage image = canvas(tileWidth, tileHeight);
    QPainter p(&image);
    smooth(p);
    drawTileFace(p, base);
    const QRectF textBox(6, 5, tileWidth - 12, tileHeight - 10);
    drawLettering(p, textBox, fitText(name, textBox.size(), 17), inkFor(base));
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

QImage lockTile(bool open)
{
    const QColor base = open ? QColor::fromHsl(130, 150, 78) : QColor::fromHsl(2, 160, 96);
    QImage image = canvas(tileWidth, tileHeight);
    QPainter p(&image);
    smooth(p);
    drawTileFace(p, base);
    const QColor ink = inkFor(base);
    drawPadlock(p, QRectF(tileWidth / 2.0 - 11 - (open ? 3 : 0), 20, 22, 17), open,
                QColor(250, 214, 92), QColor(60, 40, 10));
    const QRectF textBox(6, 39, tileWidth - 12, 18);
    drawLettering(p, textBox,
                  fitText(open ? QStringLiteral("Unlock all") : QStringLiteral("Lock all"),
                          textBox.size(), 15),
                  ink);
    return image;
}

// ---- Item glyphs ----------------------------------------------------------------------------
// These are shown at half size with unsmoothed scaling, which keeps one pixel in four. So
// straight edges sit on even coordinates and no stroke is thinner than four pixels.

constexpr int glyphSize = 40;
const QColor glyphInk(255, 255, 255);

void drawBadge(QPainter &p, const QColor &colour)
{
    QLinearGradient fill(0, 0, 0, glyphSize);
    fill.setColorAt(0, colour.lighter(118));
    fill.setColorAt(1, colour.darker(118));
    p.setPen(QPen(colour.darker(190), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, glyphSize - 2, glyphSize - 2), 8, 8);
}

QImage badgeGlyph(const QColor &colour, const std::function<void(QPainter &)> &draw)
{
    QImage image = canvas(glyphSize, glyphSize);
    QPainter p(&image);
    smooth(p);
    drawBadge(p, colour);
    draw(p);
    return image;
}

QPen inkPen(qreal width, const QColor &colour = glyphInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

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
    QPainterPath path;
    path.addText(0, 0, letteringFont(pixelSize, false), letter);
    const QRectF ink = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path.translated(std::round(centre.x() - ink.center().x()),
                               std::round(centre.y() - ink.center().y())));
}

QImage snackGlyph(int sizeIndex)
{
    static const char *letters[] = {"S", "M", "L"};
    static const qreal diameters[] = {30, 35, 40};
    const qreal d = diameters[sizeIndex];
    QImage image = canvas(glyphSize, glyphSize);
    QPainter p(&image);
    smooth(p);
    const QRectF cookie((glyphSize - d) / 2 + 1, (glyphSize - d) / 2 + 1, d - 2, d - 2);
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
    static const Chip chips[] = {
        {28, 0.36, 0.065}, {148, 0.31, 0.05}, {212, 0.37, 0.06}, {298, 0.35, 0.045}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 62, 24));
    for (const Chip &chip : chips) {
        const qreal a = qDegreesToRadians(qreal(chip.angle));
        const QPointF at = cookie.center() + QPointF(std::cos(a), -std::sin(a)) * d * chip.distance;
        p.drawEllipse(at, d * chip.radius, d * chip.radius * 0.85);
    }
    drawGlyphLetter(p, QLatin1String(letters[sizeIndex]), cookie.center(), 18 + 2 * sizeIndex,
                    QColor(84, 42, 10));
    return image;
}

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
    const qreal bar = std::max<qreal>(4, std::round(r.height() * 0.16 / 2) * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.drawRect(QRectF(r.left(), r.bottom() - bar, r.width(), bar));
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

QImage shuffleGlyph()
{
    return badgeGlyph(QColor(136, 78, 206), [](QPainter &p) {
        for (int flip = 0; flip < 2; ++flip) {
            const qreal from = flip ? 28 : 12, to = flip ? 12 : 28;
            QPainterPath path;
            path.moveTo(6, from);
            path.lineTo(11, from);
            path.cubicTo(19, from, 19, to, 26, to);
            p.setPen(inkPen(4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            fillPolygon(p, {{25, to - 7}, {35, to}, {25, to + 7}}, glyphInk);
        }
    });
}

QImage cardsGlyph(const QColor &colour, const QString &letter)
{
    return badgeGlyph(colour, [colour, letter](QPainter &p) {
        // A stack of cards, the front one naming the kind.
        p.setPen(QPen(colour.darker(170), 2));
        p.setBrush(colour.lighter(160));
        p.drawRoundedRect(QRectF(15, 4, 19, 24), 3, 3);
        p.setBrush(glyphInk);
        p.drawRoundedRect(QRectF(7, 11, 20, 25), 3, 3);
        drawGlyphLetter(p, letter, QPointF(17, 23.5), 20, colour.darker(125));
    });
}

QImage rematchGlyph()
{
    return badgeGlyph(QColor(46, 158, 68), [](QPainter &p) {
        // A clockwise loop: the ring runs from the top round to the upper right, and the head
        // at the top points across the gap.
        const QPointF centre(20, 22);
        const qreal radius = 11;
        p.setPen(inkPen(5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                  285 * 16);
        const qreal top = centre.y() - radius;
        fillPolygon(p, {{18, top - 7}, {28, top}, {18, top + 7}}, glyphInk);
    });
}

QImage fillerGlyph()
{
    return badgeGlyph(QColor(170, 108, 44), [](QPainter &p) {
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
        p.drawRect(QRectF(12, 22, 16, 10));
        p.drawRect(QRectF(18, 4, 4, 8));
        fillPolygon(p, {{13, 11}, {27, 11}, {20, 19}}, glyphInk);
    });
}

QImage damageGlyph()
{
    return badgeGlyph(QColor(210, 56, 56), [](QPainter &p) {
        QPainterPath path;
        path.addText(0, 0, letteringFont(19, true), QStringLiteral("50%"));
        const QRectF ink = path.boundingRect();
        const qreal scale = std::min(1.0, 32 / ink.width());
        QTransform t;
        t.translate(20, 20);
        t.scale(scale, 1);
        t.translate(-ink.center().x(), -ink.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(t.map(path));
    });
}

QImage slowChargeGlyph()
{
    return badgeGlyph(QColor(226, 106, 16), [](QPainter &p) {
        drawHourglass(p, QRectF(6, 7, 16, 26), glyphInk, glyphInk);
        // A lightning bolt for the charge.
        fillPolygon(p, {{30, 5}, {23, 21}, {28, 21}, {25, 35}, {35, 17}, {30, 17}, {34, 5}},
                    QColor(255, 236, 120));
    });
}

QImage weakenMinionsGlyph()
{
    return badgeGlyph(QColor(104, 136, 30), [](QPainter &p) {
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

QImage healthDrainGlyph()
{
    const QColor colour(150, 36, 96);
    return badgeGlyph(colour, [colour](QPainter &p) {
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

QImage disableItemsGlyph()
{
    return badgeGlyph(QColor(84, 90, 104), [](QPainter &p) {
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
        p.drawEllipse(QRectF(5.5, 5.5, 29, 29));
        p.drawLine(QPointF(10, 10), QPointF(30, 30));
    });
}

QImage shieldSpacerGlyph()
{
    const QColor colour(30, 140, 196);
    return badgeGlyph(colour, [colour](QPainter &p) {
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

QImage sluggishShieldGlyph()
{
    const QColor colour(92, 108, 140);
    return badgeGlyph(colour, [colour](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(glyphInk);
        p.drawPath(shieldPath(QRectF(5, 4, 30, 33)));
        const QColor ink = colour.darker(125);
        drawHourglass(p, QRectF(12, 9, 16, 20), ink, ink);
    });
}

// ---- Menu and toolbar icons -----------------------------------------------------------------

constexpr int iconSize = 32;

QImage openIcon()
{
    QImage image = canvas(iconSize, iconSize);
    QPainter p(&image);
    smooth(p);
    const QColor edge(138, 92, 8);
    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(2.5, 7.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(14.5, 10.5);
    back.lineTo(27.5, 10.5);
    back.lineTo(27.5, 26.5);
    back.lineTo(2.5, 26.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(226, 170, 40));
    p.drawPath(back);
    // A sheet peeking out.
    p.setBrush(QColor(250, 250, 246));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(QRectF(6.5, 12.5, 18, 12));
    // Front flap, tilted open.
    QPainterPath front;
    front.moveTo(6.5, 14.5);
    front.lineTo(30.5, 14.5);
    front.lineTo(26.5, 26.5);
    front.lineTo(2.5, 26.5);
    front.closeSubpath();
    QLinearGradient fill(0, 14, 0, 27);
    fill.setColorAt(0, QColor(255, 216, 96));
    fill.setColorAt(1, QColor(240, 178, 40));
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(front);
    return image;
}

QImage saveIcon()
{
    QImage image = canvas(iconSize, iconSize);
    QPainter p(&image);
    smooth(p);
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(24.5, 3.5);
    body.lineTo(28.5, 7.5);
    body.lineTo(28.5, 28.5);
    body.lineTo(3.5, 28.5);
    body.closeSubpath();
    QLinearGradient fill(0, 3, 0, 29);
    fill.setColorAt(0, QColor(72, 120, 210));
    fill.setColorAt(1, QColor(40, 76, 156));
    p.setPen(QPen(QColor(22, 42, 96), 1));
    p.setBrush(fill);
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 212, 222));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(40, 76, 156));
    p.drawRect(QRectF(18, 5, 3, 7));
    // Label.
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(7, 17, 18, 11), 1.5, 1.5);
    p.setBrush(QColor(210, 60, 60));
    p.drawRect(QRectF(7, 17, 18, 2.5));
    p.setBrush(QColor(160, 168, 184));
    p.drawRect(QRectF(9, 22, 14, 1.5));
    p.drawRect(QRectF(9, 25, 10, 1.5));
    return image;
}

QImage exitIcon()
{
    QImage image = canvas(iconSize, iconSize);
    QPainter p(&image);
    smooth(p);
    // Door frame, then the door swung open into the room.
    p.setPen(QPen(QColor(70, 46, 24), 1));
    p.setBrush(QColor(52, 40, 34));
    p.drawRect(QRectF(4.5, 3.5, 15, 25));
    QPainterPath door;
    door.moveTo(4.5, 3.5);
    door.lineTo(13.5, 6.5);
    door.lineTo(13.5, 30.5);
    door.lineTo(4.5, 28.5);
    door.closeSubpath();
    QLinearGradient wood(4, 0, 14, 0);
    wood.setColorAt(0, QColor(196, 128, 64));
    wood.setColorAt(1, QColor(150, 90, 40));
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 92));
    p.drawEllipse(QRectF(10, 16, 2.5, 2.5));
    // Arrow out.
    const QColor green(40, 170, 70), dark(20, 96, 36);
    QPainterPath arrow;
    arrow.moveTo(15.5, 14.5);
    arrow.lineTo(22.5, 14.5);
    arrow.lineTo(22.5, 10.5);
    arrow.lineTo(30.5, 17.5);
    arrow.lineTo(22.5, 24.5);
    arrow.lineTo(22.5, 20.5);
    arrow.lineTo(15.5, 20.5);
    arrow.closeSubpath();
    p.setPen(QPen(dark, 1));
    p.setBrush(green);
    p.drawPath(arrow);
    return image;
}

// A blue disc carrying a white sign, as for help and about.
QImage discIcon(const std::function<void(QPainter &)> &sign)
{
    QImage image = canvas(iconSize, iconSize);
    QPainter p(&image);
    smooth(p);
    QRadialGradient fill(QPointF(12, 10), 22);
    fill.setColorAt(0, QColor(96, 156, 240));
    fill.setColorAt(1, QColor(30, 90, 190));
    p.setPen(QPen(QColor(16, 54, 124), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    sign(p);
    return image;
}

QImage helpIcon()
{
    return discIcon([](QPainter &p) {
        QPainterPath hook;
        hook.moveTo(11, 12.5);
        hook.cubicTo(11, 6, 21, 6, 21, 12);
        hook.cubicTo(21, 16, 16, 16, 16, 20);
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 24.5), 2.3, 2.3);
    });
}

QImage aboutIcon()
{
    return discIcon([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 8.8), 2.4, 2.4);
        p.drawRect(QRectF(14, 13, 4, 12));
        p.drawRect(QRectF(12, 13, 4, 2));
        p.drawRect(QRectF(12, 23, 8, 2));
    });
}

// ---- Application icon -----------------------------------------------------------------------

QImage appIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    const qreal s = size / 256.0;
    // Rounding the big shapes to whole pixels keeps the small sizes crisp.
    auto px = [size](qreal fraction) {
        return std::round(fraction * size);
    };

    const QRectF plate(0.5, 0.5, size - 1, size - 1);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(40, 170, 190));
    fill.setColorAt(1, QColor(22, 70, 140));
    p.setPen(QPen(QColor(10, 36, 80), std::max(1.0, 4 * s)));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 48 * s, 48 * s);

    // The T, with a drop shadow.
    const QRectF bar(px(0.16), px(0.15), px(0.84) - px(0.16), std::max(2.0, px(0.19)));
    const qreal stemWidth = std::max(2.0, px(0.22));
    const QRectF stem(std::round((size - stemWidth) / 2), bar.bottom() - 1, stemWidth,
                      px(0.86) - bar.bottom() + 1);
    QPainterPath t;
    t.addRoundedRect(bar, 10 * s, 10 * s);
    t.addRoundedRect(stem, 10 * s, 10 * s);
    t.setFillRule(Qt::WindingFill);
    t = t.simplified();
    p.setPen(Qt::NoPen);
    if (size >= 32) {
        p.setBrush(QColor(0, 20, 50, 90));
        p.drawPath(t.translated(6 * s, 8 * s));
    }
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(t);

    // A small disk in the lower right corner.
    if (size >= 24) {
        const qreal d = px(0.34);
        const QRectF disk(size - px(0.07) - d, size - px(0.07) - d, d, d);
        QPainterPath body;
        const qreal notch = d * 0.2;
        body.moveTo(disk.topLeft());
        body.lineTo(disk.right() - notch, disk.top());
        body.lineTo(disk.right(), disk.top() + notch);
        body.lineTo(disk.bottomRight());
        body.lineTo(disk.bottomLeft());
        body.closeSubpath();
        p.setPen(QPen(QColor(90, 36, 6), std::max(1.0, 5 * s)));
        p.setBrush(QColor(248, 140, 40));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 230));
        p.drawRect(QRectF(disk.left() + d * 0.18, disk.top() + d * 0.52, d * 0.64, d * 0.34));
        p.setBrush(QColor(90, 36, 6));
        p.drawRect(QRectF(disk.left() + d * 0.28, disk.top() + d * 0.1, d * 0.4, d * 0.26));
    }
    return image;
}

// Sizes up to 128 are stored as bitmaps, which every reader takes; 256 as PNG, which keeps
// the file small and is what readers expect at that size.
QByteArray icoBytes(const std::vector<QImage> &images)
{
    QByteArray header, data;
    auto u8 = [](QByteArray &out, quint8 v) {
        out.append(char(v));
    };
    auto u16 = [](QByteArray &out, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    auto u32 = [](QByteArray &out, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };

    u16(header, 0);
    u16(header, 1); // icon
    u16(header, quint16(images.size()));
    const int directorySize = 6 + 16 * int(images.size());

    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        QByteArray entry;
        if (w >= 256) {
            entry = Output::pngBytes(image);
        } else {
            const int maskStride = ((w + 31) / 32) * 4;
            u32(entry, 40);
            u32(entry, quint32(w));
            u32(entry, quint32(2 * h)); // colour rows, then mask rows
            u16(entry, 1);
            u16(entry, 32);
            u32(entry, 0); // uncompressed
            u32(entry, quint32(w * h * 4 + maskStride * h));
            u32(entry, 0);
            u32(entry, 0);
            u32(entry, 0);
            u32(entry, 0);
            for (int y = h - 1; y >= 0; --y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    u8(entry, quint8(qBlue(row[x])));
                    u8(entry, quint8(qGreen(row[x])));
                    u8(entry, quint8(qRed(row[x])));
                    u8(entry, quint8(qAlpha(row[x])));
                }
            }
            // The mask marks fully clear pixels, for readers that ignore alpha.
            for (int y = h - 1; y >= 0; --y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                QByteArray bits(maskStride, '\0');
                for (int x = 0; x < w; ++x)
                    if (qAlpha(row[x]) == 0)
                        bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
                entry += bits;
            }
        }
        u8(header, quint8(w >= 256 ? 0 : w));
        u8(header, quint8(h >= 256 ? 0 : h));
        u8(header, 0); // no palette
        u8(header, 0);
        u16(header, 1);
        u16(header, 32);
        u32(header, quint32(entry.size()));
        u32(header, quint32(directorySize + data.size()));
        data += entry;
    }
    return header + data;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QFontInfo font(letteringFont(12, true));
    if (font.family() != QLatin1String("DejaVu Sans"))
        std::fprintf(stderr, "warning: DejaVu Sans is missing, lettering uses %s\n",
                     qPrintable(font.family()));

    Output out(folder);

    for (int i = 0; i < rosterSlotCount; ++i)
        out.writePng(roster[i].picture,
                     fighterTile(QString::fromUtf8(roster[i].name), fighterColour(i)));
    out.writePng("unlockall.png", lockTile(true));
    out.writePng("lockall.png", lockTile(false));

    out.writePng("snacks.png", snackGlyph(0));
    out.writePng("snackm.png", snackGlyph(1));
    out.writePng("snackl.png", snackGlyph(2));
    out.writePng("shuffle.png", shuffleGlyph());
    out.writePng("allprimaries.png", cardsGlyph(QColor(46, 106, 214), QStringLiteral("P")));
    out.writePng("allsupports.png", cardsGlyph(QColor(22, 150, 138), QStringLiteral("S")));
    out.writePng("rematch.png", rematchGlyph());
    out.writePng("filler.png", fillerGlyph());
    out.writePng("damage50.png", damageGlyph());
    out.writePng("slowfscharging.png", slowChargeGlyph());
    out.writePng("weakenminions.png", weakenMinionsGlyph());
    out.writePng("healthdrain.png", healthDrainGlyph());
    out.writePng("disableitems.png", disableItemsGlyph());
    out.writePng("shieldspacer.png", shieldSpacerGlyph());
    out.writePng("sluggishshield.png", sluggishShieldGlyph());

    out.writePng("open_file.png", openIcon());
    out.writePng("save_file.png", saveIcon());
    out.writePng("exit.png", exitIcon());
    out.writePng("help.png", helpIcon());
    out.writePng("about.png", aboutIcon());

    std::vector<QImage> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        sizes.push_back(appIcon(size));
    out.write("icon.ico", icoBytes(sizes));

    out.writeResourceList();
    return out.ok() ? 0 : 1;
}
