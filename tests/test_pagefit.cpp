// SPDX-License-Identifier: GPL-3.0-or-later
// The fitter of pages with absolutely placed buttons, on small pages of its own: it keeps a
// page that fits as it is, and otherwise takes the largest font at which the page fits.

#include "gui/PageFit.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

struct Placed {
    QPoint at;
    QString text;
};

// Whether buttons with these texts, at these places and at their default size in `font`, lie
// inside a page of `size` and clear of each other.
bool fitsAt(const QVector<Placed> &buttons, const QSize &size, const QFont &font)
{
    QVector<QRect> taken;
    for (const Placed &placed : buttons) {
        QPushButton probe(placed.text);
        probe.setFont(font);
        const QRect area(placed.at, probe.sizeHint());
        if (!QRect(QPoint(), size).contains(area))
            return false;
        for (const QRect &other : taken) {
            if (other.intersects(area))
                return false;
        }
        taken.append(area);
    }
    return true;
}

QFont pointFont(qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

} // namespace

Q_DECLARE_METATYPE(QVector<Placed>)

class TestPageFit : public QObject
{
    Q_OBJECT

private slots:
    void largestFontThatFits_data();
    void largestFontThatFits();
    void shrinksOnlyToFit_data();
    void shrinksOnlyToFit();
};

void TestPageFit::largestFontThatFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<Placed>>("buttons");
    QTest::addColumn<qreal>("built");   // the page's font when it is shown
    QTest::addColumn<qreal>("changed"); // the font it is given afterwards; 0 for none

    const QVector<Placed> pair = {{{0, 0}, QStringLiteral("Shield Spacer")},
                                  {{110, 0}, QStringLiteral("Sluggish Shld.")}};
    const QVector<Placed> alone = {{{0, 0}, QStringLiteral("Sluggish Shld.")}};
    QTest::newRow("fits as built") << QSize(240, 40) << pair << 9.0 << 0.0;
    QTest::newRow("overlap, a size between") << QSize(240, 40) << pair << 14.0 << 0.0;
    QTest::newRow("past the edge, no overlap") << QSize(100, 40) << alone << 14.0 << 0.0;
    QTest::newRow("font given after it is shown") << QSize(240, 40) << pair << 9.0 << 14.0;
}

void TestPageFit::largestFontThatFits()
{
    QFETCH(QSize, size);
    QFETCH(QVector<Placed>, buttons);
    QFETCH(qreal, built);
    QFETCH(qreal, changed);

    QWidget page;
    page.setFixedSize(size);
    page.setFont(pointFont(built));
    for (const Placed &placed : buttons) {
        auto *button = new QPushButton(placed.text, &page);
        button->move(placed.at);
        button->resize(button->sizeHint());
    }
    fitButtonsToPage(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    if (changed > 0)
        page.setFont(pointFont(changed));
    const qreal asked = changed > 0 ? changed : built;
    // The case must need what it tests: at the page's font, the buttons do not fit but for
    // the first row.
    QCOMPARE(fitsAt(buttons, size, pointFont(asked)), asked == 9.0);

    qreal points = -1;
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        QCOMPARE(button->size(), button->sizeHint());
        if (points < 0)
            points = button->font().pointSizeF();
        QCOMPARE(button->font().pointSizeF(), points);
    }
    QVERIFY2(fitsAt(buttons, size, pointFont(points)), qPrintable(QString::number(points)));
    // Nothing larger in the fitter's half-point steps would have fitted.
    if (points < asked)
        QVERIFY2(!fitsAt(buttons, size, pointFont(points + 0.5)),
                 qPrintable(QString::number(points)));
}

void TestPageFit::shrinksOnlyToFit_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<qreal>("share");
    // Drawn at 958x510, as the Character Menu is.
    QTest::newRow("room to spare") << QSize(1920, 1040) << 1.0;
    QTest::newRow("exactly its size") << QSize(958, 510) << 1.0;
    QTest::newRow("too narrow") << QSize(479, 1040) << 0.5;
    QTest::newRow("too low") << QSize(1920, 255) << 0.5;
    QTest::newRow("too small both ways, width the tighter")
        << QSize(479, 408) << 0.5; // 408/510 = 0.8
}

void TestPageFit::shrinksOnlyToFit()
{
    QFETCH(QSize, room);
    QFETCH(qreal, share);
    QCOMPARE(shrinkToFit(QSize(958, 510), room), share);
}

QTEST_MAIN(TestPageFit)
#include "test_pagefit.moc"
