// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestCase.h"
#include "gui/App.h"
#include "gui/Startup.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

void TestItemsPage::picturesThenButtons_data()
{
    QTest::addColumn<int>("index"); // in creation order
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("pictureAt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("buttonAt");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("item"); // the picture's name to a screen reader

    int index = 0;
    const auto row = [&](const char *picture, QPoint pictureAt, const char *label, QPoint buttonAt,
                         const char *tooltip, const char *item) {
        QTest::newRow(label) << index++ << QString::fromUtf8(picture) << pictureAt
                             << QString::fromUtf8(label) << buttonAt << QString::fromUtf8(tooltip)
                             << QString::fromUtf8(item);
    };
    row("snacks.png", {10, 20}, "Snack (S)", {30, 20}, "Snack (S) amount", "Snack (S)");
    row("snackm.png", {10, 60}, "Snack (M)", {30, 60}, "Snack (M) amount", "Snack (M)");
    row("snackl.png", {10, 100}, "Snack (L)", {30, 100}, "Snack (L) amount", "Snack (L)");
    row("shuffle.png", {120, 21}, "Shuffle All", {140, 20}, "Shuffle All amount", "Shuffle All");
    row("allprimaries.png", {120, 61}, "All Primaries", {140, 60}, "All Primaries amount",
        "All Primaries");
    row("allsupports.png", {120, 101}, "All Supports", {140, 100}, "All Supports amount",
        "All Supports");
    row("rematch.png", {230, 21}, "Rematch", {250, 20}, "Rematch amount", "Rematch");
    row("filler.png", {230, 61}, "Filler", {250, 60}, "Filler amount", "Filler");
    row("damage50.png", {230, 101}, "Damage 50%", {250, 100}, "Damage 50% amount", "50% Damage");
    row("slowfscharging.png", {340, 21}, "Slow FS Chrg.", {360, 20}, "Slow FS Charging amount",
        "Slow FS Charging");
    row("weakenminions.png", {340, 61}, "Wkn. Minions", {360, 60}, "Weak. Minions amount",
        "Weaken Minions");
    row("healthdrain.png", {340, 101}, "Health Drain", {360, 100}, "Health Drain amount",
        "Health Drain");
    row("disableitems.png", {450, 21}, "Disable Items", {470, 20}, "Disable Items amount",
        "Disable Items");
    row("shieldspacer.png", {450, 61}, "Shield Spacer", {470, 60}, "Shield Spacer amount",
        "Shield Spacer");
    row("sluggishshield.png", {450, 101}, "Sluggish Shld.", {470, 100}, "Sluggish Shield amount",
        "Sluggish Shield");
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

    App app;
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    // Shown, so the buttons have taken their default size.
    QWidget *page = showPage(&app, QStringLiteral("Items"));
    QVERIFY(page);

    // Children in creation order: the fifteen pictures, then the fifteen buttons.
    const int count = 15;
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
    QCOMPARE(shown, expected.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation));
    QCOMPARE(QAccessible::queryAccessibleInterface(sprite)->text(QAccessible::Name), item);

    auto *button = qobject_cast<QPushButton *>(children[count + index]);
    QVERIFY(button);
    QCOMPARE(button->text(), label);
    QCOMPARE(button->accessibleName(), button->text());
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->pos(), buttonAt);
    QCOMPARE(button->size(), button->sizeHint());
}

void TestItemsPage::showSprite_data()
{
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
    if (!source.isEmpty()) {
        QImage image(source, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        QVERIFY(image.save(path));
    }

    QWidget tab;
    App::showSprite(&tab, path, 7, 9);
    auto *sprite = tab.findChild<QLabel *>();
    QVERIFY(sprite);
    QCOMPARE(sprite->pos(), QPoint(7, 9));
    QVERIFY(sprite->isVisibleTo(&tab));
    const QImage image = sprite->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), shown);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(pixel == 0 || pixel == 0xFFFFFF, "smoothed pixel");
        }
    }
}

QTEST_MAIN(TestItemsPage)
#include "test_itemspage.moc"
