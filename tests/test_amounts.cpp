#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Offsets are written out here rather than taken from the program's tables, so a wrong
// table entry shows up as a wrong byte on disk.
constexpr qint64 goldCopy = 5505680;
constexpr qint64 goldCopyHigh = 5505684;
constexpr qint64 spCopy = 5505688;

void putLE(QByteArray &bytes, qint64 offset, int width, quint32 value)
{
    for (int i = 0; i < width; ++i)
        bytes[int(offset) + i] = char((value >> (8 * i)) & 0xFF);
}

struct SeenIntDialog {
    bool isIntDialog = false;
    bool parentIsWindow = false;
    QString title;
    QString label;
    int minimum = -1;
    int maximum = -1;
    int step = -1;
    int value = -1;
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

private:
    QPushButton *button(int page, const QString &label);
};

QPushButton *TestAmounts::button(int page, const QString &label)
{
    auto *tabs = app->findChild<QTabWidget *>();
    tabs->setCurrentIndex(page);
    for (QPushButton *b : tabs->widget(page)->findChildren<QPushButton *>()) {
        if (b->text() == label)
            return b;
    }
    return nullptr;
}

using Offsets = QList<qint64>;

void TestAmounts::editors_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("start");      // the value the dialog opens on
    QTest::addColumn<int>("typed");      // -1: confirm what the dialog shows
    QTest::addColumn<Offsets>("copies"); // u32le copies of the amount
    QTest::addColumn<Offsets>("zeroed"); // u32le fields set to 0

    const int general = 0;
    const int items = 1;
    const int big = 9999999;

    QTest::newRow("gold") << general << "Gold"
                          << "Gold" << qint64(5572316) << 4 << big << 10000 << quint32(1234567)
                          << 1234567 << 9999999 << Offsets{goldCopy} << Offsets{goldCopyHigh};
    QTest::newRow("sp") << general << "SP"
                        << "SP" << qint64(4731364) << 4 << big << 10000 << quint32(42) << 42
                        << 7654321 << Offsets{spCopy} << Offsets{};
    QTest::newRow("hammers") << general << "Hammers"
                             << "Hammers" << qint64(5594716) << 1 << 99 << 10 << quint32(5) << 5
                             << 93 << Offsets{} << Offsets{};
    QTest::newRow("tickets") << general << "Tickets"
                             << "Tickets" << qint64(5572300) << 1 << 99 << 10 << quint32(0) << 0
                             << 61 << Offsets{} << Offsets{};

    struct Item {
        const char *label;
        const char *title;
        qint64 offset;
        int width;
        int maximum;
        int step;
    };
    // Labels and titles differ on purpose for some of these.
    const Item itemRows[] = {
        {"Snack (S)", "Snack (S)", 4731342, 2, 999, 50},
        {"Snack (M)", "Snack (M)", 4731344, 2, 999, 50},
        {"Snack (L)", "Snack (L)", 4731346, 2, 999, 50},
        {"Shuffle All", "Shuffle All", 4731328, 1, 99, 10},
        {"All Primaries", "All Primaries", 4731329, 1, 99, 10},
        {"All Supports", "All Supports", 4731330, 1, 99, 10},
        {"Filler", "Filler", 4731331, 1, 99, 10},
        {"Rematch", "Rematch", 4731332, 1, 99, 10},
        {"Damage 50%", "50% Damage", 4731334, 1, 99, 10},
        {"Slow FS Chrg.", "Slow FS Charging", 4731335, 1, 99, 10},
        {"Wkn. Minions", "Weaken Minions", 4731336, 1, 99, 10},
        {"Health Drain", "Health Drain", 4731337, 1, 99, 10},
        {"Disable Items", "Disable Items", 4731338, 1, 99, 10},
        {"Shield Spacer", "Shield Spacer", 4731339, 1, 99, 10},
        {"Sluggish Shld.", "Sluggish Shield", 4731340, 1, 99, 10},
    };
    for (const Item &item : itemRows) {
        // A snack of 300 and 999 fills both of its bytes.
        const int stored = item.width == 2 ? 300 : 7;
        const int typed = item.width == 2 ? 999 : 42;
        QTest::newRow(item.title) << items << item.label << item.title << item.offset << item.width
                                  << item.maximum << item.step << quint32(stored) << stored << typed
                                  << Offsets{} << Offsets{};
    }

    // Stored values the dialog cannot show open it at the maximum; confirming writes that.
    QTest::newRow("gold above int range")
        << general << "Gold"
        << "Gold" << qint64(5572316) << 4 << big << 10000 << quint32(0xFFFFFFFF) << big << -1
        << Offsets{goldCopy} << Offsets{goldCopyHigh};
    QTest::newRow("gold at int sign bit")
        << general << "Gold"
        << "Gold" << qint64(5572316) << 4 << big << 10000 << quint32(0x80000000) << big << -1
        << Offsets{goldCopy} << Offsets{goldCopyHigh};
    QTest::newRow("sp above maximum")
        << general << "SP"
        << "SP" << qint64(4731364) << 4 << big << 10000 << quint32(big + 1) << big << -1
        << Offsets{spCopy} << Offsets{};
    QTest::newRow("hammers above maximum") << general << "Hammers"
                                           << "Hammers" << qint64(5594716) << 1 << 99 << 10
                                           << quint32(0xFF) << 99 << -1 << Offsets{} << Offsets{};
    QTest::newRow("snack above maximum") << items << "Snack (M)"
                                         << "Snack (M)" << qint64(4731344) << 2 << 999 << 50
                                         << quint32(0xFFFF) << 999 << -1 << Offsets{} << Offsets{};
    // Unchanged gold still rewrites both halves of its copy.
    QTest::newRow("gold confirmed unchanged")
        << general << "Gold"
        << "Gold" << qint64(5572316) << 4 << big << 10000 << quint32(500) << 500 << -1
        << Offsets{goldCopy} << Offsets{goldCopyHigh};
}

