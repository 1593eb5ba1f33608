// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCases.h"
#include "Layout.h"
#include "SaveFixture.h"
#include "core/SaveImage.h"

#include <QtTest>

#include <cstring>
#include <memory>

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
    void writesStayInsideTheFile();
    void pagesReadAgain_data();
    void pagesReadAgain();
};

void TestSaveImage::writeThenRead_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<quint32>("value");

    QTest::newRow("u8 max") << ValueKind::U8 << layout::language << quint32(0xFF);
    // The pattern does not hold these values, so a refused write shows in the bytes.
    QTest::newRow("u8 at file start") << ValueKind::U8 << qint64(0) << quint32(0x5A);
    QTest::newRow("u8 zero") << ValueKind::U8 << layout::firstFighterFlag << quint32(0);
    QTest::newRow("u32le at file start") << ValueKind::U32LE << qint64(0) << quint32(0x01020304);
    QTest::newRow("u16le") << ValueKind::U16LE << layout::amountAt("Snack (S)") << quint32(999);
    QTest::newRow("u16le max") << ValueKind::U16LE << layout::amountAt("Snack (L)")
                               << quint32(0xFFFF);
    QTest::newRow("u32le") << ValueKind::U32LE << layout::amountAt("Gold") << quint32(9999999);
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
    QVERIFY(before.mid(int(offset), int(widthOf(kind))) != le(value, int(widthOf(kind))));
    image.write(value, offset, end, kind);

    const QByteArray &after = image.bytes();
    QCOMPARE(after.mid(int(offset), int(widthOf(kind))), le(value, int(widthOf(kind))));
    QCOMPARE(image.read(offset, end, kind), value);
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
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("expected"); // the four bytes at [start, start + 4) afterwards

    const QByteArray untouched = patternedSave(36).mid(32);
    const QByteArray written = QByteArray::fromHex("ffa0b1c2");
    QTest::newRow("upper case") << qint64(32) << QByteArray("FFA0b1C2") << true << written;
    QTest::newRow("lower case") << qint64(32) << QByteArray("ffa0b1c2") << true << written;
    QTest::newRow("at file start") << qint64(0) << QByteArray("ffa0b1c2") << true << written;
    QTest::newRow("too short") << qint64(32) << QByteArray("FFFFFF") << false << untouched;
    QTest::newRow("too long") << qint64(32) << QByteArray("FFFFFFFFFF") << false << untouched;
    QTest::newRow("not hex") << qint64(32) << QByteArray("FFFFFFFG") << false << untouched;
}

void TestSaveImage::hexRuns()
{
    QFETCH(qint64, start);
    QFETCH(QByteArray, digits);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, expected);

    const QByteArray before = patternedSave();
    SaveImage image{QByteArray(before)};
    QCOMPARE(image.writeHex(digits, start, start + 4), accepted);
    QCOMPARE(image.bytes().mid(int(start), 4), expected);
    QCOMPARE(image.bytes().left(int(start)), before.left(int(start)));
    QCOMPARE(image.bytes().mid(int(start) + 4), before.mid(int(start) + 4));
}

// A write that reaches past either end of the file is refused whole; one that ends on the
// last byte is made. Either way the length stays and no other byte moves.
void TestSaveImage::writesStayInsideTheFile()
{
    const qint64 size = SaveImage::FileSize;
    SaveImage image{patternedSave()};
    image.write(0x01020304, size - 4, size, ValueKind::U32LE);
    image.write(0xAABBCCDD, size - 2, size + 2, ValueKind::U32LE);
    image.write(0x7, -1, 0, ValueKind::U8);
    QVERIFY(image.writeHex("0a0b", 0, 2));
    QVERIFY(!image.writeHex("FFFF", size - 1, size + 1));
    QVERIFY(!image.writeHex("FF", size, size + 1));
    QVERIFY(!image.writeHex("FFFF", -1, 1));
    const QByteArray expected =
        patched(patternedSave(), {{0, QByteArray("\x0a\x0b")}, {size - 4, u32(0x01020304)}});
    QCOMPARE(qint64(image.bytes().size()), size);
    QCOMPARE(firstDifference(image.bytes(), expected), qint64(-1));
}

namespace {

// A file whose times say nothing changed, and whose bytes become `later` after the first
// `stableReads` reads: a write already under way when it was opened, which set the times
// before they were looked at.
class TurningSource : public SaveSource
{
public:
    TurningSource(QByteArray first, QByteArray later, int stableReads)
        : m_first(std::move(first))
        , m_later(std::move(later))
        , m_stableReads(stableReads)
    {}
    bool readAt(qint64 offset, char *into, qint64 size) override
    {
        const QByteArray &now = m_reads++ < m_stableReads ? m_first : m_later;
        std::memcpy(into, now.constData() + offset, std::size_t(size));
        return true;
    }
    bool unchanged() const override { return true; }
    int handle() const override { return -1; }

private:
    QByteArray m_first;
    QByteArray m_later;
    int m_stableReads;
    int m_reads = 0;
};

} // namespace

void TestSaveImage::pagesReadAgain_data()
{
    QTest::addColumn<bool>("turns");  // the bytes change after the first reads
    QTest::addColumn<bool>("edited"); // the page read is written over before the check
    QTest::addColumn<bool>("whole");  // bytes() reads everything before the check
    for (const bool turns : {false, true}) {
        for (const bool edited : {false, true}) {
            for (const bool whole : {false, true})
                QTest::addRow("%s%s%s", turns ? "changed" : "stable", edited ? ", edited" : "",
                              whole ? ", read whole" : "")
                    << turns << edited << whole;
        }
    }
}

// What an image read on demand shows is one version: a page that reads differently the
// second time gives the mixture away, though the file's times do not.
void TestSaveImage::pagesReadAgain()
{
    QFETCH(bool, turns);
    QFETCH(bool, edited);
    QFETCH(bool, whole);
    const QByteArray first = patternedSave();
    QByteArray later = first;
    if (turns)
        later[100] = char(~later[100]);
    // Only the first read, of the field's page, sees the first bytes.
    SaveImage image(std::make_shared<TurningSource>(first, later, 1));
    QCOMPARE(image.read(100, 101, ValueKind::U8), quint32(uchar(first[100])));
    if (edited)
        image.write(7, 96, 100, ValueKind::U32LE);
    if (whole)
        QCOMPARE(image.bytes().size(), int(SaveImage::FileSize));
    QCOMPARE(image.sourceIntact(), !turns);
}

QTEST_GUILESS_MAIN(TestSaveImage)
#include "test_saveimage.moc"
