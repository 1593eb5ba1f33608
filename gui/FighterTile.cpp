// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FighterTile.h"

#include "core/SaveEdits.h"
#include "gui/Accessibility.h"
#include "gui/FocusRing.h"
#include "gui/TileLook.h"

#include <QAccessible>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

void drawPadlock(QPainter &painter, const QRectF &box)
{
    const QColor ink(20, 20, 20);
    const QColor metal(250, 214, 90);
    const QRectF body(box.left() + 2, box.top() + box.height() * 0.45, box.width() - 4,
                      box.height() * 0.55);
    const QRectF shackle(box.left() + 5, box.top() + 1, box.width() - 10, box.height() * 0.8);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(shackle, 0, 180 * 16);
    painter.setPen(QPen(metal, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(shackle, 0, 180 * 16);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(metal);
    painter.drawRoundedRect(body, 2, 2);
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(body.center().x(), body.center().y() - 0.5), 1.6, 1.6);
}

void drawQuestionMark(QPainter &painter, const QRectF &box, const QFont &base)
{
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(QColor(255, 170, 0));
    painter.drawEllipse(box);
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(int(box.height()) - 5);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

FighterTile::FighterTile(const QPixmap &picture, const QPixmap &locked, const QString &fighterName,
                         QWidget *parent)
    : QPushButton(parent)
    , m_picture(picture)
    , m_locked(locked)
{
    setIcon(QIcon(picture));
    setAccessibleName(fighterName);
}

void FighterTile::showFlag(std::optional<quint8> flag, Telling telling)
{
    if (flag == m_flag)
        return;
    m_flag = flag;
    // A tile not yet shown has no change to tell: a screen reader meets it with its flag.
    if (!isVisible()) {
        m_toldFlag = flag;
        return;
    }
    if (telling == Telling::AtOnce)
        announceFlag(m_toldFlag);
    // At once, so the tile is current before any message about the change opens. update()
    // looks the same today, since the message's own event loop paints the tile before the
    // message; repaint() keeps that order from resting on the order of posted events.
    repaint();
}

QString FighterTile::describeFlag(std::optional<quint8> flag)
{
    if (!flag)
        return QString();
    switch (flagState(*flag)) {
    case FlagState::Locked:
        return tr("Locked");
    case FlagState::Unlocked:
        return tr("Unlocked");
    case FlagState::Other:
        break;
    }
    return tr("Unknown value %1").arg(int(*flag));
}

void FighterTile::focusInEvent(QFocusEvent *event)
{
    // Before Qt tells of the focus, so that a screen reader reads the tile as it is now and
    // not as it last heard of it (it keeps the state and the description it was told).
    if (m_toldFlag != m_flag)
        announceFlag(m_toldFlag);
    QPushButton::focusInEvent(event);
}

void FighterTile::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const auto drawLook = [&](QPainter &painter) {
        painter.drawPixmap(0, 0, frameLook(option));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPicture(painter, option);
        drawMark(painter);
    };
    QPainter painter(this);
    if (!hasFocus()) {
        drawLook(painter);
        return;
    }
    // The ring goes on the picture, since the grid leaves no room round a tile; the style's
    // own mark is a pixel's outline that the pictures and the black round them swallow.
    const qreal ratio = devicePixelRatioF();
    QImage look(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter lookPainter(&look);
    drawLook(lookPainter);
    lookPainter.end();
    ringFocus(look);
    painter.drawImage(0, 0, look);
}

QPixmap FighterTile::frameLook(QStyleOptionButton option) const
{
    // Under the window's style sheet a button takes far longer to draw than to copy. Without
    // its picture every tile in the same state looks alike, so each state is drawn once for
    // all 73, and the picture goes on top as the style would have put it.
    option.icon = QIcon();
    option.text.clear();
    // The tile rings its focus itself, over the picture too.
    option.state &= ~QStyle::State_HasFocus;
    const qreal ratio = devicePixelRatioF();
    // Not keyed by palette: the style sheet gives each new tile a palette of its own, alike.
    const QString key = QStringLiteral("tarnwick-tileframe-%1-%2-%3x%4@%5")
                            .arg(int(option.state))
                            .arg(int(option.features))
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    return cachedLook(key, size(), [&](QPainter &painter) {
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    });
}

QPixmap FighterTile::cachedLook(const QString &key, QSize size,
                                const std::function<void(QPainter &)> &draw) const
{
    QPixmap look;
    if (QPixmapCache::find(key, &look))
        return look;
    const qreal ratio = devicePixelRatioF();
    look = QPixmap(size * ratio);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    draw(painter);
    painter.end();
    QPixmapCache::insert(key, look);
    return look;
}

void FighterTile::drawPicture(QPainter &painter, const QStyleOptionButton &option) const
{
    QRect area(QPoint(0, 0), iconSize());
    area.moveCenter(rect().center());
    if (option.state & QStyle::State_Sunken)
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QPixmap &picture = m_flag == quint8(0) ? m_locked : m_picture;
    // Drawn at a point where it fits as it is: fitting it to a rectangle resamples it even
    // when nothing changes, which at 2x costs as much as the rest of the tile.
    if (picture.size() == area.size() * devicePixelRatioF() &&
        qFuzzyCompare(picture.devicePixelRatioF(), devicePixelRatioF()))
        painter.drawPixmap(area.topLeft(), picture);
    else
        painter.drawPixmap(area, picture);
}

void FighterTile::drawMark(QPainter &painter) const
{
    if (!m_flag || *m_flag == 1)
        return;
    const bool locked = *m_flag == 0;
    // The tile's pictures are lettered clear of this corner; a menu shrunk to fit a small
    // screen shrinks the mark with it. Drawn once for every tile with the same mark.
    const QTransform fit =
        QTransform::fromScale(qreal(width()) / TileLook::width, qreal(height()) / TileLook::height);
    const QRect corner =
        fit.mapRect(TileLook::badgeArea().adjusted(-3, -3, 3, 3)).toAlignedRect() & rect();
    const QString key = QStringLiteral("tarnwick-mark-%1-%2x%3@%4")
                            .arg(locked)
                            .arg(width())
                            .arg(height())
                            .arg(devicePixelRatioF());
    const QPixmap mark = cachedLook(key, corner.size(), [&](QPainter &markPainter) {
        markPainter.setRenderHint(QPainter::Antialiasing);
        markPainter.translate(-corner.topLeft());
        markPainter.setTransform(fit, true);
        if (locked)
            drawPadlock(markPainter, TileLook::badgeArea());
        else
            drawQuestionMark(markPainter, TileLook::badgeArea(), font());
    });
    painter.drawPixmap(corner.topLeft(), mark);
}

void FighterTile::announceFlag(std::optional<quint8> before)
{
    m_toldFlag = m_flag;
    QAccessible::State changed;
    // Qt's bridge passes on only the checked part of a change, so a change to or from mixed
    // is sent as one to checked as well.
    changed.checkStateMixed = flagIsMixed(before) != flagIsMixed(m_flag);
    changed.checked = changed.checkStateMixed || flagIsChecked(before) != flagIsChecked(m_flag);
    if (changed.checked) {
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    // A screen reader says nothing of the checked state of a focused push button, which Qt 5
    // makes of every checkable button; the new description is what it speaks.
    announceDescription(this);
}
