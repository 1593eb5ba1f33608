// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FocusRing.h"

#include <QAbstractButton>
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

namespace {

// Draws `option` as the base style draws it unfocused, then the ring round `area` when it
// has focus.
template <typename Option, typename Draw>
void drawRinged(const QStyleOption *option, QPainter *painter, const QRect &area,
                const QColor &background, Draw draw)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed || !(option->state & QStyle::State_HasFocus)) {
        draw(option);
        return;
    }
    Option unfocused(*typed);
    unfocused.state &= ~QStyle::State_HasFocus;
    draw(&unfocused);
    drawFocusRing(*painter, area, background);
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
    ringFocus(look);
    const int w = FocusRing::width;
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
    const auto base = [&](const QStyleOption *o) {
        QProxyStyle::drawPrimitive(element, o, painter, widget);
    };
    switch (element) {
    case PE_FrameFocusRect:
        // What still asks for the style's own mark (a check box's text, say) gets the ring.
        if (ringPictureButton(option, painter, widget))
            return;
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
            const QColor under = focus->backgroundColor.isValid()
                                     ? focus->backgroundColor
                                     : option->palette.color(QPalette::Window);
            drawFocusRing(*painter, option->rect, under);
            return;
        }
        break;
    case PE_FrameLineEdit:
        drawRinged<QStyleOptionFrame>(option, painter, option->rect,
                                      option->palette.color(QPalette::Base), base);
        return;
    default:
        break;
    }
    base(option);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const auto base = [&](const QStyleOption *o) {
        QProxyStyle::drawControl(element, o, painter, widget);
    };
    switch (element) {
    case CE_PushButton:
        drawRinged<QStyleOptionButton>(option, painter, option->rect,
                                       option->palette.color(QPalette::Button), base);
        return;
    case CE_TabBarTab:
        drawRinged<QStyleOptionTab>(option, painter, option->rect,
                                    option->palette.color(QPalette::Window), base);
        return;
    case CE_ItemViewItem: {
        const QPalette::ColorRole under =
            option->state & State_Selected ? QPalette::Highlight : QPalette::Base;
        drawRinged<QStyleOptionViewItem>(option, painter, option->rect,
                                         option->palette.color(under), base);
        return;
    }
    default:
        break;
    }
    base(option);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const auto base = [&](const QStyleOption *o) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(o),
                                        painter, widget);
    };
    switch (control) {
    case CC_SpinBox:
        drawRinged<QStyleOptionSpinBox>(option, painter, option->rect,
                                        option->palette.color(QPalette::Base), base);
        return;
    case CC_ComboBox:
        drawRinged<QStyleOptionComboBox>(option, painter, option->rect,
                                         option->palette.color(QPalette::Button), base);
        return;
    default:
        break;
    }
    base(option);
}
