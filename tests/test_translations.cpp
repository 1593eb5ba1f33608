// SPDX-License-Identifier: GPL-3.0-or-later
// The programs in the user's language: chosen from the environment as the C library chooses,
// Qt's own texts with them, English untouched under English and C locales, and the formats
// (JSON, field names, the field view) the same in every language. Every .ts file keeps the
// rules a translation must keep (whole sentences, plural forms, each language's marks).

#include "TestedPrograms.h"
#include "EditCases.h"
#include "SaveFixture.h"
#include "TerminalWidth.h"
#include "core/SystemReason.h"
#include "translations/Translations.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <clocale>
#include <cstring>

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

// One entry of a .ts file: its source and its translation's forms (one unless numerus).
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QStringList forms;
};

struct TsFile {
    QString language;
    QVector<Entry> entries;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, xml.attributes().value(QLatin1String("numerus")) ==
                                           QLatin1String("yes"),
                          {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms << xml.readElementText();
            }
            ts.entries << entry;
        }
    }
    return ts;
}

QStringList tsFiles()
{
    return QDir(QStringLiteral(TARNWICK_TS_DIR))
        .entryList({QStringLiteral("tarnwick_*.ts")}, QDir::Files, QDir::Name);
}

// The plural forms Qt's rules give each language: Russian three, the East Asian ones one.
int pluralForms(const QString &language)
{
    if (language == QLatin1String("ru"))
        return 3;
    if (language.startsWith(QLatin1String("zh")) || language == QLatin1String("ja") ||
        language == QLatin1String("ko"))
        return 1;
    return 2;
}

const QString han = QStringLiteral("[\\x{3040}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}]");

QString withoutTags(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("<[^<>]*>")));
}

// Each rule: what is wrong with one form of an entry's translation, or an empty string.
using Rule = QString (*)(const TsFile &, const Entry &, const QString &);

// Chinese and Japanese write full-width marks beside their own letters, as Qt's dialogs do.
QString halfWidthMarks(const TsFile &ts, const Entry &, const QString &form)
{
    if (!ts.language.startsWith(QLatin1String("zh")) && ts.language != QLatin1String("ja"))
        return {};
    static const QRegularExpression mark(han + QStringLiteral(" ?[,;!?:]|[,;!?:]") + han +
                                         QStringLiteral("|[,;!?] ") + han);
    const QRegularExpressionMatch found = mark.match(withoutTags(form));
    return found.hasMatch() ? QStringLiteral("half-width \"%1\"").arg(found.captured()) : QString();
}

// A full-width mark carries its own space; one more after it is the ASCII habit.
QString spaceAfterFullWidthMark(const TsFile &ts, const Entry &, const QString &form)
{
    if (!ts.language.startsWith(QLatin1String("zh")) && ts.language != QLatin1String("ja"))
        return {};
    static const QRegularExpression spaced(QStringLiteral("[、。，；：！？] "));
    return form.contains(spaced) ? QStringLiteral("a space after a full-width mark") : QString();
}

// A source that starts or ends with a space is a piece glued to another: a translation can
// then neither order the sentence nor make its words agree.
QString gluedPiece(const TsFile &, const Entry &entry, const QString &)
{
    if (entry.source.startsWith(QLatin1Char(' ')) || entry.source.endsWith(QLatin1Char(' ')))
        return QStringLiteral("a piece glued to others; make it one sentence with %1");
    return {};
}

// A count goes through Qt's numerus, with every form the language's rules have.
QString pluralFormsMissing(const TsFile &ts, const Entry &entry, const QString &form)
{
    const bool counts = entry.source.contains(QLatin1String("%n"));
    if (counts != entry.numerus)
        return counts ? QStringLiteral("%n without plural forms")
                      : QStringLiteral("plural forms without %n");
    if (entry.numerus && entry.forms.size() != pluralForms(ts.language))
        return QStringLiteral("%1 plural forms, not %2")
            .arg(entry.forms.size())
            .arg(pluralForms(ts.language));
    if (form.isEmpty())
        return QStringLiteral("an empty form");
    return {};
}

