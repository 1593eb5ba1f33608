#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

constexpr int fighterCount = 71;
constexpr int firstFlag = 5504832;

// Where each button should stand and which flag it should own, worked out from the grid and
// slot rules rather than read back from the program's tables.
QPoint expectedPosition(int button)
{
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

int expectedFlag(int fighter)
{
    if (fighter == 64) // Inkling: the last slot, which no other button uses
        return firstFlag + 8 * 70;
    return firstFlag + 8 * (fighter < 64 ? fighter : fighter - 1);
}

QString rendered(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText();
}

} // namespace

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

private:
    // Opens the Character Menu from its page button, runs `inside` on it and closes it.
    bool inMenu(const std::function<void(QDialog *, const QList<QPushButton *> &)> &inside);
    QString load(const QByteArray &bytes);
};

bool TestCharacterMenu::inMenu(
    const std::function<void(QDialog *, const QList<QPushButton *> &)> &inside)
{
    auto *open = app->findChild<QPushButton *>(QStringLiteral("btn_charmenu"));
    if (!open)
        return false;
    bool wasDialog = false;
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
    return result.ok() && wasDialog;
}

QString TestCharacterMenu::load(const QByteArray &bytes)
{
    const QString path = folder->write(QStringLiteral("system_data.bin"), bytes);
    return app->openPath(path) ? path : QString();
}

