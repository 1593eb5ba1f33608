// SPDX-License-Identifier: GPL-3.0-or-later
// The Character Menu as a screen reader's user and a keyboard's meet it: where each button
// stands, the count on opening, the keys that move through the grid and what is said where
// they lead nowhere, why a click changed nothing; and its words in every language, fitted.

#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"
#include "gui/FighterTile.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include <functional>

namespace {

constexpr int fighters = layout::fighterSlots;
constexpr int buttonCount = fighters + 2;
constexpr int rows = 8;

// The grid as drawn, worked out here rather than read from the program: ten to a row, the
// last fighter and the two roster-wide buttons on the bottom row.
int rowOf(int button)
{
    return std::min(button / 10, rows - 1);
}
int firstOf(int row)
{
    return row * 10;
}
int lastOf(int row)
{
    return row == rows - 1 ? buttonCount - 1 : row * 10 + 9;
}
int centreX(int button)
{
    const int x = button < 70 ? 96 * (button % 10) : 336 + 96 * (button - 70);
    return x + 47;
}
// The button of `row` nearest to `from` across; the first of two as near.
int nearestIn(int row, int from)
{
    int best = firstOf(row);
    for (int i = firstOf(row); i <= lastOf(row); ++i) {
        if (std::abs(centreX(i) - centreX(from)) < std::abs(centreX(best) - centreX(from)))
            best = i;
    }
    return best;
}

struct Key {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Where it leads from a button, and what is said when that is the button itself.
    std::function<int(int)> target;
    const char *cue;
};

const QVector<Key> &keys()
{
    static const QVector<Key> table{
        {"Left", Qt::Key_Left, Qt::NoModifier, [](int b) { return std::max(b - 1, 0); },
         "First fighter"},
        {"Right", Qt::Key_Right, Qt::NoModifier,
         [](int b) { return std::min(b + 1, buttonCount - 1); }, "Last button"},
        {"Up", Qt::Key_Up, Qt::NoModifier,
         [](int b) { return rowOf(b) ? nearestIn(rowOf(b) - 1, b) : b; }, "Top row"},
        {"Down", Qt::Key_Down, Qt::NoModifier,
         [](int b) { return rowOf(b) < rows - 1 ? nearestIn(rowOf(b) + 1, b) : b; },
         "Bottom row"},
        {"Home", Qt::Key_Home, Qt::NoModifier, [](int b) { return firstOf(rowOf(b)); },
         "First in the row"},
        {"End", Qt::Key_End, Qt::NoModifier, [](int b) { return lastOf(rowOf(b)); },
         "Last in the row"},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, [](int) { return 0; },
         "First fighter"},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, [](int) { return fighters - 1; },
         "Last fighter"},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier,
         [](int b) { return nearestIn(std::max(rowOf(b) - 4, 0), b); }, "Top row"},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier,
         [](int b) { return nearestIn(std::min(rowOf(b) + 4, rows - 1), b); }, "Bottom row"},
    };
    return table;
}

QString positionOf(int button)
{
    const int row = rowOf(button);
    return QStringLiteral("Row %1 of 8, column %2 of %3")
        .arg(row + 1)
        .arg(button - firstOf(row) + 1)
        .arg(lastOf(row) - firstOf(row) + 1);
}

} // namespace

class TestFighterGrid : public AppTestCase
{
    Q_OBJECT

private slots:
    void everyButtonSaysWhereItStands();
    void countSaidOnceOnOpening();
    void everyKeyMovesOrIsHeard();
    void lettersFindTheNextName();
    void lettersFollowTheShownLanguage();
    void clickOnAnUnknownValueSaysWhy();
    void wordsFitInEveryLanguage();

private:
    // Opens the menu, makes it the active window, runs `inside` on its buttons, closes it.
    bool inMenu(const std::function<void(const QList<QPushButton *> &)> &inside);
};

bool TestFighterGrid::inMenu(const std::function<void(const QList<QPushButton *> &)> &inside)
{
    bool active = false;
    const ModalResult result = answerNextModal(
        [&] { app->show_charmenu(); },
        [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            active = QTest::qWaitForWindowActive(w);
            if (active)
                inside(w->findChildren<QPushButton *>());
            w->close();
        },
        120000);
    return result.ok() && active;
}

