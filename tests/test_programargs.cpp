// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestedPrograms.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "TerminalWidth.h"
#include "core/Version.h"
#include "gui/App.h"
#include "gui/DisplayCheck.h"
#include "gui/Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <memory>

// QtTest runs initTestCase first and then each slot in turn. A slot that has a matching _data slot
// runs once for every row that slot adds, and reads that row's columns by name with QFETCH.
class TestProgramArgs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtProgram_data();
    void builtProgram();
    void x11Options();
    void noDisplay_data();
    void noDisplay();
    void displayCheck_data();
    void displayCheck();
    void toolkitOptionsTaken();
    void fileOperand_data();
    void fileOperand();
    void openedAtStartup_data();
    void openedAtStartup();
};

void TestProgramArgs::initTestCase()
{
    // The desktop file name read below comes from the program's own startup setup, so this call
    // has to come before it.
    setupApplication(*qApp);
    // The name the window gives the desktop must be the desktop entry the build installs, and
    // the one the metadata launches; both are read here as the build wrote them.
    const QDir packaging(QStringLiteral(TARNWICK_PACKAGING_DIR));
    // Only regular files ending in .desktop are listed. When there are any, there must be exactly
    // one, named desktopFileName() plus ".desktop". For example, a name of "x" must match the list
    // {"x.desktop"}, and a second entry fails the QCOMPARE.
    const QStringList entries = packaging.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    if (entries.isEmpty())
        return; // no desktop entry is made for this system
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    QCOMPARE(entries, QStringList{entry});
    // The metadata file must also be unique, and its text must name the same entry.
    const QStringList metadata = packaging.entryList({QStringLiteral("*.metainfo.xml")});
    QCOMPARE(metadata.size(), 1);
    QFile file(packaging.filePath(metadata.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This is a plain byte search, so the launchable element must appear with exactly this
    // attribute quoting and no whitespace inside the tags.
    QVERIFY(file.readAll().contains(
        QByteArray("<launchable type=\"desktop-id\">" + entry.toUtf8() + "</launchable>")));
}

void TestProgramArgs::builtProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Compared with startsWith, so only the first line of the usage or version text is pinned
    // here.
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the first line on standard error

    // The usage text is expected as the first line of standard output for every help row.
    const QString usage = QStringLiteral("Usage: tarnwick [OPTION]... [FILE]\n");
    const QString version = QStringLiteral("tarnwick " TARNWICK_VERSION "\nCopyright (C) ");
    // Qt takes its own options before the program reads the rest: a line with any option
    // that is not the program's starts the toolkit first, here without a display.
    const QStringList offscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    // Converts the error text from UTF-8 and adds the row, so the rows below stay one call each.
    const auto row = [](const char *title, const QStringList &arguments, int status,
                        const QString &out, const char *err) {
        QTest::newRow(title) << arguments << status << out << QString::fromUtf8(err);
    };
    row("help", {QStringLiteral("--help")}, 0, usage, "");
    row("-h", {QStringLiteral("-h")}, 0, usage, "");
    // Help still wins when a file operand comes before it.
    row("help before a file", {QStringLiteral("save.bin"), QStringLiteral("--help")}, 0, usage, "");
    row("version", {QStringLiteral("--version")}, 0, version, "");
    // Qt removes -style=fusion, --reverse, and -qwindowtitle together with its value "x". Only
    // --version is left for the program, so it prints and exits 0.
    row("toolkit options pass",
        offscreen + QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--reverse"),
                                QStringLiteral("-qwindowtitle"), QStringLiteral("x"),
                                QStringLiteral("--version")},
        0, version, "");
    // Status 2 marks wrong usage. Standard output must then be entirely empty.
    row("unknown long option", offscreen + QStringList{QStringLiteral("--bogus")}, 2, QString(),
        "tarnwick: unknown option \"--bogus\"");
    row("unknown short option after a file",
        offscreen + QStringList{QStringLiteral("save.bin"), QStringLiteral("-x")}, 2, QString(),
        "tarnwick: unknown option \"-x\"");
    // A one-dash word that merely contains an h is not taken for -h. Only the whole word "-h"
    // matches.
    row("one-dash word holding an h", offscreen + QStringList{QStringLiteral("-dash.bin")}, 2,
        QString(), "tarnwick: unknown option \"-dash.bin\"");
    row("-h with more letters", offscreen + QStringList{QStringLiteral("-hv")}, 2, QString(),
        "tarnwick: unknown option \"-hv\"");
    // "fusion" is taken as the value of -style and never counted as a file, which leaves exactly
    // two file operands.
    row("a toolkit option's value is not a file",
        offscreen + QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                QStringLiteral("a.bin"), QStringLiteral("b.bin")},
        2, QString(), "tarnwick: one FILE at most, not 2");
    // One wrong option makes the line wrong usage, whatever follows it.
    row("a wrong option before --version",
        offscreen + QStringList{QStringLiteral("--bogus"), QStringLiteral("--version")}, 2,
        QString(), "tarnwick: unknown option \"--bogus\"");
    row("--help with a value", {QStringLiteral("--help=foo")}, 2, QString(),
        "tarnwick: option \"--help\" takes no value");
    row("--version with a value", {QStringLiteral("--version=2")}, 2, QString(),
        "tarnwick: option \"--version\" takes no value");
    row("--version twice", {QStringLiteral("--version"), QStringLiteral("--version")}, 2, QString(),
        "tarnwick: option \"--version\" is given twice");
    // A value option at the end is left in place by Qt, so the program reports the missing value
    // itself instead of Qt taking the word.
    row("a toolkit option without its value",
        offscreen + QStringList{QStringLiteral("a.bin"), QStringLiteral("-name")}, 2, QString(),
        "tarnwick: option \"-name\" needs a value");
    // No toolkit option is given, so the usage error must come out before any attempt to reach a
    // display.
    row("two files, no toolkit option", {QStringLiteral("a.bin"), QStringLiteral("b.bin")}, 2,
        QString(), "tarnwick: one FILE at most, not 2");
}

