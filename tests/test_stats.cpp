// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <set>

namespace {

// A patterned save whose statistics hold distinct values the window can save back as they
// are; the gaps between them keep the pattern, so a stray write shows.
QByteArray statsSave()
{
    // Each statistic is given offset × 100 + 7 as a little-endian u32, so a field at offset 64
    // holds 6407. No two fields share a value, and the bytes between them keep the pattern.
    QByteArray bytes = patternedSave();
    for (const layout::Stat &stat : layout::stats())
        putLE(bytes, stat.offset, 4, quint32(stat.offset * 100 + 7));
    return bytes;
}

const StatSection &sectionNamed(const char *name)
{
    // Matches the name exactly. An unknown name stops the whole test run through qFatal.
    for (const StatSection &section : statSections) {
        if (qstrcmp(section.name, name) == 0)
            return section;
    }
    qFatal("no section %s", name);
}

// The parts of an open stat window a test works with.
struct StatWindow {
    QDialog *dialog = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *save = nullptr;
    QPushButton *cancel = nullptr;

    // Writes the cell text directly, without opening an editor.
    void setValue(int row, const QString &text) { table->item(row, 1)->setText(text); }
    // Presses "Save Changes" and returns the message it showed, if any.
    bool saveShowing(SeenMessage *seen)
    {
        // Waits up to 1000 for the message box, passed as expectMessage's third argument.
        return expectMessage([&] { save->click(); }, seen, 1000);
    }
    bool saveSilently()
    {
        // True when clicking Save Changes brings up no modal window at all.
        return expectNoModal([&] { save->click(); });
    }
};

// Written: saved with no message. TooHigh and Invalid: refused with the "too high" and "invalid"
// error texts.
enum class Outcome { Written, TooHigh, Invalid };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestStats : public AppTestCase
{
    Q_OBJECT

private slots:
    void pageButtons_data();
    void pageButtons();
    void windowsShowTheirSection_data();
    void windowsShowTheirSection();
    void sectionsCoverTheBlock();
    void cellTexts_data();
    void cellTexts();
    void refusalKeepsEarlierRows();
    void storedValueAboveMaximum();
    void cancelAndCloseWriteNothing_data();
    void cancelAndCloseWriteNothing();
    void typedValueIsSaved();
    void heardCellByCell();
    void refusalWithTheTableFocused();
    void cellTellsItsLimit_data();
    void cellTellsItsLimit();
    void oneFocusAtATime();
    void gridAsQtDrawsIt();

private:
    // Clicks the page button and runs `inside` on the window; closes it if still open.
    bool inWindow(const QString &section, const std::function<void(StatWindow &)> &inside);
    void load(const QByteArray &bytes);
};

bool TestStats::inWindow(const QString &section, const std::function<void(StatWindow &)> &inside)
{
    QPushButton *button = pageButton(QStringLiteral("Stats"), section);
    if (!button)
        return false;
    bool found = false;
    const ModalResult result =
        answerNextModal([&] { button->click(); },
                        [&](QWidget *w) {
                            StatWindow window;
                            window.dialog = qobject_cast<QDialog *>(w);
                            window.table = w->findChild<QTableWidget *>();
                            // Buttons are told apart by their exact text. If any part is missing,
                            // `inside` is never run and the call returns false.
                            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                                if (b->text() == QStringLiteral("Save Changes"))
                                    window.save = b;
                                else if (b->text() == QStringLiteral("Cancel"))
                                    window.cancel = b;
                            }
                            found = window.dialog && window.table && window.save && window.cancel;
                            if (found)
                                inside(window);
                            // Closes a window the test left open, so answerNextModal can return.
                            if (w->isVisible())
                                w->close();
                        });
    return result.ok() && found;
}

void TestStats::load(const QByteArray &bytes)
{
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
}

