// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

struct SeenIntDialog {
    bool isIntDialog = false;
    bool parentIsWindow = false;
    QString title;
    QString label;
    int minimum = -1;
    int maximum = -1;
    int step = -1;
    int value = -1;
    QString range; // as a screen reader is told it
};

// Records the whole-number dialog; then types `typed` and presses Enter, confirms the value
// shown when `typed` is -1, or cancels when `cancel` is set.
std::function<void(QWidget *)> answerIntDialog(App *app, SeenIntDialog *seen, int typed,
                                               bool cancel)
{
    return [=](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        auto *spin = dialog ? dialog->findChild<QSpinBox *>() : nullptr;
        if (!spin) {
            w->close();
            return;
        }
        seen->isIntDialog = dialog->inputMode() == QInputDialog::IntInput;
        seen->parentIsWindow = dialog->parentWidget() == app;
        seen->title = dialog->windowTitle();
        seen->label = dialog->labelText();
        seen->minimum = spin->minimum();
        seen->maximum = spin->maximum();
        seen->step = spin->singleStep();
        seen->value = spin->value();
        seen->range = QAccessible::queryAccessibleInterface(spin)->text(QAccessible::Description);
        if (cancel) {
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        if (typed >= 0) {
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(typed));
        }
        QTest::keyClick(spin, Qt::Key_Return);
    };
}

} // namespace

class TestAmounts : public AppTestCase
{
    Q_OBJECT

private slots:
    void editors_data();
    void editors();
    void everyButtonNeedsASave();
    void refusedDigitsAreTold_data();
    void refusedDigitsAreTold();

private:
    // Opens a save holding `stored` in `amount`; the button of its editor, or nullptr.
    QPushButton *openWithStored(const layout::Amount &amount, quint32 stored,
                                QByteArray *original);
};

QPushButton *TestAmounts::openWithStored(const layout::Amount &amount, quint32 stored,
                                         QByteArray *original)
{
    *original = patternedSave();
    putLE(*original, amount.offset, amount.width, stored);
    if (!app->openPath(folder->write(QStringLiteral("in.bin"), *original)))
        return nullptr;
    return pageButton(amount.page == 0 ? QStringLiteral("General") : QStringLiteral("Items"),
                      amount.button);
}

void TestAmounts::editors_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("start"); // the value the dialog opens on
    QTest::addColumn<int>("typed"); // -1: confirm what the dialog shows

    const auto row = [](const char *name, const QString &title, quint32 stored, int start,
                        int typed) {
        QTest::newRow(name) << title << stored << start << typed;
    };
    const int big = 9999999;
    row("gold", QStringLiteral("Gold"), 1234567, 1234567, big);
    row("sp", QStringLiteral("SP"), 42, 42, 7654321);
    row("hammers", QStringLiteral("Hammers"), 5, 5, 93);
    row("tickets", QStringLiteral("Tickets"), 0, 0, 61);
    for (const layout::Amount &amount : layout::amounts()) {
        // A snack of 300 and 999 fills both of its bytes.
        if (amount.page == 1)
            row(qPrintable(amount.title), amount.title, amount.width == 2 ? 300 : 7,
                amount.width == 2 ? 300 : 7, amount.width == 2 ? 999 : 42);
    }

    // Stored values the dialog cannot show open it at the maximum; confirming writes that.
    row("gold above int range", QStringLiteral("Gold"), 0xFFFFFFFF, big, -1);
    row("gold at int sign bit", QStringLiteral("Gold"), 0x80000000, big, -1);
    row("sp above maximum", QStringLiteral("SP"), big + 1, big, -1);
    row("hammers above maximum", QStringLiteral("Hammers"), 0xFF, 99, -1);
    row("snack above maximum", QStringLiteral("Snack (M)"), 0xFFFF, 999, -1);
    // Unchanged gold still rewrites both halves of its copy.
    row("gold confirmed unchanged", QStringLiteral("Gold"), 500, 500, -1);
}

void TestAmounts::editors()
{
    QFETCH(QString, title);
    QFETCH(quint32, stored);
    QFETCH(int, start);
    QFETCH(int, typed);
    const layout::Amount &amount = layout::amount(title);
    // The range is read out with the user's digit groups; these are the English ones.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QByteArray original;
    QPushButton *b = openWithStored(amount, stored, &original);
    QVERIFY(b);

    // Cancelling writes nothing.
    SeenIntDialog seen;
    QVERIFY(answerNextModal([&] { QTest::mouseClick(b, Qt::LeftButton); },
                            answerIntDialog(app.get(), &seen, -1, true))
                .ok());
    QVERIFY(seen.isIntDialog);
    QVERIFY(seen.parentIsWindow);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.label, QStringLiteral("Amount:"));
    QCOMPARE(seen.minimum, 0);
    QCOMPARE(seen.maximum, int(amount.maximum));
    QCOMPARE(seen.step, amount.step);
    QCOMPARE(seen.value, start);
    QCOMPARE(seen.range,
             QStringLiteral("from 0 to ") +
                 QLocale(QLocale::English, QLocale::UnitedStates).toString(int(amount.maximum)));
    QCOMPARE(firstDifference(app->image()->bytes(), original), qint64(-1));

    seen = {};
    QVERIFY(answerNextModal([&] { QTest::mouseClick(b, Qt::LeftButton); },
                            answerIntDialog(app.get(), &seen, typed, false))
                .ok());
    QCOMPARE(seen.value, start);

    // The field and its copy change; every other byte (the untouched ones between the
    // counters included) stays as it was.
    const quint32 value = quint32(typed < 0 ? start : typed);
    QByteArray expected = original;
    putLE(expected, amount.offset, amount.width, value);
    if (amount.copy)
        putLE(expected, amount.copy, 4, value);
    if (amount.copyIsU64)
        putLE(expected, amount.copy + 4, 4, 0);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), qint64(-1));
}