// Every %1, %2... and %n of the source, and none it lacks.
QString placeholders(const TsFile &, const Entry &entry, const QString &form)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QSet<QString> inSource, inForm;
    for (auto it = placeholder.globalMatch(entry.source); it.hasNext();)
        inSource << it.next().captured();
    for (auto it = placeholder.globalMatch(form); it.hasNext();)
        inForm << it.next().captured();
    if (inSource != inForm)
        return QStringLiteral("placeholders %1, not %2")
            .arg(QStringList(inForm.values()).join(QLatin1Char(' ')),
                 QStringList(inSource.values()).join(QLatin1Char(' ')));
    return {};
}

// What the usage writes in capitals (FILE, OUT...) is written so in every message too.
QString synopsisWords(const TsFile &, const Entry &entry, const QString &form)
{
    static const QStringList words{QStringLiteral("FILE"), QStringLiteral("OUT"),
                                   QStringLiteral("EDITS"), QStringLiteral("EDIT"),
                                   QStringLiteral("NAME=VALUE"), QStringLiteral("OPTION")};
    for (const QString &word : words) {
        const QRegularExpression whole(QStringLiteral("(?<![A-Za-z])") +
                                       QRegularExpression::escape(word) +
                                       QStringLiteral("(?![A-Za-z])"));
        if (entry.source.contains(whole) && !form.contains(whole))
            return QStringLiteral("%1 of the usage is not written as %1").arg(word);
    }
    return {};
}

// A translation names no product, maker or person that its source does not. In a language
// of another script a capitalised Latin word can only be a name (short abbreviations in
// capitals are the game's own terms); elsewhere, names a translation once added.
QString addedNames(const TsFile &ts, const Entry &entry, const QString &form)
{
    // A maker's name, as a translation once put it before the game's.
    static const QStringList known{QString::fromUtf8("\xe4\xbb\xbb\xe5\xa4\xa9\xe5\xa0\x82")};
    for (const QString &name : known)
        if (form.contains(name) && !entry.source.contains(name))
            return QStringLiteral("adds the name %1").arg(name);
    static const QStringList otherScripts{QStringLiteral("ja"), QStringLiteral("ko"),
                                          QStringLiteral("ru"), QStringLiteral("zh_CN"),
                                          QStringLiteral("zh_TW")};
    if (!otherScripts.contains(ts.language))
        return {};
    static const QRegularExpression word(QStringLiteral("(?<![\\w%-])[A-Z][A-Za-z]+"));
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Z]{2,3}$"));
    for (auto it = word.globalMatch(withoutTags(form)); it.hasNext();) {
        const QString found = it.next().captured();
        if (!abbreviation.match(found).hasMatch() &&
            !entry.source.contains(found, Qt::CaseInsensitive))
            return QStringLiteral("adds the name %1").arg(found);
    }
    return {};
}

// French puts a no-break space before : ; ! ? and inside « »; a plain one lets a line
// start with the mark.
QString frenchSpaces(const TsFile &ts, const Entry &, const QString &form)
{
    if (ts.language != QLatin1String("fr"))
        return {};
    static const QRegularExpression plain(
        QStringLiteral(" [:;!?»]|«(?!\\x{00A0})|(?<!\\x{00A0})»|[\\w»%][;!?]"));
    const QRegularExpressionMatch found = plain.match(withoutTags(form));
    return found.hasMatch() ? QStringLiteral("no no-break space in \"%1\"").arg(found.captured())
                            : QString();
}

// The languages with quotes of their own use them around what a message quotes ("%1"); the
// straight ones stay only where they are syntax (JSON, a shell's quoting, HTML).
QString straightQuotes(const TsFile &ts, const Entry &, const QString &form)
{
    static const QStringList ownQuotes{QStringLiteral("de"), QStringLiteral("es"),
                                       QStringLiteral("fr"), QStringLiteral("it"),
                                       QStringLiteral("nl"), QStringLiteral("ru")};
    if (!ownQuotes.contains(ts.language))
        return {};
    static const QRegularExpression quoted(QStringLiteral("(?<!=)\"%\\d\"(?!>)"));
    return form.contains(quoted) ? QStringLiteral("straight quotes around a placeholder") : QString();
}