// Without a display, and with a platform that needs one: any case that made a window would
// fail instead of printing.
void TestProgramArgs::builtProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // A fresh XDG_RUNTIME_DIR gives Qt no reason to warn on standard error, which is compared
    // exactly below.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and xcb forced, any row that went on to make a window would
    // abort instead of exiting normally. A -platform argument in the row overrides the variable.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TARNWICK_PROGRAM, arguments);
    // The 30-second cap makes a hung program fail the row instead of blocking the run.
    QVERIFY(process.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    // A normal exit rules out the abort that xcb gives without a display.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // An empty expectation means nothing at all on standard output, not merely any text.
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    // Every printed line must fit 79 columns. For example, an 80-character usage line fails and
    // shows "80".
    const int widest = widestLine(stdOut);
    QVERIFY2(widest <= 79, qPrintable(QString::number(widest)));
    // Any usage text must carry a bug-report line.
    if (stdOut.startsWith(QLatin1String("Usage:")))
        QVERIFY(stdOut.contains(QStringLiteral("\nReport bugs to: http")));
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QCOMPARE(stdErr, err + QStringLiteral("\ntarnwick: try \"tarnwick --help\"\n"));
}

// Qt's X11 options are taken by Qt, which needs a display for them; skipped without one.
void TestProgramArgs::x11Options()
{
#ifdef Q_OS_WIN
    QSKIP("X11's options are for X11");
#endif
    // DISPLAY is kept here, unlike in builtProgram, because Qt needs a real connection to accept
    // these options.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    // -name and -title take values and -nograb takes none. Qt consumes all of them, so --version
    // is the only argument the program sees.
    process.start(TARNWICK_PROGRAM,
                  {QStringLiteral("-name"), QStringLiteral("foo"), QStringLiteral("-title"),
                   QStringLiteral("bar"), QStringLiteral("-nograb"), QStringLiteral("--version")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("tarnwick " TARNWICK_VERSION "\n"));
}

void TestProgramArgs::noDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // DISPLAY; none when empty
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err"); // the first line on standard error
    // When false, the error line is followed only by a newline, with no pointer to --help.
    QTest::addColumn<bool>("usage"); // the usage error's pointer to --help follows

    const QString notSet =
        QStringLiteral("tarnwick: no display to open the window on: DISPLAY is not set");
    const QStringList style{QStringLiteral("-style"), QStringLiteral("fusion")};
    // A missing display gives status 1, which keeps it apart from usage errors with status 2.
    QTest::newRow("nothing") << QStringList() << QString() << 1 << notSet << false;
    QTest::newRow("a file") << QStringList{QStringLiteral("save.bin")} << QString() << 1
                            << notSet << false;
    QTest::newRow("a toolkit option") << style << QString() << 1 << notSet << false;
    // Qt's options come out first, as Qt would take them: what is left decides.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << QString() << 2
        << QStringLiteral("tarnwick: unknown option \"--bogus\"") << true;
    QTest::newRow("unknown option after a toolkit option")
        << style + QStringList{QStringLiteral("--bogus")} << QString() << 2
        << QStringLiteral("tarnwick: unknown option \"--bogus\"") << true;
    QTest::newRow("two files after a toolkit option")
        << style + QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")} << QString() << 2
        << QStringLiteral("tarnwick: one FILE at most, not 2") << true;
    // Help needs no display even after a toolkit option. Its output is checked at the end of
    // noDisplay.
    QTest::newRow("help after a toolkit option")
        << style + QStringList{QStringLiteral("--help")} << QString() << 0 << QString() << false;
    // No X server is expected at display 4242 on a test machine.
    QTest::newRow("a display that does not answer")
        << QStringList() << QStringLiteral(":4242") << 1
        << QStringLiteral("tarnwick: no display to open the window on: \":4242\" does not answer")
        << false;
}

