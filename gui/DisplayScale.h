// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets Qt scale every window with the screen, fonts and geometry together, before the
// application object exists. The scale is the screen's logical DPI over 96, unrounded, times
// any QT_SCALE_FACTOR: so 125% on Windows, Xft.dpi or QT_FONT_DPI at 120 on Linux, or
// QT_SCALE_FACTOR=1.25 all give the same window at 1.25. Pictures then come in their "@2x"
// form wherever the scale is above 1.
void setupDisplayScale();

#include <QImage>
#include <QString>

// The picture at `path` in its form for a screen at `ratio`: above 1 its "@2x" file where
// there is one, marked as such, otherwise the file itself. (QIcon finds the "@2x" file on
// its own; QPixmap and QImage do not.)
QImage sharpestPicture(const QString &path, qreal ratio);
