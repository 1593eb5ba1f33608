// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "AppTestCase.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "gui/App.h"
#include "gui/FileActions.h"

#include <QAccessible>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QAction *findAction(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

struct SeenFileDialog {
    QString title;
    QString folder;
    QString selection;
    QStringList filters;
    bool parentIsWindow = false;
};

// Records what the file dialog `w` shows; closes `w` and returns null when it is none.
QFileDialog *seeFileDialog(QWidget *w, const App *app, SeenFileDialog *seen)
{
    auto *dialog = qobject_cast<QFileDialog *>(w);
    if (!dialog) {
        w->close();
        return nullptr;
    }
    seen->title = dialog->windowTitle();
    seen->folder = dialog->directory().absolutePath();
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        seen->selection = edit->text();
    seen->filters = dialog->nameFilters();
    seen->parentIsWindow = dialog->parentWidget() == app;
    return dialog;
}

// Answers the next file dialog with `path`, or cancels it when `path` is empty.
std::function<void(QWidget *)> answerFileDialog(App *app, const QString &path, SeenFileDialog *seen)
{
    return [=](QWidget *w) {
        QFileDialog *dialog = seeFileDialog(w, app, seen);
        if (!dialog)
            return;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed, as a user would: selectFile() ignores a name that does not exist yet.
        const QFileInfo target(path);
        dialog->setDirectory(target.absolutePath());
        dialog->selectFile(target.fileName()); // and no longer the name proposed
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(target.fileName());
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides accept()
    };
}

// Answers the next file dialog as a player pressing Return would: with the name it proposes,
// where it proposes it; then a replace question, if one comes, with Yes.
std::function<void(QWidget *)> acceptFileDialog(SeenFileDialog *seen, bool *replaceAsked)
{
    return [=](QWidget *w) {
        QFileDialog *dialog = seeFileDialog(w, nullptr, seen);
        if (!dialog)
            return;
        *replaceAsked = answerNextModal([&] { static_cast<QDialog *>(dialog)->accept(); },
                                        [](QWidget *box) {
                                            if (auto *m = qobject_cast<QMessageBox *>(box))
                                                m->button(QMessageBox::Yes)->click();
                                            else
                                                box->close();
                                        },
                                        1000)
                            .ok();
    };
}

// The current folder for as long as it lives.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString &path)
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(previous); }

private:
    QString previous;
};

} // namespace

class TestMainWindow : public AppTestCase
{
    Q_OBJECT

private slots:
    void fontIsNinePointOnLinux();
    void windowFrame();
    void pages();
    void tabBarSaysTheTab();
    void screenReaderPressesTheTabs();
    void menusAndToolbar_data();
    void menusAndToolbar();
    void shortcutsReachTheirActions();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void exitQuits();
    void saveWithoutImageWarns();
    void openDialogThenSaveDialog();
    void cancelledDialogsDoNothing();
    void saveGoesWhereTheSaveCameFrom();
    void saveFromAFolderTheDialogCannotShow_data();
    void saveFromAFolderTheDialogCannotShow();
    void deepFolderGivenToTheDialogAsItShows();
    void openDialogStartsWhereThePlayerIs();
    void dialogsLeaveNoSettings();
    void walkEveryDialog();
    void refusedFileKeepsLoadedImage();
    void fileErrorsShowTheReason_data();
    void fileErrorsShowTheReason();
    void namesInBoxesShownEscaped();
};

void TestMainWindow::fontIsNinePointOnLinux()
{
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
#ifdef Q_OS_LINUX
    QCOMPARE(QApplication::font().pointSize(), 9);
#else
    QSKIP("the font is only changed on Linux");
#endif
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(app->windowTitle(), QStringLiteral("Tarnwick 2.0-alpha1"));
    // The first frame holds the small sizes of icon.ico; every size follows once the work left
    // for after it is done.
    QVERIFY(!app->windowIcon().isNull());
    if (app->windowIcon().availableSizes().size() < 7)
        QVERIFY(QSignalSpy(app.get(), &App::deferredWorkDone).wait(10000));
    QCOMPARE(app->windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48),
                           QSize(64, 64), QSize(128, 128), QSize(256, 256)}));
    QCOMPARE(app->size(), QSize(580, 240));
    QCOMPARE(app->minimumSize(), QSize(580, 240));
    QCOMPARE(app->maximumSize(), QSize(580, 240));
    app->resize(800, 600);
    QCOMPARE(app->size(), QSize(580, 240));

    // Placed where a default-sized window would be centred, not centred itself: the frame
    // is taken before the size is fixed.
    QMainWindow unsized;
    QRect frame = unsized.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    QVERIFY(frame.size() != app->size());
    QCOMPARE(app->pos(), frame.topLeft());
}