// One register per language, the one Qt's own dialogs use, so a window never mixes two: no
// informal pronoun where Qt says "Sie", "vous", "usted" and "u".
QString informalRegister(const TsFile &ts, const Entry &, const QString &form)
{
    static const QHash<QString, QString> informal{
        {QStringLiteral("de"), QStringLiteral("du|dich|dir|dein\\w*")},
        {QStringLiteral("fr"), QStringLiteral("tu|toi|ton|ta|tes")},
        {QStringLiteral("es"), QStringLiteral("tú|tu|tus|ti|te")},
        {QStringLiteral("nl"), QStringLiteral("je|jij|jou|jouw")}};
    if (!informal.contains(ts.language))
        return {};
    const QRegularExpression pronoun(QStringLiteral("(?<!\\w)(%1)(?!\\w)").arg(informal[ts.language]),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch found = pronoun.match(withoutTags(form));
    return found.hasMatch() ? QStringLiteral("the informal \"%1\"").arg(found.captured())
                            : QString();
}

const std::pair<const char *, Rule> rules[] = {
    {"half-width marks", halfWidthMarks},
    {"spaces after full-width marks", spaceAfterFullWidthMark},
    {"glued pieces", gluedPiece},
    {"plural forms", pluralFormsMissing},
    {"placeholders", placeholders},
    {"synopsis words", synopsisWords},
    {"added names", addedNames},
    {"French spaces", frenchSpaces},
    {"straight quotes", straightQuotes},
    {"register", informalRegister},
};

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
    void everyFileKeepsTheRules_data();
    void everyFileKeepsTheRules();
    void countsInEachLanguage_data();
    void countsInEachLanguage();
    void systemReasonsInTheLanguage();
    void namesTheTerminalCannotShow();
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
    const QString german = QStringLiteral("tarnwick-cli: show braucht eine FILE\n"
                                          "tarnwick-cli: Hilfe mit „tarnwick-cli --help“\n");
    const QString french = QStringLiteral("tarnwick-cli: show attend un FILE\n"
                                          "tarnwick-cli: essayez «\u00a0tarnwick-cli --help\u00a0»\n");
    const auto row = [](const QStringList &environment, const QString &expected) {
        QTest::newRow(qPrintable(environment.isEmpty() ? QStringLiteral("none")
                                                       : environment.join(QLatin1Char(' '))))
            << environment << expected;
    };
    row({}, english);
    row({QStringLiteral("LANG=en_US.UTF-8")}, english);
    row({QStringLiteral("LANG=en_GB.UTF-8"), QStringLiteral("LANGUAGE=en:de")}, english);
    row({QStringLiteral("LANG=de_AT.UTF-8")}, german);
    row({QStringLiteral("LANG=pt_BR.UTF-8")}, english);
    row({QStringLiteral("LANG=zh_HK.UTF-8")},
        QStringLiteral("tarnwick-cli: show 需要 FILE\n"
                       "tarnwick-cli: 請試試「tarnwick-cli --help」\n"));
    row({QStringLiteral("LANG=zh_SG.UTF-8")},
        QStringLiteral("tarnwick-cli: show 需要 FILE\n"
                       "tarnwick-cli: 请尝试“tarnwick-cli --help”\n"));

    // The first of LC_ALL, LC_MESSAGES and LANG that is set decides, in that order, as the C
    // library decides; LANGUAGE's list comes before it, except that the locales meaning
    // English (C, C.UTF-8, POSIX) mean English whatever LANGUAGE says.
    const QStringList order{QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"),
                            QStringLiteral("LANG")};
    const QStringList englishLocales{QStringLiteral("C"), QStringLiteral("C.UTF-8"),
                                     QStringLiteral("POSIX")};
    const auto set = [](const QString &name, const QString &value) {
        return name + QLatin1Char('=') + value;
    };
    for (int higher = 0; higher < order.size(); ++higher) {
        const QString first = order[higher];
        row({set(first, QStringLiteral("de_DE.UTF-8"))}, german);
        row({set(first, QStringLiteral("de_DE.UTF-8")), QStringLiteral("LANGUAGE=fr")}, french);
        // Set but empty: as if unset.
        row({set(first, QString()), QStringLiteral("LANG=fr_FR.UTF-8")}, french);
        for (const QString &c : englishLocales) {
            row({set(first, c)}, english);
            row({set(first, c), QStringLiteral("LANGUAGE=de")}, english);
        }
        for (int lower = higher + 1; lower < order.size(); ++lower) {
            const QString second = order[lower];
            row({set(first, QStringLiteral("fr_FR.UTF-8")), set(second, QStringLiteral("de_DE.UTF-8"))},
                french);
            row({set(first, QStringLiteral("de_DE.UTF-8")), set(second, QStringLiteral("fr_FR.UTF-8"))},
                german);
            for (const QString &c : englishLocales) {
                row({set(first, c), set(second, QStringLiteral("de_DE.UTF-8"))}, english);
                row({set(first, c), set(second, QStringLiteral("de_DE.UTF-8")),
                     QStringLiteral("LANGUAGE=de")},
                    english);
                row({set(first, QStringLiteral("de_DE.UTF-8")), set(second, c)}, german);
                row({set(first, QStringLiteral("fr_FR.UTF-8")), set(second, c),
                     QStringLiteral("LANGUAGE=de")},
                    german);
            }
        }
    }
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
        {"de_DE", "Aufruf:"},        {"fr_FR", "Utilisation\u00a0:"}, {"es_ES", "Uso:"},
        {"ja_JP", "使い方："},       {"it_IT", "Uso:"},                {"nl_NL", "Gebruik:"},
        {"ru_RU", "Использование:"}, {"zh_CN", "用法："},              {"zh_TW", "用法："},
        {"zh_HK", "用法："},         {"ko_KR", "사용법:"},             {"C", "Usage:"},
        {"en_US", "Usage:"}};
    for (const auto &[language, word] : languages) {
        QTest::newRow(qPrintable(QStringLiteral("tarnwick-cli ") + QLatin1String(language)))
            << cliPath << QString::fromLatin1(language) << QString::fromUtf8(word);
        QTest::newRow(qPrintable(QStringLiteral("tarnwick ") + QLatin1String(language)))
            << windowPath << QString::fromLatin1(language) << QString::fromUtf8(word);
    }
}

