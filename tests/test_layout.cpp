// SPDX-License-Identifier: GPL-3.0-or-later
// Every page and window the program builds itself, at the program's own font, at a wide one
// and at a narrow one: nothing outside its parent, nothing covering anything else, every text
// whole, and every control where it belongs. CTest runs it at several display scales and font
// DPIs (QT_SCALE_FACTOR, QT_FONT_DPI), which the program turns into one scale for the window.

#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"
#include "gui/DisplayScale.h"
#include "gui/Startup.h"
#include "translations/Translations.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// What is wrong with the widgets below `parent`, one line each; empty when all is well.
void collectFaults(const QWidget *parent, const QString &path, QStringList *faults)
{
    QList<const QWidget *> shown;
    for (const QWidget *child :
         parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(parent))
            shown.append(child);
    }
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget *w = shown[i];
        const QString name = path + QLatin1Char('/') + QLatin1String(w->metaObject()->className()) +
                             QLatin1Char('[') + w->accessibleName() + QLatin1Char(']');
        const QRect area = w->geometry();
        if (!parent->rect().contains(area))
            *faults << name + QStringLiteral(" lies outside its parent");
        for (int j = 0; j < i; ++j) {
            if (shown[j]->geometry().intersects(area))
                *faults << name + QStringLiteral(" overlaps ") +
                               QLatin1String(shown[j]->metaObject()->className()) +
                               QLatin1Char('[') + shown[j]->accessibleName() + QLatin1Char(']');
        }
        if (auto *button = qobject_cast<const QPushButton *>(w)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                *faults << name + QStringLiteral(" is narrower than its text");
        }
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            const bool whole = label->wordWrap()
                                   ? label->height() >= label->heightForWidth(label->width())
                                   : label->width() >= label->sizeHint().width() &&
                                         label->height() >= label->sizeHint().height();
            if (!whole)
                *faults << name + QStringLiteral(" cuts its text");
        }
        // A table's viewport, headers and scroll bars are the toolkit's own business.
        if (!qobject_cast<const QAbstractScrollArea *>(w))
            collectFaults(w, name, faults);
    }
}

QStringList faultsIn(const QWidget *root)
{
    QStringList faults;
    collectFaults(root, root->windowTitle(), &faults);
    return faults;
}

// Where every control of the pages stands, worked out from the pages' grids.
struct Placed {
    int page;
    const char *className;
    int index; // among the page's controls of that class, in creation order
    QPoint at;
};

QVector<Placed> expectedPlaces()
{
    QVector<Placed> places;
    for (int i = 0; i < 10; ++i) // General: two rows of five
        places.append({0, "QPushButton", i, {35 + 100 * (i % 5), 30 + 60 * (i / 5)}});
    for (int i = 0; i < 15; ++i) { // Items: five columns of three, pictures left of buttons
        const int column = i / 3;
        const int row = i % 3;
        places.append({1, "QLabel", i, {10 + 110 * column, 20 + 40 * row + (column > 0)}});
        places.append({1, "QPushButton", i, {30 + 110 * column, 20 + 40 * row}});
    }
    places.append({2, "QPushButton", 0, {235, 60}});
    places.append({3, "QComboBox", 0, {50, 50}});
    for (int i = 0; i < 6; ++i) // Stats: two rows of three
        places.append({4, "QPushButton", i, {35 + 200 * (i % 3), 30 + 60 * (i / 3)}});
    return places;
}

QPoint expectedTile(int button)
{
    if (button >= 70) // the last fighter, then unlock all and lock all
        return {336 + 96 * (button - 70), 448};
    return {96 * (button % 10), 64 * (button / 10)};
}

// The scale the run asks for: the scale factor times the font DPI over 96.
qreal expectedScale()
{
    bool given = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    return (given ? factor : 1.0) * (dpi > 0 ? dpi / 96.0 : 1.0);
}

// The Character Menu keeps its design size at scale 1; above it, it shrinks evenly to the
// screen's available area, less a frame like the main window's, where it would not fit.
qreal expectedMenuFit(const QWidget *mainWindow)
{
    if (expectedScale() <= 1)
        return 1;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() -
                       (mainWindow->frameGeometry().size() - mainWindow->geometry().size());
    return std::min({1.0, room.width() / 958.0, room.height() / 510.0});
}

} // namespace

class TestLayout : public AppTestCase
{
    Q_OBJECT

private slots:
    void everythingWhole_data();
    void everythingWhole();

private:
    void setFont(const QString &which);
    void checkPages(bool narrow);
    void checkWindows();
};