void TestMainWindow::pages()
{
    auto *tabs = app->findChild<QTabWidget *>();
    QVERIFY(tabs);
    const QStringList titles{QStringLiteral("General"), QStringLiteral("Items"),
                             QStringLiteral("Characters"), QStringLiteral("Adventure Mode"),
                             QStringLiteral("Stats")};
    QCOMPARE(tabs->count(), titles.size());
    QAccessibleInterface *tabList = QAccessible::queryAccessibleInterface(tabs->tabBar());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), titles[i]);
        QCOMPARE(tabs->isTabEnabled(i), i != 3);
        // A screen reader names the page it enters after its tab, and hears which tab is off.
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(tabs->widget(i));
        QCOMPARE(page->text(QAccessible::Name), titles[i]);
        QCOMPARE(page->role(), QAccessible::Grouping);
        QCOMPARE(tabList->child(i)->text(QAccessible::Name), titles[i]);
        QCOMPARE(bool(tabList->child(i)->state().disabled), i == 3);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    QCOMPARE(tabs->currentIndex(), 4);

    // A page no one can switch to is still made, once the program is idle.
    QTRY_VERIFY(tabs->widget(3)->findChild<QComboBox *>());
    auto *slotChoice = tabs->widget(3)->findChild<QComboBox *>();
    QCOMPARE(slotChoice->pos(), QPoint(50, 50));
    QCOMPARE(slotChoice->count(), 3);
    QCOMPARE(slotChoice->itemText(2), QStringLiteral("Slot 3"));
}

void TestMainWindow::menusAndToolbar_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("open") << "&File"
                          << "&Open"
                          << "Ctrl+O";
    QTest::newRow("save") << "&File"
                          << "&Save"
                          << "Ctrl+S";
    QTest::newRow("exit") << "&File"
                          << "&Exit"
                          << "Ctrl+Q";
    QTest::newRow("how to") << "&Help"
                            << "&How to use"
                            << "Ctrl+H";
    QTest::newRow("about") << "&Help"
                           << "&About"
                           << "";
    QTest::newRow("toolbar open") << "File"
                                  << "Open File"
                                  << "";
    QTest::newRow("toolbar save") << "File"
                                  << "Save File"
                                  << "";
}

void TestMainWindow::menusAndToolbar()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);

    QList<QAction *> actions;
    if (auto *toolbar = app->findChild<QToolBar *>(); toolbar && toolbar->windowTitle() == menu) {
        QVERIFY(!toolbar->isMovable());
        actions = toolbar->actions();
    } else {
        QAction *menuAction = findAction(app->menuBar()->actions(), menu);
        QVERIFY(menuAction && menuAction->menu());
        actions = menuAction->menu()->actions();
    }
    QAction *action = findAction(actions, text);
    QVERIFY2(action, qPrintable(text));
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QVERIFY(!action->icon().availableSizes().isEmpty()); // the picture exists and reads
}

void TestMainWindow::shortcutsReachTheirActions()
{
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    // Without a save, Ctrl+S stops at the warning.
    SeenMessage seen;
    QVERIFY(
        expectMessage([&] { QTest::keyClick(app.get(), Qt::Key_S, Qt::ControlModifier); }, &seen));
    QCOMPARE(seen.title, QStringLiteral("No Save File"));

    // The closed box handed activation back to no one under the offscreen platform.
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    SeenFileDialog dialog;
    QVERIFY(answerNextModal([&] { QTest::keyClick(app.get(), Qt::Key_O, Qt::ControlModifier); },
                            answerFileDialog(app.get(), QString(), &dialog))
                .ok());
    QCOMPARE(dialog.title, QStringLiteral("Open File"));
}

