// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TileLook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace TileLook {

namespace {

// How much light a locked tile keeps. Grey alone already says "not this one"; the dimming
// makes it plain at a glance.
constexpr double keptLight = 0.6;
constexpr int encodeSteps = 4096;

struct Tables {
    std::array<double, 256> toLinear{};
    std::array<quint8, encodeSteps + 1> toSrgb{};
    Tables()
    {
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            toLinear[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        for (int i = 0; i <= encodeSteps; ++i) {
            const double l = double(i) / encodeSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            toSrgb[i] = quint8(std::lround(c * 255));
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

double luminance(QRgb colour)
{
    const Tables &t = tables();
    return 0.2126 * t.toLinear[qRed(colour)] + 0.7152 * t.toLinear[qGreen(colour)] +
           0.0722 * t.toLinear[qBlue(colour)];
}

// The ways to lay `text` out: whole on one line, or in two split where the language lets a
// line break (between words, and between the letters of Chinese and Japanese). Natural ones
// only: at a space, beside a sign, or where the script changes.
std::vector<QStringList> lineChoices(const QString &text, bool natural)
{
    std::vector<QStringList> choices{{text}};
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const auto sign = [](QChar c) { return c.isSpace() || c.isPunct() || c.isSymbol(); };
    for (int at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        const QChar before = text[at - 1], after = text[at];
        // A mark shared by scripts (the katakana long vowel, say) is no change of script.
        const auto script = [](QChar c) {
            return c.script() == QChar::Script_Common || c.script() == QChar::Script_Inherited
                       ? QChar::Script_Unknown
                       : c.script();
        };
        const bool scriptChanges = script(before) != QChar::Script_Unknown &&
                                   script(after) != QChar::Script_Unknown &&
                                   script(before) != script(after);
        if (natural && !sign(before) && !sign(after) && !scriptChanges)
            continue;
        const QString first = text.left(at).trimmed(), second = text.mid(at).trimmed();
        if (!first.isEmpty() && !second.isEmpty())
            choices.push_back({first, second});
    }
    return choices;
}

struct PlacedLine {
    QString text;
    QPointF origin; // the start of its baseline
    QRectF ink;     // what its letters and their shadow cover
};

std::vector<PlacedLine> placeLines(const TextLayout &layout, const QRectF &box, const QFont &font)
{
    const QFontMetricsF metrics(letteringFont(font, layout.pixelSize));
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

// Every line's ink inside the rim's two pixels, whatever the font's metrics promised: a drop
// clear of the corner mark can push a descender there (seen with the fonts under wine).
bool onTheFace(const std::vector<PlacedLine> &lines)
{
    const QRectF face(2, 2, TileLook::width - 4, TileLook::height - 4);
    return std::all_of(lines.begin(), lines.end(),
                       [&](const PlacedLine &line) { return face.contains(line.ink); });
}

} // namespace

QFont letteringFont(const QFont &base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

namespace {

// The largest layout of the choices.
TextLayout largestLayout(const std::vector<QStringList> &choices, const Lettering &lettering,
                         const QFont &font)
{
    const QRectF &box = lettering.box;
    const QRectF keepClear = lettering.clearOfBadge ? badgeArea() : QRectF();
    TextLayout best;
    qreal bestSpread = 0;
    for (const QStringList &lines : choices) {
        for (int size = lettering.largest; size >= smallestLetters; --size) {
            const QFontMetricsF metrics(letteringFont(font, size));
            qreal widest = 0, narrowest = 1e9;
            for (const QString &line : lines) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
                narrowest = std::min(narrowest, metrics.horizontalAdvance(line));
            }
            const qreal height =
                metrics.capHeight() + (lines.size() - 1) * size * 1.1 + metrics.descent() * 0.5;
            if (widest > box.width() || height > box.height())
                continue;
            TextLayout layout{lines, size, 0, true};
            const qreal slack = (box.height() - height) / 2;
            while (layout.drop <= slack && !clearOf(placeLines(layout, box, font), keepClear))
                ++layout.drop;
            if (layout.drop > slack || !onTheFace(placeLines(layout, box, font)))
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
    return best;
}

} // namespace

TextLayout fitText(const QString &text, const Lettering &lettering, const QFont &font)
{
    // A word reads best whole: broken inside only where its letters would otherwise be small.
    constexpr int comfortable = 11;
    const TextLayout whole = largestLayout(lineChoices(text, true), lettering, font);
    if (whole.pixelSize >= comfortable)
        return whole;
    const TextLayout broken = largestLayout(lineChoices(text, false), lettering, font);
    if (broken.pixelSize > whole.pixelSize)
        return broken;
    if (!whole.lines.isEmpty())
        return whole;
    return {{text}, smallestLetters, 0, false};
}

QVector<QRectF> inkAreas(const TextLayout &layout, const Lettering &lettering, const QFont &font)
{
    QVector<QRectF> areas;
    for (const PlacedLine &line : placeLines(layout, lettering.box, font))
        areas << line.ink;
    return areas;
}

QColor inkFor(QRgb face)
{
    // The plain "higher ratio wins" rule puts dark letters on mid tones, where they read
    // worse than white; the tool then moves the tile's colour away from the ink until the
    // words read at 4.5:1.
    return contrast(face, lightInk.rgb()) >= 3.0 ? lightInk : darkInk;
}

QColor inkFor(const QImage &tile)
{
    return inkFor(tile.pixel(tile.width() * 8 / width, tile.height() / 2));
}

void drawText(QPainter &painter, const TextLayout &layout, const Lettering &lettering,
              const QFont &font, const QColor &ink, bool locked)
{
    const bool lightText = ink == lightInk;
    QColor shadow = lightText ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 70);
    QColor pen = ink;
    if (locked) {
        pen = QColor::fromRgba(lockedColour(ink.rgba()));
        shadow = QColor::fromRgba(lockedColour(shadow.rgba()));
    }
    painter.setFont(letteringFont(font, layout.pixelSize));
    for (const PlacedLine &line : placeLines(layout, lettering.box, font)) {
        painter.setPen(shadow);
        painter.drawText(line.origin + QPointF(0, 1), line.text);
        painter.setPen(pen);
        painter.drawText(line.origin, line.text);
    }
}

qreal contrast(QRgb a, QRgb b)
{
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QRgb lockedColour(QRgb colour)
{
    const Tables &t = tables();
    const double y = luminance(colour);
    const int grey = t.toSrgb[std::lround(y * keptLight * encodeSteps)];
    return qRgba(grey, grey, grey, qAlpha(colour));
}

QImage lockedLook(const QImage &tile)
{
    QImage image = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = lockedColour(row[x]);
    }
    image.setDevicePixelRatio(tile.devicePixelRatio());
    return image;
}

} // namespace TileLook
