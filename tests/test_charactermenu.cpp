// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

constexpr int fighterCount = layout::fighterSlots;

// Where each button should stand and which flag it should own, worked out from the grid and
// slot rules rather than read back from the program's tables.
QPoint expectedPosition(int button)
{
    // Each fighter button sits in a grid of 96 by 64 pixel cells, ten to a row. For example,
    // button 37 lands at (96*7, 64*3) = (672, 192). Buttons 70, 71 and 72 share the bottom row, 96
    // pixels apart, starting half a cell in from the left; without these cases, 70 would land at
    // (0, 448).
    switch (button) {
    case 70:
        return {336, 448};
    case 71: // unlock all
        return {432, 448};
    case 72: // lock all
        return {528, 448};
    default:
        return {96 * (button % 10), 64 * (button / 10)};
    }
}

// Lays the rich text out in a QTextDocument and reads it back as plain text. This drops tags such
// as <b> and turns entities such as &amp; back into the characters a user sees.
QString rendered(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText();
}

} // namespace

// Each slot opens the Character Menu through inMenu and checks its buttons, the save bytes they
// change and the message boxes they raise.
class TestCharacterMenu : public AppTestCase
{
    Q_OBJECT

private slots:
    void pageButtonAndWindow();
    void withoutSaveEveryButtonWarns();
    void eachFighterOwnsItsFlag();
    void clickingTwiceTogglesBack_data();
    void clickingTwiceTogglesBack();
    void bulkButtonsWriteEverySlot();
    void arrowsMoveThroughTheGrid_data();
    void arrowsMoveThroughTheGrid();
    void tabGoesThroughTheGridAsDrawn();

private:
    // Opens the Character Menu from its page button, runs `inside` on it and closes it.
    bool inMenu(const std::function<void(QDialog *, const QList<QPushButton *> &)> &inside);
    // Writes the bytes as system_data.bin in the fixture folder and opens that file in the app.
    // Returns the path, or an empty string when openPath fails, so callers check for a non-empty
    // result.
    QString load(const QByteArray &bytes);
};

bool TestCharacterMenu::inMenu(
    const std::function<void(QDialog *, const QList<QPushButton *> &)> &inside)
{
    // The button is found by its object name on the Characters page. When it is missing, inMenu
    // returns false, so the calling QVERIFY fails instead of dereferencing null.
    auto *open = page(QStringLiteral("Characters"))
                     ->findChild<QPushButton *>(QStringLiteral("btn_charmenu"));
    if (!open)
        return false;
    // Set only when the modal that appeared was a QDialog. The `inside` callback runs only in that
    // case.
    bool wasDialog = false;
    // The first lambda clicks the page button and the second receives the modal. The modal is
    // closed whatever it was, so the click can return and the test does not hang.
    const ModalResult result =
        answerNextModal([&] { open->click(); },
                        [&](QWidget *w) {
                            auto *dialog = qobject_cast<QDialog *>(w);
                            if (dialog) {
                                wasDialog = true;
                                inside(dialog, dialog->findChildren<QPushButton *>());
                            }
                            w->close();
                        },
                        // generous: some answers click 73 buttons
                        60000);
    // Success needs both an answered modal and a dialog. A message box appearing instead of the
    // menu counts as failure.
    return result.ok() && wasDialog;
}

QString TestCharacterMenu::load(const QByteArray &bytes)
{
    const QString path = folder->write(QStringLiteral("system_data.bin"), bytes);
    return app->openPath(path) ? path : QString();
}

