// SPDX-License-Identifier: GPL-3.0-or-later
// The Character Menu shows each fighter's flag as the save holds it, to the eye and to a
// screen reader, and keeps it current through clicks and the roster-wide buttons.

#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"
#include "gui/TileLook.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

constexpr int fighterCount = 71;

QString described(int flag)
{
    switch (flag) {
    case -1: // no save
        return QString();
    case 0:
        return QStringLiteral("Locked");
    case 1:
        return QStringLiteral("Unlocked");
    default:
        return QStringLiteral("Unknown value ") + QString::number(flag);
    }
}

// What a tile's description says of its flag: the part before where it stands (and after the
// count the first tile says on opening).
QString flagPart(const QString &description)
{
    QString d = description;
    if (d.startsWith(QStringLiteral("71 fighters. ")))
        d = d.mid(13);
    if (d.startsWith(QStringLiteral("Row ")))
        return QString();
    const int at = int(d.indexOf(QStringLiteral(". Row ")));
    return at < 0 ? d : d.left(at);
}

// What the tiles tell: their names, descriptions and how they look.
struct Tiles {
    QStringList names;
    QStringList descriptions;
    QVector<QImage> looks;
};

Tiles seeTiles(const QList<QPushButton *> &buttons)
{
    Tiles seen;
    for (int i = 0; i < fighterCount; ++i) {
        seen.names << buttons[i]->accessibleName();
        seen.descriptions << flagPart(accessibleDescription(buttons[i]));
        seen.looks << buttons[i]->grab().toImage();
    }
    return seen;
}

// Mean relative luminance, in linear light as contrast is measured.
double brightness(const QImage &image)
{
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum +=
                0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
        }
    }
    return sum / (image.width() * image.height());
}

// Whether `colour` is drawn anywhere in the top right corner, where the mark sits.
bool inCorner(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = image.width() * 3 / 4; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Grey everywhere inside the button's frame but in the padlock's corner.
bool colourless(const QImage &image)
{
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() * 3 / 4; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    }
    return true;
}

} // namespace

class TestFighterStates : public AppTestCase
{
    Q_OBJECT

private slots:
    void marksFollowTheSave();
    void questionMarkDrawnWhole();
    void marksChangeBeforeTheMessage_data();
    void marksChangeBeforeTheMessage();
    void everyWindowGetsFreshAccessibleIds();

private:
    bool inMenu(const std::function<void(const QList<QPushButton *> &)> &inside);
    void load(const QByteArray &bytes);
    Tiles plain;
};

bool TestFighterStates::inMenu(const std::function<void(const QList<QPushButton *> &)> &inside)
{
    return answerNextModal([&] { app->show_charmenu(); },
                           [&](QWidget *w) {
                               // The looks compared here are those without the focus ring:
                               // focus on "Lock all", which no check looks at, and where the
                               // window puts it back whenever it is active again.
                               const QList<QPushButton *> buttons =
                                   w->findChildren<QPushButton *>();
                               buttons.back()->setFocus(Qt::OtherFocusReason);
                               inside(buttons);
                               w->close();
                           },
                           30000)
        .ok();
}

void TestFighterStates::load(const QByteArray &bytes)
{
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
}

