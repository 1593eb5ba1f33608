#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/AboutLinks.h"
#include "gui/App.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// One item of a window's vertical layout: a label, or stretch space (empty text, no label).
struct SeenItem {
    bool isLabel = false;
    QString text;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    bool opensLinks = false;
    bool fits = false; // shown whole, nothing cut off
};

struct SeenWindow {
    QString title;
    QSize size, minimum, maximum, contents;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    bool hasParent = true;
    bool isActiveModal = false;
    QImage icon;
    QList<SeenItem> items;
};

std::function<void(QWidget *)> recordWindow(SeenWindow *seen)
{
    return [seen](QWidget *w) {
        seen->title = w->windowTitle();
        seen->size = w->size();
        seen->minimum = w->minimumSize();
        seen->maximum = w->maximumSize();
        seen->flags = w->windowFlags();
        seen->modality = w->windowModality();
        seen->hasParent = w->parentWidget() != nullptr;
        seen->isActiveModal = QApplication::activeModalWidget() == w;
        seen->icon = w->windowIcon().pixmap(32).toImage();
        if (QLayout *layout = w->layout()) {
            seen->contents = layout->totalMinimumSize();
            for (int i = 0; i < layout->count(); ++i) {
                SeenItem item;
                if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget())) {
                    item.isLabel = true;
                    item.text = label->text();
                    item.alignment = label->alignment();
                    item.format = label->textFormat();
                    item.opensLinks = label->openExternalLinks();
                    const QSize natural = label->sizeHint();
                    item.fits = label->wordWrap()
                                    ? label->height() >= label->heightForWidth(label->width())
                                    : label->width() >= natural.width() &&
                                          label->height() >= natural.height();
                } else if (!layout->itemAt(i)->spacerItem()) {
                    item.text = QStringLiteral("(not a label or stretch)");
                }
                seen->items.append(item);
            }
        }
        w->close();
    };
}

QImage resourceIcon(const char *file)
{
    return QIcon(QStringLiteral(":/resources/") + QLatin1String(file)).pixmap(32).toImage();
}

const Qt::WindowFlags ownWindowFlags =
    Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestHelpWindows : public AppTestCase
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void howToUse();
    void about();
    void aboutLinkOpensInBrowser();
    void mainWindowBlockedAndSaveUntouched_data();
    void mainWindowBlockedAndSaveUntouched();

private:
    QAction *helpAction(const QString &text) const;
};

QAction *TestHelpWindows::helpAction(const QString &text) const
{
    for (QAction *menu : app->menuBar()->actions()) {
        if (menu->text() != QLatin1String("&Help") || !menu->menu())
            continue;
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

void TestHelpWindows::frames_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("icon");
    QTest::newRow("how to use") << "&How to use"
                                << "How To Use" << QSize(360, 160) << "help.png";
    QTest::newRow("about") << "&About"
                           << "About" << QSize(420, 300) << "about.png";
}

void TestHelpWindows::frames()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, icon);

    QAction *trigger = helpAction(action);
    QVERIFY(trigger);
    SeenWindow seen;
    QVERIFY(answerNextModal([&] { trigger->trigger(); }, recordWindow(&seen)).ok());

    QCOMPARE(seen.title, title);
    // Larger only where the platform's font needs the room.
    QCOMPARE(seen.size, size.expandedTo(seen.contents));
    QCOMPARE(seen.minimum, seen.size);
    QCOMPARE(seen.maximum, seen.size);
    QCOMPARE(seen.flags, ownWindowFlags);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(!seen.hasParent);
    QVERIFY(seen.isActiveModal);
    QVERIFY(!seen.icon.isNull());
    QCOMPARE(seen.icon, resourceIcon(icon.toUtf8().constData()));
    QVERIFY(!app->image());
}