// Both programs' --help and --version in the language, on lines a terminal of 80 columns
// shows whole; the usage's lines start the program's name in one column.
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
    QVERIFY2(help.startsWith(firstWord), qPrintable(help.left(80)));
    const Ran version =
        run(program, {QStringLiteral("--version")}, {QStringLiteral("LANG=") + locale});
    QCOMPARE(version.status, 0);
    // Lines end between words: never inside --unlock-fighters or Section/Label.
    static const QRegularExpression cutWord(QStringLiteral("[A-Za-z]-$|[A-Za-z]/$"));
    for (const QString &line : (help + QString::fromUtf8(version.out)).split(QLatin1Char('\n'))) {
        QVERIFY2(widestLine(line) <= 79, qPrintable(line));
        QVERIFY2(!line.contains(cutWord), qPrintable(line));
    }
    const QStringList lines = help.split(QLatin1Char('\n'));
    const QString name = QFileInfo(program).baseName() + QLatin1Char(' ');
    const int column = widestLine(lines[0].left(lines[0].indexOf(name)));
    for (int i = 1; i < lines.size() && lines[i].contains(name); ++i) {
        QVERIFY2(widestLine(lines[i].left(lines[i].indexOf(name))) == column,
                 qPrintable(lines[0] + QLatin1Char('\n') + lines[i]));
        QVERIFY2(lines[i].startsWith(QLatin1Char(' ')), qPrintable(lines[i]));
    }
}

void TestTranslations::everyFileKeepsTheRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rule");
    const QStringList files = tsFiles();
    QVERIFY(files.size() > QStringLiteral(TARNWICK_LANGUAGES).count(QLatin1Char(';')) + 1);
    for (const QString &file : files)
        for (int i = 0; i < int(std::size(rules)); ++i)
            QTest::newRow(qPrintable(file + QStringLiteral(": ") + QLatin1String(rules[i].first)))
                << file << i;
}

