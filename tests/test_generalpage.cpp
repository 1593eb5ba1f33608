// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The byte of the save that holds the language index. openPatterned writes it into the opened
// save, and the language test patches it in its expected bytes.
constexpr int languageAt = int(layout::language);

// The chooser's entries in their expected order, so an entry's position is the index written to
// the save. For example, the rows of language_data pair English with 1 and 한국어 with 10.
const QStringList languageEntries{
    QStringLiteral("日本語"),     QStringLiteral("English"), QStringLiteral("Français"),
    QStringLiteral("Español"),    QStringLiteral("Deutsch"), QStringLiteral("Italiano"),
    QStringLiteral("Nederlands"), QStringLiteral("Pусский"), QStringLiteral("简体中文"),
    QStringLiteral("繁體中文"),   QStringLiteral("한국어"),
};

// What answerItemDialog saw in the choice dialog. Its defaults are values the language test
// rejects (no parent, editable, empty texts), so a dialog that was never recorded cannot pass.
struct SeenItemDialog {
    bool parentIsWindow = false;
    QString title;
    QString label;
    QStringList entries;
    QString current;
    bool editable = true;
    // What a screen reader is told: the chooser's value, and the entries it is sent to as
    // focus, on opening and on each change.
    QString accessibleValue;
    QStringList announced;
    // Entries announced as the index changes while focus is on a button: none.
    QStringList announcedWithFocusElsewhere;
};

// Records the choice dialog, then picks `choice`, or cancels when `choice` is empty.
std::function<void(QWidget *)> answerItemDialog(App *app, SeenItemDialog *seen,
                                                const QString &choice)
{
    // Captures by value, copying the two pointers and the choice, so the answerer can run after
    // answerItemDialog has returned.
    return [=](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        auto *combo = dialog ? dialog->findChild<QComboBox *>() : nullptr;
        // A window that is not an input dialog with a combo box is closed unrecorded, leaving seen
        // at its failing defaults.
        if (!combo) {
            w->close();
            return;
        }
        seen->parentIsWindow = dialog->parentWidget() == app;
        seen->title = dialog->windowTitle();
        seen->label = dialog->labelText();
        for (int i = 0; i < combo->count(); ++i)
            seen->entries << combo->itemText(i);
        seen->current = combo->currentText();
        seen->editable = combo->isEditable();
        // Makes the dialog the active window so the focus moves below reach the box as they would
        // in a shown dialog.
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents(); // what opening the dialog set going
        // Made only after the opening's events are flushed, so of() and clear() below read just
        // what the following steps cause.
        AccessibleEvents events;
        // Flushes pending events and turns each Focus event on the popup list into the entry text
        // at its child index. It then clears the record so the next call sees only newer events.
        const auto announcedEntries = [&] {
            QCoreApplication::processEvents();
            for (const AccessibleEvents::Event &event :
                 events.of(combo->view(), QAccessible::Focus))
                seen->announced << combo->itemText(event.child);
            events.clear();
        };
        // Focus as it comes when the dialog opens; the dialog may have given it already.
        combo->clearFocus();
        combo->setFocus();
        announcedEntries();
        seen->accessibleValue =
            QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Value);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (choice.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        // Picking an entry with focus on the box should announce it once. Choosing the entry it
        // opened on changes nothing, so it adds no announcement.
        combo->setCurrentIndex(combo->findText(choice));
        announcedEntries();
        // A change with focus on OK: the box is not what a screen reader should say has focus.
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        ok->setFocus();
        QCoreApplication::processEvents();
        // Snapshot of the announcements made while the box had focus; the two changes below are
        // split off after it.
        const QStringList focusedAnnounced = seen->announced;
        // Steps to the next entry and back, wrapping with the modulo (from the last of the 11
        // entries, 11 % 11 = 0). The index really changes twice with focus on OK, and the final
        // choice stays the same.
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        combo->setCurrentIndex(combo->findText(choice));
        announcedEntries();
        // Whatever was announced beyond the snapshot came while OK had focus. The snapshot is then
        // restored, so announced keeps only the focused-box entries.
        seen->announcedWithFocusElsewhere = seen->announced.mid(focusedAnnounced.size());
        seen->announced = focusedAnnounced;
        ok->click();
    };
}

} // namespace

