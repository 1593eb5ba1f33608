// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/AboutLinks.h"
#include "gui/App.h"
#include "gui/FocusRing.h"
#include "gui/LinkOpener.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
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
    // Set only for QLabel items; a spacer leaves it false with empty text.
    bool isLabel = false;
    QString text;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    bool opensLinks = false;
    bool fits = false; // shown whole, nothing cut off
};

// What recordWindow saw of a window. hasParent starts true and isActiveModal false, so a window
// that was never recorded fails the checks expecting the opposite.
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

// Returns a modal answerer that copies a window's frame and layout into seen, then closes the
// window so answerNextModal can return.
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
        // True only if this window is the one blocking the rest of the application.
        seen->isActiveModal = QApplication::activeModalWidget() == w;
        // Rendered at 32 pixels to compare with resourceIcon's image of the expected file.
        seen->icon = w->windowIcon().pixmap(32).toImage();
        if (QLayout *layout = w->layout()) {
            // The smallest size the layout needs; frames uses it to allow a window larger than its
            // nominal size.
            seen->contents = layout->totalMinimumSize();
            for (int i = 0; i < layout->count(); ++i) {
                SeenItem item;
                if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget())) {
                    item.isLabel = true;
                    item.text = label->text();
                    item.alignment = label->alignment();
                    item.format = label->textFormat();
                    // Followed by the program, which tells when no browser starts.
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
                    // A label counts as opening links only when it is reported as a link and also
                    // takes focus by both Tab and click.
                    item.opensLinks = iface && iface->role() == QAccessible::Link &&
                                      label->focusPolicy() == Qt::StrongFocus;
                    const QSize natural = label->sizeHint();
                    // A word-wrapped label is checked against the height it needs at its current
                    // width. Any other label is checked against its size hint in both directions.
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

// Loads an expected icon from the program's resources at the same 32-pixel size recordWindow uses.
QImage resourceIcon(const char *file)
{
    return QIcon(QStringLiteral(":/resources/") + QLatin1String(file)).pixmap(32).toImage();
}

// Set before any test changes it.
const LinkOpener platformOpener = LinkOpener::current();

// The exact flags every program window is expected to carry, with none added such as minimize or
// maximize buttons.
const Qt::WindowFlags ownWindowFlags =
    Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The URLs handed over, in the order the handler was called.
    QList<QUrl> opened;
public slots:
    // Registered with QDesktopServices::setUrlHandler by its slot name, so it has to stay a slot.
    void open(const QUrl &url) { opened.append(url); }
};

class TestHelpWindows : public AppTestCase
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void howToUse();
    void about_data();
    void about();
    void aboutLinkOpensInBrowser();
    void aboutLinksByKeyboard();
    void aboutLinkRingClearOfText();
    void aboutLinkFailureIsTold_data();
    void aboutLinkFailureIsTold();
    void mainWindowBlockedAndSaveUntouched_data();
    void mainWindowBlockedAndSaveUntouched();

    void cleanup();

private:
    QAction *helpAction(const QString &text) const;
};

// Restores the startup opener before the fixture's own cleanup, so a changed opener or patience
// does not carry into the next test.
void TestHelpWindows::cleanup()
{
    LinkOpener::setCurrent(platformOpener);
    AppTestCase::cleanup();
}

// Finds an action by its exact text, mnemonic ampersand included, in the Help menu. Returns null
// when the menu or the action is missing, which callers verify.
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

// Every window of the program's own: the two help windows, the Character Menu and the
// stat windows.
void TestHelpWindows::frames_data()
{
    QTest::addColumn<QString>("page"); // empty: the Help menu
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("needsSave");

    // An empty page means control names a Help menu action; otherwise control is the label of a
    // button on that page.
    QTest::newRow("how to use") << ""
                                << "&How to use"
                                << "How To Use" << QSize(360, 160) << "help.png" << false;
    QTest::newRow("about") << ""
                           << "&About"
                           << "About" << QSize(420, 300) << "about.png" << false;
    QTest::newRow("character menu") << "Characters"
                                    << "Character Menu"
                                    << "Character Menu" << QSize(958, 510) << "icon.ico" << false;
    // One row per stats section. Only these rows set needsSave, so the test opens a save first for
    // them.
    for (const char *section :
         {"Combined", "Smash", "Spirits", "Games & More", "Vault", "Online"}) {
        const QString name = QString::fromUtf8(section);
        QTest::newRow(qPrintable(QStringLiteral("stats ") + name))
            << "Stats" << name << QStringLiteral("Stats - ") + name << QSize(550, 400) << "icon.ico"
            << true;
    }
}