void TestMainWindow::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("Return") << int(Qt::Key_Return) << "General"
                            << "Gold";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "General"
                           << "Gold";
    QTest::newRow("Space") << int(Qt::Key_Space) << "General"
                           << "Gold";
    // A page whose buttons are made after the first frame.
    QTest::newRow("Return, Items") << int(Qt::Key_Return) << "Items"
                                   << "Snack (S)";
}

void TestMainWindow::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(QString, page);
    QFETCH(QString, button);
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    QPushButton *pressed = pageButton(page, button);
    QVERIFY(pressed);
    pressed->setFocus();
    QVERIFY(pressed->hasFocus());
    // Without a save, the button stops at the warning.
    SeenMessage seen;
    QVERIFY(expectMessage([&] { QTest::keyClick(pressed, Qt::Key(key)); }, &seen));
    QCOMPARE(seen.title, QStringLiteral("No Save File"));
}

void TestMainWindow::exitQuits()
{
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    // Run the application's own loop: unlike a nested loop, it is reset after quitting.
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool timedOut = false;
    QTimer::singleShot(0, app.get(),
                       [&] { QTest::keyClick(app.get(), Qt::Key_Q, Qt::ControlModifier); });
    // Owned here, so it dies with this test: a free-standing single shot would fire in a later
    // test, writing into this frame's dead stack and ending whatever loop runs then.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    QCOMPARE(quitting.count(), 1);
}

void TestMainWindow::saveWithoutImageWarns()
{
    auto *toolbar = app->findChild<QToolBar *>();
    QAction *saveFile = findAction(toolbar->actions(), QStringLiteral("Save File"));
    SeenMessage seen;
    QVERIFY(expectMessage([&] { saveFile->trigger(); }, &seen));
    QCOMPARE(seen.title, QStringLiteral("No Save File"));
    QCOMPARE(seen.text, QStringLiteral("Open a <b>Save File</b> first!"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY(seen.hasWindowIcon);
    QVERIFY(!seen.hasParent);
    QVERIFY(!app->image());
}

void TestMainWindow::openDialogThenSaveDialog()
{
    const QByteArray original = patternedSave();
    const QString in = folder->write(QStringLiteral("system_data.bin"), original);

    SeenFileDialog opened;
    QVERIFY(
        answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), in, &opened)).ok());
    QCOMPARE(opened.title, QStringLiteral("Open File"));
    QCOMPARE(opened.selection, QStringLiteral("system_data.bin"));
    QCOMPARE(opened.filters, QStringList{QStringLiteral("Binary files (*.bin)")});
    QVERIFY(opened.parentIsWindow);
    QVERIFY(app->image());

    const QString out = folder->path(QStringLiteral("saved.bin"));
    SeenFileDialog saved;
    QVERIFY(
        answerNextModal([&] { app->savefile(); }, answerFileDialog(app.get(), out, &saved)).ok());
    QCOMPARE(saved.title, QStringLiteral("Save File"));
    QCOMPARE(saved.selection, QStringLiteral("system_data.bin"));
    QCOMPARE(saved.filters, QStringList{QStringLiteral("Binary files (*.bin)")});
    QCOMPARE(readAll(out), original);
}

void TestMainWindow::cancelledDialogsDoNothing()
{
    SeenFileDialog seen;
    QVERIFY(answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), {}, &seen)).ok());
    QVERIFY(!app->image());

    QVERIFY(app->openPath(folder->write(QStringLiteral("a.bin"), patternedSave())));
    QVERIFY(answerNextModal([&] { app->savefile(); }, answerFileDialog(app.get(), {}, &seen)).ok());
    QVERIFY(!QFile::exists(folder->path(QStringLiteral("system_data.bin"))));
}

