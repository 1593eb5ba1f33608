// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/AmountLimitNote.h"

#include "gui/Accessibility.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

class AmountLimitNote : public QObject
{
public:
    explicit AmountLimitNote(QSpinBox *spinBox)
        : QObject(spinBox)
        , m_spinBox(spinBox)
        , m_lineEdit(spinBox->findChild<QLineEdit *>())
        , m_note(new QLabel(spinBox->parentWidget() ? spinBox->parentWidget() : spinBox))
        , m_range(spinBox->accessibleDescription())
    {
        m_note->setText(QCoreApplication::translate("Accessibility", "%1 is the most")
                            .arg(readableNumber(spinBox, spinBox->maximum())));
        m_note->hide();
        spinBox->installEventFilter(this);
        connect(spinBox, &QSpinBox::textChanged, this, [this] {
            if (!m_pastMaximum)
                hideNote();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_spinBox)
            return false;
        if (event->type() == QEvent::Show)
            placeNote();
        if (event->type() != QEvent::KeyPress)
            return false;
        m_pastMaximum = pastMaximum(*static_cast<QKeyEvent *>(event));
        if (m_pastMaximum)
            showNote();
        return false;
    }

private:
    // Whether the key would take the amount past the maximum: a digit typed into the text as
    // it stands, or a step up from the value.
    bool pastMaximum(const QKeyEvent &key) const
    {
        const qint64 maximum = m_spinBox->maximum();
        switch (key.key()) {
        case Qt::Key_Up:
            return m_spinBox->value() + qint64(m_spinBox->singleStep()) > maximum;
        case Qt::Key_PageUp:
            return m_spinBox->value() + 10 * qint64(m_spinBox->singleStep()) > maximum;
        default:
            break;
        }
        const QString typed = key.text();
        if (!m_lineEdit || typed.isEmpty() || key.modifiers() & ~Qt::KeypadModifier)
            return false;
        for (const QChar c : typed) {
            if (!c.isDigit())
                return false;
        }
        QString text = m_lineEdit->text();
        int cursor = m_lineEdit->cursorPosition();
        if (m_lineEdit->hasSelectedText()) {
            cursor = m_lineEdit->selectionStart();
            text.remove(cursor, m_lineEdit->selectedText().size());
        }
        text.insert(cursor, typed);
        bool ok = false;
        const qint64 number = m_spinBox->locale().toLongLong(text.trimmed(), &ok);
        return ok && number > maximum;
    }

    // Under the spin box, once its window has a layout: an input dialog makes its own only
    // as it is first shown.
    void placeNote()
    {
        if (m_placed)
            return;
        auto *layout = m_spinBox->parentWidget()
                           ? qobject_cast<QBoxLayout *>(m_spinBox->parentWidget()->layout())
                           : nullptr;
        const int at = layout ? layout->indexOf(m_spinBox) : -1;
        if (at < 0)
            return;
        layout->insertWidget(at + 1, m_note);
        m_note->hide();
        m_placed = true;
    }

    void showNote()
    {
        m_note->show();
        if (m_spinBox->accessibleDescription() == m_note->text())
            return; // told already; the same again would be dropped as no change
        m_spinBox->setAccessibleDescription(m_note->text());
        announceDescription(m_spinBox);
    }

    void hideNote()
    {
        if (m_note->isHidden())
            return;
        m_note->hide();
        m_spinBox->setAccessibleDescription(m_range);
    }

    QSpinBox *m_spinBox;
    QLineEdit *m_lineEdit;
    QLabel *m_note;
    QString m_range;
    bool m_placed = false;
    bool m_pastMaximum = false;
};

} // namespace

void noteAmountLimit(QSpinBox *spinBox)
{
    new AmountLimitNote(spinBox);
}