// Every entry of every .ts file, English's plural forms included, against each rule.
void TestTranslations::everyFileKeepsTheRules()
{
    QFETCH(QString, file);
    QFETCH(int, rule);
    const TsFile ts = readTs(QStringLiteral(TARNWICK_TS_DIR "/") + file);
    QVERIFY2(!ts.entries.isEmpty(), qPrintable(file));
    QStringList faults;
    for (const Entry &entry : ts.entries)
        for (const QString &form : entry.forms) {
            const QString fault = rules[rule].second(ts, entry, form);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(fault, entry.source, form);
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::countsInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("more");
    QTest::addColumn<QString>("expected");
    // One more than can be listed is listed, not counted.
    QTest::newRow("C, 1") << "C" << 1 << "k100: appears twice in one object";
    QTest::newRow("C, 2") << "C" << 2
                          << "and 2 more keys that appear twice or hold a control character";
    QTest::newRow("pt_BR, 2") << "pt_BR.UTF-8" << 2
                              << "and 2 more keys that appear twice or hold a control character";
    QTest::newRow("de, 1") << "de_DE.UTF-8" << 1 << "k100: kommt in einem Objekt zweimal vor";
    QTest::newRow("de, 3") << "de_DE.UTF-8" << 3
                           << "und 3 weitere Schlüssel, die zweimal vorkommen oder ein "
                              "Steuerzeichen enthalten";
    // Russian's three forms: 1 and 21; 2 and 22; 5 and 11.
    const auto russian = [](int more, const char *key, bool one) {
        return QStringLiteral("и ещё %1 %2, %3 дважды или %4 управляющий символ")
            .arg(more)
            .arg(QString::fromUtf8(key),
                 one ? QStringLiteral("который встречается") : QStringLiteral("которые встречаются"),
                 one ? QStringLiteral("содержит") : QStringLiteral("содержат"));
    };
    for (const auto &[more, key, one] : {std::tuple{21, "ключ", true}, {31, "ключ", true},
                                         {2, "ключа", false}, {22, "ключа", false},
                                         {5, "ключей", false}, {11, "ключей", false}})
        QTest::newRow(qPrintable(QStringLiteral("ru, %1").arg(more)))
            << "ru_RU.UTF-8" << more << russian(more, key, one);
    QTest::newRow("ja, 2") << "ja_JP.UTF-8" << 2
                           << "ほかに、二度出てくるか制御文字を含むキーが 2 個あります";
}

// The last of the refusals of an edits document with too many to list, as the user reads it.
void TestTranslations::countsInEachLanguage()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language, not these variables");
#endif
    QFETCH(QString, locale);
    QFETCH(int, more);
    QFETCH(QString, expected);
    SaveFolder folder;
    const QString save = folder.write(QStringLiteral("a.bin"), editBase());
    QByteArray edits = "{";
    for (int i = 0; i < 100 + more; ++i)
        edits += QByteArray(i ? "," : "") + "\"k" + QByteArray::number(i) + "\":1,\"k" +
                 QByteArray::number(i) + "\":1";
    edits += "}";
    const QString document = folder.write(QStringLiteral("edits.json"), edits);
    const Ran ran = run(cliPath,
                        {QStringLiteral("set"), save, QStringLiteral("--edits"), document,
                         QStringLiteral("--out"), folder.path(QStringLiteral("b.bin"))},
                        {QStringLiteral("LANG=") + locale});
    QCOMPARE(ran.status, 1);
    const QStringList lines = ran.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 100, qPrintable(ran.err.left(400)));
    // After the refusals listed, the count of the rest; then that nothing was written.
    QVERIFY2(lines[lines.size() - 2].endsWith(expected), qPrintable(lines[lines.size() - 2]));
}

#ifdef Q_OS_LINUX
// Makes the locale `name` of `source` in `charmap` in `folder`, for LOCPATH: a machine
// need not have it generated.
static bool madeLocale(const QTemporaryDir &folder, const char *source, const char *charmap,
                       const char *name)
{
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QLatin1String(source), QStringLiteral("-f"),
                     QLatin1String(charmap), folder.filePath(QLatin1String(name))});
    return localedef.waitForFinished(60000) && localedef.exitCode() == 0;
}
#endif