void TestStats::pageButtons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QPoint>("pos");
    // The six buttons sit on a grid of three columns 200 apart, at x = 35, 235 and 435, and two
    // rows at y = 30 and 90.
    QTest::newRow("Combined") << "Combined"
                              << "Combined" << QPoint(35, 30);
    QTest::newRow("Smash") << "Smash"
                           << "Smash" << QPoint(235, 30);
    QTest::newRow("Spirits") << "Spirits"
                             << "Spirits" << QPoint(435, 30);
    // A single '&' in a button text marks a mnemonic in Qt, so the button's text holds "&&" to
    // show one '&'.
    QTest::newRow("Games & More") << "Games && More"
                                  << "Games & More" << QPoint(35, 90);
    QTest::newRow("Vault") << "Vault"
                           << "Vault" << QPoint(235, 90);
    QTest::newRow("Online") << "Online"
                            << "Online" << QPoint(435, 90);
}

void TestStats::pageButtons()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QPoint, pos);

    QPushButton *button = pageButton(QStringLiteral("Stats"), section);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->pos(), pos);
    // Example: for "Vault" the tooltip must read "Vault" Stat Section, with the quotes.
    QCOMPARE(button->toolTip(), QLatin1Char('"') + section + QStringLiteral("\" Stat Section"));

    // Without a save: the warning, and no window after it.
    SeenMessage seen;
    QVERIFY(expectMessage([&] { button->click(); }, &seen));
    QCOMPARE(seen.title, QStringLiteral("No Save File"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStats::windowsShowTheirSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("rows");
    // The counts add up to 14 + 8 + 10 + 4 + 4 + 10 = 50, the number of distinct statistic offsets
    // checked in sectionsCoverTheBlock.
    QTest::newRow("Combined") << "Combined" << 14;
    QTest::newRow("Smash") << "Smash" << 8;
    QTest::newRow("Spirits") << "Spirits" << 10;
    QTest::newRow("Games & More") << "Games & More" << 4;
    QTest::newRow("Vault") << "Vault" << 4;
    QTest::newRow("Online") << "Online" << 10;
}

// The window's frame is checked with the other windows' in test_helpwindows.
void TestStats::windowsShowTheirSection()
{
    QFETCH(QString, section);
    QFETCH(int, rows);

    const QByteArray original = statsSave();
    load(original);

    bool headerHidden = false, buttonsAbove = false, closedBySave = false;
    QStringList headers, labels, values, tabOrder;
    int rowAfterDown = -1;
    QVector<int> widths;
    QVERIFY(inWindow(section, [&](StatWindow &w) {
        // Focus starts in the table; Tab reaches the buttons and leaves the table, where the
        // arrow keys move between cells.
        tabOrder = focusWalk(w.dialog, 3);
        // Starts at row 0, Value column; one Down must land on row 1.
        w.table->setCurrentCell(0, 1);
        QTest::keyClick(w.table, Qt::Key_Down);
        rowAfterDown = w.table->currentRow();
        headerHidden = w.table->verticalHeader()->isHidden();
        // The two buttons share a row, Save Changes on the left, and both lie wholly above the
        // table.
        buttonsAbove = w.save->y() == w.cancel->y() && w.save->x() < w.cancel->x() &&
                       w.save->geometry().bottom() < w.table->y();
        for (int c = 0; c < w.table->columnCount(); ++c) {
            headers << w.table->horizontalHeaderItem(c)->text();
            widths << w.table->columnWidth(c);
        }
        for (int r = 0; r < w.table->rowCount(); ++r) {
            labels << w.table->item(r, 0)->text();
            values << w.table->item(r, 1)->text();
        }
        // Name cells are never read back; unchanged values are written as they were.
        w.table->item(0, 0)->setText(QStringLiteral("renamed"));
        w.saveSilently();
        closedBySave = !w.dialog->isVisible();
    }));

    QVERIFY(headerHidden);
    QVERIFY(buttonsAbove);
    QCOMPARE(tabOrder, (QStringList{section, QStringLiteral("Save Changes"),
                                    QStringLiteral("Cancel"), section}));
    QCOMPARE(rowAfterDown, 1);
    QCOMPARE(headers, (QStringList{QStringLiteral("Name"), QStringLiteral("Value")}));
    QCOMPARE(widths, (QVector<int>{350, 150}));
    QStringList expectedLabels, expectedValues;
    for (const layout::Stat &stat : layout::stats()) {
        if (stat.section == section) {
            expectedLabels << stat.label;
            expectedValues << QString::number(readLE(original, stat.offset, 4));
        }
    }
    QCOMPARE(labels.size(), rows);
    QCOMPARE(labels, expectedLabels);
    QCOMPARE(values, expectedValues);
    QVERIFY(closedBySave);
    // After renaming a Name cell and saving unchanged values, the image must still equal the save
    // as loaded.
    QCOMPARE(firstDifference(app->image()->bytes(), original), -1);
}

void TestStats::sectionsCoverTheBlock()
{
    // Fifty u32 fields on the block's four-byte grid, none shared, none on the gold and SP
    // copies.
    constexpr qint64 first = layout::firstStat, last = layout::lastStat;
    std::set<qint64> offsets;
    for (const StatSection &section : statSections) {
        for (int row = 0; row < section.count; ++row) {
            const qint64 offset = section.rows[row].offset;
            // Every row's offset lies in the statistics block, sits on its four-byte grid counted
            // from firstStat, and keeps out of the range from goldCopy up to the four bytes at
            // spCopy.
            QVERIFY(offset >= first && offset <= last);
            QCOMPARE((offset - first) % 4, 0);
            QVERIFY(offset < layout::goldCopy || offset >= layout::spCopy + 4);
            offsets.insert(offset);
        }
    }
    // The set drops duplicates, so 50 here means 50 rows with no shared offset, and both ends of
    // the block are used.
    QCOMPARE(offsets.size(), std::size_t(50));
    QVERIFY(offsets.count(first) && offsets.count(last));
    const StatSection &spirits = sectionNamed("Spirits");
    // The last Spirits row is the field the layout names "Spirit Board Battles Won".
    QCOMPARE(spirits.rows[spirits.count - 1].offset,
             layout::statAt("Spirits", "Spirit Board Battles Won"));
}

void TestStats::cellTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<quint32>("written");

    // 999999999 is the highest value taken. Blanks around a number are allowed; signs, fractions,
    // group marks and blanks inside it are not.
    QTest::newRow("maximum") << QStringLiteral("999999999") << Outcome::Written << 999999999u;
    QTest::newRow("zero") << QStringLiteral("0") << Outcome::Written << 0u;
    QTest::newRow("blanks") << QStringLiteral(" 42 ") << Outcome::Written << 42u;
    QTest::newRow("above maximum") << QStringLiteral("1000000000") << Outcome::TooHigh << 0u;
    // Twenty nines overflow any integer type, yet must still give "too high" rather than
    // "invalid".
    QTest::newRow("twenty nines") << QString(20, QLatin1Char('9')) << Outcome::TooHigh << 0u;
    QTest::newRow("empty") << QString() << Outcome::Invalid << 0u;
    QTest::newRow("minus") << QStringLiteral("-1") << Outcome::Invalid << 0u;
    QTest::newRow("plus") << QStringLiteral("+1") << Outcome::Invalid << 0u;
    QTest::newRow("fraction") << QStringLiteral("1.5") << Outcome::Invalid << 0u;
    QTest::newRow("group mark") << QStringLiteral("1,000") << Outcome::Invalid << 0u;
    QTest::newRow("letters") << QStringLiteral("abc") << Outcome::Invalid << 0u;
    QTest::newRow("inner blank") << QStringLiteral("4 2") << Outcome::Invalid << 0u;
}