void TestMainWindow::saveGoesWhereTheSaveCameFrom()
{
    // Started elsewhere, as from a desktop launcher or the Start menu.
    const SaveFolder elsewhere;
    const CurrentFolder started(elsewhere.path(QString()));
    const QString saves = folder->path(QStringLiteral("Saves"));
    QVERIFY(QDir().mkpath(saves));
    // Named otherwise than usual: Return replaces this file, and writes no "system_data.bin".
    const QString save = QDir(saves).filePath(QStringLiteral("ro.bin"));
    QVERIFY(folder->write(QStringLiteral("Saves/ro.bin"), patternedSave()) == save);

    SeenFileDialog opened;
    QVERIFY(
        answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), save, &opened)).ok());
    app->writeToPosition(0x5A, 10, 11, ValueKind::U8);

    SeenFileDialog saved;
    bool replaceAsked = false;
    QVERIFY(
        answerNextModal([&] { app->savefile(); }, acceptFileDialog(&saved, &replaceAsked)).ok());
    QCOMPARE(saved.title, QStringLiteral("Save File"));
    QCOMPARE(QDir(saved.folder), QDir(saves));
    QCOMPARE(saved.selection, QStringLiteral("ro.bin"));
    QVERIFY(replaceAsked);
    QCOMPARE(readAll(save), app->image()->bytes());
    QCOMPARE(readAll(save).at(10), char(0x5A));
    QCOMPARE(QDir(saves).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("ro.bin")});
    QCOMPARE(QDir(elsewhere.path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

namespace {

// The seams of the dialog's path, put back as they were when the test ends.
struct DialogSeams {
    const int longest = fileDialogSeams::longestPath;
    QString (*const shortForm)(const QString &) = fileDialogSeams::shortForm;
    ~DialogSeams()
    {
        fileDialogSeams::longestPath = longest;
        fileDialogSeams::shortForm = shortForm;
    }
};

QString shortFolder; // what the fake short form gives back, when it has one
QString fakeShortForm(const QString &path)
{
    return shortFolder.isEmpty() ? path : shortFolder;
}

} // namespace

void TestMainWindow::saveFromAFolderTheDialogCannotShow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("why"); // empty: the dialog starts in the save's own folder
    QTest::newRow("folder removed") << "removed" << "is not there any more. Choose where to save.";
    QTest::newRow("too long, no short form")
        << "too long" << "has a path too long for the Save dialog. Choose where to save.";
    QTest::newRow("too long, its short form fits") << "short form" << QString();
}

// A save from a USB stick since pulled, or from a folder whose path the dialog cannot take:
// the player is told before the dialog, which starts in Documents, so Return never writes
// somewhere the player did not see.
void TestMainWindow::saveFromAFolderTheDialogCannotShow()
{
    QFETCH(QString, how);
    QFETCH(QString, why);
    const DialogSeams seams;
    const QString stick = folder->path(QStringLiteral("Stick"));
    QVERIFY(QDir().mkpath(stick));
    const QString save = folder->write(QStringLiteral("Stick/ro.bin"), patternedSave());
    QVERIFY(app->openPath(save));
    const QString shortOne = folder->path(QStringLiteral("S"));
    QVERIFY(QDir().mkpath(shortOne));
    shortFolder.clear();
    fileDialogSeams::shortForm = fakeShortForm;
    if (how == QLatin1String("removed")) {
        QVERIFY(QDir(stick).removeRecursively());
    } else {
        // One character too many for the dialog, the short form well within.
        fileDialogSeams::longestPath = int(stick.size() + 1 + QStringLiteral("ro.bin").size() - 1);
        if (how == QLatin1String("short form"))
            shortFolder = shortOne;
    }

    SeenMessage message;
    SeenFileDialog dialog;
    const auto seeMessage = [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        message.title = box->windowTitle();
        message.text = box->text();
        message.icon = box->icon();
        box->accept();
    };
    const auto cancelDialog = answerFileDialog(app.get(), {}, &dialog);
    std::vector<std::function<void(QWidget *)>> answers{cancelDialog};
    if (!why.isEmpty())
        answers.insert(answers.begin(), seeMessage);
    QVERIFY(answerModalsInTurn([&] { app->savefile(); }, answers).ok());

    QCOMPARE(dialog.title, QStringLiteral("Save File"));
    QCOMPARE(dialog.selection, QStringLiteral("ro.bin"));
    if (why.isEmpty()) {
        QCOMPARE(QDir(dialog.folder), QDir(shortOne));
        return;
    }
    QCOMPARE(message.title, QStringLiteral("Save File"));
    QCOMPARE(message.icon, int(QMessageBox::Information));
    QTextDocument shown;
    shown.setHtml(message.text);
    QCOMPARE(shown.toPlainText(), QStringLiteral("The folder the save came from, %1, %2")
                                      .arg(QDir::toNativeSeparators(stick), why));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(QDir(dialog.folder), QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
}

// A folder past MAX_PATH on Windows reaches the dialog by its short name, or is said to be
// too long; elsewhere the dialog takes it as it is.
void TestMainWindow::deepFolderGivenToTheDialogAsItShows()
{
    QString deep = folder->path(QStringLiteral("deep"));
    while (deep.size() < 300)
        deep += QStringLiteral("/folder-folder-folder");
    QVERIFY(QDir().mkpath(deep));
    const QString save = QDir(deep).filePath(QStringLiteral("ro.bin"));
    QFile file(save);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the save") == 8);
    file.close();
    const SaveDialogStart start = saveDialogStart(save);
    QCOMPARE(start.name, QStringLiteral("ro.bin"));
    if (!start.why.isEmpty()) {
        QVERIFY2(start.why.contains(QStringLiteral("too long")), qPrintable(start.why));
        return;
    }
    QVERIFY(start.folder.size() + 1 + start.name.size() <= fileDialogSeams::longestPath);
    // The same folder by whichever name: the save is there.
    QCOMPARE(readAll(QDir(start.folder).filePath(start.name)), QByteArray("the save"));
}

void TestMainWindow::openDialogStartsWhereThePlayerIs()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct {
        QString startedIn;
        QString dialogIn;
    } cases[] = {
        {folder->path(QString()), folder->path(QString())},
        // The program's own folder holds its DLLs and plugins, no saves.
        {QCoreApplication::applicationDirPath(),
         QFileInfo(documents).isDir() ? documents : QDir::homePath()},
    };
    for (const auto &c : cases) {
        const CurrentFolder started(c.startedIn);
        SeenFileDialog seen;
        QVERIFY(
            answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), {}, &seen)).ok());
        QCOMPARE(QDir(seen.folder).canonicalPath(), QDir(c.dialogIn).canonicalPath());
        QCOMPARE(seen.selection, QStringLiteral("system_data.bin"));
    }
}

