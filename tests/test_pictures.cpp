// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: each in a 1x and a 2x form, the 2x one on a screen at scale 2 and the 1x one
// at scale 1 (CTest runs this at both), and every fighter's name readable on its tile.

#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "core/FieldTables.h"
#include "gui/App.h"
#include "gui/DisplayScale.h"
#include "tools/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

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
    void namesAreReadable();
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

// Scaling is set before the application object exists, as the program's own main does.
// The icon theme's SVG is what the drawing tool writes, so it cannot drift from the PNGs,
// which are drawn from the same proportions.
void TestPictures::scalableIconIsTheDrawnOne()
{
    QFile committed(QStringLiteral(TARNWICK_ICON_SVG));
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.errorString()));
    QCOMPARE(committed.readAll(), appIconSvg());
}

int main(int argc, char *argv[])
{
    setupDisplayScale();
    QApplication application(argc, argv);
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