// The program started as from a terminal with no display, Qt's platform its default: it
// says why it cannot open the window instead of Qt's abort.
void TestProgramArgs::noDisplay()
{
#ifndef Q_OS_LINUX
    QSKIP("the X11 display is checked on Linux");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(bool, usage);

    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // QT_QPA_PLATFORM is removed so Qt uses its default platform, as from a terminal, instead of
    // the forced xcb of builtProgram.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // An empty display column leaves DISPLAY unset.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TARNWICK_PROGRAM, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QCOMPARE(stdErr, err + (usage ? QStringLiteral("\ntarnwick: try \"tarnwick --help\"\n")
                                      : QStringLiteral("\n")));
    // The help row is the only one with status 0, so it is the only one whose standard output is
    // checked.
    if (status == 0)
        QVERIFY(process.readAllStandardOutput().startsWith("Usage: tarnwick "));
}

void TestProgramArgs::displayCheck_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; unset when empty
    QTest::addColumn<QString>("display");  // DISPLAY; unset when empty
    QTest::addColumn<bool>("withXcb");     // libxcb can be loaded
    // This column is the expected DisplayCheck::missing, and "tried" is the expected
    // DisplayCheck::display.
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("tried");

    const QString gone = QStringLiteral(":4242");
    const QStringList none;
    QTest::newRow("no DISPLAY") << none << QString() << QString() << true << true << QString();
    QTest::newRow("xcb named") << none << QStringLiteral("xcb") << QString() << true << true
                               << QString();
    // Options after a colon still name the xcb platform, so the check applies.
    QTest::newRow("xcb with options") << none << QStringLiteral("xcb:nodri") << QString() << true
                                      << true << QString();
    QTest::newRow("offscreen needs none")
        << none << QStringLiteral("offscreen") << QString() << true << false << QString();
    // A semicolon list is left for Qt to try in order, so it is never reported as missing.
    QTest::newRow("a list is Qt's to try")
        << none << QStringLiteral("wayland;xcb") << QString() << true << false << QString();
    // The -platform argument overrides the xcb named in the environment.
    QTest::newRow("-platform over the environment")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << QStringLiteral("xcb") << QString() << true << false << QString();
    QTest::newRow("--platform") << QStringList{QStringLiteral("--platform"),
                                               QStringLiteral("minimal")}
                                << QString() << QString() << true << false << QString();
    // After "--", "-platform" is an operand, so the default platform is used and the absent
    // DISPLAY counts as missing.
    QTest::newRow("after --, no option")
        << QStringList{QStringLiteral("--"), QStringLiteral("-platform"),
                       QStringLiteral("offscreen")}
        << QString() << QString() << true << true << QString();
    QTest::newRow("a display that does not answer")
        << none << QString() << gone << true << true << gone;
    // The -display argument is tried instead of the ":0" in DISPLAY, which makes ":4242" the
    // expected display.
    QTest::newRow("-display over DISPLAY")
        << QStringList{QStringLiteral("-display"), gone} << QString() << QStringLiteral(":0")
        << true << true << gone;
    // Without libxcb, a display that is named is left to Qt.
    QTest::newRow("no libxcb") << none << QString() << gone << false << false << gone;
    QTest::newRow("no libxcb, no DISPLAY")
        << none << QString() << QString() << false << true << QString();
}

