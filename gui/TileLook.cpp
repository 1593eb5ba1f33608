// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TileLook.h"

#include <array>
#include <cmath>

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

} // namespace

QRgb lockedColour(QRgb colour)
{
    const Tables &t = tables();
    const double y = 0.2126 * t.toLinear[qRed(colour)] + 0.7152 * t.toLinear[qGreen(colour)] +
                     0.0722 * t.toLinear[qBlue(colour)];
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
