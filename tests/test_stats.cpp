#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <set>

namespace {

quint32 u32At(const QByteArray &bytes, qint64 offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void putU32(QByteArray &bytes, qint64 offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

// Every statistic as the window must show it, typed out from the file's layout rather than
// taken from the program's tables, so a wrong label or offset there shows up here.
const struct ExpectedStat {
    const char *section;
    const char *label;
    qint64 offset;
} expectedStats[] = {
    {"Combined", "Power-On Count", 5505624},
    {"Combined", "Smash Bros. Powered Time Count", 5505628},
    {"Combined", "Play Time (seconds)", 5505632},
    {"Combined", "Local Wireless Battles Fought", 5505636},
    {"Combined", "Time Battles Fought", 5505640},
    {"Combined", "Stock Battles Fought", 5505644},
    {"Combined", "Stamina Battles Fought", 5505648},
    {"Combined", "Battles Fought with 5 or more people", 5505652},
    {"Combined", "Battles Fought with 8 people", 5505656},
    {"Combined", "Vs. Play Contestants", 5505660},
    {"Combined", "Battles Cut Short", 5505664},
    {"Combined", "Total Damage", 5505668},
    {"Combined", "KOs", 5505672},
    {"Combined", "Self-Destructs", 5505676},
    {"Smash", "Smash Play Time (seconds)", 5505692},
    {"Smash", "Collective Smash Play Time (seconds)", 5505696},
    {"Smash", "Standard Smash Battles Fought", 5505700},
    {"Smash", "Squad Strikes Battles Fought", 5505704},
    {"Smash", "Custom Smash Battles Fought", 5505708},
    {"Smash", "Super Sudden Death Battles Fought", 5505712},
    {"Smash", "Smashdown Battles Fought", 5505716},
    {"Smash", "Tourney Battles Fought", 5505720},
    {"Spirits", "Spirits Summoned", 5505728},
    {"Spirits", "Spirits Dismissed", 5505732},
    {"Spirits", "Spirits Enhanced", 5505736},
    {"Spirits", "Lv.99 Spirits", 5505740},
    {"Spirits", "Adventure Wins", 5505748},
    {"Spirits", "Times Adventure Completed", 5505752},
    {"Spirits", "Styles Mastered in the Dojo", 5505756},
    {"Spirits", "Time Spent Training at the Gym (seconds)", 5505760},
    {"Spirits", "Spirit Exploration Time (seconds)", 5505764},
    {"Spirits", "Spirit Board Battles Won", 5505744},
    {"Games & More", "Classic Mode Clears", 5505768},
    {"Games & More", "Bonus Game High Score", 5505776},
    {"Games & More", "Credits High Score", 5505780},
    {"Games & More", "Mii Fighters Customized", 5505788},
    {"Vault", "Snapshots Taken", 5505804},
    {"Vault", "Replays Recorded", 5505808},
    {"Vault", "Videos Created", 5505812},
    {"Vault", "Smash Tags Claimed", 5505816},
    {"Online", "Online Play Time", 5505824},
    {"Online", "Solo Quickplay Battles", 5505828},
    {"Online", "Solo Quickplay Wins", 5505832},
    {"Online", "Highest Global Smash Power", 5505836},
    {"Online", "Highest Total Global Smash Power", 5505840},
    {"Online", "Co-op Quickplay Battles", 5505844},
    {"Online", "Co-op Quickplay Wins", 5505848},
    {"Online", "Elite Quickplay Battles", 5505852},
    {"Online", "Elite Quickplay Wins", 5505856},
    {"Online", "Arena Battles", 5505860},
};

// A patterned save whose statistics hold distinct values the window can save back as they
// are; the gaps between them keep the pattern, so a stray write shows.
QByteArray statsSave()
{
    QByteArray bytes = patternedSave();
    for (const StatSection &section : statSections) {
        for (int row = 0; row < section.count; ++row)
            putU32(bytes, section.rows[row].offset, quint32(section.rows[row].offset * 100 + 7));
    }
    return bytes;
}

const StatSection &sectionNamed(const char *name)
{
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

    void setValue(int row, const QString &text) { table->item(row, 1)->setText(text); }
    // Presses "Save Changes" and returns the message it showed, if any.
    bool saveShowing(SeenMessage *seen)
    {
        return expectMessage([&] { save->click(); }, seen, 1000);
    }
    bool saveSilently()
    {
        return expectNoModal([&] { save->click(); });
    }
};

enum class Outcome { Written, TooHigh, Invalid };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestStats : public AppTestCase
{
    Q_OBJECT

private slots:
    void pageButtons();
    void windowsShowTheirSection();
    void sectionsCoverTheBlock();
    void cellTexts_data();
    void cellTexts();
    void refusalKeepsEarlierRows();
    void storedValueAboveMaximum();
    void cancelAndCloseWriteNothing();
    void typedValueIsSaved();

private:
    QPushButton *pageButton(const QString &text);
    // Clicks the page button and runs `inside` on the window; closes it if still open.
    bool inWindow(const QString &buttonText, const std::function<void(StatWindow &)> &inside);
    void load(const QByteArray &bytes);
};

QPushButton *TestStats::pageButton(const QString &text)
{
    QWidget *page = app->findChild<QTabWidget *>()->widget(4);
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool TestStats::inWindow(const QString &buttonText, const std::function<void(StatWindow &)> &inside)
{
    QPushButton *button = pageButton(buttonText);
    if (!button)
        return false;
    bool found = false;
    const ModalResult result =
        answerNextModal([&] { button->click(); },
                        [&](QWidget *w) {
                            StatWindow window;
                            window.dialog = qobject_cast<QDialog *>(w);
                            window.table = w->findChild<QTableWidget *>();
                            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                                if (b->text() == QStringLiteral("Save Changes"))
                                    window.save = b;
                                else if (b->text() == QStringLiteral("Cancel"))
                                    window.cancel = b;
                            }
                            found = window.dialog && window.table && window.save && window.cancel;
                            if (found)
                                inside(window);
                            if (w->isVisible())
                                w->close();
                        });
    return result.ok() && found;
}

void TestStats::load(const QByteArray &bytes)
{
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
}

void TestStats::pageButtons()
{
    struct Row {
        QString text, section;
        QPoint pos;
    };
    const Row rows[] = {
        {QStringLiteral("Combined"), QStringLiteral("Combined"), {35, 30}},
        {QStringLiteral("Smash"), QStringLiteral("Smash"), {235, 30}},
        {QStringLiteral("Spirits"), QStringLiteral("Spirits"), {435, 30}},
        {QStringLiteral("Games && More"), QStringLiteral("Games & More"), {35, 90}},
        {QStringLiteral("Vault"), QStringLiteral("Vault"), {235, 90}},
        {QStringLiteral("Online"), QStringLiteral("Online"), {435, 90}},
    };
    for (const Row &row : rows) {
        QPushButton *button = pageButton(row.text);
        QVERIFY2(button, qPrintable(row.text));
        QCOMPARE(button->pos(), row.pos);
        QCOMPARE(button->toolTip(),
                 QLatin1Char('"') + row.section + QStringLiteral("\" Stat Section"));
        QCOMPARE(button->accessibleName(), row.section);

        // Without a save: the warning, and no window after it.
        SeenMessage seen;
        QVERIFY(expectMessage([&] { button->click(); }, &seen));
        QCOMPARE(seen.title, QStringLiteral("No Save File"));
        QCOMPARE(seen.icon, int(QMessageBox::Warning));
        QVERIFY(!QApplication::activeModalWidget());
    }
}

void TestStats::windowsShowTheirSection()
{
    const QByteArray original = statsSave();
    load(original);

    struct Row {
        QString button;
        const char *section;
        int rows;
    };
    const Row rows[] = {
        {QStringLiteral("Combined"), "Combined", 14},
        {QStringLiteral("Smash"), "Smash", 8},
        {QStringLiteral("Spirits"), "Spirits", 10},
        {QStringLiteral("Games && More"), "Games & More", 4},
        {QStringLiteral("Vault"), "Vault", 4},
        {QStringLiteral("Online"), "Online", 10},
    };
    for (const Row &row : rows) {
        QString title;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        bool hasParent = true, hasIcon = false, headerHidden = false, buttonsAbove = false;
        bool closedBySave = false;
        QSize size, minimum, maximum;
        QStringList headers, labels, values;
        QVector<int> widths;
        QVERIFY(inWindow(row.button, [&](StatWindow &w) {
            title = w.dialog->windowTitle();
            flags = w.dialog->windowFlags();
            modality = w.dialog->windowModality();
            hasParent = w.dialog->parentWidget() != nullptr;
            hasIcon = !w.dialog->windowIcon().isNull();
            size = w.dialog->size();
            minimum = w.dialog->minimumSize();
            maximum = w.dialog->maximumSize();
            headerHidden = w.table->verticalHeader()->isHidden();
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

        QCOMPARE(title, QStringLiteral("Stats - ") + QString::fromUtf8(row.section));
        QCOMPARE(flags, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(!hasParent);
        QVERIFY(hasIcon);
        QCOMPARE(size, QSize(550, 400));
        QCOMPARE(minimum, size);
        QCOMPARE(maximum, size);
        QVERIFY(headerHidden);
        QVERIFY(buttonsAbove);
        QCOMPARE(headers, (QStringList{QStringLiteral("Name"), QStringLiteral("Value")}));
        QCOMPARE(widths, (QVector<int>{350, 150}));
        QStringList expectedLabels, expectedValues;
        for (const ExpectedStat &stat : expectedStats) {
            if (qstrcmp(stat.section, row.section) == 0) {
                expectedLabels << QString::fromUtf8(stat.label);
                expectedValues << QString::number(u32At(original, stat.offset));
            }
        }
        QCOMPARE(labels.size(), row.rows);
        QCOMPARE(labels, expectedLabels);
        QCOMPARE(values, expectedValues);
        QVERIFY(closedBySave);
        QCOMPARE(firstDifference(app->image()->bytes(), original), -1);
    }
}

void TestStats::sectionsCoverTheBlock()
{
    // Fifty u32 fields on the block's four-byte grid, none shared, none on the gold and SP
    // copies.
    constexpr qint64 first = 5505624, last = 5505860;
    std::set<qint64> offsets;
    for (const StatSection &section : statSections) {
        for (int row = 0; row < section.count; ++row) {
            const qint64 offset = section.rows[row].offset;
            QVERIFY(offset >= first && offset <= last);
            QCOMPARE((offset - first) % 4, 0);
            QVERIFY(offset < 5505680 || offset >= 5505692);
            offsets.insert(offset);
        }
    }
    QCOMPARE(offsets.size(), std::size_t(50));
    QVERIFY(offsets.count(first) && offsets.count(last));
    const StatSection &spirits = sectionNamed("Spirits");
    QCOMPARE(spirits.rows[spirits.count - 1].offset, qint64(5505744));
}

void TestStats::cellTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<quint32>("written");

    QTest::newRow("maximum") << QStringLiteral("999999999") << Outcome::Written << 999999999u;
    QTest::newRow("zero") << QStringLiteral("0") << Outcome::Written << 0u;
    QTest::newRow("blanks") << QStringLiteral(" 42 ") << Outcome::Written << 42u;
    QTest::newRow("above maximum") << QStringLiteral("1000000000") << Outcome::TooHigh << 0u;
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
    const qint64 offset = sectionNamed("Vault").rows[1].offset;

    SeenMessage seen;
    bool expectationMet = false, stayedOpen = false;
    QVERIFY(inWindow(QStringLiteral("Vault"), [&](StatWindow &w) {
        w.setValue(1, text);
        expectationMet = outcome == Outcome::Written ? w.saveSilently() : w.saveShowing(&seen);
        stayedOpen = w.dialog->isVisible();
    }));
    QVERIFY(expectationMet);
    QCOMPARE(stayedOpen, outcome != Outcome::Written);

    QByteArray expected = original;
    if (outcome == Outcome::Written) {
        putU32(expected, offset, written);
    } else {
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, outcome == Outcome::TooHigh
                                ? QStringLiteral("One or more values are too high!")
                                : QStringLiteral("One or more values are invalid!"));
        QCOMPARE(seen.icon, int(QMessageBox::Warning));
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

    QByteArray expected = original;
    putU32(expected, online.rows[0].offset, 1000);
    putU32(expected, online.rows[1].offset, 1001);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

void TestStats::storedValueAboveMaximum()
{
    QByteArray original = statsSave();
    const StatSection &smash = sectionNamed("Smash");
    putU32(original, smash.rows[3].offset, 0xFFFFFFFFu);
    load(original);

    QString shown;
    SeenMessage seen;
    bool refused = false, savedAfterLowering = false;
    QVERIFY(inWindow(QStringLiteral("Smash"), [&](StatWindow &w) {
        shown = w.table->item(3, 1)->text();
        refused = w.saveShowing(&seen);
        w.setValue(3, QStringLiteral("5"));
        savedAfterLowering = w.saveSilently() && !w.dialog->isVisible();
    }));
    QCOMPARE(shown, QStringLiteral("4294967295"));
    QVERIFY(refused);
    QCOMPARE(seen.text, QStringLiteral("One or more values are too high!"));
    QVERIFY(savedAfterLowering);

    QByteArray expected = original;
    putU32(expected, smash.rows[3].offset, 5);
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

void TestStats::cancelAndCloseWriteNothing()
{
    const QByteArray original = statsSave();
    load(original);

    using Close = std::function<void(StatWindow &)>;
    const Close closes[] = {
        [](StatWindow &w) { w.cancel->click(); },
        [](StatWindow &w) { w.dialog->close(); },
    };
    for (const Close &close : closes) {
        bool closed = false;
        QVERIFY(inWindow(QStringLiteral("Combined"), [&](StatWindow &w) {
            w.setValue(0, QStringLiteral("7"));
            close(w);
            closed = !w.dialog->isVisible();
        }));
        QVERIFY(closed);
        QCOMPARE(firstDifference(app->image()->bytes(), original), -1);
    }
}

// Typed as a user would, with the cell still being edited when "Save Changes" is clicked.
void TestStats::typedValueIsSaved()
{
    const QByteArray original = statsSave();
    load(original);
    bool closed = false;
    QVERIFY(inWindow(QStringLiteral("Vault"), [&](StatWindow &w) {
        QApplication::setActiveWindow(w.dialog);
        if (!QTest::qWaitForWindowActive(w.dialog))
            return;
        w.table->setCurrentCell(0, 1);
        w.table->editItem(w.table->item(0, 1));
        QWidget *editor = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit *>(editor))
            return;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("123"));
        QTest::mouseClick(w.save, Qt::LeftButton);
        closed = !w.dialog->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(u32At(app->image()->bytes(), sectionNamed("Vault").rows[0].offset), 123u);
}

QTEST_MAIN(TestStats)
#include "test_stats.moc"
