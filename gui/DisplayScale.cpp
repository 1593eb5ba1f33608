// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DisplayScale.h"

#include <QGuiApplication>
#include <QImage>

void setupDisplayScale()
{
    // Every position and size in the program is a design unit at 96 dpi. Without scaling, a
    // raised DPI grows the fonts but not the fixed geometry, and texts get cut.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Rounding to whole factors would turn 125% and 150% into 100% with larger fonts again.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QImage sharpestPicture(const QString &path, qreal ratio)
{
    QImage image;
    if (ratio > 1) {
        QString large = path;
        large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (image.load(large))
            image.setDevicePixelRatio(2);
    }
    if (image.isNull())
        image.load(path);
    return image;
}
