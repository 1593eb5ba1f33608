// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared base of the picture families: a picture is a name and a drawing that takes the
// scale it is drawn at, 1 for "name.png" and 2 for "name@2x.png", over the same design units.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

struct Picture {
    const char *name;
    std::function<QImage(int scale)> draw;
};

// The families, each in a file of its own.
std::vector<Picture> fighterTiles();
std::vector<Picture> itemPictures();
std::vector<Picture> menuIcons();

// How readable every fighter's name is, and whether it keeps clear of the corner mark.
struct TileCheck {
    QString name;
    qreal unlocked = 0; // the lowest contrast of the name's ink against its background
    qreal locked = 0;   // the same on the locked tile
    bool clearOfMark = false;
};
std::vector<TileCheck> checkTiles();
constexpr qreal leastContrast = 4.5;

// The application icon's sizes, and the ICO file that holds them.
QByteArray appIconFile();
// The same icon as SVG, for the icon theme's scalable size.
QByteArray appIconSvg();

// A clear image of `width` x `height` design units at `scale`.
QImage canvas(int width, int height, int scale);
// Smooth drawing, in design units.
void smooth(QPainter &p, int scale);
QFont letteringFont(int pixelSize, bool condensed);
// Relative luminance and the contrast ratio between two colours, as for text.
qreal luminance(const QColor &c);
qreal contrast(const QColor &a, const QColor &b);
QByteArray pngBytes(QImage image);
