// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FighterTile.h"

#include "core/SaveEdits.h"
#include "gui/Accessibility.h"
#include "gui/FocusRing.h"
#include "gui/TileLook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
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

// A tile is read as a button described by its note and where it stands.
class TileButtonAccessible : public QAccessibleWidget
{
public:
    explicit TileButtonAccessible(TileButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    // From here rather than the widget's description: setting that has Qt send its own form
    // of the change, which comes to a screen reader as nothing to say.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return button()->description();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

protected:
    TileButton *button() const { return static_cast<TileButton *>(widget()); }
};

// A fighter's tile is read as a button that can be checked: checked is unlocked, mixed is a
// flag that holds neither. Only the accessible side: the tile is not a checkable widget, so
// it is never drawn pressed in.
class FighterTileAccessible : public TileButtonAccessible
{
public:
    explicit FighterTileAccessible(FighterTile *tile)
        : TileButtonAccessible(tile)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const std::optional<quint8> flag = tile()->flag();
        state.checkable = true;
        state.checked = FighterTile::flagIsChecked(flag);
        state.checkStateMixed = FighterTile::flagIsMixed(flag);
        state.pressed = tile()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == toggleAction())
            tile()->click();
        else
            TileButtonAccessible::doAction(actionName);
    }

private:
    FighterTile *tile() const { return static_cast<FighterTile *>(widget()); }
};

void presentTiles()
{
    static const bool presented = [] {
        presentClassWith("TileButton", [](QObject *object) -> QAccessibleInterface * {
            return new TileButtonAccessible(static_cast<TileButton *>(object));
        });
        presentClassWith("FighterTile", [](QObject *object) -> QAccessibleInterface * {
            return new FighterTileAccessible(static_cast<FighterTile *>(object));
        });
        return true;
    }();
    Q_UNUSED(presented)
}

// Laying words out tries many sizes and breaks; the same words in the same font lay out alike.
TileLook::TextLayout cachedLayout(const QString &words, const TileLook::Lettering &lettering,
                                  const QFont &font)
{
    static QHash<QString, TileLook::TextLayout> layouts;
    const QString key = QStringLiteral("%1|%2|%3,%4,%5,%6|%7")
                            .arg(words, font.key())
                            .arg(lettering.box.x())
                            .arg(lettering.box.y())
                            .arg(lettering.box.width())
                            .arg(lettering.box.height())
                            .arg(lettering.largest);
    auto found = layouts.constFind(key);
    if (found == layouts.constEnd())
        found = layouts.insert(key, TileLook::fitText(words, lettering, font));
    return *found;
}

} // namespace

TileButton::TileButton(const QPixmap &picture, const QColor &ink, const QString &words,
                       const TileLook::Lettering &lettering, QWidget *parent)
    : QPushButton(parent)
    , m_words(words)
    , m_lettering(lettering)
    , m_ink(ink)
{
    presentTiles();
    // Not the accessible name here: setting it has a screen reader's interface made at once,
    // for the class under construction, and kept for the widget's life.
    setIcon(QIcon(picture));
}

void TileButton::setNote(const QString &note)
{
    m_note = note;
    if (hasFocus())
        announceDescription(this);
}

QString TileButton::joined(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        text = text.isEmpty() ? part
                              //: Two parts of what a screen reader reads of a Character Menu
                              //: button, each a whole sentence: "Locked. Row 1 of 8, ..."
                              : tr("%1. %2").arg(text, part);
    }
    return text;
}

QString TileButton::description() const
{
    return joined(QStringList{m_note} + describedParts());
}

QStringList TileButton::describedParts() const
{
    return {m_position};
}

TileLook::TextLayout TileButton::wordsLayout() const
{
    return cachedLayout(m_words, m_lettering, font());
}

void TileButton::focusOutEvent(QFocusEvent *event)
{
    // A note is for the moment it was said in; coming back, the button is read as it is.
    m_note.clear();
    QPushButton::focusOutEvent(event);
}

void TileButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawWords(painter, false);
}

void TileButton::drawWords(QPainter &painter, bool locked) const
{
    painter.save();
    // In design units, so a menu shrunk to fit a small screen shrinks its words with it.
    painter.scale(qreal(width()) / TileLook::width, qreal(height()) / TileLook::height);
    TileLook::drawText(painter, wordsLayout(), m_lettering, font(), m_ink, locked);
    painter.restore();
}

FighterTile::FighterTile(const QPixmap &picture, const QPixmap &locked, const QColor &ink,
                         const QString &fighterName, QWidget *parent)
    : TileButton(picture, ink, fighterName, TileLook::nameLettering(), parent)
    , m_picture(picture)
    , m_locked(locked)
{}

QStringList FighterTile::describedParts() const
{
    return QStringList{describeFlag(m_flag)} + TileButton::describedParts();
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
    TileButton::focusInEvent(event);
}

void FighterTile::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const auto drawLook = [&](QPainter &painter) {
        painter.drawPixmap(0, 0, frameLook(option));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPicture(painter, option);
        drawWords(painter, m_flag == quint8(0));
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
