// SPDX-License-Identifier: GPL-3.0-or-later
// The programs in the user's language: chosen from the environment as the C library chooses,
// Qt's own texts with them, English untouched under English and C locales, and the formats
// (JSON, field names, the field view) the same in every language.

#include "TestedPrograms.h"
#include "EditCases.h"
#include "SaveFixture.h"
#include "TerminalWidth.h"
#include "translations/Translations.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Ran {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs `program` with `arguments`, the locale variables cleared and `environment` set.
Ran run(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForFinished(60000))
        return ran;
    ran.status = process.exitCode();
    ran.out = process.readAllStandardOutput();
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

const QString cliPath = TARNWICK_CLI_PROGRAM;
const QString windowPath = TARNWICK_PROGRAM;

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void eachLanguageLoads_data();
    void eachLanguageLoads();
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void formatsStayEnglish();
    void helpInEachLanguage_data();
    void helpInEachLanguage();
};

void TestTranslations::eachLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(TARNWICK_LANGUAGES).split(QLatin1Char(';')))
        QTest::newRow(qPrintable(language)) << language;
}

// The program's own texts and Qt's, installed for as long as the object lives.
void TestTranslations::eachLanguageLoads()
{
    QFETCH(QString, language);
    {
        const Translations translations{QLocale(language)};
        QCOMPARE(translations.language(), language);
        QVERIFY(translations.hasQtTexts());
        QVERIFY(QCoreApplication::translate("App", "Not a valid savefile!") !=
                QLatin1String("Not a valid savefile!"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }
    QCOMPARE(QCoreApplication::translate("App", "Not a valid savefile!"),
             QStringLiteral("Not a valid savefile!"));
    // Without Qt's files where they are looked for, the program's own texts still load.
    const Translations withoutQt{QLocale(language), QStringLiteral("/nonexistent")};
    QCOMPARE(withoutQt.language(), language);
#ifdef Q_OS_WIN
    QVERIFY(withoutQt.hasQtTexts()); // carried inside
#else
    QVERIFY(!withoutQt.hasQtTexts());
#endif
}

void TestTranslations::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected"); // the message tarnwick-cli gives

    const QString english = QStringLiteral("tarnwick-cli: show needs a FILE\n"
                                           "tarnwick-cli: try \"tarnwick-cli --help\"\n");
    const QString german = QStringLiteral("tarnwick-cli: show braucht eine DATEI\n"
                                          "tarnwick-cli: Hilfe mit „tarnwick-cli --help“\n");
    const QString french = QStringLiteral("tarnwick-cli: show attend un FICHIER\n"
                                          "tarnwick-cli: essayez « tarnwick-cli --help »\n");
    QTest::newRow("none") << QStringList() << english;
    QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << english;
    QTest::newRow("LANG=C.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8")} << english;
    QTest::newRow("LANG=en_US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << english;
    QTest::newRow("LANG=en_GB, LANGUAGE=en:de")
        << QStringList{QStringLiteral("LANG=en_GB.UTF-8"), QStringLiteral("LANGUAGE=en:de")}
        << english;
    QTest::newRow("LANG=de") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << german;
    QTest::newRow("LANG=de_AT") << QStringList{QStringLiteral("LANG=de_AT.UTF-8")} << german;
    QTest::newRow("LANG=en_US, LANGUAGE=de")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=de")} << german;
    QTest::newRow("LANG=de, LC_MESSAGES=fr")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"),
                       QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")}
        << french;
    QTest::newRow("LC_ALL=C beats LANGUAGE=de")
        << QStringList{QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de"),
                       QStringLiteral("LANG=de_DE.UTF-8")}
        << english;
    QTest::newRow("LANG=zh_HK, Traditional")
        << QStringList{QStringLiteral("LANG=zh_HK.UTF-8")}
        << QStringLiteral("tarnwick-cli: show 需要 FILE\n"
                          "tarnwick-cli: 請試試「tarnwick-cli --help」\n");
    QTest::newRow("LANG=zh_SG, Simplified")
        << QStringList{QStringLiteral("LANG=zh_SG.UTF-8")}
        << QStringLiteral("tarnwick-cli: show 需要 FILE\n"
                          "tarnwick-cli: 请尝试“tarnwick-cli --help”\n");
    QTest::newRow("LANG=pt_BR, no translation")
        << QStringList{QStringLiteral("LANG=pt_BR.UTF-8")} << english;
}

// The real program, as a user starts it.
void TestTranslations::languageFollowsTheEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language, not these variables");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    const Ran ran = run(cliPath, {QStringLiteral("show")}, environment);
    QCOMPARE(ran.status, 2);
    QCOMPARE(ran.err, expected);
}