void TestHelpWindows::frames()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, icon);
    QFETCH(bool, needsSave);

    // Only the stats rows load a save, so the final check shows that no other window loads one.
    if (needsSave)
        QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), patternedSave())));
    std::function<void()> open;
    if (page.isEmpty()) {
        QAction *action = helpAction(control);
        QVERIFY(action);
        open = [action] {
            action->trigger();
        };
    } else {
        QPushButton *button = pageButton(page, control);
        QVERIFY(button);
        open = [button] {
            button->click();
        };
    }
    SeenWindow seen;
    // The answerer closes the window once it is recorded, so the checks below run after it is
    // gone.
    QVERIFY(answerNextModal(open, recordWindow(&seen)).ok());

    QCOMPARE(seen.title, title);
    // Larger only where the platform's font needs the room.
    QCOMPARE(seen.size, size.expandedTo(seen.contents));
    // Minimum and maximum equal the size, so the window cannot be resized. For a nominal 360x160
    // and contents needing 380x150, the expected size is 380x160.
    QCOMPARE(seen.minimum, seen.size);
    QCOMPARE(seen.maximum, seen.size);
    QCOMPARE(seen.flags, ownWindowFlags);
    // Application-modal with no parent: the window blocks every other window of the program.
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(!seen.hasParent);
    QVERIFY(seen.isActiveModal);
    QVERIFY(!seen.icon.isNull());
    QCOMPARE(seen.icon, resourceIcon(icon.toUtf8().constData()));
    // Opening any of these windows must neither load a save nor drop the one loaded.
    QCOMPARE(app->image().has_value(), needsSave);
}

void TestHelpWindows::howToUse()
{
    QAction *action = helpAction(QStringLiteral("&How to use"));
    QVERIFY(action);
    SeenWindow seen;
    QVERIFY(answerNextModal([&] { action->trigger(); }, recordWindow(&seen)).ok());

    // Two rich-text labels followed by a stretch at the bottom.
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
        // Only the horizontal bits are compared; the vertical alignment is left free.
        QCOMPARE(seen.items[i].alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(seen.items[i].format, Qt::RichText);
        QVERIFY(!seen.items[i].opensLinks);
        QVERIFY(seen.items[i].fits);
    }
    QVERIFY(!seen.items[2].isLabel);
    QVERIFY(seen.items[2].text.isEmpty());
    QVERIFY(!app->image());
}

// One row per item of the window's layout, in order.
void TestHelpWindows::about_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("pattern"); // a label's shape; null: stretch, no label
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("opensLinks");
    QTest::addColumn<QStringList>("words"); // the words a notice must carry
    QTest::addColumn<QString>("target");    // a link's target

    // AlignCenter also sets vertical centring; about masks both sides to horizontal bits before
    // comparing.
    const int center = Qt::AlignCenter;
    // An empty but non-null string marks a label, while QString() is null and marks a stretch.
    // about tells the two apart with isNull, not isEmpty.
    const QString notice = QStringLiteral(""); // a label with no link, checked by its words
    QTest::newRow("free") << 0 << notice << center << false
                          << QStringList{QStringLiteral("free"), QStringLiteral("money back")}
                          << QString();
    QTest::newRow("stretch 1") << 1 << QString() << 0 << false << QStringList() << QString();
    QTest::newRow("no warranty") << 2 << notice << center << false
                                 << QStringList{QStringLiteral("no warranty"),
                                                QStringLiteral("copy of your original save"),
                                                QStringLiteral(
                                                    "not connected with the makers of the game")}
                                 << QString();
    QTest::newRow("stretch 2") << 3 << QString() << 0 << false << QStringList() << QString();
    // Each link pattern captures the href in group 1, and the anchor text between the tags must
    // hold no further tags.
    QTest::newRow("created by") << 4 << "^Created by: <b><a href=\"([^\"]+)\">[^<>]+</a></b>$"
                                << int(Qt::AlignLeft) << true << QStringList()
                                << QString::fromUtf8(AboutLinks::homepage);
    QTest::newRow("special thanks")
        << 5 << "^<br>Special Thanks: <a href=\"([^\"]+)\">[^<>]+</a>$" << int(Qt::AlignLeft)
        << true << QStringList() << QString::fromUtf8(AboutLinks::contributors);
    QTest::newRow("report a problem")
        << 6 << "^<b><a href=\"([^\"]+)\">Report a problem</a></b>$" << int(Qt::AlignRight) << true
        << QStringList() << QString::fromUtf8(AboutLinks::issues);
}