// walkEveryDialog, run again in a process of its own whose home and XDG folders are an empty
// folder: it must stay empty. On Windows, the toolkit's registry key must not appear.
void TestMainWindow::dialogsLeaveNoSettings()
{
    const SaveFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
          "XDG_RUNTIME_DIR", "USERPROFILE", "APPDATA", "LOCALAPPDATA"})
        environment.insert(QString::fromLatin1(name), home.path(QString()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess walk;
    walk.setProcessEnvironment(environment);
    walk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    walk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("walkEveryDialog")});
    QVERIFY(walk.waitForFinished(100000));
    QVERIFY2(walk.exitCode() == 0, walk.readAllStandardOutput().constData());
    QDirIterator left(home.path(QString()), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    QStringList written;
    while (left.hasNext())
        written << left.next();
    QCOMPARE(written, QStringList());
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    const bool found = RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ,
                                     &key) == ERROR_SUCCESS;
    if (found)
        RegCloseKey(key);
    QVERIFY2(!found, "HKEY_CURRENT_USER\\Software\\QtProject was written");
#endif
}

// Every dialog the window's files meet: open cancelled and accepted, save under a new name and
// over the old one (the replace question), and a refusal's message.
void TestMainWindow::walkEveryDialog()
{
    SeenFileDialog seen;
    QVERIFY(answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), {}, &seen)).ok());
    const QString save = folder->write(QStringLiteral("system_data.bin"), patternedSave());
    QVERIFY(
        answerNextModal([&] { app->openfile(); }, answerFileDialog(app.get(), save, &seen)).ok());
    QVERIFY(
        answerNextModal([&] { app->savefile(); },
                        answerFileDialog(app.get(), folder->path(QStringLiteral("new.bin")), &seen))
            .ok());
    bool replaceAsked = false;
    QVERIFY(answerNextModal([&] { app->savefile(); }, acceptFileDialog(&seen, &replaceAsked)).ok());
    QVERIFY(replaceAsked);
    SeenMessage message;
    QVERIFY(expectMessage([&] { app->openPath(folder->path(QStringLiteral("missing.bin"))); },
                          &message));
    QCOMPARE(message.title, QStringLiteral("Error"));
}

