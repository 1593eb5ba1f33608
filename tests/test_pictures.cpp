// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: each in a 1x and a 2x form, the 2x one on a screen at scale 2 and the 1x one
// at scale 1 (CTest runs this at both), and every fighter's name readable on its tile.

#include "AppTestCase.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldTables.h"
#include "gui/App.h"
#include "gui/CharacterMenu.h"
#include "gui/DisplayScale.h"
#include "gui/FocusRing.h"
#include "gui/TileLook.h"
#include "tools/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// What a screen at this run's scale should get of a picture drawn at `designSize`.
struct Expected {
    int ratio;
    QImage form;
};

Expected expectedForm(const QString &name)
{
    const int ratio = qApp->devicePixelRatio() > 1 ? 2 : 1;
    QString file = QStringLiteral(":/resources/") + name;
    if (ratio == 2)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return {ratio, QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

// The narrowest the change from `before` to `after` is, at 3:1 or more, going in from the
// edge anywhere round the picture: 0 where some stretch of the edge does not change so.
int narrowestRing(const QImage &before, const QImage &after)
{
    const int w = before.width(), h = before.height();
    const auto depthAt = [&](int x, int y, int dx, int dy) {
        int depth = 0, best = 0;
        for (int i = 0; i < 12 && x >= 0 && y >= 0 && x < w && y < h; ++i, x += dx, y += dy) {
            depth = contrastRatio(before.pixel(x, y), after.pixel(x, y)) >= 3 ? depth + 1 : 0;
            best = std::max(best, depth);
        }
        return best;
    };
    int narrowest = w;
    // Corners aside, where the ring turns.
    for (int x = 6; x < w - 6; ++x)
        narrowest = std::min({narrowest, depthAt(x, 0, 0, 1), depthAt(x, h - 1, 0, -1)});
    for (int y = 6; y < h - 6; ++y)
        narrowest = std::min({narrowest, depthAt(0, y, 1, 0), depthAt(w - 1, y, -1, 0)});
    return narrowest;
}

// The narrowest the ring is, going in from the edge anywhere round the picture, where each of
// its pixels stands out at 3:1 from `outside`, the background round the picture.
int ringAgainst(const QImage &focused, QRgb outside)
{
    const int w = focused.width(), h = focused.height();
    const auto depthAt = [&](int x, int y, int dx, int dy) {
        int depth = 0;
        while (depth < 12 && contrastRatio(focused.pixel(x + dx * depth, y + dy * depth) |
                                               0xff000000,
                                           outside) >= 3)
            ++depth;
        return depth;
    };
    int narrowest = w;
    for (int x = 0; x < w; ++x)
        narrowest = std::min({narrowest, depthAt(x, 0, 0, 1), depthAt(x, h - 1, 0, -1)});
    for (int y = 0; y < h; ++y)
        narrowest = std::min({narrowest, depthAt(0, y, 1, 0), depthAt(w - 1, y, -1, 0)});
    return narrowest;
}

QImage premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestPictures : public AppTestCase
{
    Q_OBJECT

private slots:
    void everyPictureHasA2xForm();
    void screenTakesItsForm();
    void sharpestFormAtEveryRatio_data();
    void sharpestFormAtEveryRatio();
    void lockedTileDrawnAtItsScale();
    void wordsStandOutFromEveryTile();
    void namesAreReadable();
    void focusRingOnEveryControl();
    void scalableIconIsTheDrawnOne();
};

void TestPictures::everyPictureHasA2xForm()
{
    const QDir resources(QStringLiteral(":/resources"));
    const QStringList pictures = resources.entryList({QStringLiteral("*.png")});
    QVERIFY(pictures.size() > 90);
    int small = 0;
    for (const QString &name : pictures) {
        if (name.contains(QLatin1String("@2x")))
            continue;
        ++small;
        QString large = name;
        large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        const QSize size = QImageReader(resources.filePath(name)).size();
        QVERIFY2(!size.isEmpty(), qPrintable(name));
        QCOMPARE(QImageReader(resources.filePath(large)).size(), size * 2);
    }
    QCOMPARE(small * 2, pictures.size());
    // The icon file holds its own sizes, up to 256.
    QImageReader icon(resources.filePath(QStringLiteral("icon.ico")));
    QVERIFY(icon.imageCount() >= 7);
}

void TestPictures::screenTakesItsForm()
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QCOMPARE(app->devicePixelRatioF(), scale.toDouble());

    // A toolbar icon, an item picture and a fighter's tile, each exactly its form's pixels.
    auto *toolbar = app->findChild<QToolBar *>();
    QVERIFY(toolbar);
    const Expected open = expectedForm(QStringLiteral("open_file.png"));
    const QPixmap shownOpen =
        toolbar->actions().at(0)->icon().pixmap(app->windowHandle(), QSize(32, 32));
    QCOMPARE(shownOpen.devicePixelRatio(), qreal(open.ratio));
    QCOMPARE(premultiplied(shownOpen), open.form);

    const QWidget *items = page(QStringLiteral("Items"));
    const QLabel *sprite = items->findChild<QLabel *>();
    QVERIFY(sprite);
    const Expected snack = expectedForm(QStringLiteral("snacks.png"));
    const QPixmap shownSnack = sprite->pixmap(Qt::ReturnByValue);
    QCOMPARE(shownSnack.devicePixelRatio(), qreal(snack.ratio));
    QCOMPARE(shownSnack.size(), QSize(20, 20) * snack.ratio);
    // Every other pixel of every other row, as the page has always kept them.
    QCOMPARE(premultiplied(shownSnack),
             snack.form.scaled(shownSnack.size(), Qt::KeepAspectRatio, Qt::FastTransformation));

    const Expected mario = expectedForm(QString::fromLatin1(roster[0].picture));
    QImage shownMario;
    QVERIFY(answerNextModal([&] { app->show_charmenu(); },
                            [&](QWidget *menu) {
                                const auto *tile = menu->findChild<QPushButton *>();
                                shownMario = premultiplied(
                                    tile->icon().pixmap(menu->windowHandle(), QSize(94, 62)));
                                menu->close();
                            })
                .ok());
    QCOMPARE(shownMario, mario.form);
}

void TestPictures::sharpestFormAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("form"); // 1 or 2
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 2;
}