// Field names, the field view and JSON are a format: byte for byte the same in German.
void TestTranslations::formatsStayEnglish()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language, not these variables");
#endif
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), editBase());
    const QString b = folder.path(QStringLiteral("b.bin"));
    const QStringList english{QStringLiteral("LANG=C")};
    const QStringList german{QStringLiteral("LANG=de_DE.UTF-8")};
    QCOMPARE(run(cliPath,
                 {QStringLiteral("set"), a, QStringLiteral("--out"), b, QStringLiteral("Gold=123"),
                  QStringLiteral("Mario=locked")},
                 german)
                 .status,
             0);
    const QList<QStringList> commands = {
        {QStringLiteral("show"), a},
        {QStringLiteral("show"), QStringLiteral("--json"), a},
        {QStringLiteral("diff"), a, b},
        {QStringLiteral("diff"), QStringLiteral("--json"), a, b},
    };
    for (const QStringList &command : commands) {
        const Ran inEnglish = run(cliPath, command, english);
        const Ran inGerman = run(cliPath, command, german);
        QVERIFY2(!inEnglish.out.isEmpty(), qPrintable(command.join(QLatin1Char(' '))));
        QCOMPARE(inGerman.status, inEnglish.status);
        QCOMPARE(inGerman.out, inEnglish.out);
    }
    // An English field name is taken under German too, and refused ones are told in German.
    const Ran refused = run(
        cliPath, {QStringLiteral("set"), a, QStringLiteral("--out"), b, QStringLiteral("Gold=x")},
        german);
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("ist keine ganze Zahl")), qPrintable(refused.err));
}

void TestTranslations::helpInEachLanguage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstWord");
    const std::pair<const char *, const char *> languages[] = {
        {"de_DE", "Aufruf:"},        {"fr_FR", "Utilisation :"}, {"es_ES", "Uso:"},
        {"ja_JP", "使い方:"},        {"it_IT", "Uso:"},          {"nl_NL", "Gebruik:"},
        {"ru_RU", "Использование:"}, {"zh_CN", "用法:"},         {"zh_TW", "用法:"},
        {"zh_HK", "用法:"},          {"ko_KR", "사용법:"},       {"C", "Usage:"},
        {"en_US", "Usage:"}};
    for (const auto &[language, word] : languages) {
        QTest::newRow(qPrintable(QStringLiteral("tarnwick-cli ") + QLatin1String(language)))
            << cliPath << QString::fromLatin1(language) << QString::fromUtf8(word);
        QTest::newRow(qPrintable(QStringLiteral("tarnwick ") + QLatin1String(language)))
            << windowPath << QString::fromLatin1(language) << QString::fromUtf8(word);
    }
}

// Both programs' --help in the language, on lines a terminal of 80 columns shows whole.
void TestTranslations::helpInEachLanguage()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language, not these variables");
#endif
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QString, firstWord);
    const QString locale =
        language == QLatin1String("C") ? language : language + QStringLiteral(".UTF-8");
    const Ran ran = run(program, {QStringLiteral("--help")}, {QStringLiteral("LANG=") + locale});
    QCOMPARE(ran.status, 0);
    const QString help = QString::fromUtf8(ran.out);
    QVERIFY2(help.startsWith(firstWord + QStringLiteral(" tarnwick")), qPrintable(help.left(80)));
    for (const QString &line : help.split(QLatin1Char('\n')))
        QVERIFY2(widestLine(line) <= 79, qPrintable(line));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