void TestCharacterMenu::pageButtonAndWindow()
{
    // The button must belong to the third page of the main tab widget, and its position is checked
    // relative to that page.
    auto *tabs = app->findChild<QTabWidget *>();
    auto *open = page(QStringLiteral("Characters"))
                     ->findChild<QPushButton *>(QStringLiteral("btn_charmenu"));
    QVERIFY(open);
    QCOMPARE(open->parentWidget(), tabs->widget(2));
    QCOMPARE(open->text(), QStringLiteral("Character Menu"));
    QCOMPARE(open->accessibleName(), QStringLiteral("Character Menu"));
    QCOMPARE(open->toolTip(), QStringLiteral("(Un)Lock specific characters"));
    QCOMPARE(open->pos(), QPoint(235, 60));

    // Opens without a save; the buttons do the check. The window's frame is checked with the
    // other windows' in test_helpwindows.
    QString styleSheet;
    QVector<QPoint> positions;
    QVector<QSize> sizes, iconSizes;
    QStringList names, texts, toolTips, withoutIcon;
    // Everything is copied out inside the callback, because inMenu closes the dialog once the
    // callback returns.
    QVERIFY(inMenu([&](QDialog *w, const QList<QPushButton *> &found) {
        styleSheet = w->styleSheet();
        for (QPushButton *b : found) {
            positions << b->pos();
            sizes << b->size();
            iconSizes << b->iconSize();
            names << b->accessibleName();
            texts << b->text();
            toolTips << b->toolTip();
            // A picture was found and read, not just named.
            if (b->icon().availableSizes().isEmpty())
                withoutIcon << b->accessibleName();
        }
    }));
    // Opening and inspecting the menu without a save must not create a save image.
    QVERIFY(!app->image());
    QCOMPARE(styleSheet, QStringLiteral("background-color: black;"));

    // Whole lists, so a failure names the first button that is wrong.
    QCOMPARE(names.size(), fighterCount + 2);
    // One expected position per button index. With whole lists compared, a mismatch report shows
    // the first wrong index.
    QVector<QPoint> expectedPositions;
    for (int i = 0; i < names.size(); ++i)
        expectedPositions << expectedPosition(i);
    QCOMPARE(positions, expectedPositions);
    QCOMPARE(sizes, QVector<QSize>(names.size(), QSize(94, 62)));
    QCOMPARE(iconSizes, QVector<QSize>(names.size(), QSize(94, 62)));
    // A list of names.size() empty strings. Every button must have no text and no tooltip; only
    // its icon and accessible name identify it.
    const QStringList blank = QVector<QString>(names.size()).toList();
    QCOMPARE(texts, blank);
    QCOMPARE(toolTips, blank);
    QCOMPARE(withoutIcon, QStringList());
    // Spot checks on the order findChildren returns: fighters in table order from Mario to
    // Incineroar, then the two bulk buttons last.
    QCOMPARE(names[0], QStringLiteral("Mario"));
    QCOMPARE(names[64], QStringLiteral("Inkling"));
    QCOMPARE(names[70], QStringLiteral("Incineroar"));
    QCOMPARE(names[71], QStringLiteral("Unlock all characters"));
    QCOMPARE(names[72], QStringLiteral("Lock all characters"));
}

void TestCharacterMenu::withoutSaveEveryButtonWarns()
{
    // With no save loaded, each of the fighterCount + 2 buttons, the bulk ones included, must
    // raise a warning instead of editing.
    QVector<SeenMessage> seen;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        for (QPushButton *b : buttons) {
            SeenMessage message;
            expectMessage([&] { b->click(); }, &message);
            seen.append(message);
        }
    }));
    QCOMPARE(seen.size(), fighterCount + 2);
    for (const SeenMessage &message : seen) {
        QCOMPARE(message.title, QStringLiteral("No Save File"));
        QCOMPARE(message.icon, int(QMessageBox::Warning));
    }
    // The warnings must not create a save image as a side effect.
    QVERIFY(!app->image());
}

void TestCharacterMenu::eachFighterOwnsItsFlag()
{
    // A full-size save of zeros, so every fighter flag starts at 0 (locked) and each click should
    // unlock.
    const QByteArray zeros(int(SaveImage::FileSize), '\0');
    QVERIFY(!load(zeros).isEmpty());

    // Clicked one after another from all locked: every click unlocks a slot no earlier click
    // touched, so no two buttons share a flag.
    QVector<SeenMessage> seen;
    QVector<qint64> changedAt;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        for (int i = 0; i < fighterCount; ++i) {
            // Snapshot taken before each click. firstDifference then gives the first offset the
            // click changed, or -1 when it changed nothing.
            const QByteArray before = app->image()->bytes();
            SeenMessage message;
            expectMessage([&] { buttons[i]->click(); }, &message);
            seen.append(message);
            changedAt.append(firstDifference(before, app->image()->bytes()));
        }
    }));

    QCOMPARE(seen.size(), fighterCount);
    // The bytes the save should hold once every fighter button has been clicked once: all zeros
    // except a 1 at each button's tileFlag offset.
    QByteArray expected = zeros;
    QStringList texts, expectedTexts;
    QVector<qint64> expectedAt;
    for (int i = 0; i < fighterCount; ++i) {
        texts << seen[i].text;
        // Names come from roster as UTF-8, are HTML-escaped and are shown in bold. For example,
        // "Mr. Game & Watch" appears as <b>Mr. Game &amp; Watch</b>.
        expectedTexts << QStringLiteral("Fighter unlocked: <b>%1</b>")
                             .arg(QString::fromUtf8(roster[i].name).toHtmlEscaped());
        // The first byte each click changes must be that button's own flag. Comparing the whole
        // final image below also proves no other byte moved.
        expectedAt << int(layout::tileFlag(i));
        expected[int(layout::tileFlag(i))] = 1;
    }
    QCOMPARE(texts, expectedTexts);
    QCOMPARE(changedAt, expectedAt);
    QCOMPARE(firstDifference(app->image()->bytes(), expected), -1);
}

