// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and toolbar icons: open, save, exit, help and about.

#include "tools/Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace {

// Side of every menu icon in design units: 32 pixels at 1x, 64 at 2x.
constexpr int iconSize = 32;

QImage openIcon(int scale)
{
    QImage image = canvas(iconSize, iconSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    const QColor edge(138, 92, 8);
    // Back of the folder with its tab.
    QPainterPath back;
    // Outline coordinates sit on half units, so a 1-unit pen centred on them covers whole pixels
    // at 1x (x 2.5 covers 2 to 3) instead of half-covering two.
    back.moveTo(2.5, 7.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(14.5, 10.5);
    back.lineTo(27.5, 10.5);
    back.lineTo(27.5, 26.5);
    back.lineTo(2.5, 26.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(226, 170, 40));
    p.drawPath(back);
    // A sheet peeking out.
    p.setBrush(QColor(250, 250, 246));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // The sheet spans y 12.5 to 24.5 and the flap drawn next starts at 14.5, so only its top 2
    // units stay visible.
    p.drawRect(QRectF(6.5, 12.5, 18, 12));
    // Front flap, tilted open.
    QPainterPath front;
    front.moveTo(6.5, 14.5);
    front.lineTo(30.5, 14.5);
    front.lineTo(26.5, 26.5);
    front.lineTo(2.5, 26.5);
    front.closeSubpath();
    // The gradient runs over the flap's height, y 14 to 27.
    QLinearGradient fill(0, 14, 0, 27);
    fill.setColorAt(0, QColor(255, 216, 96));
    fill.setColorAt(1, QColor(240, 178, 40));
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(front);
    return image;
}

QImage saveIcon(int scale)
{
    QImage image = canvas(iconSize, iconSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    QPainterPath body;
    // The top-right corner is cut diagonally from (24.5, 3.5) to (28.5, 7.5).
    body.moveTo(3.5, 3.5);
    body.lineTo(24.5, 3.5);
    body.lineTo(28.5, 7.5);
    body.lineTo(28.5, 28.5);
    body.lineTo(3.5, 28.5);
    body.closeSubpath();
    QLinearGradient fill(0, 3, 0, 29);
    fill.setColorAt(0, QColor(72, 120, 210));
    fill.setColorAt(1, QColor(40, 76, 156));
    p.setPen(QPen(QColor(22, 42, 96), 1));
    p.setBrush(fill);
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 212, 222));
    // Drawn without a pen over the body's top edge; the window below reuses the gradient's bottom
    // colour.
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(40, 76, 156));
    p.drawRect(QRectF(18, 5, 3, 7));
    // Label.
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(7, 17, 18, 11), 1.5, 1.5);
    p.setBrush(QColor(210, 60, 60));
    // A red stripe across the label's top.
    p.drawRect(QRectF(7, 17, 18, 2.5));
    p.setBrush(QColor(160, 168, 184));
    p.drawRect(QRectF(9, 22, 14, 1.5));
    p.drawRect(QRectF(9, 25, 10, 1.5));
    return image;
}

QImage exitIcon(int scale)
{
    QImage image = canvas(iconSize, iconSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    // Door frame, then the door swung open into the room.
    p.setPen(QPen(QColor(70, 46, 24), 1));
    p.setBrush(QColor(52, 40, 34));
    // The dark frame comes first; the door shares its left edge but ends at y 30.5, 2 units below
    // the frame, so it reads as swung outwards.
    p.drawRect(QRectF(4.5, 3.5, 15, 25));
    QPainterPath door;
    door.moveTo(4.5, 3.5);
    door.lineTo(13.5, 6.5);
    door.lineTo(13.5, 30.5);
    door.lineTo(4.5, 28.5);
    door.closeSubpath();
    // The horizontal gradient spans the door's width, x 4 to 14.
    QLinearGradient wood(4, 0, 14, 0);
    wood.setColorAt(0, QColor(196, 128, 64));
    wood.setColorAt(1, QColor(150, 90, 40));
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 92));
    p.drawEllipse(QRectF(10, 16, 2.5, 2.5));
    // Arrow out.
    const QColor green(40, 170, 70), dark(20, 96, 36);
    QPainterPath arrow;
    // A shaft from x 15.5 widening into a head with its tip at x 30.5, centred on y 17.5.
    arrow.moveTo(15.5, 14.5);
    arrow.lineTo(22.5, 14.5);
    arrow.lineTo(22.5, 10.5);
    arrow.lineTo(30.5, 17.5);
    arrow.lineTo(22.5, 24.5);
    arrow.lineTo(22.5, 20.5);
    arrow.lineTo(15.5, 20.5);
    arrow.closeSubpath();
    p.setPen(QPen(dark, 1));
    p.setBrush(green);
    p.drawPath(arrow);
    return image;
}

// A blue disc carrying a white sign, as for help and about.
QImage discIcon(int scale, const std::function<void(QPainter &)> &sign)
{
    QImage image = canvas(iconSize, iconSize, scale);
    QPainter p(&image);
    smooth(p, scale);
    // Lighter at (12, 10), up and left of the disc's centre, darkening over a radius of 22.
    QRadialGradient fill(QPointF(12, 10), 22);
    fill.setColorAt(0, QColor(96, 156, 240));
    fill.setColorAt(1, QColor(30, 90, 190));
    p.setPen(QPen(QColor(16, 54, 124), 1));
    p.setBrush(fill);
    // The disc's 1-unit outline covers x and y 1 to 31.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    sign(p);
    return image;
}

QImage helpIcon(int scale)
{
    return discIcon(scale, [](QPainter &p) {
        QPainterPath hook;
        // A question mark's hook stroked 3.6 wide with round joins, and a separate dot below it at
        // y 24.5.
        hook.moveTo(11, 12.5);
        hook.cubicTo(11, 6, 21, 6, 21, 12);
        hook.cubicTo(21, 16, 16, 16, 16, 20);
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 24.5), 2.3, 2.3);
    });
}

QImage aboutIcon(int scale)
{
    return discIcon(scale, [](QPainter &p) {
        // An "i": the dot, a stem from x 14 to 18, a serif reaching left to x 12 at its top and a
        // base from 12 to 20.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 8.8), 2.4, 2.4);
        p.drawRect(QRectF(14, 13, 4, 12));
        p.drawRect(QRectF(12, 13, 4, 2));
        p.drawRect(QRectF(12, 23, 8, 2));
    });
}

} // namespace

// Each drawing already takes only the scale, so no binding is needed.
std::vector<Picture> menuIcons()
{
    return {
        {"open_file.png", openIcon}, {"save_file.png", saveIcon}, {"exit.png", exitIcon},
        {"help.png", helpIcon},      {"about.png", aboutIcon},
    };
}