void TestHelpWindows::about()
{
    QFETCH(int, item);
    QFETCH(QString, pattern);
    QFETCH(int, alignment);
    QFETCH(bool, opensLinks);
    QFETCH(QStringList, words);
    QFETCH(QString, target);

    QAction *action = helpAction(QStringLiteral("&About"));
    QVERIFY(action);
    SeenWindow seen;
    QVERIFY(answerNextModal([&] { action->trigger(); }, recordWindow(&seen)).ok());
    QVERIFY(!app->image());

    QCOMPARE(seen.items.size(), 7);
    // Every row opens a fresh window, so the item count is checked before the index is used.
    const SeenItem &shown = seen.items[item];
    QCOMPARE(shown.isLabel, !pattern.isNull());
    if (pattern.isNull()) {
        QVERIFY(shown.text.isEmpty());
        return;
    }
    QCOMPARE(int(shown.alignment & Qt::AlignHorizontal_Mask),
             int(alignment & Qt::AlignHorizontal_Mask));
    QCOMPARE(shown.format, Qt::RichText);
    QCOMPARE(shown.opensLinks, opensLinks);
    QVERIFY2(shown.fits, qPrintable(shown.text));
    for (const QString &word : words)
        QVERIFY2(shown.text.contains(word), qPrintable(shown.text));
    // A notice must carry no anchor at all.
    if (target.isEmpty()) {
        QVERIFY2(!shown.text.contains(QStringLiteral("<a")), qPrintable(shown.text));
        return;
    }
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(shown.text);
    QVERIFY2(match.hasMatch(), qPrintable(shown.text));
    // The href holds the HTML-escaped address, so an & in a target appears as &amp; in the label
    // text.
    QCOMPARE(match.captured(1), target.toHtmlEscaped());
}

void TestHelpWindows::aboutLinkOpensInBrowser()
{
    // A default LinkOpener goes through QDesktopServices. That passes a URL to the handler
    // registered for its scheme, here the catcher.
    LinkOpener::setCurrent(LinkOpener{}); // Qt's, which hands the link to the handler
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
                                // The window must still be shown and modal after the click:
                                // opening a link does not close it.
                                stayedOpen =
                                    w->isVisible() && QApplication::activeModalWidget() == w;
                            }
                            w->close();
                        });
    // Unregistered before the checks, so a failing check cannot leave the catcher handling the
    // scheme for later tests.
    QDesktopServices::unsetUrlHandler(target.scheme());

    QVERIFY(result.ok());
    QCOMPARE(browser.opened, QList<QUrl>{target});
    QVERIFY(stayedOpen);
}

