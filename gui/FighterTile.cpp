// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FighterTile.h"

#include "core/SaveEdits.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The corner badge: a padlock for locked, a "?" for a value the program does not know.
constexpr int badgeSize = 18;
constexpr int badgeMargin = 3;

QRectF badgeRect(const QRect &tile)
{
    return QRectF(tile.right() + 1 - badgeMargin - badgeSize, tile.top() + badgeMargin, badgeSize,
                  badgeSize);
}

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

FighterTile::FighterTile(const QPixmap &picture, const QString &fighterName, QWidget *parent)
    : QPushButton(parent)
    , m_picture(picture)
{
    setIcon(QIcon(picture));
    setAccessibleName(fighterName);
}

void FighterTile::showFlag(std::optional<quint8> flag)
{
    if (flag == m_flag)
        return;
    m_flag = flag;
    setAccessibleDescription(describeFlag(flag));
    // At once, so the tile is current before any message about the change opens. update()
    // looks the same today, since the message's own event loop paints the tile before the
    // message; repaint() keeps that order from resting on the order of posted events.
    if (isVisible())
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

void FighterTile::paintEvent(QPaintEvent *)
{
    // Under the window's style sheet a button takes far longer to draw than to copy, and the
    // menu draws 73 of them at every opening; so each look is drawn once and kept.
    QStyleOptionButton option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    // Not keyed by palette: the style sheet gives each new tile a palette of its own, alike.
    const QString key = QStringLiteral("tarnwick-tile-%1-%2-%3-%4-%5x%6@%7")
                            .arg(m_picture.cacheKey())
                            .arg(int(option.state))
                            .arg(int(option.features))
                            .arg(m_flag ? int(*m_flag) : -1)
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        drawMark(painter);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}

void FighterTile::drawMark(QPainter &painter) const
{
    if (!m_flag || *m_flag == 1)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (*m_flag == 0) {
        painter.fillRect(rect(), QColor(0, 0, 0, 150));
        drawPadlock(painter, badgeRect(rect()));
    } else {
        drawQuestionMark(painter, badgeRect(rect()), font());
    }
}
