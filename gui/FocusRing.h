// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>
#include <QRgb>

class QColor;
class QImage;
class QPainter;
class QRect;

// The mark of keyboard focus where the style's own is too faint to see.
namespace FocusRing {
constexpr int width = 2; // device-independent pixels
}

// The contrast between two colours as the web's accessibility guidelines measure it: from 1
// (the same) to 21 (black on white).
double contrastRatio(QRgb a, QRgb b);

// A ring just inside `area`, in black or white, whichever stands out more from `background`.
void drawFocusRing(QPainter &painter, const QRect &area, const QColor &background);

// A ring along the edge of a picture `look` that stands on `outside`, in two bands as wide as
// the ring: the outer black or white, whichever stands out more from `outside`; the inner with
// each of its pixels turned black or white, whichever stands out more from what was there. So
// the ring shows against what is round the picture, and at least 4.5:1 from the unfocused look
// everywhere, whatever the picture under it.
void ringFocus(QImage &look, QRgb outside = 0xff000000);

// The program's style with the ring over the style's own mark, on every control that takes
// focus. The tiles draw their own, over their pictures.
class FocusRingStyle : public QProxyStyle
{
public:
    explicit FocusRingStyle(const QString &baseKey);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
