// SPDX-License-Identifier: GPL-3.0-or-later
// The icons decoded on demand look exactly as Qt's own file icons of the same files, at every
// size asked for, and the window's first icon holds only sizes it need not scale.
#include "gui/OnDemandIcon.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

QImage pixels(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

// An ICO file holding `entries`, each a picture's bytes as the file stores them.
QByteArray icoOf(const QList<QPair<QSize, QByteArray>> &entries)
{
    QByteArray head(6, '\0'), data;
    qToLittleEndian<quint16>(1, head.data() + 2);
    qToLittleEndian<quint16>(quint16(entries.size()), head.data() + 4);
    const int directory = 6 + 16 * entries.size();
    for (const auto &entry : entries) {
        QByteArray row(16, '\0');
        row[0] = char(entry.first.width() % 256);
        row[1] = char(entry.first.height() % 256);
        qToLittleEndian<quint16>(1, row.data() + 4);
        qToLittleEndian<quint16>(32, row.data() + 6);
        qToLittleEndian<quint32>(quint32(entry.second.size()), row.data() + 8);
        qToLittleEndian<quint32>(quint32(directory + data.size()), row.data() + 12);
        head += row;
        data += entry.second;
    }
    return head + data;
}

// A 32-bit bitmap entry of `image`, with its alpha or, if `alpha` is false, with every alpha
// byte zero and the clear pixels in the mask, as old writers store it.
QByteArray bitmapEntry(const QImage &source, bool alpha)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height(), maskStride = ((w + 31) / 32) * 4;
    QByteArray entry(40, '\0');
    qToLittleEndian<quint32>(40, entry.data());
    qToLittleEndian<qint32>(w, entry.data() + 4);
    qToLittleEndian<qint32>(2 * h, entry.data() + 8);
    qToLittleEndian<quint16>(1, entry.data() + 12);
    qToLittleEndian<quint16>(32, entry.data() + 14);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            entry += char(qBlue(c));
            entry += char(qGreen(c));
            entry += char(qRed(c));
            entry += char(alpha ? qAlpha(c) : 0);
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray bits(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        entry += bits;
    }
    return entry;
}

QImage drawing(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(QColor(200, 40, 90));
    p.drawEllipse(1, 1, side - 3, side - 5);
    p.end();
    return image;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void asQtReadsTheFile_data();
    void asQtReadsTheFile();
    void paintsAsQtDoes_data();
    void paintsAsQtDoes();
    void firstFrameSizes_data();
    void firstFrameSizes();
};

void TestIcons::asQtReadsTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the window's icon") << QStringLiteral(":/resources/icon.ico");
    QTest::newRow("a menu's icon") << QStringLiteral(":/resources/help.png");

    // The entries the program's own file does not hold: a PNG, and a bitmap of no alpha with
    // its clear pixels in the mask, as old writers store it.
    static QTemporaryDir folder;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    drawing(40).save(&png, "PNG");
    const QString mixed = folder.filePath(QStringLiteral("mixed.ico"));
    QFile file(mixed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(icoOf({{QSize(20, 20), bitmapEntry(drawing(20), false)},
                      {QSize(40, 40), png.data()},
                      {QSize(30, 30), bitmapEntry(drawing(30), true)}}));
    file.close();
    QTest::newRow("PNG and mask-only entries") << mixed;
}

void TestIcons::asQtReadsTheFile()
{
    QFETCH(QString, path);
    const QIcon qts(path);
    QVERIFY(!qts.isNull());
    QList<QSize> asked = qts.availableSizes();
    // Qt's icon of a PNG takes its "@2x" sibling only where the screen's ratio is 2.
    const QList<QSize> held = onDemandIcon(path).availableSizes();
    for (const QSize &size : asked)
        QVERIFY(held.contains(size));
    if (path.endsWith(QLatin1String(".ico")))
        QCOMPARE(held, asked);
    // Between and beyond the sizes held too, where a size is picked and scaled.
    asked << QSize(12, 12) << QSize(20, 20) << QSize(40, 40) << QSize(100, 100)
          << QSize(200, 200) << QSize(300, 300);
    for (const QSize &size : asked) {
        // A fresh icon each time, so that no size decoded before stands in for the one asked.
        const QIcon ours = onDemandIcon(path);
        QVERIFY(!ours.isNull());
        QCOMPARE(pixels(ours.pixmap(size)), pixels(qts.pixmap(size)));
        QCOMPARE(ours.actualSize(size), qts.actualSize(size));
        QCOMPARE(pixels(ours.pixmap(size, QIcon::Disabled)), pixels(qts.pixmap(size, QIcon::Disabled)));
    }
    QVERIFY(onDemandIcon(path + QStringLiteral(".missing")).isNull());
}

void TestIcons::paintsAsQtDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the window's icon") << QStringLiteral(":/resources/icon.ico");
    QTest::newRow("a menu's icon") << QStringLiteral(":/resources/open_file.png");
}

void TestIcons::paintsAsQtDoes()
{
    QFETCH(QString, path);
    // On surfaces of the screen's ratio and of twice it: the picture of the size the surface
    // needs is drawn, not a smaller one scaled.
    for (qreal ratio : {qApp->devicePixelRatio(), 2 * qApp->devicePixelRatio()}) {
        QImage painted[2];
        const QIcon icons[2] = {onDemandIcon(path), QIcon(path)};
        for (int i = 0; i < 2; ++i) {
            painted[i] = QImage(QSize(32, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
            painted[i].setDevicePixelRatio(ratio);
            painted[i].fill(Qt::transparent);
            QPainter painter(&painted[i]);
            icons[i].paint(&painter, QRect(0, 0, 32, 32));
        }
        QCOMPARE(painted[0], painted[1]);
    }
}

void TestIcons::firstFrameSizes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("sides");
    // The icon holds 16, 24, 32, 48, 64, 128 and 256: at each ratio, the sides of at most 48
    // whose form at that ratio it holds.
    QTest::newRow("1") << 1.0 << QList<int>{16, 24, 32, 48};
    QTest::newRow("1.5") << 1.5 << QList<int>{16, 32};
    QTest::newRow("2") << 2.0 << QList<int>{8, 12, 16, 24, 32};
    QTest::newRow("3") << 3.0 << QList<int>{8, 16};
    // A ratio none of whose forms the icon holds: the sides that come nearest each size.
    QTest::newRow("1.04") << 1.042 << QList<int>{15, 23, 31, 46};
}

void TestIcons::firstFrameSizes()
{
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, sides);
    const QIcon full = onDemandIcon(QStringLiteral(":/resources/icon.ico"));
    const QIcon first = iconUpTo(full, 48, ratio);
    QList<QSize> expected;
    for (int side : sides)
        expected << QSize(side, side);
    QCOMPARE(first.availableSizes(), expected);
    const QList<QSize> held = full.availableSizes();
    for (int side : sides) {
        const QSize device = QSize(side, side) * ratio;
        QCOMPARE(pixels(first.pixmap(device)), pixels(full.pixmap(device)));
        // Each of them a size the icon holds, or within a pixel of one.
        QVERIFY(std::any_of(held.begin(), held.end(), [&](QSize size) {
            return qAbs(size.width() - device.width()) <= 1;
        }));
    }
}

QTEST_MAIN(TestIcons)
#include "test_icons.moc"
