// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestCase.h"
#include "Layout.h"
#include "gui/App.h"
#include "gui/Startup.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks the Items page, one data row per item, against the layout's labels, resource pictures and
// a fixed grid of positions, and checks App::showSprite on its own.
class TestItemsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesThenButtons_data();
    void picturesThenButtons();
    void showSprite_data();
    void showSprite();
};

void TestItemsPage::initTestCase()
{
    setupApplication(*qApp);
}

// Builds fifteen rows whose expected positions are computed from each item's index in the table,
// not read from the page.
void TestItemsPage::picturesThenButtons_data()
{
    QTest::addColumn<int>("index"); // in creation order
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("pictureAt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("buttonAt");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("item"); // the picture's name to a screen reader

    // Five columns of three, filled column by column: a picture, then its button 20 pixels
    // to the right. The pictures of the later columns sit one pixel lower. Labels come from
    // the layout; the order on the page is its own (Rematch before Filler).
    const struct {
        const char *title;
        const char *picture;
    } items[] = {
        {"Snack (S)", "snacks.png"},
        {"Snack (M)", "snackm.png"},
        {"Snack (L)", "snackl.png"},
        {"Shuffle All", "shuffle.png"},
        {"All Primaries", "allprimaries.png"},
        {"All Supports", "allsupports.png"},
        {"Rematch", "rematch.png"},
        {"Filler", "filler.png"},
        {"50% Damage", "damage50.png"},
        {"Slow FS Charging", "slowfscharging.png"},
        {"Weaken Minions", "weakenminions.png"},
        {"Health Drain", "healthdrain.png"},
        {"Disable Items", "disableitems.png"},
        {"Shield Spacer", "shieldspacer.png"},
        {"Sluggish Shield", "sluggishshield.png"},
    };
    int index = 0;
    for (const auto &item : items) {
        // Each title must be known to the layout and belong to page 1, or the data function fails
        // before any row runs.
        const layout::Amount &amount = layout::amount(QString::fromUtf8(item.title));
        QCOMPARE(amount.page, 1);
        // Worked example: index 4 gives column 1, row 1, so the button is at (140, 60) and the
        // picture at (120, 61), one pixel lower because the column is past the first.
        const int column = index / 3, row = index % 3;
        const QPoint buttonAt(30 + 110 * column, 20 + 40 * row);
        const QPoint pictureAt = buttonAt + QPoint(-20, column > 0 ? 1 : 0);
        // Two tooltips do not repeat the title.
        const QString tooltip = amount.title == QLatin1String("Weaken Minions")
                                    ? QStringLiteral("Weak. Minions amount")
                                : amount.title == QLatin1String("50% Damage")
                                    ? QStringLiteral("Damage 50% amount")
                                    : amount.title + QStringLiteral(" amount");
        // The index is streamed before it is incremented, so rows carry 0 to 14 and match the
        // children's creation order.
        QTest::newRow(item.title) << index++ << QString::fromUtf8(item.picture) << pictureAt
                                  << amount.button << buttonAt << tooltip << amount.title;
    }
    // Ties the table to the fixed count of fifteen that picturesThenButtons assumes when it splits
    // the children list.
    QCOMPARE(index, 15);
}

void TestItemsPage::picturesThenButtons()
{
    QFETCH(int, index);
    QFETCH(QString, picture);
    QFETCH(QPoint, pictureAt);
    QFETCH(QString, label);
    QFETCH(QPoint, buttonAt);
    QFETCH(QString, tooltip);
    QFETCH(QString, item);

    // A fresh App per row, so no row sees state left by another.
    App app;
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    // Shown, so the buttons have taken their default size.
    QWidget *page = showPage(&app, QStringLiteral("Items"));
    QVERIFY(page);

    // Children in creation order: the fifteen pictures, then the fifteen buttons.
    const int count = 15;
    // Direct children only, so widgets nested inside a label or button are not counted; the split
    // into pictures then buttons relies on this list keeping creation order.
    const QList<QWidget *> children =
        page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 2 * count);
    auto *sprite = qobject_cast<QLabel *>(children[index]);
    QVERIFY(sprite);
    QCOMPARE(sprite->pos(), pictureAt);
    QVERIFY(sprite->isVisible());
    const QImage expected =
        QImage(app.resourcePrefix() + picture).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    const QImage shown =
        sprite->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    // The resource picture is fitted inside 20 by 20 with its aspect ratio kept and no smoothing,
    // matching what the page shows.
    QCOMPARE(shown, expected.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation));
    QCOMPARE(QAccessible::queryAccessibleInterface(sprite)->text(QAccessible::Name), item);

    auto *button = qobject_cast<QPushButton *>(children[count + index]);
    QVERIFY(button);
    QCOMPARE(button->text(), label);
    // The full name where the label is abbreviated; the label stays as it is.
    QCOMPARE(button->accessibleName(), label.contains(QLatin1Char('.')) ? item : label);
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->pos(), buttonAt);
    // Holds only because the page was shown before this check.
    QCOMPARE(button->size(), button->sizeHint());
}

void TestItemsPage::showSprite_data()
{
    // Each row's expected pixmap size fits inside 20 by 20 with the aspect ratio kept, scaling up
    // as well as down: 40 by 10 becomes 20 by 5, 8 by 32 becomes 5 by 20.
    QTest::addColumn<QSize>("source"); // empty: no file at all
    QTest::addColumn<QSize>("shown");

    QTest::newRow("square, larger") << QSize(40, 40) << QSize(20, 20);
    QTest::newRow("wide") << QSize(40, 10) << QSize(20, 5);
    QTest::newRow("tall") << QSize(8, 32) << QSize(5, 20);
    QTest::newRow("smaller, scaled up") << QSize(4, 4) << QSize(20, 20);
    QTest::newRow("missing file") << QSize(0, 0) << QSize(0, 0);
}

void TestItemsPage::showSprite()
{
    QFETCH(QSize, source);
    QFETCH(QSize, shown);

    // A one-pixel checkerboard: any smoothing would bring in greys.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sprite.png"));
    // QSize(0, 0) is empty, so the missing-file row writes nothing and showSprite gets a path that
    // does not exist.
    if (!source.isEmpty()) {
        QImage image(source, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        QVERIFY(image.save(path));
    }

    QWidget tab;
    // The last two arguments are the label's position, checked below as (7, 9).
    App::showSprite(&tab, path, 7, 9);
    auto *sprite = tab.findChild<QLabel *>();
    QVERIFY(sprite);
    QCOMPARE(sprite->pos(), QPoint(7, 9));
    QVERIFY(sprite->isVisibleTo(&tab));
    // For the missing file the pixmap is null, its size is 0 by 0, and the pixel loops run zero
    // times.
    const QImage image = sprite->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), shown);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off so only colour is compared; any scaling that blended neighbours
            // would give a grey.
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(pixel == 0 || pixel == 0xFFFFFF, "smoothed pixel");
        }
    }
}

QTEST_MAIN(TestItemsPage)
#include "test_itemspage.moc"