void TestHelpWindows::howToUse()
{
    QAction *action = helpAction(QStringLiteral("&How to use"));
    QVERIFY(action);
    SeenWindow seen;
    QVERIFY(answerNextModal([&] { action->trigger(); }, recordWindow(&seen)).ok());

    QCOMPARE(seen.items.size(), 3);
    QVERIFY(seen.items[0].isLabel && seen.items[1].isLabel);
    QCOMPARE(seen.items[0].text, QStringLiteral("<center><b>HOW TO USE</b><br><br></center>"));
    QCOMPARE(seen.items[1].text,
             QStringLiteral("<ul><li>1. Dump your save with your preferred save manager</li>"
                            "<li>2. Open your save (system_data.bin)</li>"
                            "<li>3. Edit stuff to your liking</li>"
                            "<li>4. Save it (Ctrl + S)</li>"
                            "<li>5. Overwrite your save with the one you just edited</li>"
                            "<li>6. That's it!</li></ul>"));
    for (int i : {0, 1}) {
        QCOMPARE(seen.items[i].alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(seen.items[i].format, Qt::RichText);
        QVERIFY(!seen.items[i].opensLinks);
        QVERIFY(seen.items[i].fits);
    }
    QVERIFY(!seen.items[2].isLabel);
    QVERIFY(seen.items[2].text.isEmpty());
    QVERIFY(!app->image());
}

void TestHelpWindows::about()
{
    QAction *action = helpAction(QStringLiteral("&About"));
    QVERIFY(action);
    SeenWindow seen;
    QVERIFY(answerNextModal([&] { action->trigger(); }, recordWindow(&seen)).ok());

    // Each row: a label's shape (or empty for stretch), its alignment, whether links open,
    // the words a notice must carry, and a link's target.
    struct Row {
        const char *pattern;
        Qt::Alignment alignment;
        bool opensLinks;
        QStringList words;
        QString target;
    };
    const Row rows[] = {
        {"", Qt::AlignCenter, false, {QStringLiteral("free"), QStringLiteral("money back")}, {}},
        {nullptr, {}, false, {}, {}},
        {"",
         Qt::AlignCenter,
         false,
         {QStringLiteral("no warranty"), QStringLiteral("copy of your original save"),
          QStringLiteral("not connected with the makers of the game")},
         {}},
        {nullptr, {}, false, {}, {}},
        {"^Created by: <b><a href=\"([^\"]+)\">[^<>]+</a></b>$",
         Qt::AlignLeft,
         true,
         {},
         QString::fromUtf8(AboutLinks::homepage)},
        {"^<br>Special Thanks: <a href=\"([^\"]+)\">[^<>]+</a>$",
         Qt::AlignLeft,
         true,
         {},
         QString::fromUtf8(AboutLinks::contributors)},
        {"^<b><a href=\"([^\"]+)\">Report a problem</a></b>$",
         Qt::AlignRight,
         true,
         {},
         QString::fromUtf8(AboutLinks::issues)},
    };
    QCOMPARE(seen.items.size(), int(std::size(rows)));
    for (int i = 0; i < seen.items.size(); ++i) {
        const Row &row = rows[i];
        const SeenItem &item = seen.items[i];
        QVERIFY2(item.isLabel == (row.pattern != nullptr), qPrintable(QString::number(i)));
        if (!row.pattern) {
            QVERIFY(item.text.isEmpty());
            continue;
        }
        QCOMPARE(item.alignment & Qt::AlignHorizontal_Mask,
                 row.alignment & Qt::AlignHorizontal_Mask);
        QCOMPARE(item.format, Qt::RichText);
        QCOMPARE(item.opensLinks, row.opensLinks);
        QVERIFY2(item.fits, qPrintable(item.text));
        for (const QString &word : row.words)
            QVERIFY2(item.text.contains(word), qPrintable(item.text));
        if (row.target.isEmpty()) {
            QVERIFY2(!item.text.contains(QStringLiteral("<a")), qPrintable(item.text));
            continue;
        }
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(row.pattern)).match(item.text);
        QVERIFY2(match.hasMatch(), qPrintable(item.text));
        QCOMPARE(match.captured(1), row.target.toHtmlEscaped());
    }
    QVERIFY(!app->image());
}

void TestHelpWindows::aboutLinkOpensInBrowser()
{
    const QUrl target(QString::fromUtf8(AboutLinks::issues));
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(target.scheme(), &browser, "open");

    bool stayedOpen = false;
    const ModalResult result =
        answerNextModal([&] { app->show_about(); },
                        [&](QWidget *w) {
                            QLabel *report = nullptr;
                            for (auto *label : w->findChildren<QLabel *>()) {
                                if (label->text().contains(QStringLiteral("Report a problem")))
                                    report = label;
                            }
                            if (report) {
                                // The text sits at the right edge; its last letters are the link.
                                const QPoint onLink(report->contentsRect().right() - 3,
                                                    report->contentsRect().center().y());
                                QTest::mouseClick(report, Qt::LeftButton, {}, onLink);
                                QCoreApplication::processEvents();
                                stayedOpen =
                                    w->isVisible() && QApplication::activeModalWidget() == w;
                            }
                            w->close();
                        });
    QDesktopServices::unsetUrlHandler(target.scheme());

    QVERIFY(result.ok());
    QCOMPARE(browser.opened, QList<QUrl>{target});
    QVERIFY(stayedOpen);
}

void TestHelpWindows::mainWindowBlockedAndSaveUntouched_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("how to use") << "&How to use";
    QTest::newRow("about") << "&About";
}

void TestHelpWindows::mainWindowBlockedAndSaveUntouched()
{
    QFETCH(QString, action);
    SaveFolder folder;
    const QByteArray original = patternedSave();
    QVERIFY(app->openPath(folder.write(QStringLiteral("system_data.bin"), original)));

    auto *tabs = app->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QTabBar *bar = tabs->tabBar();
    const QPoint statsTab = bar->mapTo(app.get(), bar->tabRect(4).center());
    auto clickStats = [&] {
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, statsTab);
        QCoreApplication::processEvents();
    };

    int tabWhileOpen = -1;
    QVERIFY(answerNextModal([&] { helpAction(action)->trigger(); },
                            [&](QWidget *w) {
                                clickStats();
                                tabWhileOpen = tabs->currentIndex();
                                w->close();
                            })
                .ok());
    QCOMPARE(tabWhileOpen, 0);
    // The same click reaches the window once the help window is closed.
    clickStats();
    QCOMPARE(tabs->currentIndex(), 4);
    QCOMPARE(app->image()->bytes(), original);
}

QTEST_MAIN(TestHelpWindows)
#include "test_helpwindows.moc"