// Any screen above scale 1 gets the 2x form, which it shrinks rather than enlarging the 1x
// one; and a locked tile keeps the form's pixel ratio, so it is drawn at the tile's size.
void TestPictures::sharpestFormAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, form);
    const QString path = QStringLiteral(":/resources/") + QString::fromLatin1(roster[0].picture);
    const QImage image = sharpestPicture(path, ratio);
    QCOMPARE(image.devicePixelRatio(), qreal(form));
    QCOMPARE(image.size(), QSize(TileLook::width, TileLook::height) * form);

    const QImage locked = TileLook::lockedLook(image);
    QCOMPARE(locked.devicePixelRatio(), qreal(form));
    QCOMPARE(locked.size(), image.size());
    const QImage unlocked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < locked.height(); y += 7) {
        for (int x = 0; x < locked.width(); x += 7)
            QCOMPARE(locked.pixel(x, y), TileLook::lockedColour(unlocked.pixel(x, y)));
    }
}

// In the window, a locked tile is its form's own pixels in grey, one for one: not a smaller
// form enlarged, nor one drawn at the wrong size. Measured left of the name, where only the
// picture is, and where its rounded corners and rim show an enlarged form.
void TestPictures::lockedTileDrawnAtItsScale()
{
    QByteArray bytes(int(SaveImage::FileSize), '\0');
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
    // At its design size, which a screen at scale 2 may not hold whole.
    CharacterMenu menu(app->resourcePrefix(), app->image(), 1, {});
    menu.show();
    const QList<QPushButton *> tiles = menu.findChildren<QPushButton *>();
    QVERIFY(tiles.size() > 3);
    tiles.back()->setFocus();
    const QImage shown = tiles[3]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const Expected form = expectedForm(QString::fromLatin1(roster[3].picture));
    const QImage picture = form.form.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), picture.size());
    QCOMPARE(shown.devicePixelRatio(), qreal(form.ratio));
    QStringList apart;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 5 * form.ratio; ++x) {
            const QRgb want = TileLook::lockedColour(picture.pixel(x, y));
            const QRgb got = shown.pixel(x, y);
            if (qAlpha(picture.pixel(x, y)) == 255 &&
                std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                          std::abs(qBlue(want) - qBlue(got))}) > 2)
                apart << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.mid(0, 10).join(QLatin1Char(' '))));
}

// The window letters every name in the ink that reads on its tile: the letters' pixels stand
// out from the picture under them at 4.5:1 (a white name on a light tile does not).
void TestPictures::wordsStandOutFromEveryTile()
{
    CharacterMenu menu(app->resourcePrefix(), app->image(), 1, {});
    menu.show();
    const QList<QPushButton *> tiles = menu.findChildren<QPushButton *>();
    QVERIFY(tiles.size() > rosterSlotCount);
    tiles.back()->setFocus();
    QStringList faint;
    for (int i = 0; i < rosterSlotCount; ++i) {
        const QImage shown = tiles[i]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = expectedForm(QString::fromLatin1(roster[i].picture))
                                   .form.convertToFormat(QImage::Format_ARGB32);
        if (shown.size() != picture.size()) {
            faint << QStringLiteral("%1: size").arg(i);
            continue;
        }
        // The pixel the words changed most is a letter's.
        double most = 1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    most = std::max(most, contrastRatio(shown.pixel(x, y), picture.pixel(x, y)));
            }
        }
        if (most < leastContrast)
            faint << QStringLiteral("%1: %2").arg(QString::fromUtf8(roster[i].name)).arg(most);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void TestPictures::namesAreReadable()
{
    const std::vector<TileCheck> checks = checkTiles();
    QCOMPARE(int(checks.size()), rosterSlotCount);
    for (const TileCheck &check : checks) {
        const QByteArray name = check.name.toUtf8();
        QVERIFY2(check.unlocked >= leastContrast, name);
        QVERIFY2(check.locked >= leastContrast, name);
        QVERIFY2(check.clearOfMark, name);
    }
}