void TestMainWindow::refusedFileKeepsLoadedImage()
{
    const QByteArray first = patternedSave();
    QVERIFY(app->openPath(folder->write(QStringLiteral("good.bin"), first)));

    for (qint64 size : {SaveImage::FileSize - 1, SaveImage::FileSize + 1}) {
        const QString bad = folder->write(QStringLiteral("bad.bin"), QByteArray(int(size), 'x'));
        SeenMessage seen;
        QVERIFY(expectMessage([&] { app->openPath(bad); }, &seen));
        QCOMPARE(seen.title, QStringLiteral("Not valid"));
        QCOMPARE(seen.text, QStringLiteral("Not a valid savefile!"));
        QCOMPARE(seen.icon, int(QMessageBox::Warning));
        QVERIFY(seen.hasWindowIcon);
        QCOMPARE(app->image()->bytes(), first);
    }

    // A second valid file replaces the first, edits and all.
    app->writeToPosition(0xAB, 10, 11, ValueKind::U8);
    const QByteArray second(int(SaveImage::FileSize), '\0');
    QVERIFY(app->openPath(folder->write(QStringLiteral("zeros.bin"), second)));
    QCOMPARE(app->image()->bytes(), second);
}

// Gives the save layer's own words markup, as a translation may: "<", ">" and "&" in a
// reason must show as themselves, not as formatting.
class MarkupTranslator : public QTranslator
{
public:
    mutable QString last; // the last reason given out

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "SaveFile") != 0 && qstrcmp(context, "QSaveFile") != 0)
            return {};
        last = QStringLiteral("<b>") + QString::fromUtf8(sourceText) +
               QStringLiteral("</b> & <i>more</i>");
        return last;
    }
};

void TestMainWindow::fileErrorsShowTheReason_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<bool>("translated"); // the reason is the save layer's, not the system's

#ifdef Q_OS_WIN
    const QString marked = QStringLiteral("a & b folder.bin"); // Windows forbids < and >
#else
    const QString marked = QStringLiteral("a <b>folder</b>.bin");
#endif
    QTest::newRow("open a folder") << false << marked << true << true;
    QTest::newRow("save onto a folder") << true << marked << true << true;
    QTest::newRow("save into a missing folder") << true << "missing/out.bin" << false << false;
}

void TestMainWindow::fileErrorsShowTheReason()
{
    QFETCH(bool, saving);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QFETCH(bool, translated);

    const QString path = folder->path(name);
    if (isFolder)
        QVERIFY(QDir().mkpath(path));
    if (saving)
        QVERIFY(app->openPath(folder->write(QStringLiteral("good.bin"), patternedSave())));
    MarkupTranslator translator;
    QCoreApplication::installTranslator(&translator);
    SeenMessage seen;
    const bool shown =
        expectMessage([&] { saving ? app->savePath(path) : app->openPath(path); }, &seen);
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(shown);
    QCOMPARE(seen.title, QStringLiteral("Error"));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY(seen.hasWindowIcon);
    QCOMPARE(app->image().has_value(), saving);

    // Shown as the user reads it: the action, a line break, the reason's own words.
    QTextDocument shownText;
    shownText.setHtml(seen.text);
    const QStringList lines = shownText.toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The file named whole, its markup shown as written.
    const QString named = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QCOMPARE(lines[0], saving ? QStringLiteral("Could not save the file %1!").arg(named)
                              : QStringLiteral("Could not open the file %1!").arg(named));
    QVERIFY(!lines[1].trimmed().isEmpty());
    QCOMPARE(!translator.last.isEmpty(), translated);
    if (translated)
        QCOMPARE(lines[1], translator.last);
}

