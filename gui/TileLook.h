// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the drawing tool and the Character Menu must agree on about a fighter's tile: its
// size, where the corner mark goes, and how a locked tile is dimmed. QtGui only, so the tool
// can build it too.

#include <QImage>
#include <QRectF>

namespace TileLook {

constexpr int width = 94;
constexpr int height = 62;

// The padlock or the "?", in design units; every name is lettered clear of it.
inline QRectF badgeArea()
{
    return QRectF(73, 3, 18, 18);
}

// A locked tile: the picture in grey, darkened in linear light by a fixed share. The same
// for every pixel, so the tool can tell how readable a locked name stays.
QImage lockedLook(const QImage &tile);
QRgb lockedColour(QRgb colour);

} // namespace TileLook