void TestFighterGrid::everyButtonSaysWhereItStands()
{
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
    QStringList described, expected;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        // Away from the first, which says the count too.
        buttons[1]->setFocus();
        for (QPushButton *button : buttons)
            described << accessibleDescription(button);
    }));
    for (int i = 0; i < buttonCount; ++i)
        expected << (i < fighters ? QStringLiteral("Locked. ") : QString()) + positionOf(i);
    QCOMPARE(described, expected);
}

void TestFighterGrid::countSaidOnceOnOpening()
{
    QString onOpening, onComingBack;
    QStringList others;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        // Focus is on the first fighter as the window opens.
        if (QApplication::focusWidget() != buttons[0])
            return;
        onOpening = accessibleDescription(buttons[0]);
        for (QPushButton *button : buttons.mid(1))
            others << accessibleDescription(button);
        QTest::keyClick(buttons[0], Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        onComingBack = accessibleDescription(buttons[0]);
    }));
    QCOMPARE(onOpening, QStringLiteral("71 fighters. Row 1 of 8, column 1 of 10"));
    QCOMPARE(onComingBack, QStringLiteral("Row 1 of 8, column 1 of 10"));
    QCOMPARE(others.filter(QStringLiteral("fighters")), QStringList());
}

// From every button, every key: focus goes where the grid says, or stays with a cue a screen
// reader hears at once; never nothing.
void TestFighterGrid::everyKeyMovesOrIsHeard()
{
    QStringList wrong;
    int pressed = 0;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        AccessibleEvents events;
        for (const Key &key : keys()) {
            for (int from = 0; from < buttonCount; ++from) {
                buttons[from]->setFocus(Qt::OtherFocusReason);
                events.clear();
                QTest::keyClick(buttons[from], key.key, key.modifiers);
                ++pressed;
                const int expected = key.target(from);
                const int reached = int(buttons.indexOf(
                    qobject_cast<QPushButton *>(QApplication::focusWidget())));
                const QString where = QStringLiteral("%1 from %2: ").arg(QLatin1String(key.name)).arg(from);
                if (reached != expected) {
                    wrong << where + QStringLiteral("reached %1, not %2").arg(reached).arg(expected);
                    continue;
                }
                if (expected != from)
                    continue;
                const QString said = QLatin1String(key.cue) + QStringLiteral(". ") +
                                     positionOf(from);
                if (events.of(buttons[from], QAccessible::DescriptionChanged).isEmpty() ||
                    accessibleDescription(buttons[from]) != said)
                    wrong << where + QStringLiteral("heard \"%1\"")
                                         .arg(accessibleDescription(buttons[from]));
            }
        }
    }));
    QCOMPARE(pressed, keys().size() * buttonCount);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestFighterGrid::lettersFindTheNextName()
{
    QStringList wrong;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const QChar typed = QLatin1Char(letter);
            for (int from = 0; from < buttonCount; ++from) {
                // The next fighter on from here whose name begins with it, round the end.
                int expected = -1;
                for (int step = 1; step <= fighters && expected < 0; ++step) {
                    const int i = (std::min(from, fighters - 1) + step) % fighters;
                    if (QString::fromUtf8(roster[i].name).startsWith(typed))
                        expected = i;
                }
                buttons[from]->setFocus(Qt::OtherFocusReason);
                // Lower case, as a letter is typed.
                QTest::keyClick(buttons[from], char(letter + 32));
                const int reached = int(buttons.indexOf(
                    qobject_cast<QPushButton *>(QApplication::focusWidget())));
                const QString note = static_cast<TileButton *>(buttons[from])->note();
                QString wanted;
                if (expected < 0)
                    wanted = QStringLiteral("No fighter begins with %1").arg(QChar(letter + 32));
                else if (expected == from)
                    wanted = QStringLiteral("No other fighter begins with %1")
                                 .arg(QChar(letter + 32));
                const int landing = expected < 0 ? from : expected;
                if (reached != landing || (landing == from && note != wanted))
                    wrong << QStringLiteral("%1 from %2: reached %3 (%4)")
                                 .arg(typed)
                                 .arg(from)
                                 .arg(reached)
                                 .arg(note);
            }
        }
    }));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestFighterGrid::lettersFollowTheShownLanguage()
{
    // Greninja is Quajutsu in German, and no English name begins with a Q.
    const int greninja = 52;
    QCOMPARE(QString::fromUtf8(roster[greninja].name), QStringLiteral("Greninja"));
    int english = -1, german = -1;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        QTest::keyClick(buttons[0], Qt::Key_Q);
        english = int(buttons.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
    }));
    {
        const Translations translations(QLocale(QStringLiteral("de")));
        QCOMPARE(translations.language(), QStringLiteral("de"));
        QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
            QTest::keyClick(buttons[0], Qt::Key_Q);
            german =
                int(buttons.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
        }));
    }
    QCOMPARE(english, 0);
    QCOMPARE(german, greninja);
}