// Every link is a Tab stop, read as a link by its text, marked as it has focus, and followed on
// Return and on Space; where no browser starts, the player is told.
void TestHelpWindows::aboutLinksByKeyboard()
{
    LinkOpener::setCurrent(LinkOpener{});
    const QStringList targets{QString::fromUtf8(AboutLinks::homepage),
                              QString::fromUtf8(AboutLinks::contributors),
                              QString::fromUtf8(AboutLinks::issues)};
    UrlCatcher browser;
    QStringList heard;
    QVector<bool> ringShown;
    SeenMessage noBrowser;
    bool told = false;
    const ModalResult result = answerNextModal(
        [&] { app->show_about(); },
        [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w)) {
                w->close();
                return;
            }
            // The first Tab stop once the window is active. After three Tabs, focus must come back
            // to it.
            QWidget *start = QApplication::focusWidget();
            for (int i = 0; i < 3; ++i) {
                QWidget *focus = QApplication::focusWidget();
                if (!focus)
                    break;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focus);
                heard << QStringLiteral("%1 (%2)")
                             .arg(iface->text(QAccessible::Name))
                             .arg(iface->role() == QAccessible::Link
                                      ? QStringLiteral("link")
                                      : QStringLiteral("not a link"));
                // The ring is found by grabbing the widget with and without focus; any difference
                // counts as shown.
                const QImage focused = focus->grab().toImage();
                focus->clearFocus();
                ringShown << (focus->grab().toImage() != focused);
                // Focus is given back with the Tab reason, so the link is drawn as it is when
                // reached by keyboard.
                focus->setFocus(Qt::TabFocusReason);
                // The handler is registered only around the key press, so the later press with no
                // handler registered takes the no-browser path.
                QDesktopServices::setUrlHandler(QUrl(targets[i]).scheme(), &browser, "open");
                // The second link is followed with Space and the others with Return, so both keys
                // are covered.
                QTest::keyClick(focus, i == 1 ? Qt::Key_Space : Qt::Key_Return);
                QDesktopServices::unsetUrlHandler(QUrl(targets[i]).scheme());
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            // Round again, with no browser to take the link.
            told = QApplication::focusWidget() == start &&
                   expectMessage([&] { QTest::keyClick(start, Qt::Key_Return); }, &noBrowser);
            w->close();
        });
    QVERIFY(result.ok());
    // Each Tab stop's accessible name and role, in Tab order.
    QCOMPARE(heard, (QStringList{QStringLiteral("Created by: The Tarnwick Team (link)"),
                                 QStringLiteral("Special Thanks: all Tarnwick contributors (link)"),
                                 QStringLiteral("Report a problem (link)")}));
    QCOMPARE(ringShown, (QVector<bool>{true, true, true}));
    QList<QUrl> followed;
    for (const QString &target : targets)
        followed << QUrl(target);
    QCOMPARE(browser.opened, followed);
    QVERIFY(told);
    QCOMPARE(noBrowser.title, QStringLiteral("Error"));
    // The message names the first link, escaped for rich text.
    QCOMPARE(noBrowser.text, QStringLiteral("No web browser could be started to open ") +
                                 QUrl(targets[0]).toDisplayString().toHtmlEscaped());
}