// Columns are the fighter's button index, its flag before the first click, and its name as
// rendered. Flag 0 means the first click unlocks; flag 1 means it locks.
void TestCharacterMenu::clickingTwiceTogglesBack_data()
{
    QTest::addColumn<int>("fighter");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("name");

    QTest::newRow("locked") << 0 << 0 << QStringLiteral("Mario");
    QTest::newRow("unlocked") << 1 << 1 << QStringLiteral("Donkey Kong");
    QTest::newRow("ampersand") << 29 << 1 << QStringLiteral("Mr. Game & Watch");
    QTest::newRow("ampersand 2") << 50 << 0 << QStringLiteral("Rosalina & Luma");
    QTest::newRow("accent") << 37 << 0 << QStringLiteral("Pokémon Trainer");
    QTest::newRow("own slot") << 64 << 1 << QStringLiteral("Inkling");
}

void TestCharacterMenu::clickingTwiceTogglesBack()
{
    QFETCH(int, fighter);
    QFETCH(int, flag);
    QFETCH(QString, name);

    // The patterned save gives every other byte a non-trivial value, so any stray write shows up
    // in the final comparison.
    QByteArray original = patternedSave();
    original[int(layout::tileFlag(fighter))] = char(flag);
    QVERIFY(!load(original).isEmpty());

    SeenMessage first, second;
    // Holds the flag byte read between the two clicks. It stays -1 if the callback never ran.
    int between = -1;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        expectMessage([&] { buttons[fighter]->click(); }, &first);
        // Read as quint8 so the byte compares as 0..255 rather than as a signed char.
        between = quint8(app->image()->bytes()[int(layout::tileFlag(fighter))]);
        expectMessage([&] { buttons[fighter]->click(); }, &second);
    }));

    // A fighter starting unlocked (flag 1) is locked by the first click and unlocked again by the
    // second; a locked one goes the other way.
    const QString once = flag ? QStringLiteral("Fighter locked: ") : QStringLiteral("Fighter unlocked: ");
    const QString twice = flag ? QStringLiteral("Fighter unlocked: ") : QStringLiteral("Fighter locked: ");
    // The name shows as itself, "&" and accent included, in bold.
    QCOMPARE(rendered(first.text), once + name);
    QCOMPARE(rendered(second.text), twice + name);
    // In the raw markup the name is escaped, for example "Rosalina &amp; Luma", while rendered()
    // above shows the plain "&".
    QVERIFY(first.text.contains(QStringLiteral("<b>") + name.toHtmlEscaped() + QStringLiteral("</b>")));
    QCOMPARE(first.title, QStringLiteral("Character Menu"));
    QCOMPARE(first.icon, int(QMessageBox::Information));
    QVERIFY(first.hasWindowIcon);
    // The message box carries a window icon but has no parent widget.
    QVERIFY(!first.hasParent);
    // The first click must store exactly the opposite value: 0 becomes 1 and 1 becomes 0.
    QCOMPARE(between, 1 - flag);

    // Saving after two clicks must reproduce the original file byte for byte: the flag is restored
    // and nothing else was written.
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), original), -1);
}

