// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FocusRing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

double relativeLuminance(QRgb colour)
{
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// Black and white stand out equally from a colour of this luminance.
constexpr double evenLuminance = 0.179;

QRgb ringColour(QRgb under)
{
    return relativeLuminance(under) > evenLuminance ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

} // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void drawFocusRing(QPainter &painter, const QRect &area, const QColor &background)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(ringColour(background.rgb())), FocusRing::width, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    const qreal half = FocusRing::width / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    painter.restore();
}

void ringFocus(QImage &look)
{
    if (look.format() != QImage::Format_ARGB32_Premultiplied)
        look = look.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int band = int(std::ceil(FocusRing::width * look.devicePixelRatio()));
    const int w = look.width(), h = look.height();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(look.scanLine(y));
        const bool edgeRow = y < band || y >= h - band;
        for (int x = 0; x < w; ++x) {
            // Premultiplied: what is clear shows as black, as the menu's background is.
            if (edgeRow || x < band || x >= w - band)
                row[x] = ringColour(row[x]);
        }
    }
}
