// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Pictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

// The pixel size is design units times scale, so 40 at scale 2 gives 80 by 80; the fill gives a
// transparent background, so only drawn shapes have ink.
QImage canvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Needed before any drawing: afterwards every coordinate is in design units, so one drawing serves
// both scales.
void smooth(QPainter &p, int scale)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
}

// Bold, or Condensed Bold when condensed, at an exact pixel size; hinting is vertical only.
QFont letteringFont(int pixelSize, bool condensed)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleName(condensed ? QStringLiteral("Condensed Bold") : QStringLiteral("Bold"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// sRGB relative luminance: each channel is linearised, then weighted, giving 0 for black and 1 for
// white.
qreal luminance(const QColor &c)
{
    auto channel = [](qreal v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio is at least 1 and is the same whichever colour comes first, thanks to the swap; white
// against black gives 1.05 / 0.05 = 21.
qreal contrast(const QColor &a, const QColor &b)
{
    qreal la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QByteArray pngBytes(QImage image)
{
    // Stored as straight, not premultiplied, alpha.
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