// Qt's English words for four of the system's reasons give way to the C library's, in the
// language of the locale: here German, made with localedef.
void TestTranslations::systemReasonsInTheLanguage()
{
#ifndef Q_OS_LINUX
    QSKIP("locales are made with localedef on Linux");
#else
    QTemporaryDir locales;
    if (!madeLocale(locales, "de_DE", "UTF-8", "de_DE.UTF-8"))
        QSKIP("no German locale (the package locales has its sources)");
    // In this process: each of Qt's four, and a reason that is not Qt's own, passed through.
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    const std::string before = std::setlocale(LC_ALL, nullptr);
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    const std::pair<const char *, int> qtWords[] = {{"Permission denied", EACCES},
                                                   {"Too many open files", EMFILE},
                                                   {"No such file or directory", ENOENT},
                                                   {"No space left on device", ENOSPC}};
    QStringList german;
    for (const auto &[words, error] : qtWords) {
        const QString reason = systemReason(QString::fromLatin1(words));
        german << reason;
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(error)));
    }
    QCOMPARE(systemReason(QStringLiteral("Die Platte brennt")), QStringLiteral("Die Platte brennt"));
    std::setlocale(LC_ALL, before.c_str());
    qunsetenv("LOCPATH");
    QVERIFY2(german.contains(QString::fromUtf8("Datei oder Verzeichnis nicht gefunden")),
             qPrintable(german.join(QLatin1Char('|'))));

    // The programs, as a German user meets a missing file.
    const Ran ran = run(cliPath, {QStringLiteral("show"), QStringLiteral("/nonexistent/a.bin")},
                        {QStringLiteral("LANG=de_DE.UTF-8"),
                         QStringLiteral("LOCPATH=") + locales.path()});
    QCOMPARE(ran.status, 1);
    QCOMPARE(ran.err, QString::fromUtf8("tarnwick-cli: /nonexistent/a.bin: Die Datei konnte nicht "
                                        "geöffnet werden: Datei oder Verzeichnis nicht gefunden\n"));
#endif
}

// Under a Japanese EUC-JP locale, which has no Hangul and no simplified Han, those languages
// are named in English in the help's list and in show's table, never as question marks.
void TestTranslations::namesTheTerminalCannotShow()
{
#ifndef Q_OS_LINUX
    QSKIP("locales are made with localedef on Linux");
#else
    QTemporaryDir locales;
    if (!madeLocale(locales, "ja_JP", "EUC-JP", "ja_JP.eucJP"))
        QSKIP("no EUC-JP locale (the package locales has its sources)");
    const QStringList japanese{QStringLiteral("LC_ALL=ja_JP.eucJP"),
                               QStringLiteral("LOCPATH=") + locales.path()};
    QTextCodec *euc = QTextCodec::codecForName("EUC-JP");
    QVERIFY(euc);
    SaveFolder folder;
    const QString save = folder.write(QStringLiteral("a.bin"), editBase());
    const QString korean = folder.path(QStringLiteral("ko.bin"));
    QCOMPARE(run(cliPath, {QStringLiteral("set"), save, QStringLiteral("--out"), korean,
                           QStringLiteral("Language=10")},
                 {})
                 .status,
             0);
    const Ran help = run(cliPath, {QStringLiteral("--help")}, japanese);
    const Ran shown = run(cliPath, {QStringLiteral("show"), korean}, japanese);
    QCOMPARE(help.status, 0);
    QCOMPARE(shown.status, 0);
    const QString helpText = euc->toUnicode(help.out);
    QVERIFY2(helpText.contains(QStringLiteral("日本語, English")), qPrintable(helpText));
    QVERIFY2(helpText.contains(QStringLiteral("Simplified Chinese")), qPrintable(helpText));
    QVERIFY2(helpText.contains(QStringLiteral("Korean")), qPrintable(helpText));
    QVERIFY2(!helpText.contains(QLatin1Char('?')), qPrintable(helpText));
    const QString table = euc->toUnicode(shown.out);
    QVERIFY2(table.contains(QStringLiteral("10 (Korean)")), qPrintable(table));
    // Where the encoding can show every name, each is in its own script.
    const Ran utf8 = run(cliPath, {QStringLiteral("show"), korean}, {QStringLiteral("LANG=C.UTF-8")});
    QVERIFY2(QString::fromUtf8(utf8.out).contains(QStringLiteral("10 (한국어)")), utf8.out.constData());
#endif
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
