// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PageFit.h"

#include <QEvent>
#include <QPushButton>
#include <QVector>

#include <algorithm>

namespace {

// Below this the texts get hard to read; one size for the whole page keeps it even.
constexpr qreal smallestPointSize = 7.5;
constexpr qreal pointStep = 0.5;

// Every shown control inside the page, and no two of them overlapping.
bool controlsFit(const QWidget *page)
{
    QVector<QRect> taken;
    for (const QWidget *control :
         page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || control->isHidden())
            continue;
        const QRect area = control->geometry();
        if (!page->rect().contains(area))
            return false;
        for (const QRect &other : taken) {
            if (other.intersects(area))
                return false;
        }
        taken.append(area);
    }
    return true;
}

class ButtonFitter : public QObject
{
public:
    explicit ButtonFitter(QWidget *page)
        : QObject(page)
        , m_page(page)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_page && m_page->isVisible() &&
            (type == QEvent::Show || type == QEvent::Resize || type == QEvent::FontChange))
            fit();
        return false;
    }

private:
    void fit()
    {
        // A page is shown before its layout gives it room; nothing can fit in none, and
        // stepping the font down for it would only be undone at the next resize.
        if (m_page->size().isEmpty())
            return;
        // Showing the page again changes nothing that was fitted.
        const QFont pageFont = m_page->font();
        if (pageFont == m_fittedFont && m_page->size() == m_fittedSize)
            return;
        m_fittedFont = pageFont;
        m_fittedSize = m_page->size();

        const QList<QPushButton *> buttons =
            m_page->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        qreal points = pageFont.pointSizeF();
        setButtonFont(buttons, QFont());
        // A font given in pixels has no point size to step down from.
        while (points > 0 && points - pointStep >= smallestPointSize && !controlsFit(m_page)) {
            points -= pointStep;
            QFont smaller = pageFont;
            smaller.setPointSizeF(points);
            setButtonFont(buttons, smaller);
        }
    }

    // An empty font lets the buttons take the page's own again.
    static void setButtonFont(const QList<QPushButton *> &buttons, const QFont &font)
    {
        for (QPushButton *button : buttons) {
            button->setFont(font);
            button->resize(button->sizeHint());
        }
    }

    QWidget *m_page;
    QFont m_fittedFont;
    QSize m_fittedSize;
};

} // namespace

void fitButtonsToPage(QWidget *page)
{
    new ButtonFitter(page);
}

qreal shrinkToFit(const QSize &design, const QSize &room)
{
    return std::min(
        {1.0, qreal(room.width()) / design.width(), qreal(room.height()) / design.height()});
}