void TestAmounts::editors()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(qint64, offset);
    QFETCH(int, width);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(quint32, stored);
    QFETCH(int, start);
    QFETCH(int, typed);
    QFETCH(Offsets, copies);
    QFETCH(Offsets, zeroed);

    QByteArray original = patternedSave();
    putLE(original, offset, width, stored);
    QVERIFY(app->openPath(folder->write(QStringLiteral("in.bin"), original)));
    QPushButton *b = button(page, label);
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
    QCOMPARE(seen.maximum, maximum);
    QCOMPARE(seen.step, step);
    QCOMPARE(seen.value, start);
    QCOMPARE(firstDifference(app->image()->bytes(), original), qint64(-1));

    seen = {};
    QVERIFY(answerNextModal([&] { QTest::mouseClick(b, Qt::LeftButton); },
                            answerIntDialog(app.get(), &seen, typed, false))
                .ok());
    QCOMPARE(seen.value, start);

    // The field and its copies change; every other byte (the untouched ones between the
    // counters included) stays as it was.
    const quint32 amount = quint32(typed < 0 ? start : typed);
    QByteArray expected = original;
    putLE(expected, offset, width, amount);
    for (qint64 copy : copies)
        putLE(expected, copy, 4, amount);
    for (qint64 zero : zeroed)
        putLE(expected, zero, 4, 0);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), qint64(-1));
}

void TestAmounts::everyButtonNeedsASave()
{
    auto *tabs = app->findChild<QTabWidget *>();
    int checked = 0;
    for (int page : {0, 1}) {
        tabs->setCurrentIndex(page);
        for (QPushButton *b : tabs->widget(page)->findChildren<QPushButton *>()) {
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

QTEST_MAIN(TestAmounts)
#include "test_amounts.moc"
