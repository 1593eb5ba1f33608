#include "SaveFixture.h"
#include "core/SaveImage.h"

#include <QtTest>

Q_DECLARE_METATYPE(ValueKind)

class TestSaveImage : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead_data();
    void writeThenRead();
    void littleEndianLayout();
    void hexRuns_data();
    void hexRuns();
    void lengthNeverChanges();
};

void TestSaveImage::writeThenRead_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<quint32>("value");

    QTest::newRow("u8 max") << ValueKind::U8 << qint64(3956888) << quint32(0xFF);
    QTest::newRow("u8 zero at file start") << ValueKind::U8 << qint64(0) << quint32(0);
    QTest::newRow("u16le") << ValueKind::U16LE << qint64(4731342) << quint32(999);
    QTest::newRow("u16le max") << ValueKind::U16LE << qint64(4731346) << quint32(0xFFFF);
    QTest::newRow("u32le") << ValueKind::U32LE << qint64(5572316) << quint32(9999999);
    QTest::newRow("u32le max at file end")
        << ValueKind::U32LE << qint64(SaveImage::FileSize - 4) << quint32(0xFFFFFFFF);
}

void TestSaveImage::writeThenRead()
{
    QFETCH(ValueKind, kind);
    QFETCH(qint64, offset);
    QFETCH(quint32, value);

    const QByteArray before = patternedSave();
    SaveImage image{QByteArray(before)};
    const qint64 end = offset + widthOf(kind);
    image.write(value, offset, end, kind);

    QCOMPARE(image.read(offset, end, kind), value);
    const QByteArray &after = image.bytes();
    QCOMPARE(after.left(int(offset)), before.left(int(offset)));
    QCOMPARE(after.mid(int(end)), before.mid(int(end)));
}

void TestSaveImage::littleEndianLayout()
{
    SaveImage image{QByteArray(int(SaveImage::FileSize), '\0')};
    image.write(266, 100, 102, ValueKind::U16LE);
    QCOMPARE(image.bytes().mid(100, 2), QByteArray::fromHex("0a01"));
    QCOMPARE(image.read(100, 102, ValueKind::U16LE), quint32(266));

    image.write(0x12345678, 200, 204, ValueKind::U32LE);
    QCOMPARE(image.bytes().mid(200, 4), QByteArray::fromHex("78563412"));
    QCOMPARE(image.read(200, 201, ValueKind::U8), quint32(0x78));
}

void TestSaveImage::hexRuns_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("expected"); // the four bytes at [32, 36) afterwards

    const QByteArray untouched = patternedSave(36).mid(32);
    QTest::newRow("upper case") << QByteArray("FFA0b1C2") << true
                                << QByteArray::fromHex("ffa0b1c2");
    QTest::newRow("lower case") << QByteArray("ffa0b1c2") << true
                                << QByteArray::fromHex("ffa0b1c2");
    QTest::newRow("too short") << QByteArray("FFFFFF") << false << untouched;
    QTest::newRow("too long") << QByteArray("FFFFFFFFFF") << false << untouched;
    QTest::newRow("not hex") << QByteArray("FFFFFFFG") << false << untouched;
}

void TestSaveImage::hexRuns()
{
    QFETCH(QByteArray, digits);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, expected);

    const QByteArray before = patternedSave();
    SaveImage image{QByteArray(before)};
    QCOMPARE(image.writeHex(digits, 32, 36), accepted);
    QCOMPARE(image.bytes().mid(32, 4), expected);
    QCOMPARE(image.bytes().left(32), before.left(32));
    QCOMPARE(image.bytes().mid(36), before.mid(36));
}

void TestSaveImage::lengthNeverChanges()
{
    SaveImage image{patternedSave()};
    image.write(1, 5504832, 5504833, ValueKind::U8);
    image.write(65535, 4731342, 4731344, ValueKind::U16LE);
    image.write(0xFFFFFFFF, 5505680, 5505684, ValueKind::U32LE);
    image.writeHex(QByteArray(96, 'F'), 5594040, 5594088);
    image.writeHex(QByteArray(3, 'F'), 32, 42); // refused
    QCOMPARE(qint64(image.bytes().size()), SaveImage::FileSize);
}

QTEST_GUILESS_MAIN(TestSaveImage)
#include "test_saveimage.moc"