class TestGeneralPage : public AppTestCase
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void language_data();
    void language();
    void unlocks_data();
    void unlocks();

private:
    // Looks up a button on the General tab by its label, through the fixture's pageButton.
    QPushButton *button(const QString &label) const
    {
        return pageButton(QStringLiteral("General"), label);
    }
    QByteArray openPatterned(quint8 language = 1);
};

// Opens a patterned save with its language byte set to language. Returns the bytes as written, or
// an empty array when opening fails, which every caller verifies.
QByteArray TestGeneralPage::openPatterned(quint8 language)
{
    QByteArray bytes = patternedSave();
    bytes[languageAt] = char(language);
    if (!app->openPath(folder->write(QStringLiteral("in.bin"), bytes)))
        return {};
    return bytes;
}

void TestGeneralPage::buttons_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("enabled");

    // Each row is named by its label. at is the expected top-left within the page: two rows of
    // five, 100 pixels apart across and 60 down.
    const auto row = [](const char *label, const char *tooltip, QPoint at, bool enabled) {
        QTest::newRow(label) << QString::fromUtf8(label) << QString::fromUtf8(tooltip) << at
                             << enabled;
    };
    row("Language", "Change the current language", {35, 30}, true);
    row("Gold", "Gold amount", {135, 30}, true);
    row("SP", "SP amount", {235, 30}, true);
    row("Hammers", "Hammers amount", {335, 30}, true);
    row("Tickets", "Ticket amount", {435, 30}, true);
    row("Milestones", "Unlocks all Milestones", {35, 90}, true);
    row("Mii Clothes", "Unlocks all Mii Clothes", {135, 90}, true);
    // The last three buttons are expected to be disabled.
    row("Cores", "Unlocks all Cores", {235, 90}, false);
    row("Spirits", "Unlocks all Spirits", {335, 90}, false);
    row("Spirit Board", "Unlocks all Spirit Board slots", {435, 90}, false);
}

void TestGeneralPage::buttons()
{
    QFETCH(QString, label);
    QFETCH(QString, tooltip);
    QFETCH(QPoint, at);
    QFETCH(bool, enabled);

    // The rows are all of the page's buttons.
    QCOMPARE(page(QStringLiteral("General"))->findChildren<QPushButton *>().size(), 10);
    const QByteArray original = openPatterned();
    QVERIFY(!original.isEmpty());
    QPushButton *b = button(label);
    QVERIFY(b);
    QCOMPARE(b->text(), label);
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->pos(), at);
    // Buttons keep their natural size rather than being stretched by the layout.
    QCOMPARE(b->size(), b->sizeHint());
    QCOMPARE(b->isEnabled(), enabled);
    // Clicking a disabled button must open no dialog and leave every byte of the loaded save as it
    // was.
    if (!enabled) {
        QVERIFY(expectNoModal([&] { QTest::mouseClick(b, Qt::LeftButton); }));
        QCOMPARE(app->image()->bytes(), original);
    }
}

void TestGeneralPage::language_data()
{
    QTest::addColumn<quint8>("stored");
    QTest::addColumn<QString>("opensOn");
    QTest::addColumn<QString>("choice"); // empty: cancel
    QTest::addColumn<quint8>("written");

    // stored is the byte put in the save, opensOn the entry shown first, and written the byte
    // expected after saving. In range, stored selects by position: 3 opens on Español, the fourth
    // entry.
    QTest::newRow("english") << quint8(3) << "Español"
                             << "English" << quint8(1);
    QTest::newRow("korean") << quint8(0) << "日本語"
                            << "한국어" << quint8(10);
    QTest::newRow("latin P entry") << quint8(10) << "한국어"
                                   << "Pусский" << quint8(7);
    // Out-of-range stored values (11, 255) open on the first entry. Choosing then writes the
    // chosen position: 4 for Deutsch, and 0 when 日本語 is chosen at 255.
    QTest::newRow("stored 11") << quint8(11) << "日本語"
                               << "Deutsch" << quint8(4);
    QTest::newRow("stored 255 kept") << quint8(255) << "日本語"
                                     << "日本語" << quint8(0);
    // Cancelling leaves the stored 7 in the save.
    QTest::newRow("cancel") << quint8(7) << "Pусский"
                            << "" << quint8(7);
}