void TestStats::cellTexts()
{
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(quint32, written);

    const QByteArray original = statsSave();
    load(original);
    // Vault's row 1 is the cell every row of data writes to.
    const qint64 offset = sectionNamed("Vault").rows[1].offset;

    SeenMessage seen;
    bool expectationMet = false, stayedOpen = false;
    QVERIFY(inWindow(QStringLiteral("Vault"), [&](StatWindow &w) {
        w.setValue(1, text);
        // A written value must close the window with no message; a refusal must show one and leave
        // the window open.
        expectationMet = outcome == Outcome::Written ? w.saveSilently() : w.saveShowing(&seen);
        stayedOpen = w.dialog->isVisible();
    }));
    QVERIFY(expectationMet);
    QCOMPARE(stayedOpen, outcome != Outcome::Written);

    QByteArray expected = original;
    if (outcome == Outcome::Written) {
        putLE(expected, offset, 4, written);
    } else {
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, outcome == Outcome::TooHigh
                                ? QStringLiteral("One or more values are too high!")
                                : QStringLiteral("One or more values are invalid!"));
        QCOMPARE(seen.icon, int(QMessageBox::Warning));
        // The error box carries no window icon and no parent widget.
        QVERIFY(!seen.hasWindowIcon);
        QVERIFY(!seen.hasParent);
    }
    QCOMPARE(firstDifference(app->image()->bytes(), expected), -1);
}