namespace {

// A control's look unfocused and focused, each grabbed in its window.
struct FocusLooks {
    QString name;
    QImage unfocused, focused;
    // Whether all else looks the same: not where focus also selects the text and shows a
    // cursor, nor on a main window's button, which focus makes the one Return presses.
    bool onlyRing = true;
    // Whether it stands on the Character Menu's black, from which its ring must stand out too,
    // in a band of its own outside the one that stands out from the picture.
    bool onBlack = false;
};

// More than the rounding of a picture drawn once more through another path.
bool visiblyApart(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 16;
}

// How many pixels differ visibly between `before` and `after` further in than `band` from the
// edge.
int changedWithin(const QImage &before, const QImage &after, int band)
{
    int changed = 0;
    for (int y = band; y < before.height() - band; ++y) {
        for (int x = band; x < before.width() - band; ++x)
            changed += visiblyApart(before.pixel(x, y), after.pixel(x, y));
    }
    return changed;
}

// Grabs `area` of `shown` (the control itself when empty) with focus on `elsewhere`, then on
// `control`: by Tab, as the player moves it.
FocusLooks grabFocus(const QString &name, QWidget *control, QWidget *elsewhere,
                     QWidget *shown = nullptr,
                     const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    shown = shown ? shown : control;
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage unfocused = shown->grab(area).toImage();
    control->setFocus(Qt::TabFocusReason);
    return {name, unfocused, shown->grab(area).toImage(), true};
}

// Runs `trigger`, which opens a modal window, and `look` on that window once it is active.
bool inActiveModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &look)
{
    bool active = false;
    const ModalResult result = answerNextModal(
        trigger,
        [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            active = QTest::qWaitForWindowActive(w);
            if (active)
                look(w);
            w->close();
        },
        30000);
    return result.ok() && active;
}