// A click on a flag that holds neither state changes nothing and says why, for every fighter
// and value; on a locked or unlocked one it says nothing of the kind.
void TestFighterGrid::clickOnAnUnknownValueSaysWhy()
{
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    for (int i = 0; i < fighters; ++i)
        bytes[int(layout::tileFlag(i))] = char(2 + i * 3);
    bytes[int(layout::tileFlag(4))] = 0;
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
    QStringList wrong;
    QString afterLocked;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        AccessibleEvents events;
        for (int i = 0; i < fighters; ++i) {
            if (i == 4)
                continue;
            buttons[i]->setFocus(Qt::OtherFocusReason);
            events.clear();
            if (!expectNoModal([&] { QTest::keyClick(buttons[i], Qt::Key_Space); })) {
                wrong << QStringLiteral("%1: a window opened").arg(i);
                continue;
            }
            const QString why = QStringLiteral("%1 holds %2, neither locked nor unlocked; Unlock "
                                               "all or Lock all set it")
                                    .arg(QString::fromUtf8(roster[i].name))
                                    .arg(quint8(2 + i * 3));
            if (events.of(buttons[i], QAccessible::DescriptionChanged).isEmpty() ||
                !accessibleDescription(buttons[i]).startsWith(why))
                wrong << QStringLiteral("%1: heard \"%2\"").arg(i).arg(
                             accessibleDescription(buttons[i]));
        }
        buttons[4]->setFocus(Qt::OtherFocusReason);
        SeenMessage message;
        expectMessage([&] { QTest::keyClick(buttons[4], Qt::Key_Space); }, &message);
        afterLocked = accessibleDescription(buttons[4]);
    }));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(afterLocked, QStringLiteral("Unlocked. ") + positionOf(4));
    QCOMPARE(firstDifference(app->image()->bytes(), bytes), qint64(layout::tileFlag(4)));
}

// Every word on every button, in every language the program carries, is lettered in the
// language, within the tile and clear of the corner mark, at a readable size.
void TestFighterGrid::wordsFitInEveryLanguage()
{
    QStringList languages{QString()};
    // English's own file holds only its plural forms.
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarnwick_*.qm")}))
        if (file != QLatin1String("tarnwick_en.qm"))
            languages << file.mid(9).chopped(3);
    QVERIFY(languages.size() >= 11);
    QStringList englishWords;
    QStringList wrong;
    for (const QString &language : languages) {
        const Translations translations(language.isEmpty() ? QLocale::c() : QLocale(language));
        QStringList words;
        QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
            for (QPushButton *button : buttons) {
                const auto *tile = static_cast<TileButton *>(button);
                words << tile->words();
                const TileLook::TextLayout layout = tile->wordsLayout();
                const bool name = button != buttons[fighters] && button != buttons[fighters + 1];
                const TileLook::Lettering lettering =
                    name ? TileLook::nameLettering() : TileLook::buttonLettering();
                bool inside = layout.fits && layout.pixelSize >= TileLook::smallestLetters;
                // On the face, which the rim's two pixels frame; a descender may reach past
                // the box into the margin.
                const QRectF face(2, 2, TileLook::width - 4, TileLook::height - 4);
                QString inks;
                for (const QRectF &ink : TileLook::inkAreas(layout, lettering, tile->font())) {
                    inside = inside && face.contains(ink) &&
                             !(name && ink.intersects(TileLook::badgeArea()));
                    inks += QStringLiteral(" %1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height());
                }
                if (!inside || layout.lines.join(QLatin1Char(' ')).remove(QLatin1Char(' ')) !=
                                   tile->words().remove(QLatin1Char(' ')))
                    wrong << QStringLiteral("%1: %2 (%3 px,%4)")
                                 .arg(language, tile->words())
                                 .arg(layout.pixelSize)
                                 .arg(inks);
            }
        }));
        QCOMPARE(words.size(), buttonCount);
        if (language.isEmpty())
            englishWords = words;
        else if (words.mid(fighters) == englishWords.mid(fighters))
            wrong << language + QStringLiteral(": the buttons' words are English");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFighterGrid)
#include "test_fightergrid.moc"
