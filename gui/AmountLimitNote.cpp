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
        , m_most(QCoreApplication::translate("Accessibility", "%1 is the most")
                     .arg(readableNumber(spinBox, spinBox->maximum())))
        , m_onlyDigits(QCoreApplication::translate("Accessibility", "Only digits"))
    {
        m_note->hide();
        spinBox->installEventFilter(this);
        connect(spinBox, &QSpinBox::textChanged, this, [this] {
            if (!m_refused)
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
        const QString why = refusal(*static_cast<QKeyEvent *>(event));
        m_refused = !why.isEmpty();
        if (m_refused)
            showNote(why);
        return false;
    }

private:
    // What the spin box will not take of the key, said as the note says it; empty when it
    // takes it all: a digit that would take the amount past the maximum, a step up past it,
    // or a sign or letter, which the spin box drops without a sound.
    QString refusal(const QKeyEvent &key) const
    {
        const qint64 maximum = m_spinBox->maximum();
        switch (key.key()) {
        case Qt::Key_Up:
            return m_spinBox->value() + qint64(m_spinBox->singleStep()) > maximum ? m_most
                                                                                  : QString();
        case Qt::Key_PageUp:
            return m_spinBox->value() + 10 * qint64(m_spinBox->singleStep()) > maximum ? m_most
                                                                                       : QString();
        default:
            break;
        }
        const QString typed = key.text();
        // A shortcut, not typing; Shift gives letters and signs, the keypad its own digits.
        if (!m_lineEdit || typed.isEmpty() ||
            key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return QString();
        bool digits = true;
        for (const QChar c : typed) {
            if (!c.isPrint())
                return QString(); // Backspace, Return, Tab: keys, not text
            digits = digits && c.isDigit();
        }
        // The text as it would be, the key typed over the selection.
        QString text = m_lineEdit->text();
        int cursor = m_lineEdit->cursorPosition();
        if (m_lineEdit->hasSelectedText()) {
            cursor = m_lineEdit->selectionStart();
            text.remove(cursor, m_lineEdit->selectedText().size());
        }
        text.insert(cursor, typed);
        if (!digits) {
            int at = cursor + typed.size();
            const QAbstractSpinBox *box = m_spinBox; // where validate() is public
            return box->validate(text, at) == QValidator::Invalid ? m_onlyDigits : QString();
        }
        bool ok = false;
        const qint64 number = m_spinBox->locale().toLongLong(text.trimmed(), &ok);
        return ok && number > maximum ? m_most : QString();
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

    void showNote(const QString &why)
    {
        m_note->setText(why);
        m_note->show();
        if (m_spinBox->accessibleDescription() == why)
            return; // told already; the same again would be dropped as no change
        m_spinBox->setAccessibleDescription(why);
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
    const QString m_most;
    const QString m_onlyDigits;
    bool m_placed = false;
    bool m_refused = false;
};

} // namespace

void noteAmountLimit(QSpinBox *spinBox)
{
    new AmountLimitNote(spinBox);
}