void TestProgramArgs::displayCheck()
{
#ifndef Q_OS_LINUX
    QSKIP("the X11 display is checked on Linux");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(bool, withXcb);
    QFETCH(bool, missing);
    QFETCH(QString, tried);

    // checkDisplay runs in this process and reads the environment and the global xcbLibrary. Both
    // are saved here so that later rows and tests see them unchanged.
    const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    const char *oldLibrary = xcbLibrary;
    const auto set = [](const char *name, const QString &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    };
    set("QT_QPA_PLATFORM", platform);
    set("DISPLAY", display);
    // A library name that no system has makes loading libxcb fail.
    if (!withXcb)
        xcbLibrary = "libtarnwick-no-such-library.so.1";
    // checkDisplay expects argv[0] first, so the program name is put before the row's arguments.
    const DisplayCheck check = checkDisplay(QStringList{QStringLiteral("tarnwick")} + arguments);
    // State is put back before the comparisons, because a failing QCOMPARE returns from the slot
    // at once.
    xcbLibrary = oldLibrary;
    qputenv("QT_QPA_PLATFORM", oldPlatform);
    set("DISPLAY", QString::fromLocal8Bit(oldDisplay));
    QCOMPARE(check.missing, missing);
    QCOMPARE(check.display, tried);
}

// Qt's options and their values come out as Qt takes them; a value option at the end stays,
// for the program to say it needs its value.
void TestProgramArgs::toolkitOptionsTaken()
{
    // Splits on single spaces, so each word becomes one argument.
    const auto list = [](const char *words) {
        return QString::fromUtf8(words).split(QLatin1Char(' '));
    };
    // -style with its value, --reverse, the two joined "=" forms, and --display with ":1" all come
    // out. The program name, --bogus and a.bin are left in their order.
    QCOMPARE(withoutToolkitOptions(list("tarnwick -style fusion --reverse -qmljsdebugger=port:1 "
                                        "-stylesheet=a.qss --display :1 --bogus a.bin")),
             list("tarnwick --bogus a.bin"));
    // Nothing after "--" is taken, even a word Qt would otherwise accept as an option.
    QCOMPARE(withoutToolkitOptions(list("tarnwick a.bin -- -style x")),
             list("tarnwick a.bin -- -style x"));
    QCOMPARE(withoutToolkitOptions(list("tarnwick a.bin -name")), list("tarnwick a.bin -name"));
    // As the expected list shows, the joined form of -platform is left in place.
    QCOMPARE(withoutToolkitOptions(list("tarnwick -platform=offscreen")),
             list("tarnwick -platform=offscreen"));
}