// A folder named with a right-to-left override, which would turn the rest of the sentence
// around in the box, is shown with the override escaped, as the command line shows it.
void TestMainWindow::namesInBoxesShownEscaped()
{
#ifdef Q_OS_LINUX
    const QString locked = folder->path(QStringLiteral("evil\u202Edlo"));
    QVERIFY(QDir().mkpath(locked));
    QCOMPARE(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    QVERIFY(app->openPath(folder->write(QStringLiteral("good.bin"), patternedSave())));
    // Root may write any folder; the save is made as a user who may not, and the test
    // becomes root again after it.
    const bool root = geteuid() == 0;
    if (root)
        QVERIFY(setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0);
    SeenMessage seen;
    const bool shown =
        expectMessage([&] { app->savePath(locked + QStringLiteral("/out.bin")); }, &seen);
    if (root)
        QVERIFY(setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0);
    QVERIFY(shown);
    QTextDocument text;
    text.setHtml(seen.text);
    const QString plain = text.toPlainText();
    QVERIFY2(plain.contains(QStringLiteral("evil\\342\\200\\256dlo\"")), qPrintable(plain));
    QVERIFY(!plain.contains(QChar(0x202E)));
#else
    QSKIP("a folder's rights are Unix's here; the name's escape is the same everywhere");
#endif
}

// As focus comes to the tab bar, and as the page changes, a screen reader is told of the tab
// itself, counted among the tabs alone: "General page tab, 1 of 5".
void TestMainWindow::tabBarSaysTheTab()
{
    QTabBar *bar = app->findChild<QTabWidget *>()->tabBar();
    app->show();
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    AccessibleEvents events;
    const auto lastTabHeard = [&] {
        QCoreApplication::processEvents();
        const QVector<AccessibleEvents::Event> focus = events.of(bar, QAccessible::Focus);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(bar);
        QAccessibleInterface *tab =
            focus.isEmpty() || focus.back().child < 0 ? nullptr : list->child(focus.back().child);
        if (!tab || tab->role() != QAccessible::PageTab || tab->parent() != list)
            return QStringLiteral("<no tab>");
        return QStringLiteral("%1, %2 of %3")
            .arg(tab->text(QAccessible::Name))
            .arg(list->indexOfChild(tab) + 1)
            .arg(list->childCount());
    };
    QStringList heard;
    bar->setFocus(Qt::TabFocusReason);
    heard << lastTabHeard();
    QTest::keyClick(bar, Qt::Key_Right);
    heard << lastTabHeard();
    bar->clearFocus();
    events.clear();
    bar->setFocus(Qt::ActiveWindowFocusReason);
    heard << lastTabHeard();
    QCOMPARE(heard, (QStringList{QStringLiteral("General, 1 of 5"), QStringLiteral("Items, 2 of 5"),
                                 QStringLiteral("Items, 2 of 5")}));
}

// A screen reader finds each tab once, where the bar shows it, and nothing past the last; its
// Press chooses a tab only where a click could.
void TestMainWindow::screenReaderPressesTheTabs()
{
    auto *tabs = app->findChild<QTabWidget *>();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QCOMPARE(list->childCount(), tabs->count());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(list->indexOfChild(list->child(i)), i);
    QVERIFY(!list->child(-1));
    QVERIFY(!list->child(tabs->count()));

    const auto press = [&](int index) {
        QAccessibleActionInterface *actions = list->child(index)->actionInterface();
        if (!actions)
            return -1;
        actions->doAction(QAccessibleActionInterface::pressAction());
        return tabs->currentIndex();
    };
    QCOMPARE(press(4), 4);
    QCOMPARE(press(3), 4); // Adventure Mode is disabled
    QCOMPARE(press(0), 0);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
