// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "TerminalWidth.h"
#include "core/Version.h"
#include "gui/App.h"
#include "gui/Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <memory>

class TestProgramArgs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtProgram_data();
    void builtProgram();
    void x11Options();
    void fileOperand_data();
    void fileOperand();
    void openedAtStartup_data();
    void openedAtStartup();
};

void TestProgramArgs::initTestCase()
{
    setupApplication(*qApp);
    // The name the window gives the desktop must be the desktop entry the build installs, and
    // the one the metadata launches; both are read here as the build wrote them.
    const QDir packaging(QStringLiteral(TARNWICK_PACKAGING_DIR));
    const QStringList entries = packaging.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    if (entries.isEmpty())
        return; // no desktop entry is made for this system
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    QCOMPARE(entries, QStringList{entry});
    const QStringList metadata = packaging.entryList({QStringLiteral("*.metainfo.xml")});
    QCOMPARE(metadata.size(), 1);
    QFile file(packaging.filePath(metadata.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(
        QByteArray("<launchable type=\"desktop-id\">" + entry.toUtf8() + "</launchable>")));
}

void TestProgramArgs::builtProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the first line on standard error

    const QString usage = QStringLiteral("Usage: tarnwick [OPTION]... [FILE]\n");
    const QString version = QStringLiteral("tarnwick " TARNWICK_VERSION "\nCopyright (C) ");
    // Qt takes its own options before the program reads the rest: a line with any option
    // that is not the program's starts the toolkit first, here without a display.
    const QStringList offscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    const auto row = [](const char *title, const QStringList &arguments, int status,
                        const QString &out, const char *err) {
        QTest::newRow(title) << arguments << status << out << QString::fromUtf8(err);
    };
    row("help", {QStringLiteral("--help")}, 0, usage, "");
    row("-h", {QStringLiteral("-h")}, 0, usage, "");
    row("help before a file", {QStringLiteral("save.bin"), QStringLiteral("--help")}, 0, usage, "");
    row("version", {QStringLiteral("--version")}, 0, version, "");
    row("toolkit options pass",
        offscreen + QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--reverse"),
                                QStringLiteral("-qwindowtitle"), QStringLiteral("x"),
                                QStringLiteral("--version")},
        0, version, "");
    row("unknown long option", offscreen + QStringList{QStringLiteral("--bogus")}, 2, QString(),
        "tarnwick: unknown option \"--bogus\"");
    row("unknown short option after a file",
        offscreen + QStringList{QStringLiteral("save.bin"), QStringLiteral("-x")}, 2, QString(),
        "tarnwick: unknown option \"-x\"");
    row("one-dash word holding an h", offscreen + QStringList{QStringLiteral("-dash.bin")}, 2,
        QString(), "tarnwick: unknown option \"-dash.bin\"");
    row("-h with more letters", offscreen + QStringList{QStringLiteral("-hv")}, 2, QString(),
        "tarnwick: unknown option \"-hv\"");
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
    row("a toolkit option without its value",
        offscreen + QStringList{QStringLiteral("a.bin"), QStringLiteral("-name")}, 2, QString(),
        "tarnwick: option \"-name\" needs a value");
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

    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNWICK_PATH), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    const int widest = widestLine(stdOut);
    QVERIFY2(widest <= 79, qPrintable(QString::number(widest)));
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
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNWICK_PATH),
                  {QStringLiteral("-name"), QStringLiteral("foo"), QStringLiteral("-title"),
                   QStringLiteral("bar"), QStringLiteral("-nograb"), QStringLiteral("--version")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("tarnwick " TARNWICK_VERSION "\n"));
}

void TestProgramArgs::fileOperand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{QStringLiteral("dir/system_data.bin")}
                         << QStringLiteral("dir/system_data.bin");
    QTest::newRow("a one-dash name after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-dash.bin")}
        << QStringLiteral("-dash.bin");
    QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("--help")}
                              << QStringLiteral("--help");
    QTest::newRow("standard input's name")
        << QStringList{QStringLiteral("-")} << QStringLiteral("-");
}

void TestProgramArgs::fileOperand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    arguments.prepend(QStringLiteral("tarnwick"));
    const StartupRequest request = parseStartup(arguments);
    QVERIFY(!request.exitNow);
    QCOMPARE(request.file, file);
}

void TestProgramArgs::openedAtStartup_data()
{
    QTest::addColumn<qint64>("size"); // -1: no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("a save") << SaveImage::FileSize << QString() << QString();
    QTest::newRow("one byte short") << SaveImage::FileSize - 1 << QStringLiteral("Not valid")
                                    << QStringLiteral("Not a valid savefile!");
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
    const QByteArray bytes = patternedSave(qMax<qint64>(size, 0));
    const QString path = size < 0 ? folder.path(QStringLiteral("system_data.bin"))
                                  : folder.write(QStringLiteral("system_data.bin"), bytes);
    const StartupRequest request = parseStartup({QStringLiteral("tarnwick"), path});
    QVERIFY(!request.exitNow);

    auto app = std::make_unique<App>();
    bool returned = false;
    bool shownFirst = false;
    QString seenTitle;
    QString seenText;
    const ModalResult result = answerNextModal(
        [&] {
            openAtStartup(*app, request.file);
            returned = true;
        },
        [&](QWidget *modal) {
            shownFirst = returned && app->isVisible();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seenTitle = box->windowTitle();
                seenText = box->text();
            }
            modal->close();
        },
        title.isEmpty() ? 300 : 5000);

    if (title.isEmpty()) {
        QVERIFY(!result.appeared);
        QVERIFY(app->image().has_value());
        QCOMPARE(app->image()->bytes(), bytes);
        return;
    }
    QVERIFY(result.ok());
    QVERIFY(shownFirst);
    QCOMPARE(seenTitle, title);
    QVERIFY2(seenText.startsWith(text), qPrintable(seenText));
    QVERIFY(!app->image().has_value());
}

QTEST_MAIN(TestProgramArgs)
#include "test_programargs.moc"