void TestStats::refusalKeepsEarlierRows()
{
    const QByteArray original = statsSave();
    load(original);
    const StatSection &online = sectionNamed("Online");

    SeenMessage seen;
    bool refused = false, stayedOpen = false;
    QVERIFY(inWindow(QStringLiteral("Online"), [&](StatWindow &w) {
        for (int row = 0; row < online.count; ++row)
            w.setValue(row, QString::number(1000 + row));
        w.setValue(2, QStringLiteral("1000000000"));
        refused = w.saveShowing(&seen);
        stayedOpen = w.dialog->isVisible();
        w.cancel->click();
    }));
    QVERIFY(refused);
    QCOMPARE(seen.text, QStringLiteral("One or more values are too high!"));
    QVERIFY(stayedOpen);

    // Rows 0 and 1, before the refused row, keep their new values after the refusal and the
    // cancel; row 2 and every row after it stay as loaded.
    QByteArray expected = original;
    putLE(expected, online.rows[0].offset, 4, 1000);
    putLE(expected, online.rows[1].offset, 4, 1001);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

void TestStats::storedValueAboveMaximum()
{
    QByteArray original = statsSave();
    const StatSection &smash = sectionNamed("Smash");
    // The stored value is the u32 maximum, above what the window accepts.
    putLE(original, smash.rows[3].offset, 4, 0xFFFFFFFFu);
    load(original);

    QString shown;
    SeenMessage seen;
    bool refused = false, savedAfterLowering = false;
    QVERIFY(inWindow(QStringLiteral("Smash"), [&](StatWindow &w) {
        // The cell must show the stored value unsigned, "4294967295", and saving it unchanged must
        // be refused as too high.
        shown = w.table->item(3, 1)->text();
        refused = w.saveShowing(&seen);
        w.setValue(3, QStringLiteral("5"));
        // Once the row is lowered to 5, the same window saves silently and closes; only that field
        // differs in the written file.
        savedAfterLowering = w.saveSilently() && !w.dialog->isVisible();
    }));
    QCOMPARE(shown, QStringLiteral("4294967295"));
    QVERIFY(refused);
    QCOMPARE(seen.text, QStringLiteral("One or more values are too high!"));
    QVERIFY(savedAfterLowering);

    QByteArray expected = original;
    putLE(expected, smash.rows[3].offset, 4, 5);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

void TestStats::cancelAndCloseWriteNothing_data()
{
    // The false row closes the dialog through QWidget::close() rather than with the Cancel button.
    QTest::addColumn<bool>("byCancel"); // else the window's own close
    QTest::newRow("cancel") << true;
    QTest::newRow("close") << false;
}

void TestStats::cancelAndCloseWriteNothing()
{
    QFETCH(bool, byCancel);
    const QByteArray original = statsSave();
    load(original);

    bool closed = false;
    QVERIFY(inWindow(QStringLiteral("Combined"), [&](StatWindow &w) {
        w.setValue(0, QStringLiteral("7"));
        if (byCancel)
            w.cancel->click();
        else
            w.dialog->close();
        closed = !w.dialog->isVisible();
    }));
    QVERIFY(closed);
    // Neither way of closing writes the typed 7; the image stays as loaded.
    QCOMPARE(firstDifference(app->image()->bytes(), original), -1);
}

// Typed as a user would, with the cell still being edited when "Save Changes" is clicked.
void TestStats::typedValueIsSaved()
{
    const QByteArray original = statsSave();
    load(original);
    bool closed = false;
    QVERIFY(inWindow(QStringLiteral("Vault"), [&](StatWindow &w) {
        // The window must be active for key events to reach the editor; the test gives up quietly
        // if it never becomes active, and the QVERIFY on `closed` then fails.
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog))
            return;
        w.table->setCurrentCell(0, 1);
        w.table->editItem(w.table->item(0, 1));
        QWidget *editor = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit *>(editor))
            return;
        // Ctrl+A selects the cell's old text, so "123" replaces it rather than being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("123"));
        // Clicking Save Changes while the editor is still open must commit the typed text before
        // it is checked, so 123 is written to row 0.
        QTest::mouseClick(w.save, Qt::LeftButton);
        closed = !w.dialog->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(readLE(app->image()->bytes(), sectionNamed("Vault").rows[0].offset, 4), 123u);
}

// What a screen reader was last told has focus in the table: the cell's name, or the table's
// own name when the focus event named no cell.
QString lastFocusHeard(const AccessibleEvents &events, QTableWidget *table)
{
    // Accessibility events may arrive late, so pending events are handled first. A child index
    // below 0 means the event named the table itself.
    QCoreApplication::processEvents();
    const QVector<AccessibleEvents::Event> focus = events.of(table, QAccessible::Focus);
    if (focus.isEmpty())
        return QStringLiteral("<nothing>");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface *child =
        focus.back().child >= 0 ? iface->child(focus.back().child) : iface;
    return child ? child->text(QAccessible::Name) : QStringLiteral("<no child>");
}

// Focus starts on the first Value cell, never a Name cell, and every move names the row with
// its value: on opening, after an edit, by the arrows, and after a refused save, where focus
// goes to the first refused cell.
void TestStats::heardCellByCell()
{
    QByteArray bytes = statsSave();
    const StatSection &combined = sectionNamed("Combined");
    // Rows 0 and 1 of Combined are given 42 and 7, so the names heard for them are known.
    putLE(bytes, combined.rows[0].offset, 4, 42);
    putLE(bytes, combined.rows[1].offset, 4, 7);
    load(bytes);

    AccessibleEvents events;
    QStringList heard;
    QString nameAfterTyping, valueAfterTyping;
    SeenMessage seen;
    bool refused = false, focusOnRefused = false;
    QVERIFY(inWindow(QStringLiteral("Combined"), [&](StatWindow &w) {
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog) || !w.table->hasFocus())
            return;
        heard << lastFocusHeard(events, w.table);
        // Digits are typed one at a time into whatever has focus. With the table focused on the
        // first Value cell, the first key starts editing that cell.
        for (const QChar digit : QStringLiteral("500"))
            QTest::keyClicks(QApplication::focusWidget(), QString(digit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the edit is committed from a queued call
        nameAfterTyping = w.table->item(0, 0)->text();
        valueAfterTyping = w.table->item(0, 1)->text();
        heard << lastFocusHeard(events, w.table);
        QTest::keyClick(w.table, Qt::Key_Down);
        heard << lastFocusHeard(events, w.table);

        // Rows 5 and 9 are both refused, one too high and one invalid. Focus must go to row 5, the
        // first refused row in table order, and the message must name the too-high case.
        w.setValue(5, QStringLiteral("1000000000"));
        w.setValue(9, QStringLiteral("x"));
        events.clear();
        refused = w.saveShowing(&seen);
        // Waits for the focus move after the message, which comes once the message box closes.
        QTest::qWait(lateWindowMs);
        focusOnRefused = w.dialog->focusWidget() == w.table && w.table->currentRow() == 5 &&
                         w.table->currentColumn() == 1;
        heard << lastFocusHeard(events, w.table);
    }));
    QCOMPARE(nameAfterTyping, QStringLiteral("Power-On Count"));
    QCOMPARE(valueAfterTyping, QStringLiteral("500"));
    QCOMPARE(heard, (QStringList{QStringLiteral("Power-On Count, 42"),
                                 QStringLiteral("Power-On Count, 500"),
                                 QStringLiteral("Smash Bros. Powered Time Count, 7"),
                                 QStringLiteral("Stock Battles Fought, 1000000000")}));
    QVERIFY(refused);
    QCOMPARE(seen.text, QStringLiteral("One or more values are too high!"));
    QVERIFY(focusOnRefused);
}

// A refusal from Return in the table, which presses Save Changes, on the refused cell itself:
// the table has the focus already and the current cell does not move, so Qt says nothing, yet
// that cell is what must be heard.
void TestStats::refusalWithTheTableFocused()
{
    QByteArray bytes = statsSave();
    const StatSection &spirits = sectionNamed("Spirits");
    // Row 3 of Spirits is stored one past the maximum, so pressing Return with no edit is refused
    // on that row.
    putLE(bytes, spirits.rows[3].offset, 4, 1000000000);
    load(bytes);

    AccessibleEvents events;
    QString heard;
    SeenMessage seen;
    bool refused = false;
    QVERIFY(inWindow(QStringLiteral("Spirits"), [&](StatWindow &w) {
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog) || !w.table->hasFocus())
            return;
        // Three Down steps from row 0 make row 3, the refused cell, current before Return is
        // pressed.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.table, Qt::Key_Down);
        refused = expectMessage(
            [&] {
                // The window is active again, its table focused and heard, as the message goes:
                // what comes after is the program's move to the refused cell alone.
                QTimer::singleShot(0, [&] {
                    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                        connect(box, &QDialog::finished, [&] {
                            QApplication::setActiveWindow(w.dialog);
                            QCoreApplication::processEvents();
                            // Events are cleared after the window is made active again, so only
                            // focus events from the program's move to the refused cell are heard.
                            events.clear();
                        });
                });
                QTest::keyClick(w.table, Qt::Key_Return);
            },
            &seen, 1000);
        heard = lastFocusHeard(events, w.table);
    }));
    QVERIFY(refused);
    QCOMPARE(seen.text, QStringLiteral("One or more values are too high!"));
    QCOMPARE(heard, QStringLiteral("Lv.99 Spirits, 1000000000"));
}

