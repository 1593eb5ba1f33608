// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/Version.h"
#include "gui/App.h"
#include "gui/AppIdentity.h"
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
    void fileOperand_data();
    void fileOperand();
    void openedAtStartup_data();
    void openedAtStartup();
};

void TestProgramArgs::initTestCase()
{
    setupApplication(*qApp);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TARNWICK_APP_ID));
}

void TestProgramArgs::builtProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // a part of the one line on standard error

    const QString usage = QStringLiteral("Usage: tarnwick [OPTION]... [FILE]\n");
    const QString version = QStringLiteral("tarnwick " TARNWICK_VERSION "\n");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QString();
    QTest::newRow("help before a file")
        << QStringList{QStringLiteral("save.bin"), QStringLiteral("--help")} << 0 << usage
        << QString();
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << version
                             << QString();
    QTest::newRow("toolkit options pass")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style=fusion"), QStringLiteral("--reverse"),
                       QStringLiteral("--version")}
        << 0 << version << QString();
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                         << QStringLiteral("unknown option '--bogus'");
    QTest::newRow("unknown short option after a file")
        << QStringList{QStringLiteral("save.bin"), QStringLiteral("-x")} << 2 << QString()
        << QStringLiteral("unknown option '-x'");
    QTest::newRow("a toolkit option's value is not a file")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("a.bin"),
                       QStringLiteral("b.bin")}
        << 2 << QString() << QStringLiteral("one FILE at most, not 2");
}

// Without a display, and with a platform that needs one: any case that made a window would
// fail instead of printing.
void TestProgramArgs::builtProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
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
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        QVERIFY2(stdErr.endsWith(QLatin1Char('\n')) && stdErr.count(QLatin1Char('\n')) == 1,
                 qPrintable(stdErr));
    }
}

void TestProgramArgs::fileOperand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{QStringLiteral("dir/system_data.bin")}
                         << QStringLiteral("dir/system_data.bin");
    QTest::newRow("after toolkit options")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("--qwindowtitle=x"), QStringLiteral("save.bin")}
        << QStringLiteral("save.bin");
    QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("--help")}
                              << QStringLiteral("--help");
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
                             << QStringLiteral("Could not open the file!");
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