void TestFighterStates::marksFollowTheSave()
{
    // No save: no marks, nothing described.
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) { plain = seeTiles(buttons); }));
    for (int i = 0; i < fighterCount; ++i) {
        QCOMPARE(plain.names[i], QString::fromUtf8(roster[i].name));
        QCOMPARE(plain.descriptions[i], QString());
    }
    // And without a mark a tile looks just as a plain button with its picture always did,
    // but for its name lettered over it (away from the first tile, the dialog's default button).
    for (int i : {3, 40, 70}) {
        QDialog window;
        window.setStyleSheet(QStringLiteral("background-color: black;"));
        new QPushButton(&window); // takes the default, as the first tile does
        auto *button = new QPushButton(&window);
        button->setIcon(QIcon(app->resourcePrefix() + QLatin1String(roster[i].picture)));
        button->setIconSize(QSize(94, 62));
        button->setFixedSize(94, 62);
        window.show();
        const QImage picture = button->grab().toImage();
        QCOMPARE(picture.size(), plain.looks[i].size());
        QRect lettered;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != plain.looks[i].pixel(x, y))
                    lettered |= QRect(x, y, 1, 1);
            }
        }
        // Only within the name's box, and there clearly.
        const qreal perUnit = picture.width() / qreal(TileLook::width);
        const QRectF box = TileLook::nameLettering().box;
        const QRect inBox = QRectF(box.topLeft() * perUnit, box.size() * perUnit).toAlignedRect();
        QVERIFY2(inBox.contains(lettered), qPrintable(plain.names[i]));
        QVERIFY2(lettered.width() > inBox.width() / 4, qPrintable(plain.names[i]));
    }

    // Every third fighter locked, unlocked or neither, and one flag at the top of the byte.
    QByteArray bytes = patternedSave();
    QVector<int> flags;
    for (int i = 0; i < fighterCount; ++i) {
        flags << (i == 5 ? 255 : i % 3);
        bytes[int(layout::tileFlag(i))] = char(flags[i]);
    }
    load(bytes);
    Tiles seen;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) { seen = seeTiles(buttons); }));

    for (int i = 0; i < fighterCount; ++i) {
        QCOMPARE(seen.names[i], plain.names[i]);
        QCOMPARE(seen.descriptions[i], described(flags[i]));
        // Unlocked tiles look as they always did; the others are marked.
        const bool unchanged = seen.looks[i] == plain.looks[i];
        QVERIFY2(unchanged == (flags[i] == 1), qPrintable(seen.names[i]));
        // Locked is dimmed to grey under a padlock (its metal yellow); unknown keeps its picture
        // bright under an orange "?".
        const QRgb padlockMetal = qRgb(250, 214, 90);
        const QRgb questionMark = qRgb(255, 170, 0);
        QCOMPARE(inCorner(seen.looks[i], padlockMetal), flags[i] == 0);
        QCOMPARE(inCorner(seen.looks[i], questionMark), flags[i] != 0 && flags[i] != 1);
        if (flags[i] == 0) {
            QVERIFY2(brightness(seen.looks[i]) < 0.8 * brightness(plain.looks[i]),
                     qPrintable(seen.names[i]));
            QVERIFY2(colourless(seen.looks[i]), qPrintable(seen.names[i]));
        } else if (flags[i] != 1)
            QVERIFY(brightness(seen.looks[i]) > 0.8 * brightness(plain.looks[i]));
    }
}

