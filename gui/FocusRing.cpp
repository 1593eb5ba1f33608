// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FocusRing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QStyleOption>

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

void ringFocus(QImage &look, QRgb outside)
{
    if (look.format() != QImage::Format_ARGB32_Premultiplied)
        look = look.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int band = int(std::ceil(FocusRing::width * look.devicePixelRatio()));
    const int w = look.width(), h = look.height();
    // Two bands: the outer one stands out from what is round the picture, the inner one, each
    // pixel black or white, from the picture under it. One band alone cannot do both where the
    // picture's edge is as dark as the menu's black or as light as the ring.
    const QRgb outer = ringColour(outside);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(look.scanLine(y));
        const int fromEdgeY = std::min(y, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const int fromEdge = std::min({x, w - 1 - x, fromEdgeY});
            // Premultiplied: what is clear shows as black, as the menu's background is.
            if (fromEdge < band)
                row[x] = outer;
            else if (fromEdge < 2 * band)
                row[x] = ringColour(row[x]);
        }
    }
}

namespace {

// The ring round the control, over the style's own mark, where it has focus.
void ringFocused(const QStyleOption *option, QPainter *painter, const QColor &background)
{
    if (option->state & QStyle::State_HasFocus)
        drawFocusRing(*painter, option->rect, background);
}

// A table's editor has no frame of its own, yet it is where focus is while a cell is edited.
bool isCellEditor(const QWidget *widget)
{
    const QWidget *viewport = widget ? widget->parentWidget() : nullptr;
    return viewport && qobject_cast<const QAbstractItemView *>(viewport->parentWidget());
}

// A button that is all picture, drawn by a style sheet that leaves only the focus mark to the
// style: the ring goes along its edge, each pixel the opposite of the picture's there, as on
// the tiles, since no one colour stands out from every picture.
bool ringPictureButton(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || button->icon().isNull() || !button->text().isEmpty())
        return false;
    const QRect whole = button->rect();
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage look(whole.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    look.fill(option->palette.color(QPalette::Button));
    QPainter lookPainter(&look);
    QRect picture(QPoint(0, 0), button->iconSize());
    picture.moveCenter(whole.center());
    lookPainter.drawPixmap(picture, button->icon().pixmap(button->iconSize()));
    lookPainter.end();
    ringFocus(look, option->palette.color(QPalette::Button).rgb());
    // The ring's two bands.
    const int w = 2 * FocusRing::width;
    painter->save();
    painter->setClipRegion(QRegion(whole) - QRegion(whole.adjusted(w, w, -w, -w)));
    painter->drawImage(whole.topLeft(), look);
    painter->restore();
    return true;
}

} // namespace

FocusRingStyle::FocusRingStyle(const QString &baseKey)
    : QProxyStyle(baseKey)
{
    // Known by its base's name, as a style set by name is.
    setObjectName(baseStyle()->objectName());
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // What still asks for the style's own mark gets the ring instead.
        if (ringPictureButton(option, painter, widget))
            return;
        const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
        drawFocusRing(*painter, option->rect,
                      focus && focus->backgroundColor.isValid()
                          ? focus->backgroundColor
                          : option->palette.color(QPalette::Window));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit || (element == PE_PanelLineEdit && isCellEditor(widget)))
        ringFocused(option, painter, option->palette.color(QPalette::Base));
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    switch (element) {
    case CE_PushButton:
        ringFocused(option, painter, option->palette.color(QPalette::Button));
        break;
    case CE_TabBarTab:
        ringFocused(option, painter, option->palette.color(QPalette::Window));
        break;
    case CE_ItemViewItem:
        ringFocused(option, painter,
                    option->palette.color(option->state & State_Selected ? QPalette::Highlight
                                                                         : QPalette::Base));
        break;
    default:
        break;
    }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_SpinBox)
        ringFocused(option, painter, option->palette.color(QPalette::Base));
    else if (control == CC_ComboBox)
        ringFocused(option, painter, option->palette.color(QPalette::Button));
}