void TestGeneralPage::language()
{
    QFETCH(quint8, stored);
    QFETCH(QString, opensOn);
    QFETCH(QString, choice);
    QFETCH(quint8, written);

    QByteArray expected = openPatterned(stored);
    QVERIFY(!expected.isEmpty());
    SeenItemDialog seen;
    QVERIFY(answerNextModal(
                [&] { QTest::mouseClick(button(QStringLiteral("Language")), Qt::LeftButton); },
                answerItemDialog(app.get(), &seen, choice))
                .ok());
    QVERIFY(seen.parentIsWindow);
    QCOMPARE(seen.title, QStringLiteral("Language"));
    QCOMPARE(seen.label, QStringLiteral("Language:"));
    QCOMPARE(seen.entries, languageEntries);
    QCOMPARE(seen.current, opensOn);
    QVERIFY(!seen.editable);
    QCOMPARE(seen.accessibleValue, opensOn);
    // The entry shown on opening is announced first. A choice adds a second announcement only when
    // it differs from that entry.
    QStringList announced{opensOn};
    if (!choice.isEmpty() && choice != opensOn)
        announced << choice;
    QCOMPARE(seen.announced, announced);
    QCOMPARE(seen.announcedWithFocusElsewhere, QStringList());

    // Only the language byte may differ from the opened save; firstDifference returns -1 when no
    // byte differs.
    expected[languageAt] = char(written);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), qint64(-1));
}

using Runs = QList<QPair<qint64, qint64>>;

void TestGeneralPage::unlocks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Runs>("runs");

    // Converts layout runs of offset and length into half-open start and end pairs. A run at
    // offset 100 of length 4 becomes (100, 104) and covers bytes 100 to 103.
    const auto runs = [](std::initializer_list<layout::Run> list) {
        Runs result;
        for (const layout::Run &run : list)
            result.append({run.offset, run.offset + run.length});
        return result;
    };
    QTest::newRow("milestones") << "Milestones"
                                << "Milestones"
                                << "<b>Unlocked</b> all Milestones!" << runs({layout::milestones});
    QTest::newRow("mii clothes") << "Mii Clothes"
                                 << "Mii Clothes"
                                 << "<b>Unlocked</b> all Mii Clothes!"
                                 << runs({layout::miiClothes[0], layout::miiClothes[1]});
}

void TestGeneralPage::unlocks()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(Runs, runs);

    QByteArray expected = openPatterned();
    QVERIFY(!expected.isEmpty());
    // Every byte of each run is expected to become 0xFF, and all other bytes to stay as in the
    // patterned save.
    for (const auto &run : runs) {
        for (qint64 i = run.first; i < run.second; ++i)
            expected[int(i)] = char(0xFF);
    }

    // The second run changes nothing more, and still says so.
    for (int round = 0; round < 2; ++round) {
        SeenMessage seen;
        // The message is expected without a parent window, and the loaded image must already hold
        // the unlocked bytes before anything is saved.
        QVERIFY(expectMessage([&] { QTest::mouseClick(button(label), Qt::LeftButton); }, &seen));
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, int(QMessageBox::Information));
        QVERIFY(seen.hasWindowIcon);
        QVERIFY(!seen.hasParent);
        QCOMPARE(firstDifference(app->image()->bytes(), expected), qint64(-1));
    }

    // Saving must then write exactly those bytes.
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), qint64(-1));
}

QTEST_MAIN(TestGeneralPage)
#include "test_generalpage.moc"