void TestProgramArgs::fileOperand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{QStringLiteral("dir/system_data.bin")}
                         << QStringLiteral("dir/system_data.bin");
    // After "--", a word that starts with a dash is the file.
    QTest::newRow("a one-dash name after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-dash.bin")}
        << QStringLiteral("-dash.bin");
    QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("--help")}
                              << QStringLiteral("--help");
    // A lone "-" is returned as the file name, not taken as an option.
    QTest::newRow("standard input's name")
        << QStringList{QStringLiteral("-")} << QStringLiteral("-");
}

void TestProgramArgs::fileOperand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    // parseStartup expects the program name as the first argument.
    arguments.prepend(QStringLiteral("tarnwick"));
    const StartupRequest request = parseStartup(arguments);
    // A false exitNow means the program goes on to open its window.
    QVERIFY(!request.exitNow);
    QCOMPARE(request.file, file);
}

void TestProgramArgs::openedAtStartup_data()
{
    // The save is written with this many bytes, so a size one short of SaveImage::FileSize should
    // be refused.
    QTest::addColumn<qint64>("size"); // -1: no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("a save") << SaveImage::FileSize << QString() << QString();
    QTest::newRow("one byte short") << SaveImage::FileSize - 1 << QStringLiteral("Not valid")
                                    << QStringLiteral("Not a valid savefile!");
    // Only the start of the text is compared, because the rest can vary.
    QTest::newRow("missing") << qint64(-1) << QStringLiteral("Error")
                             << QStringLiteral("Could not open the file ");
}

// The window comes up first; the file is then opened exactly as "&Open" opens it.
void TestProgramArgs::openedAtStartup()
{
    QFETCH(qint64, size);
    QFETCH(QString, title);
    QFETCH(QString, text);

    SaveFolder folder;
    // qMax turns -1 into 0, so the missing row builds an empty array that is never written.
    const QByteArray bytes = patternedSave(qMax<qint64>(size, 0));
    // The missing row only takes a path in the folder and never creates the file.
    const QString path = size < 0 ? folder.path(QStringLiteral("system_data.bin"))
                                  : folder.write(QStringLiteral("system_data.bin"), bytes);
    const StartupRequest request = parseStartup({QStringLiteral("tarnwick"), path});
    QVERIFY(!request.exitNow);

    auto app = std::make_unique<App>();
    bool returned = false;
    bool shownFirst = false;
    QString seenTitle;
    QString seenText;
    // The last argument is the wait: short where no box should appear, so the good row costs
    // little, and long where one must.
    const ModalResult result = answerNextModal(
        [&] {
            openAtStartup(*app, request.file);
            // A box shown while still inside openAtStartup would run before this line. returned is
            // therefore true in the handler only if the box was deferred until after the call.
            returned = true;
        },
        [&](QWidget *modal) {
            // shownFirst records that the box came after openAtStartup returned and while the main
            // window was already visible.
            shownFirst = returned && app->isVisible();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seenTitle = box->windowTitle();
                seenText = box->text();
            }
            // Closing the box lets the wait end and the test go on.
            modal->close();
        },
        title.isEmpty() ? 300 : 5000);

    if (title.isEmpty()) {
        // A good save shows no box, and the image holds exactly the bytes that were written.
        QVERIFY(!result.appeared);
        QVERIFY(app->image().has_value());
        QCOMPARE(app->image()->bytes(), bytes);
        return;
    }
    QVERIFY(result.ok());
    QVERIFY(shownFirst);
    QCOMPARE(seenTitle, title);
    QVERIFY2(seenText.startsWith(text), qPrintable(seenText));
    // A file that fails to open leaves the app with no image loaded.
    QVERIFY(!app->image().has_value());
}

QTEST_MAIN(TestProgramArgs)
#include "test_programargs.moc"