void TestAmounts::everyButtonNeedsASave()
{
    int checked = 0;
    for (const QString &title : {QStringLiteral("General"), QStringLiteral("Items")}) {
        for (QPushButton *b : page(title)->findChildren<QPushButton *>()) {
            if (!b->isEnabled())
                continue;
            SeenMessage seen;
            // Fails if anything but the one warning opens, such as a dialog after it.
            QVERIFY2(expectMessage([&] { QTest::mouseClick(b, Qt::LeftButton); }, &seen),
                     qPrintable(b->text()));
            QCOMPARE(seen.title, QStringLiteral("No Save File"));
            QCOMPARE(seen.text, QStringLiteral("Open a <b>Save File</b> first!"));
            QCOMPARE(seen.icon, int(QMessageBox::Warning));
            ++checked;
        }
    }
    QVERIFY(!app->image());
    // Seven enabled buttons on "General", fifteen on "Items".
    QCOMPARE(checked, 22);
}

void TestAmounts::refusedDigitsAreTold_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("stored");
    // Typed over the whole value; "^" is Up, "<" Backspace, "#" the next key on the keypad.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note"); // empty: no note
    QTest::addColumn<int>("told");     // description events: 2 for a note, 1 more as it goes

    const QString most99 = QStringLiteral("99 is the most");
    const QString onlyDigits = QStringLiteral("Only digits");
    QTest::newRow("hammers 150") << "Hammers" << 5u << "150"
                                 << "15" << most99 << 2;
    QTest::newRow("gold eight nines") << "Gold" << 0u << "99999999"
                                      << "9999999"
                                      << "9,999,999 is the most" << 2;
    QTest::newRow("snack 1000") << "Snack (S)" << 1u << "1000"
                                << "100"
                                << "999 is the most" << 2;
    QTest::newRow("within range") << "Hammers" << 5u << "99"
                                  << "99" << QString() << 0;
    QTest::newRow("gone with the next change") << "Hammers" << 5u << "150<"
                                               << "1" << QString() << 3;
    QTest::newRow("step past the maximum") << "Tickets" << 95u << "^"
                                           << "99" << most99 << 2;
    QTest::newRow("step within range") << "Tickets" << 85u << "^"
                                       << "95" << QString() << 0;
    QTest::newRow("typed over a selected 99") << "Hammers" << 99u << "5"
                                              << "5" << QString() << 0;
    QTest::newRow("keypad 150") << "Hammers" << 5u << "#1#5#0"
                                << "15" << most99 << 2;
    QTest::newRow("keypad within range") << "Snack (M)" << 5u << "#4#2"
                                         << "42" << QString() << 0;
    QTest::newRow("minus") << "Hammers" << 5u << "-"
                           << "5" << onlyDigits << 2;
    QTest::newRow("keypad minus") << "Gold" << 7u << "#-"
                                  << "7" << onlyDigits << 2;
    QTest::newRow("letter") << "Tickets" << 5u << "x"
                            << "5" << onlyDigits << 2;
    QTest::newRow("minus, then a digit") << "Hammers" << 5u << "-7"
                                         << "7" << QString() << 3;
}

// A key the spin box refuses, or a step it cuts short, is told under the field and to a
// screen reader; what OK writes is what the field shows.
void TestAmounts::refusedDigitsAreTold()
{
    QFETCH(QString, title);
    QFETCH(quint32, stored);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    QFETCH(int, told);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const layout::Amount &amount = layout::amount(title);
    QByteArray original;
    QPushButton *b = openWithStored(amount, stored, &original);
    QVERIFY(b);

    AccessibleEvents events;
    QString text, noteShown, description;
    int descriptionEvents = -1;
    QVERIFY(answerNextModal([&] { QTest::mouseClick(b, Qt::LeftButton); },
                            [&](QWidget *w) {
                                auto *spin = w->findChild<QSpinBox *>();
                                if (!spin)
                                    return;
                                events.clear();
                                if (!keys.startsWith(QLatin1Char('^')))
                                    spin->selectAll();
                                Qt::KeyboardModifiers keypad;
                                for (const QChar key : keys) {
                                    if (key == QLatin1Char('#')) {
                                        keypad = Qt::KeypadModifier;
                                        continue;
                                    }
                                    if (key == QLatin1Char('^'))
                                        QTest::keyClick(spin, Qt::Key_Up);
                                    else if (key == QLatin1Char('<'))
                                        QTest::keyClick(spin, Qt::Key_Backspace);
                                    else
                                        QTest::keyClick(spin, key.toLatin1(), keypad);
                                    keypad = {};
                                }
                                text = spin->text();
                                for (QLabel *label : w->findChildren<QLabel *>()) {
                                    if (label->isVisible() &&
                                        label->text() != QStringLiteral("Amount:"))
                                        noteShown += label->text();
                                }
                                description = accessibleDescription(spin);
                                descriptionEvents =
                                    events.of(spin, QAccessible::DescriptionChanged).size();
                                QTest::keyClick(spin, Qt::Key_Return);
                            })
                .ok());
    QCOMPARE(text, shown);
    QCOMPARE(noteShown, note);
    QCOMPARE(description,
             note.isEmpty() ? QStringLiteral("from 0 to ") + QLocale().toString(int(amount.maximum))
                            : note);
    // A note is told twice: by Qt as the description is set, in a form a screen reader drops,
    // and by the program, in the form it speaks. Taking the note away is Qt's event alone.
    QCOMPARE(descriptionEvents, told);
    QCOMPARE(readLE(app->image()->bytes(), amount.offset, amount.width), shown.toUInt());
}

QTEST_MAIN(TestAmounts)
#include "test_amounts.moc"