void TestCharacterMenu::bulkButtonsWriteEverySlot()
{
    // The patterned flags hold many values besides 0 and 1; make sure of a 2.
    QByteArray original = patternedSave();
    original[int(layout::tileFlag(2))] = 2;
    QVERIFY(!load(original).isEmpty());

    bool oddFlagSilent = false;
    SeenMessage unlocked, locked;
    QByteArray afterUnlock;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        // Clicking a fighter whose flag holds 2, neither locked nor unlocked, must raise no modal
        // at all. expectNoModal returns true in that case.
        oddFlagSilent = expectNoModal([&] { buttons[2]->click(); });
        expectMessage([&] { buttons[71]->click(); }, &unlocked);
        afterUnlock = app->image()->bytes();
        expectMessage([&] { buttons[72]->click(); }, &locked);
    }));

    QVERIFY(oddFlagSilent);
    QCOMPARE(unlocked.text, QStringLiteral("<b>Unlocked</b> all characters!"));
    QCOMPARE(locked.text, QStringLiteral("<b>Locked</b> all characters!"));
    for (const SeenMessage *m : {&unlocked, &locked}) {
        QCOMPARE(m->title, QStringLiteral("Character Menu"));
        QCOMPARE(m->icon, int(QMessageBox::Information));
        QVERIFY(m->hasWindowIcon);
    }

    // After unlock all, every slot's fighterFlag byte is 1, including slot 2's former value of 2.
    // All other bytes keep the patterned values.
    QByteArray expected = original;
    for (int slot = 0; slot < fighterCount; ++slot)
        expected[int(layout::fighterFlag(slot))] = 1;
    QCOMPARE(firstDifference(afterUnlock, expected), -1);

    // Lock all then sets every slot's fighterFlag byte to 0. The saved file must match: the
    // original bytes with all those flags cleared.
    for (int slot = 0; slot < fighterCount; ++slot)
        expected[int(layout::fighterFlag(slot))] = 0;
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

void TestCharacterMenu::arrowsMoveThroughTheGrid_data()
{
    // Button indices: the 71 fighters in table order, then unlock all (71) and lock all (72).
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Right and left step through the index order, wrapping across rows (9 to 10, 10 to 9) and
    // stopping at the first button. Up and down move ten places, except in and out of the offset
    // bottom row. There the expected target is the button drawn nearest, the lower index on a tie:
    // 63 to 70, 65 to 71, 72 to 65.
    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right at a row's end") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("left at the first") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("left at a row's start") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("down") << 3 << int(Qt::Key_Down) << 13;
    QTest::newRow("up") << 13 << int(Qt::Key_Up) << 3;
    QTest::newRow("down to the last fighter") << 63 << int(Qt::Key_Down) << 70;
    QTest::newRow("down to unlock all") << 65 << int(Qt::Key_Down) << 71;
    QTest::newRow("up from the last fighter") << 70 << int(Qt::Key_Up) << 63;
    QTest::newRow("down on the bottom row") << 70 << int(Qt::Key_Down) << 70;
    QTest::newRow("right to unlock all") << 70 << int(Qt::Key_Right) << 71;
    QTest::newRow("up from lock all") << 72 << int(Qt::Key_Up) << 65;
}

void TestCharacterMenu::arrowsMoveThroughTheGrid()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    int reached = -1;
    QVERIFY(inMenu([&](QDialog *w, const QList<QPushButton *> &buttons) {
        // The dialog must be the active window for setFocus and the key event to reach the button.
        QApplication::setActiveWindow(w);
        buttons[from]->setFocus();
        QTest::keyClick(buttons[from], Qt::Key(key));
        // indexOf returns -1 when focus left the menu's buttons, which fails the comparison.
        reached = int(buttons.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
    }));
    QCOMPARE(reached, to);
}

void TestCharacterMenu::tabGoesThroughTheGridAsDrawn()
{
    QStringList order;
    // The expected walk has 74 names: the 71 fighters in roster order, the two bulk buttons, then
    // the first fighter again, so Tab wraps back to the start.
    QVERIFY(inMenu([&](QDialog *w, const QList<QPushButton *> &) { order = focusWalk(w, 73); }));
    QStringList expected;
    for (const Fighter &fighter : roster)
        expected << QString::fromUtf8(fighter.name);
    expected << QStringLiteral("Unlock all characters") << QStringLiteral("Lock all characters")
             << expected.first();
    QCOMPARE(order, expected);
}

QTEST_MAIN(TestCharacterMenu)
#include "test_charactermenu.moc"