void TestLayout::setFont(const QString &which)
{
    setupApplication(*qApp);
    if (which == QLatin1String("program"))
        return;
    QFont font = QApplication::font();
    font.setPointSizeF(which == QLatin1String("wide") ? 11 : 6.5);
    QApplication::setFont(font);
}

void TestLayout::everythingWhole_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("program's font") << "program";
    QTest::newRow("wide font") << "wide";
    QTest::newRow("narrow font") << "narrow";
}

void TestLayout::everythingWhole()
{
    QFETCH(QString, font);
    setFont(font);
    app = std::make_unique<App>();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    // Design units stay what the code says; the screen gets them scaled.
    QVERIFY2(qFuzzyCompare(app->devicePixelRatioF(), expectedScale()),
             qPrintable(QString::number(app->devicePixelRatioF())));
    QCOMPARE(app->size(), QSize(580, 240));

    checkPages(font == QLatin1String("narrow"));
    if (QTest::currentTestFailed())
        return;
    checkWindows();

    setupApplication(*qApp);
}

void TestLayout::checkPages(bool narrow)
{
    auto *tabs = app->findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        // The Adventure Mode page cannot be chosen, but it is built all the same.
        tabs->setTabEnabled(i, true);
        tabs->setCurrentIndex(i);
        QWidget *page = tabs->widget(i);
        QTRY_VERIFY(page->isVisible());
        page->setWindowTitle(tabs->tabText(i));
        const QStringList faults = faultsIn(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        for (QPushButton *button :
             page->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            QCOMPARE(button->size(), button->sizeHint());
            // With room to spare, every button keeps the page's own font.
            if (narrow)
                QVERIFY2(!button->testAttribute(Qt::WA_SetFont), qPrintable(button->text()));
        }
    }
    // However wide the font, no control moves.
    for (const Placed &place : expectedPlaces()) {
        QList<QWidget *> controls;
        for (QWidget *w : tabs->widget(place.page)
                              ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->inherits(place.className))
                controls.append(w);
        }
        QVERIFY(place.index < controls.size());
        QCOMPARE(controls[place.index]->pos(), place.at);
    }
}

void TestLayout::checkWindows()
{
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), patternedSave())));

    struct Opened {
        QString title;
        QStringList faults;
        QVector<QPoint> buttonsAt;
    };
    QVector<Opened> opened;
    const auto record = [&](QWidget *w) {
        Opened seen{w->windowTitle(), faultsIn(w), {}};
        for (const QPushButton *button : w->findChildren<QPushButton *>())
            seen.buttonsAt.append(button->pos());
        opened.append(seen);
        w->close();
    };

    QVector<std::function<void()>> openers = {[&] { app->show_charmenu(); },
                                              [&] { app->show_howto(); },
                                              [&] {
                                                  app->show_about();
                                              }};
    auto *stats = app->findChild<QTabWidget *>()->widget(4);
    for (QPushButton *button :
         stats->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        openers.append([button] { button->click(); });
    for (const auto &open : openers)
        QVERIFY(answerNextModal(open, record).ok());

    QCOMPARE(opened.size(), 9);
    for (const Opened &seen : opened)
        QVERIFY2(seen.faults.isEmpty(), qPrintable(seen.faults.join(QLatin1Char('\n'))));
    QCOMPARE(opened[0].title, App::tr("Character Menu"));
    QCOMPARE(opened[0].buttonsAt.size(), 73);
    const qreal fit = expectedMenuFit(app.get());
    for (int i = 0; i < 73; ++i)
        QCOMPARE(opened[0].buttonsAt[i], expectedTile(i) * fit);
    QCOMPARE(opened[3].title,
             App::tr("Stats - %1").arg(QCoreApplication::translate("Stats", "Combined")));
    QCOMPARE(opened[8].title, App::tr("Stats - %1").arg(QCoreApplication::translate("Stats", "Online")));
}

// Scaling is set before the application object exists, as the program's own main does.
int main(int argc, char *argv[])
{
    setupDisplayScale();
    QApplication application(argc, argv);
    // CTest runs it once in each language too: TARNWICK_TEST_LANGUAGE names the .ts file.
    const QString language = qEnvironmentVariable("TARNWICK_TEST_LANGUAGE");
    const Translations translations(language.isEmpty() ? QLocale::c() : QLocale(language));
    if (translations.language() != language) {
        std::fprintf(stderr, "No translation for \"%s\"\n", qPrintable(language));
        return 1;
    }
    TestLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_layout.moc"