void TestStats::cellTellsItsLimit_data()
{
    // Each case lists its keys, whether the note under the table must show, and how many
    // description-changed events the editor must send.
    QTest::addColumn<QString>("keys"); // typed over the cell; "<" is Backspace
    QTest::addColumn<bool>("noted");
    QTest::addColumn<int>("told"); // description events for the editor

    QTest::newRow("past the limit") << "1000000000" << true << 2;
    QTest::newRow("the limit itself") << "999999999" << false << 0;
    QTest::newRow("blanks and the limit") << " 999999999 " << false << 0;
    // Passing the limit and backing out below it again gives three description events, and no note
    // is left afterwards.
    QTest::newRow("past it, then back") << "1000000000<" << false << 3;
    // Leading zeros still count as digits past the limit, so the note shows even though the
    // number's value is small.
    QTest::newRow("many digits past it") << "00000000000000000000001234567890" << true << 2;
}

// Typing in a Value cell: the editor is named after its row, and a number past 999999999 is
// noted under the table and told to a screen reader as it is typed. The digits stay.
void TestStats::cellTellsItsLimit()
{
    QFETCH(QString, keys);
    QFETCH(bool, noted);
    QFETCH(int, told);
    load(statsSave());

    AccessibleEvents events;
    QString editorName, description, shown, text;
    bool noteShown = false, noteGoneWithEditor = false;
    int descriptionEvents = -1;
    QVERIFY(inWindow(QStringLiteral("Combined"), [&](StatWindow &w) {
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog) || !w.table->hasFocus())
            return;
        // Down moves to row 1, whose Value cell is then edited with F2; its editor must be named
        // after that row.
        QTest::keyClick(w.table, Qt::Key_Down);
        QTest::keyClick(w.table, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!editor)
            return;
        editorName = accessibleName(editor);
        editor->selectAll();
        events.clear();
        for (const QChar key : keys) {
            if (key == QLatin1Char('<'))
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClicks(editor, QString(key));
        }
        text = editor->text();
        description = accessibleDescription(editor);
        descriptionEvents = events.of(editor, QAccessible::DescriptionChanged).size();
        // Every visible label's text is collected, so a note shown twice or an extra label would
        // fail the comparison below.
        for (QLabel *label : w.dialog->findChildren<QLabel *>()) {
            if (label->isVisible()) {
                noteShown = true;
                shown += label->text();
            }
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // After Return ends the edit, no label in the dialog may stay visible.
        noteGoneWithEditor = true;
        for (QLabel *label : w.dialog->findChildren<QLabel *>())
            noteGoneWithEditor = noteGoneWithEditor && !label->isVisible();
    }));
    QCOMPARE(editorName, QStringLiteral("Smash Bros. Powered Time Count"));
    // A trailing '<' removes itself and the digit before it: "1000000000<" leaves "100000000".
    QCOMPARE(text, keys.endsWith(QLatin1Char('<')) ? keys.chopped(2) : keys);
    QCOMPARE(noteShown, noted);
    QCOMPARE(shown, noted ? QStringLiteral("999999999 is the most") : QString());
    QCOMPARE(description, shown);
    QCOMPARE(descriptionEvents, told);
    QVERIFY(noteGoneWithEditor);
}

