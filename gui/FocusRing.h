// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QRect;

// The mark of keyboard focus where the style's own is too faint to see: a ring just inside
// `area`, two device-independent pixels of white outside two of near-black, so that one of
// the two stands out by far more than 3:1 from whatever lies beside it, dark or light.
void drawFocusRing(QPainter &painter, const QRect &area);

namespace FocusRing {
constexpr int band = 3; // each of the two colours, in device-independent pixels
}