// The "?" is drawn whole: its ring goes round the badge and past its edge on every side. A
// mark cut to the badge's own rectangle, or to part of it, loses an edge.
void TestFighterStates::questionMarkDrawnWhole()
{
    const auto look = [&](QImage *into) {
        return inMenu(
            [&](const QList<QPushButton *> &buttons) { *into = buttons[2]->grab().toImage(); });
    };
    QImage plainLook, markedLook;
    QVERIFY(look(&plainLook));
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    bytes[int(layout::tileFlag(2))] = 2;
    load(bytes);
    QVERIFY(look(&markedLook));
    QCOMPARE(markedLook.size(), plainLook.size());

    QRect drawn;
    for (int y = 0; y < markedLook.height(); ++y) {
        for (int x = 0; x < markedLook.width(); ++x) {
            if (markedLook.pixel(x, y) != plainLook.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    const qreal perUnit = markedLook.width() / qreal(TileLook::width);
    const QRectF ring = TileLook::badgeArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRect whole = QRectF(ring.topLeft() * perUnit, ring.size() * perUnit).toAlignedRect();
    QVERIFY2(drawn.contains(whole), qPrintable(QStringLiteral("drawn %1,%2 %3x%4")
                                                   .arg(drawn.x())
                                                   .arg(drawn.y())
                                                   .arg(drawn.width())
                                                   .arg(drawn.height())));
}

void TestFighterStates::marksChangeBeforeTheMessage_data()
{
    QTest::addColumn<int>("click"); // button index: a fighter, 71 unlock all, 72 lock all
    QTest::addColumn<int>("flag");  // the clicked fighter's flag before
    QTest::addColumn<QString>("message");

    QTest::newRow("unlock one") << 0 << 0 << "Fighter unlocked: <b>Mario</b>";
    QTest::newRow("lock one") << 1 << 1 << "Fighter locked: <b>Donkey Kong</b>";
    QTest::newRow("unlock all") << 71 << 2 << "<b>Unlocked</b> all characters!";
    QTest::newRow("lock all") << 72 << 2 << "<b>Locked</b> all characters!";
}

// A tile's picture within its edge, where neither the focus ring nor the frame that marks the
// dialog's default button lies: what a change of the flag changes.
QImage inside(QPushButton *tile)
{
    const QImage look = tile->grab().toImage();
    const int edge = int(8 * look.devicePixelRatio());
    return look.copy(look.rect().adjusted(edge, edge, -edge, -edge));
}

void TestFighterStates::marksChangeBeforeTheMessage()
{
    QFETCH(int, click);
    QFETCH(int, flag);
    QFETCH(QString, message);

    QByteArray bytes(int(SaveImage::FileSize), '\0');
    bytes[int(layout::tileFlag(0))] = 0;
    bytes[int(layout::tileFlag(1))] = 1;
    bytes[int(layout::tileFlag(2))] = 2;
    if (click < fighterCount)
        bytes[int(layout::tileFlag(click))] = char(flag);
    load(bytes);

    QString text;
    QStringList before, during, afterOddClick;
    QVector<QImage> looksBefore, looksDuring;
    // A screen reader's view of each tile while the message is open: checked is unlocked,
    // mixed a flag that is neither; and the tiles that told it of a change before then, to
    // their checked state and to their description.
    QVector<QAccessible::State> states;
    QVector<QAccessible::Role> roles;
    QVector<int> announced, redescribed;
    bool oddSilent = false, shown = false, openedQuietly = true;
    QVector<QAccessible::Event> onFocus;
    int retoldOnReturn = -1;
    AccessibleEvents events;
    QVERIFY(inMenu([&](const QList<QPushButton *> &buttons) {
        // Opening the menu tells of no change: a screen reader meets each tile with its flag.
        for (int i = 0; i < fighterCount; ++i) {
            openedQuietly =
                openedQuietly && events.of(buttons[i], QAccessible::DescriptionChanged).isEmpty();
            for (const AccessibleEvents::Event &event :
                 events.of(buttons[i], QAccessible::StateChanged))
                openedQuietly = openedQuietly && !event.changed.checked;
        }
        // A flag the program does not know stays as it is, and so does its mark.
        oddSilent = expectNoModal([&] { buttons[2]->click(); });
        afterOddClick << flagPart(accessibleDescription(buttons[2]));
        for (int i = 0; i < fighterCount; ++i) {
            before << flagPart(accessibleDescription(buttons[i]));
            looksBefore << inside(buttons[i]);
        }
        const auto readTiles = [&](QWidget *box) {
            text = box->property("text").toString();
            for (int i = 0; i < fighterCount; ++i) {
                during << flagPart(accessibleDescription(buttons[i]));
                states << accessibleState(buttons[i]);
                roles << accessibleRole(buttons[i]);
                for (const AccessibleEvents::Event &event :
                     events.of(buttons[i], QAccessible::StateChanged)) {
                    if (event.changed.checked)
                        announced << i;
                }
                if (!events.of(buttons[i], QAccessible::DescriptionChanged).isEmpty())
                    redescribed << i;
                looksDuring << inside(buttons[i]);
            }
            box->close();
        };
        events.clear();
        shown = answerNextModal([&] { buttons[click]->click(); }, readTiles).ok();
        // A tile told of nothing yet tells of its change as focus reaches it, before the
        // focus itself, so that a screen reader reads it as it now is.
        QApplication::setActiveWindow(buttons[2]->window());
        if (!QTest::qWaitForWindowActive(buttons[2]->window()))
            return;
        events.clear();
        buttons[2]->setFocus(Qt::TabFocusReason);
        for (const AccessibleEvents::Event &event : events.events()) {
            if (event.object == buttons[2])
                onFocus << event.type;
        }
        events.clear();
        buttons[0]->setFocus(Qt::TabFocusReason);
        buttons[2]->setFocus(Qt::TabFocusReason);
        retoldOnReturn = events.of(buttons[2], QAccessible::DescriptionChanged).size();
    }));

    QVERIFY(openedQuietly);
    QVERIFY(oddSilent);
    QVERIFY(shown);
    QCOMPARE(afterOddClick, QStringList{QStringLiteral("Unknown value 2")});
    QCOMPARE(text, message);
    QCOMPARE(during.size(), fighterCount);
    QVector<int> flipped, retold;
    for (int i = 0; i < fighterCount; ++i) {
        const int was = int(quint8(bytes[int(layout::tileFlag(i))]));
        const int now = int(quint8(app->image()->bytes()[int(layout::tileFlag(i))]));
        QCOMPARE(during[i], described(now));
        QCOMPARE(roles[i], QAccessible::Button);
        QVERIFY(states[i].checkable);
        QCOMPARE(bool(states[i].checked), now == 1);
        QCOMPARE(bool(states[i].checkStateMixed), now > 1);
        if ((was == 1) != (now == 1) || (was > 1) != (now > 1))
            flipped << i;
        if (during[i] != before[i])
            retold << i;
    }
    // One tile tells of its change in place; a change of the whole roster is told by its
    // message alone, so that a screen reader is not sent one event per tile and drops it.
    const bool bulk = click >= fighterCount;
    QCOMPARE(announced, bulk ? QVector<int>() : flipped);
    QCOMPARE(redescribed, bulk ? QVector<int>() : retold);
    // Tile 2 held neither flag, so a change of the roster flips its checked state too.
    const QVector<QAccessible::Event> toldOnFocus{
        QAccessible::StateChanged, QAccessible::DescriptionChanged, QAccessible::Focus};
    QCOMPARE(onFocus, bulk ? toldOnFocus : QVector<QAccessible::Event>{QAccessible::Focus});
    QCOMPARE(retoldOnReturn, 0);
    if (click < fighterCount)
        QCOMPARE(during[click], described(1 - flag));
    else
        QCOMPARE(during[2], described(click == 71 ? 1 : 0));
    // Every tile whose flag changed looks different at once, whatever state it came from,
    // and every other one looks as before (but the two that the focus left and reached).
    QCOMPARE(looksDuring.size(), fighterCount);
    for (int i = 0; i < fighterCount; ++i) {
        const bool changed = during[i] != before[i];
        if (changed || (i != 2 && i != click))
            QVERIFY2((looksDuring[i] != looksBefore[i]) == changed,
                     qPrintable(QStringLiteral("%1: %2 -> %3").arg(i).arg(before[i], during[i])));
    }
}

// A screen reader knows an object by its id and keeps what it learnt of it; an id given again to
// a new object makes it read a message box's text as the old box, or the first tile as a dialog.
void TestFighterStates::everyWindowGetsFreshAccessibleIds()
{
    QSet<QAccessible::Id> seen;
    QStringList reused;
    const auto takeIds = [&](QWidget *window, int tiles) {
        QList<QWidget *> widgets{window};
        if (tiles) {
            for (QPushButton *tile : window->findChildren<QPushButton *>().mid(0, tiles))
                widgets << tile;
        } else {
            widgets += window->findChildren<QWidget *>();
        }
        for (QWidget *widget : widgets) {
            const QAccessible::Id id =
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
            if (seen.contains(id))
                reused << QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') +
                              widget->accessibleName();
            seen.insert(id);
        }
    };
    for (int i = 0; i < 2; ++i) {
        QVERIFY(answerNextModal([&] { app->checkforsave(); },
                                [&](QWidget *box) {
                                    takeIds(box, 0);
                                    box->close();
                                })
                    .ok());
    }
    QVERIFY(inMenu(
        [&](const QList<QPushButton *> &buttons) { takeIds(buttons.first()->window(), 3); }));
    QCOMPARE(reused, QStringList());
}

QTEST_MAIN(TestFighterStates)
#include "test_fighterstates.moc"