namespace {

// Every object in the accessible tree under `iface` that says it has focus.
void focusedIn(QAccessibleInterface *iface, QStringList *found, int depth = 0)
{
    // The depth limit of 8 stops the walk on trees deeper than a stat window's.
    if (!iface || depth > 8)
        return;
    if (iface->state().focused)
        *found << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i)
        focusedIn(iface->child(i), found, depth + 1);
}

} // namespace

// Whatever has the focus in a stat window is the one object that says so: the current cell
// while the table has it, not while a button or the cell's own editor has it.
void TestStats::oneFocusAtATime()
{
    QByteArray bytes = statsSave();
    // Vault's row 0 holds 12, so the focused cell must be named "Snapshots Taken, 12".
    putLE(bytes, sectionNamed("Vault").rows[0].offset, 4, 12);
    load(bytes);
    QStringList inTable, onCancel, editing, backInTable;
    bool editorFocused = false;
    QVERIFY(inWindow(QStringLiteral("Vault"), [&](StatWindow &w) {
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog) || !w.table->hasFocus())
            return;
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w.dialog);
        focusedIn(window, &inTable);
        // Backtab from the table wraps round to Cancel, which must then be the only object
        // reporting focus.
        QTest::keyClick(w.table, Qt::Key_Backtab);
        if (QApplication::focusWidget() == w.cancel)
            focusedIn(window, &onCancel);
        QTest::keyClick(w.cancel, Qt::Key_Tab);
        QTest::keyClick(w.table, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        if (qobject_cast<QLineEdit *>(editor)) {
            // While the cell's editor has focus, the editor's own state must say so, and the walk
            // from the window must find no focused object.
            editorFocused = accessibleState(editor).focused;
            focusedIn(window, &editing);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        // After Escape ends the edit, focus is back on the table and the same cell is the only
        // focused object.
        focusedIn(window, &backInTable);
    }));
    const QStringList cell{QStringLiteral("Snapshots Taken, 12")};
    QCOMPARE(inTable, cell);
    QCOMPARE(onCancel, QStringList{QStringLiteral("Cancel")});
    QVERIFY(editorFocused);
    QCOMPARE(editing, QStringList());
    QCOMPARE(backInTable, cell);
}