// Each link's ring: two pixels all round, at least 3:1 from what lies on either side of it,
// and clear of the text, its underline included, by a pixel of background.
void TestHelpWindows::aboutLinkRingClearOfText()
{
    // Faults are collected as text, so one failure lists every broken ring at once.
    QStringList faults;
    int rings = 0;
    const ModalResult result = answerNextModal(
        [&] { app->show_about(); },
        [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w)) {
                w->close();
                return;
            }
            // The loop's increment presses Tab after each link, moving focus to the next one.
            for (int i = 0; i < 3; ++i, QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab)) {
                QWidget *link = QApplication::focusWidget();
                const QImage focused = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
                link->clearFocus();
                const QImage plain = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
                link->setFocus(Qt::TabFocusReason);
                const QString name = accessibleName(link);
                // The top-left pixel of the unfocused grab is taken as the background.
                const QRgb background = plain.pixel(0, 0);
                QRect ring, text;
                // ring bounds every pixel that focus changes, and text bounds every pixel unlike
                // the background.
                for (int y = 0; y < plain.height(); ++y) {
                    for (int x = 0; x < plain.width(); ++x) {
                        if (focused.pixel(x, y) != plain.pixel(x, y))
                            ring |= QRect(x, y, 1, 1);
                        if (plain.pixel(x, y) != background)
                            text |= QRect(x, y, 1, 1);
                    }
                }
                ++rings;
                const int band = FocusRing::width; // the grab is at scale 1
                // inside is the area within the band. For a ring spanning x 0 to 99 and a width of
                // 2, inside spans x 2 to 97, and the text must then lie within x 3 to 96.
                const QRect inside = ring.adjusted(band, band, -band, -band);
                if (ring.isEmpty() || !inside.adjusted(1, 1, -1, -1).contains(text)) {
                    faults << name + QStringLiteral(
                                         ": the text is not inside the ring, a pixel clear");
                    continue;
                }
                for (int y = ring.top(); y <= ring.bottom(); ++y) {
                    for (int x = ring.left(); x <= ring.right(); ++x) {
                        const bool inBand = !inside.contains(x, y);
                        const bool changed = focused.pixel(x, y) != plain.pixel(x, y);
                        // A band pixel that focus left alone is a gap, and an inner pixel it
                        // changed is a stray mark. Only the first such pixel of a link is
                        // reported: setting y to the bottom and breaking ends both loops.
                        if (inBand != changed) {
                            faults << QStringLiteral("%1: (%2, %3) %4")
                                          .arg(name)
                                          .arg(x)
                                          .arg(y)
                                          .arg(inBand ? QStringLiteral("a gap in the ring")
                                                      : QStringLiteral("changed inside the ring"));
                            y = ring.bottom();
                            break;
                        }
                        // Against the pixel it covers and those just outside and inside it.
                        if (inBand) {
                            // A neighbour that is itself a ring pixel is skipped, and a neighbour
                            // off the image counts as background.
                            for (const QPoint next : {QPoint(x - 1, y), QPoint(x + 1, y),
                                                      QPoint(x, y - 1), QPoint(x, y + 1)}) {
                                const QRgb beside =
                                    plain.rect().contains(next) ? focused.pixel(next) : background;
                                const bool alsoRing = plain.rect().contains(next) &&
                                                      focused.pixel(next) != plain.pixel(next);
                                if (!alsoRing && contrastRatio(focused.pixel(x, y), beside) < 3.0)
                                    faults << QStringLiteral("%1: (%2, %3) under 3:1")
                                                  .arg(name)
                                                  .arg(x)
                                                  .arg(y);
                            }
                        }
                    }
                }
            }
            w->close();
        });
    QVERIFY(result.ok());
    QCOMPARE(rings, 3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestHelpWindows::aboutLinkFailureIsTold_data()
{
    QTest::addColumn<QString>("script"); // the xdg-open found first on PATH; empty: none there
    QTest::addColumn<int>("patienceMs"); // 0: the program's own
    QTest::addColumn<bool>("told");

    QTest::newRow("a browser took it") << "exit 0" << 0 << false;
    QTest::newRow("no browser, said at once") << "exit 3" << 0 << true;
    QTest::newRow("no browser, said after a while") << "sleep 2; exit 4" << 0 << true;
    QTest::newRow("no xdg-open") << QString() << 0 << true;
    // With 300 ms of patience, an opener still running when it runs out counts as a browser taking
    // the link. Its later failing exit is expected to stay silent.
    QTest::newRow("still running: a browser it waits on") << "sleep 3; exit 3" << 300 << false;
}

// On Linux a link goes to xdg-open, and its exit status says whether a browser took it: a
// failure is told with the address, within a few seconds, while the window goes on taking keys.
void TestHelpWindows::aboutLinkFailureIsTold()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("xdg-open is the opener on Linux alone; elsewhere Qt's answers at once");
#else
    QFETCH(QString, script);
    QFETCH(int, patienceMs);
    QFETCH(bool, told);

    // Zero leaves the opener's own patience in place.
    if (patienceMs) {
        LinkOpener opener = LinkOpener::current();
        opener.patienceMs = patienceMs;
        LinkOpener::setCurrent(opener);
    }
    SaveFolder bin;
    if (!script.isEmpty()) {
        QFile opener(bin.path(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // A shell script installed as the first xdg-open on PATH; its exit status stands for
        // whether a browser started.
        opener.write("#!/bin/sh\n" + script.toUtf8() + "\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // With no script, PATH holds only the empty temporary folder, so no xdg-open is found. With a
    // script, /bin and /usr/bin follow so the shell and sleep can run.
    qputenv("PATH", bin.path(QString()).toLocal8Bit() + (script.isEmpty() ? "" : ":/bin:/usr/bin"));

    SeenMessage seen;
    bool stillTakingKeys = false, message = false, noMessage = false;
    qint64 waitedMs = -1, pressMs = -1;
    const ModalResult result = answerNextModal([&] { app->show_about(); },
                                               [&](QWidget *w) {
                                                   QApplication::setActiveWindow(w);
                                                   if (!QTest::qWaitForWindowActive(w)) {
                                                       w->close();
                                                       return;
                                                   }
                                                   QWidget *link = QApplication::focusWidget();
                                                   QElapsedTimer clock;
                                                   // Timing starts at the key press. After it, a Tab
                                                   // must move focus off the link, showing the window
                                                   // still handles keys while the opener runs.
                                                   const auto follow = [&] {
                                                       clock.start();
                                                       QTest::keyClick(link, Qt::Key_Return);
                                                       pressMs = clock.elapsed();
                                                       QTest::keyClick(link, Qt::Key_Tab);
                                                       stillTakingKeys =
                                                           QApplication::focusWidget() != link;
                                                   };
                                                   if (told) {
                                                       // Waits up to 6000 ms for the error message, but the
                                                       // check below needs it within 4500 ms.
                                                       message = expectMessage(follow, &seen, 6000);
                                                       waitedMs = clock.elapsed();
                                                   } else {
                                                       // A browser's success must bring no dialog within
                                                       // 3500 ms, longer than any script here runs.
                                                       noMessage = expectNoModal(follow, 3500);
                                                   }
                                                   w->close();
                                               });
    // PATH is restored before any check, so a failure cannot leave it changed for later tests.
    qputenv("PATH", path);
    QVERIFY(result.ok());
    // The key returns long before xdg-open does (starting it under the sanitizers takes a
    // good half second), and the window takes the next.
    QVERIFY2(pressMs < 1200, qPrintable(QString::number(pressMs)));
    QVERIFY(stillTakingKeys);
    if (!told) {
        QVERIFY(noMessage);
        return;
    }
    QVERIFY(message);
    QVERIFY2(waitedMs < 4500, qPrintable(QString::number(waitedMs)));
    QCOMPARE(seen.title, QStringLiteral("Error"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    // The failure names the homepage address, the link on the first Tab stop.
    QCOMPARE(seen.text,
             QStringLiteral("No web browser could be started to open ") +
                 QUrl(QString::fromUtf8(AboutLinks::homepage)).toDisplayString().toHtmlEscaped());
#endif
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
    // A local folder, which shadows the fixture's own for this test.
    SaveFolder folder;
    const QByteArray original = patternedSave();
    QVERIFY(app->openPath(folder.write(QStringLiteral("system_data.bin"), original)));

    auto *tabs = app->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QTabBar *bar = tabs->tabBar();
    // Centre of the fifth tab, mapped into the main window's coordinates.
    const QPoint statsTab = bar->mapTo(app.get(), bar->tabRect(4).center());
    auto clickStats = [&] {
        // The click goes to the window's QWindow, so it takes the same path as a real click, where
        // a modal window blocks it.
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
    // The tab stays on the first one while the help window is open.
    QCOMPARE(tabWhileOpen, 0);
    // The same click reaches the window once the help window is closed.
    clickStats();
    QCOMPARE(tabs->currentIndex(), 4);
    // Neither the help window nor the clicks changed the loaded save.
    QCOMPARE(app->image()->bytes(), original);
}

QTEST_MAIN(TestHelpWindows)
#include "test_helpwindows.moc"
