// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FocusRing.h"

#include <QPainter>
#include <QPen>

void drawFocusRing(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(area).adjusted(FocusRing::band / 2.0, FocusRing::band / 2.0,
                                               -FocusRing::band / 2.0, -FocusRing::band / 2.0);
    painter.setPen(QPen(Qt::white, FocusRing::band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(
        QPen(QColor(16, 16, 16), FocusRing::band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(
        outer.adjusted(FocusRing::band, FocusRing::band, -FocusRing::band, -FocusRing::band));
    painter.restore();
}