// The table draws its grid itself; with Qt's own grid turned back on underneath, nothing may
// change, for the whole table and for a paint of two separate areas. A line of its own in the
// wrong place, or one missing, shows as a difference.
void TestStats::gridAsQtDrawsIt()
{
    load(statsSave());
    QStringList faults;
    QVERIFY(inWindow(QStringLiteral("Combined"), [&](StatWindow &w) {
        QTableWidget *table = w.table;
        table->setCurrentCell(2, 1);
        // Images are drawn at the widget's device pixel ratio, so the comparison is made at screen
        // resolution.
        const qreal ratio = table->devicePixelRatioF();
        const auto drawn = [&](const QRegion &region) {
            QImage image(table->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            table->render(&image, QPoint(), region);
            return image;
        };
        const QRegion whole(table->rect());
        // Two separate rectangles test a partial paint, where the table's own grid lines must
        // still match Qt's at the edges of each area.
        const QRegion twoAreas = QRegion(10, 30, 120, 50) + QRegion(200, 140, 200, 90);
        const Qt::PenStyle own = table->gridStyle();
        const QImage wholeOwn = drawn(whole), twoOwn = drawn(twoAreas);
        // Qt's solid grid is drawn underneath the table's own lines. If the table's lines sit
        // exactly where Qt's do, the image does not change; the old style is put back afterwards.
        table->setGridStyle(Qt::SolidLine);
        if (drawn(whole) != wholeOwn)
            faults << QStringLiteral("whole table");
        if (drawn(twoAreas) != twoOwn)
            faults << QStringLiteral("two areas");
        table->setGridStyle(own);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestStats)
#include "test_stats.moc"