void TestCharacterMenu::pageButtonAndWindow()
{
    auto *tabs = app->findChild<QTabWidget *>();
    auto *open = app->findChild<QPushButton *>(QStringLiteral("btn_charmenu"));
    QVERIFY(open);
    QCOMPARE(open->parentWidget(), tabs->widget(2));
    QCOMPARE(open->text(), QStringLiteral("Character Menu"));
    QCOMPARE(open->accessibleName(), QStringLiteral("Character Menu"));
    QCOMPARE(open->toolTip(), QStringLiteral("(Un)Lock specific characters"));
    QCOMPARE(open->pos(), QPoint(235, 60));

    // Opens without a save; the buttons do the check.
    QString title, styleSheet;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QSize size, minimum, maximum;
    bool hasParent = true, hasIcon = false;
    struct Seen {
        QPoint pos;
        QSize size, iconSize;
        QString text, toolTip, accessibleName;
        bool hasIcon; // a picture was found and read, not just named
    };
    QVector<Seen> buttons;
    QVERIFY(inMenu([&](QDialog *w, const QList<QPushButton *> &found) {
        title = w->windowTitle();
        styleSheet = w->styleSheet();
        flags = w->windowFlags();
        modality = w->windowModality();
        size = w->size();
        minimum = w->minimumSize();
        maximum = w->maximumSize();
        hasParent = w->parentWidget() != nullptr;
        hasIcon = !w->windowIcon().isNull();
        for (QPushButton *b : found)
            buttons.append({b->pos(), b->size(), b->iconSize(), b->text(), b->toolTip(),
                            b->accessibleName(), !b->icon().availableSizes().isEmpty()});
    }));
    QVERIFY(!app->image());

    QCOMPARE(title, QStringLiteral("Character Menu"));
    QCOMPARE(flags, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(!hasParent);
    QVERIFY(hasIcon);
    QCOMPARE(size, QSize(958, 510));
    QCOMPARE(minimum, size);
    QCOMPARE(maximum, size);
    QCOMPARE(styleSheet, QStringLiteral("background-color: black;"));

    QCOMPARE(buttons.size(), fighterCount + 2);
    for (int i = 0; i < buttons.size(); ++i) {
        const Seen &b = buttons[i];
        QCOMPARE(b.pos, expectedPosition(i));
        QCOMPARE(b.size, QSize(94, 62));
        QCOMPARE(b.iconSize, QSize(94, 62));
        QVERIFY(b.text.isEmpty());
        QVERIFY(b.toolTip.isEmpty());
        QVERIFY2(b.hasIcon, qPrintable(b.accessibleName));
    }
    QCOMPARE(buttons[0].accessibleName, QStringLiteral("Mario"));
    QCOMPARE(buttons[64].accessibleName, QStringLiteral("Inkling"));
    QCOMPARE(buttons[70].accessibleName, QStringLiteral("Incineroar"));
    QCOMPARE(buttons[71].accessibleName, QStringLiteral("Unlock all characters"));
    QCOMPARE(buttons[72].accessibleName, QStringLiteral("Lock all characters"));
}

void TestCharacterMenu::withoutSaveEveryButtonWarns()
{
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
    QVERIFY(!app->image());
}

void TestCharacterMenu::eachFighterOwnsItsFlag()
{
    const QByteArray zeros(int(SaveImage::FileSize), '\0');
    QVERIFY(!load(zeros).isEmpty());

    // Clicked one after another from all locked: every click unlocks a slot no earlier click
    // touched, so no two buttons share a flag.
    QVector<SeenMessage> seen;
    QVector<qint64> changedAt;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        for (int i = 0; i < fighterCount; ++i) {
            const QByteArray before = app->image()->bytes();
            SeenMessage message;
            expectMessage([&] { buttons[i]->click(); }, &message);
            seen.append(message);
            changedAt.append(firstDifference(before, app->image()->bytes()));
        }
    }));

    QCOMPARE(seen.size(), fighterCount);
    QByteArray expected = zeros;
    for (int i = 0; i < fighterCount; ++i) {
        const QString name = QString::fromUtf8(roster[i].name);
        QCOMPARE(seen[i].text, QStringLiteral("<b>") + name + QStringLiteral("</b> unlocked!"));
        QCOMPARE(changedAt[i], qint64(expectedFlag(i)));
        expected[expectedFlag(i)] = 1;
    }
    QCOMPARE(firstDifference(app->image()->bytes(), expected), -1);
}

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

    QByteArray original = patternedSave();
    original[expectedFlag(fighter)] = char(flag);
    QVERIFY(!load(original).isEmpty());

    SeenMessage first, second;
    int between = -1;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
        expectMessage([&] { buttons[fighter]->click(); }, &first);
        between = quint8(app->image()->bytes()[expectedFlag(fighter)]);
        expectMessage([&] { buttons[fighter]->click(); }, &second);
    }));

    const QString once = flag ? QStringLiteral(" locked!") : QStringLiteral(" unlocked!");
    const QString twice = flag ? QStringLiteral(" unlocked!") : QStringLiteral(" locked!");
    QCOMPARE(first.text, QStringLiteral("<b>") + name + QStringLiteral("</b>") + once);
    QCOMPARE(second.text, QStringLiteral("<b>") + name + QStringLiteral("</b>") + twice);
    // The name shows as itself, "&" and accent included.
    QCOMPARE(rendered(first.text), name + once);
    QCOMPARE(first.title, QStringLiteral("Character Menu"));
    QCOMPARE(first.icon, int(QMessageBox::Information));
    QVERIFY(first.hasWindowIcon);
    QVERIFY(!first.hasParent);
    QCOMPARE(between, 1 - flag);

    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), original), -1);
}

void TestCharacterMenu::bulkButtonsWriteEverySlot()
{
    // The patterned flags hold many values besides 0 and 1; make sure of a 2.
    QByteArray original = patternedSave();
    original[expectedFlag(2)] = 2;
    QVERIFY(!load(original).isEmpty());

    bool oddFlagSilent = false;
    SeenMessage unlocked, locked;
    QByteArray afterUnlock;
    QVERIFY(inMenu([&](QDialog *, const QList<QPushButton *> &buttons) {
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

    QByteArray expected = original;
    for (int slot = 0; slot < fighterCount; ++slot)
        expected[firstFlag + 8 * slot] = 1;
    QCOMPARE(firstDifference(afterUnlock, expected), -1);

    for (int slot = 0; slot < fighterCount; ++slot)
        expected[firstFlag + 8 * slot] = 0;
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), -1);
}

QTEST_MAIN(TestCharacterMenu)
#include "test_charactermenu.moc"