QPushButton *buttonTitled(const QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Every kind of control that takes focus, in its own window, differs focused from unfocused by
// a ring at least two device-independent pixels wide, at 3:1 or more all round; the tiles so
// locked, unlocked and of an unknown value alike.
void TestPictures::focusRingOnEveryControl()
{
    // The measure itself, on the guidelines' own figures, so the ring is not judged by a
    // measure as wrong as the ring.
    QCOMPARE(contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
    QCOMPARE(contrastRatio(qRgb(118, 118, 118), qRgb(255, 255, 255)) >= 4.5, true);
    QCOMPARE(contrastRatio(qRgb(119, 119, 119), qRgb(255, 255, 255)) < 4.5, true);

    std::vector<FocusLooks> looks;
    // A message box, before there is a save to edit.
    QVERIFY(inActiveModal(
        [&] { pageButton(QStringLiteral("General"), QStringLiteral("Gold"))->click(); },
        [&](QWidget *box) {
            auto *ok = box->findChild<QPushButton *>();
            if (ok)
                looks.push_back(grabFocus(QStringLiteral("message box button"), ok, box));
        }));

    QByteArray bytes(int(SaveImage::FileSize), '\0');
    bytes[int(layout::tileFlag(0))] = 0;
    bytes[int(layout::tileFlag(1))] = 1;
    bytes[int(layout::tileFlag(2))] = 2;
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), bytes)));
    // A window opened from a shown main window, as the player opens it, takes the focus.
    app->show();
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    QPushButton *gold = pageButton(QStringLiteral("General"), QStringLiteral("Gold"));
    QPushButton *language = pageButton(QStringLiteral("General"), QStringLiteral("Language"));
    QVERIFY(gold && language);
    looks.push_back(grabFocus(QStringLiteral("page button"), gold, language));
    looks.back().onlyRing = false;
    auto *tabs = app->findChild<QTabWidget *>()->tabBar();
    looks.push_back(
        grabFocus(QStringLiteral("tab"), tabs, gold, tabs, tabs->tabRect(tabs->currentIndex())));

    QVERIFY(inActiveModal([&] { gold->click(); },
                          [&](QWidget *dialog) {
                              auto *spinBox = dialog->findChild<QSpinBox *>();
                              QPushButton *ok = buttonTitled(dialog, QStringLiteral("OK"));
                              if (!spinBox || !ok)
                                  return;
                              looks.push_back(grabFocus(QStringLiteral("spin box"), spinBox, ok));
                              looks.back().onlyRing = false;
                              looks.push_back(
                                  grabFocus(QStringLiteral("default button"), ok, spinBox));
                          }));
    QVERIFY(inActiveModal([&] { language->click(); },
                          [&](QWidget *dialog) {
                              auto *chooser = dialog->findChild<QComboBox *>();
                              QPushButton *ok = buttonTitled(dialog, QStringLiteral("OK"));
                              if (chooser && ok)
                                  looks.push_back(
                                      grabFocus(QStringLiteral("combo box"), chooser, ok));
                          }));
    QVERIFY(inActiveModal(
        [&] { pageButton(QStringLiteral("Stats"), QStringLiteral("Combined"))->click(); },
        [&](QWidget *window) {
            auto *table = window->findChild<QTableWidget *>();
            QPushButton *save = buttonTitled(window, QStringLiteral("Save Changes"));
            if (!table || !save)
                return;
            looks.push_back(grabFocus(QStringLiteral("table cell"), table, save, table->viewport(),
                                      table->visualRect(table->currentIndex())));
            looks.push_back(grabFocus(QStringLiteral("save button"), save, table));
            // A typed digit opens the cell's editor, which has the focus then. It cannot lose
            // focus and stay open, so its ring is measured against its own plain background.
            table->setFocus(Qt::TabFocusReason);
            QTest::keyClick(table, Qt::Key_4);
            QWidget *editor = QApplication::focusWidget();
            if (editor && editor != table) {
                const QImage focused = editor->grab().toImage();
                QImage plain(focused.size(), focused.format());
                plain.setDevicePixelRatio(focused.devicePixelRatio());
                plain.fill(editor->palette().color(QPalette::Base));
                looks.push_back({QStringLiteral("cell editor"), plain, focused, false});
            }
        }));

    QVERIFY(inActiveModal(
        [&] { app->show_charmenu(); },
        [&](QWidget *menu) {
            const QList<QPushButton *> tiles = menu->findChildren<QPushButton *>();
            if (tiles.size() <= 20)
                return;
            const char *states[] = {"locked tile", "unlocked tile", "unknown tile"};
            // Dark pictures and light ones: Pikachu's, Captain Falcon's and Isabelle's are
            // light, and locked here.
            for (int i : {0, 1, 2, 8, 11, 69}) {
                looks.push_back(grabFocus(QString::fromLatin1(states[i < 3 ? i : 0]) +
                                              QLatin1Char(' ') + QString::number(i),
                                          tiles[i], tiles[20]));
                looks.back().onBlack = true;
            }
            QPushButton *unlockAll = buttonNamed(menu, QStringLiteral("Unlock all characters"));
            if (unlockAll) {
                looks.push_back(grabFocus(QStringLiteral("menu button"), unlockAll, tiles[0]));
                looks.back().onBlack = true;
            }
        }));

    QCOMPARE(int(looks.size()), 16);
    const qreal ratio = qApp->devicePixelRatio();
    const int band = int(std::ceil(FocusRing::width * ratio));
    QStringList thin, marked;
    for (const FocusLooks &look : looks) {
        QCOMPARE(look.focused.devicePixelRatio(), ratio);
        const int ring = narrowestRing(look.unfocused, look.focused);
        if (ring < 2 * ratio)
            thin << QStringLiteral("%1: %2").arg(look.name).arg(ring);
        if (look.onBlack) {
            const int outer = ringAgainst(look.focused, qRgb(0, 0, 0));
            if (outer < 2 * ratio)
                thin << QStringLiteral("%1 on black: %2").arg(look.name).arg(outer);
        }
        // One mark only: the style's own is not left inside the ring.
        const int inside =
            changedWithin(look.unfocused, look.focused, look.onBlack ? 2 * band : band);
        if (look.onlyRing && inside)
            marked << QStringLiteral("%1: %2").arg(look.name).arg(inside);
    }
    QVERIFY2(thin.isEmpty(), qPrintable(thin.join(QStringLiteral(", "))));
    QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QStringLiteral(", "))));
}

// The icon theme's SVG is what the drawing tool writes, so it cannot drift from the PNGs,
// which are drawn from the same proportions.
void TestPictures::scalableIconIsTheDrawnOne()
{
    QFile committed(QStringLiteral(TARNWICK_ICON_SVG));
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.errorString()));
    QCOMPARE(committed.readAll(), appIconSvg());
}

// Scaling is set before the application object exists, as the program's own main does.
int main(int argc, char *argv[])
{
    setupDisplayScale();
    QApplication application(argc, argv);
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
