// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli as a Unix tool: its conventions, its JSON in and out, and its completion.

#include "TestedPrograms.h"
#include "CliRun.h"
#include "EditCases.h"
#include "Layout.h"
#include "LockSeams.h"
#include "SaveFixture.h"
#include "core/CommandLine.h"
#include "core/FileNames.h"
#include "core/SaveFileSeams.h"
#include "core/SaveLock.h"
#include "core/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// Registers the patch list with Qt's meta-type system so that editsAccepted_data can declare a
// column of QVector<BytePatch> and editsAccepted can fetch it. Without the declaration, neither
// addColumn nor QFETCH compiles for that type.
Q_DECLARE_METATYPE(QVector<BytePatch>)

namespace {

// Decodes the text as UTF-8 and returns its top-level object. If the JSON does not parse, or its
// top level is an array, Qt gives an empty object, so a comparison with an expected object fails
// instead of crashing.
QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Compact serialization with no blanks or line breaks. The fuzz test cuts these bytes at a random
// length, and the round trip writes them to a file that set reads with --edits.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Every line on standard error carries the program's name.
bool allPrefixed(const QString &err)
{
    // SkipEmptyParts drops the empty piece after the final newline, which would otherwise fail the
    // prefix check. An empty standard error gives an empty list, and all_of returns true for it,
    // so silence counts as prefixed.
    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::all_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(QLatin1String("tarnwick-cli: "));
    });
}

// The part of show's document that set can produce on any save: values within their
// bounds, fighters locked or unlocked, languages in the list, runs all set.
QJsonObject producible(const QJsonObject &document)
{
    // Collects the groups set would accept. amounts, fighters and stats are always inserted, even
    // when filtering leaves them empty. language and the two runs appear only when they pass.
    QJsonObject kept;
    QJsonObject amounts;
    const QJsonObject shown = document[QStringLiteral("amounts")].toObject();
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        // An amount is kept up to and including its layout maximum. For example, with a maximum of
        // 99, a shown 99 stays and a shown 100 is dropped, since set would refuse to write 100.
        if (it.value().toDouble() <= layout::amount(it.key()).maximum)
            amounts.insert(it.key(), it.value());
    }
    kept.insert(QStringLiteral("amounts"), amounts);
    QJsonObject fighters;
    const QJsonObject roster = document[QStringLiteral("fighters")].toObject();
    for (auto it = roster.begin(); it != roster.end(); ++it) {
        // Flags 0 and 1 survive, and any higher flag is left out. A fighter object without a flag
        // reads as 0 through toInt and is kept.
        if (it.value()[QStringLiteral("flag")].toInt() <= 1)
            fighters.insert(it.key(), it.value());
    }
    kept.insert(QStringLiteral("fighters"), fighters);
    QJsonObject stats;
    const QJsonObject sections = document[QStringLiteral("stats")].toObject();
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        QJsonObject rows;
        const QJsonObject shownRows = section.value().toObject();
        for (auto row = shownRows.begin(); row != shownRows.end(); ++row) {
            // Rows above statMaximum are dropped one by one. The section itself is always
            // inserted, even when every row in it was dropped.
            if (row.value().toDouble() <= layout::statMaximum)
                rows.insert(row.key(), row.value());
        }
        stats.insert(section.key(), rows);
    }
    kept.insert(QStringLiteral("stats"), stats);
    // A missing language value reads as 0 and passes the test, so the whole language object, name
    // included, is kept unless its value is at or past languageCount.
    if (document[QStringLiteral("language")][QStringLiteral("value")].toInt() <
        layout::languageCount)
        kept.insert(QStringLiteral("language"), document[QStringLiteral("language")]);
    // A run is kept only when its set count equals its total, as in 48 of 48. A partial run such
    // as 3 of 48 is one that set refuses. If both keys are missing, two undefined values compare
    // equal and an empty object is inserted.
    for (const char *runs : {"milestones", "miiClothes"}) {
        const QJsonObject run = document[QString::fromUtf8(runs)].toObject();
        if (run[QStringLiteral("set")] == run[QStringLiteral("of")])
            kept.insert(QString::fromUtf8(runs), run);
    }
    return kept;
}

// Whether every value of `part` is in `whole` at the same place.
bool contains(const QJsonObject &whole, const QJsonObject &part)
{
    // An empty part is contained in anything. A key missing from whole yields an undefined value,
    // which differs from every value part can hold, so that check returns false.
    for (auto it = part.begin(); it != part.end(); ++it) {
        const QJsonValue there = whole.value(it.key());
        // When both sides are objects, the check recurses, so whole may carry extra keys at any
        // depth. Arrays and scalars must match exactly.
        if (it.value().isObject() && there.isObject()
                ? !contains(there.toObject(), it.value().toObject())
                : there != it.value())
            return false;
    }
    return true;
}

} // namespace

// A Qt Test suite for the command-line program: option parsing, JSON in and out, shell completion,
// stream and output errors, locking and file-name bytes. QTEST_GUILESS_MAIN runs the private slots
// in declaration order, and each slot ending in _data fills the table that the slot of the same
// name then runs once per row.
class TestCliUnix : public QObject
{
    Q_OBJECT

private slots:
    void conventions_data();
    void conventions();
    void everyOptionSpelling_data();
    void everyOptionSpelling();
    void saveToStandardOutput();
    void jsonRoundTrip();
    void ownDocumentAppliesToItself();
    void editsRefused_data();
    void editsRefused();
    void editsAccepted_data();
    void editsAccepted();
    void refusalsAreCapped_data();
    void refusalsAreCapped();
    void diffJson();
    void fuzzedDocumentsNeverWriteOnRefusal();
    void completion_data();
    void completion();
    void completionInBash();
    void programReadsAndWritesStreams();
    void outputFailures_data();
    void outputFailures();
    void concurrentSavesKeepBothEdits_data();
    void concurrentSavesKeepBothEdits();
    void inPlaceLockRefusals();
    void metadataAloneIsNoChange();
    void namesKeepTheirBytes();
    void nameBytesOneSpellingEach_data();
    void nameBytesOneSpellingEach();
    void closedStreamsGetDevNull_data();
    void closedStreamsGetDevNull();
    void latin1Locale();
    void namesShownEscaped();
    void readsOneVersion_data();
    void readsOneVersion();
};

// Each row gives the argument words, the bytes fed to standard input, whether standard output is a
// terminal, the expected exit status, and parts of standard output and standard error. Status 0 is
// success, 1 a refused or failed run, and 2 wrong usage.
void TestCliUnix::conventions_data()
{
    QTest::addColumn<QStringList>("arguments"); // "A" is a save, "OUT" a path that is not there
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a part of standard output
    QTest::addColumn<QString>("err"); // a part of standard error
    // An empty input stream for the rows that read no standard input.
    const QByteArray none;
    // terminal comes last with a default of false, so only the one terminal row spells it out. The
    // << chain must follow addColumn's order: arguments, in, terminal, status, out, err.
    const auto row = [](const char *title, const QStringList &arguments, const QByteArray &in,
                        int status, const char *out, const char *err, bool terminal = false) {
        QTest::newRow(title) << arguments << in << terminal << status << QString::fromUtf8(out)
                             << QString::fromUtf8(err);
    };
    using L = QStringList;
    const QString A = QStringLiteral("A"), OUT = QStringLiteral("OUT");
    const QString show = QStringLiteral("show"), set = QStringLiteral("set"),
                  diff = QStringLiteral("diff"), out = QStringLiteral("--out");
    const QString gold = QStringLiteral("Gold=5"), dash = QStringLiteral("-");
    // TARNWICK_VERSION is a string macro, pasted by the compiler into the expected first line of
    // --version.
    row("--version", L{QStringLiteral("--version")}, none, 0, "tarnwick-cli " TARNWICK_VERSION "\n",
        "");
    // A word after "--" is still the FILE operand, and show's output then holds a line reading
    // General.
    row("-- before FILE", L{show, QStringLiteral("--"), A}, none, 0, "General\n", "");
    row("-- before an edit", L{set, A, out, OUT, QStringLiteral("--"), gold}, none, 0, "", "");
    // After "--", a word spelled like an option is an operand. set refuses it as an edit with
    // status 1, not as wrong usage with status 2.
    row("-- keeps an option word as an edit",
        L{set, A, out, OUT, QStringLiteral("--"), QStringLiteral("--unlock-fighters")}, none, 1, "",
        "\"--unlock-fighters\" is not an edit");
    // Here the whole message line, newline included, is expected, which pins down its exact
    // wording and its single line.
    row("unknown single-dash option", L{show, QStringLiteral("-j"), A}, none, 2, "",
        "tarnwick-cli: unknown option \"-j\"\n");
    row("unknown single-dash word", L{show, QStringLiteral("-json"), A}, none, 2, "",
        "unknown option \"-json\"");
    // A one-dash word is never a cluster of letters that may hold -h.
    row("one-dash word holding an h", L{diff, QStringLiteral("-chr.bin"), A}, none, 2, "",
        "unknown option \"-chr.bin\"");
    row("one-dash FILE", L{set, QStringLiteral("-dash.bin"), QStringLiteral("--in-place"), gold},
        none, 2, "", "unknown option \"-dash.bin\"");
    row("one-dash word among the edits", L{set, A, out, OUT, gold, QStringLiteral("-hammers")},
        none, 2, "", "unknown option \"-hammers\"");
    // After "--", a name starting with a dash is a file to open. Its absence is a failure to open,
    // status 1, not an unknown option.
    row("one-dash FILE after --", L{show, QStringLiteral("--"), QStringLiteral("-dash.bin")}, none,
        1, "", "tarnwick-cli: -dash.bin: Could not open the file: ");
    // A dash word starting with h is not split into -h and -v; the whole word is unknown.
    row("-h with more letters", L{QStringLiteral("-hv")}, none, 2, "", "unknown option \"-hv\"");
    row("--h is no -h", L{show, QStringLiteral("--h"), A}, none, 2, "", "unknown option \"--h\"");
    row("a value for a switch", L{show, QStringLiteral("--json=yes"), A}, none, 2, "",
        "option \"--json\" takes no value");
    // --out as the last word has nothing after it to take as its value.
    row("no value after --out", L{set, A, gold, out}, none, 2, "",
        "option \"--out\" needs a value");
    // The word after an option that takes a value is that value, whatever it looks like.
    row("an option's value that looks like an option",
        L{set, A, out, OUT, QStringLiteral("--edits"), QStringLiteral("--json")}, none, 1, "",
        "tarnwick-cli: --json: Could not open the file");
    // --version placed after a command's operands still wins, and prints the full version text.
    // The next row checks the same text's license line.
    row("--version after a command", L{show, A, QStringLiteral("--version")}, none, 0,
        "tarnwick-cli " TARNWICK_VERSION "\nCopyright (C) ", "");
    row("--version after set's edits", L{set, A, out, OUT, gold, QStringLiteral("--version")}, none,
        0, "GPL version 3 or later", "");
    row("unknown double-dash option", L{diff, QStringLiteral("--brief"), A, A}, none, 2, "",
        "tarnwick-cli: unknown option \"--brief\"\n");
    row("unknown option of set", L{set, A, out, OUT, QStringLiteral("-f"), gold}, none, 2, "",
        "unknown option \"-f\"");
    row("unknown option before the command", L{QStringLiteral("-x"), show, A}, none, 2, "",
        "unknown option \"-x\"");
    row("unknown command", L{QStringLiteral("frobnicate")}, none, 2, "",
        "tarnwick-cli: unknown command \"frobnicate\"");
    row("missing file", L{show, QStringLiteral("no-such.bin")}, none, 1, "",
        "tarnwick-cli: no-such.bin: Could not open the file: ");
    // "-" as FILE makes show read the save from standard input, here fed the base save's bytes.
    row("show -", L{show, dash}, editBase(), 0, "General\n", "");
    // A stream cut to 100 bytes is refused with the name "standard input". The next row shows that
    // one byte too many is refused too, so the stream must be exactly a save's size.
    row("show - of a short stream", L{show, dash}, editBase().left(100), 1, "",
        "tarnwick-cli: standard input: Not a valid savefile!");
    row("show - of a long stream", L{show, dash}, editBase() + "x", 1, "", "Not a valid savefile!");
    // Standard input holds the base save with 5 written at Hammers' offset, and A holds the base
    // save, so diff reports the change and exits 1.
    row("diff - B", L{diff, dash, A},
        patched(editBase(), {{layout::amountAt("Hammers"), QByteArray(1, '\x05')}}), 1,
        "Hammers: 5 -> ", "");
    // Only one of the two inputs may be standard input.
    row("diff - -", L{diff, dash, dash}, editBase(), 2, "", "not both");
    row("set - --out OUT", L{set, dash, out, OUT, gold}, editBase(), 0, "", "");
    // --in-place writes back to FILE, which "-" cannot be.
    row("set - --in-place", L{set, dash, QStringLiteral("--in-place"), gold}, editBase(), 2, "",
        "--in-place needs a FILE");
    // --edits - and FILE - would both read standard input, so the pair is wrong usage.
    row("set - --edits -", L{set, dash, out, OUT, QStringLiteral("--edits"), dash}, editBase(), 2,
        "", "not both");
    // With terminal set, --out - would send save bytes to a terminal; the run is refused with
    // status 1 and writes nothing.
    row("--out - to a terminal", L{set, A, out, dash, gold}, none, 1, "",
        "standard output is a terminal", true);
    // --out twice is wrong usage even with two different values.
    row("--out - twice", L{set, A, out, dash, out, OUT, gold}, none, 2, "",
        "option \"--out\" is given twice");
    // One wrong option makes the line wrong usage, whatever stands after it; every option is
    // given once, a switch as much as one with a value.
    const QString help = QStringLiteral("--help"), version = QStringLiteral("--version");
    row("a wrong option before --version", L{QStringLiteral("--bogus"), version}, none, 2, "",
        "unknown option \"--bogus\"");
    row("a wrong option before a command's --help", L{show, QStringLiteral("--bogus"), help}, none,
        2, "", "unknown option \"--bogus\"");
    row("a wrong option after --help", L{show, help, A, QStringLiteral("-x")}, none, 2, "",
        "unknown option \"-x\"");
    row("--version before a command with a wrong option",
        L{version, show, A, QStringLiteral("--xml")}, none, 2, "", "unknown option \"--xml\"");
    row("--version before a command", L{version, show, A}, none, 0,
        "tarnwick-cli " TARNWICK_VERSION "\n", "");
    row("--help with a value", L{QStringLiteral("--help=foo")}, none, 2, "",
        "option \"--help\" takes no value");
    row("--version with a value", L{show, A, QStringLiteral("--version=2")}, none, 2, "",
        "option \"--version\" takes no value");
    row("--in-place twice",
        L{set, A, QStringLiteral("--in-place"), gold, QStringLiteral("--in-place")}, none, 2, "",
        "option \"--in-place\" is given twice");
    row("an action twice",
        L{set, A, out, OUT, QStringLiteral("--unlock-fighters"),
          QStringLiteral("--unlock-fighters")},
        none, 2, "", "option \"--unlock-fighters\" is given twice");
    // -h and --help are one option, so giving both counts as twice.
    row("-h and --help", L{QStringLiteral("-h"), show, help}, none, 2, "",
        "option \"--help\" is given twice");
}

// Runs one conventions row in a fresh folder and checks its status, output, error and side
// effects.
void TestCliUnix::conventions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, in);
    QFETCH(bool, terminal);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), editBase());
    const QString output = folder.path(QStringLiteral("out.bin"));
    // The anchored patterns replace only words that are exactly A or OUT, so a word such as
    // "-dash.bin" or "Gold=5" is left alone.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^A$")), a);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), output);

    const Run run = cli(arguments, in, terminal);
    QCOMPARE(run.status, status);
    // An empty expected part matches any output, since every string contains the empty string.
    // Only the rows that name a part constrain it.
    QVERIFY2(run.out.contains(out), qPrintable(run.out.left(200)));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY2(allPrefixed(run.err), qPrintable(run.err));
    // Any non-zero status must leave OUT uncreated, so a refused or failed run never leaves a
    // partial file.
    if (status != 0)
        QVERIFY(!QFile::exists(output));
    // Every wrong-usage run ends its error output with the hint to try --help.
    if (status == 2)
        QVERIFY(run.err.contains(QStringLiteral("tarnwick-cli: try \"tarnwick-cli --help\"")));
    // No row, set rows included, may change the input save; set writes only to OUT or standard
    // output here.
    QCOMPARE(readAll(a), editBase());
}

// Builds rows that try each option of each command under good and bad spellings. The expected
// problem is compared with the first error line in full.
void TestCliUnix::everyOptionSpelling_data()
{
    QTest::addColumn<QStringList>("options"); // "V" is the option's value, a file
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("problem"); // the whole first line on standard error; empty: none
    // Each option of each command, with its other spelling where it has one; a value is
    // given as the option's own file, so the line is right usage but for the spelling.
    const struct {
        const char *command;
        const char *name;
        bool takesValue;
        const char *other;
    } options[] = {
        {"", "help", false, "-h"},
        {"", "version", false, nullptr},
        {"show", "help", false, "-h"},
        {"show", "version", false, nullptr},
        {"show", "json", false, nullptr},
        {"diff", "help", false, "-h"},
        {"diff", "version", false, nullptr},
        {"diff", "json", false, nullptr},
        {"set", "help", false, "-h"},
        {"set", "version", false, nullptr},
        {"set", "out", true, nullptr},
        {"set", "edits", true, nullptr},
        {"set", "in-place", false, nullptr},
        {"set", "unlock-fighters", false, nullptr},
        {"set", "lock-fighters", false, nullptr},
        {"set", "unlock-milestones", false, nullptr},
        {"set", "unlock-mii-clothes", false, nullptr},
    };
    // Builds the message for an option given twice, naming it as it was spelled in the given
    // words.
    const auto twice = [](const QString &spelled) {
        return QStringLiteral("option \"%1\" is given twice").arg(spelled);
    };
    const auto unknown = [](const QString &spelled) {
        return QStringLiteral("unknown option \"%1\"").arg(spelled);
    };
    for (const auto &option : options) {
        const QString command = QString::fromUtf8(option.command);
        const QString name = QStringLiteral("--") + QString::fromUtf8(option.name);
        const QString V = QStringLiteral("V");
        const auto row = [&](const char *how, const QStringList &spelled, const QString &problem) {
            QTest::addRow("%s %s, %s", option.command, qPrintable(name), how)
                << spelled << command << problem;
        };
        // An option that takes a value is given with the word V after it. A switch stands alone.
        const QStringList alone = option.takesValue ? QStringList{name, V} : QStringList{name};
        row("alone", alone, {});
        // Giving an option twice is always reported by its long spelling here, since both copies
        // are spelled that way.
        row("twice", alone + alone, twice(name));
        // An "=" with nothing after it: a file option reports that it needs a file, and a switch
        // reports that it takes no value at all.
        row("with \"=\" and no value", {name + QLatin1Char('=')},
            option.takesValue ? name + QStringLiteral(" needs a file")
                              : QStringLiteral("option \"%1\" takes no value").arg(name));
        // --out=V and --edits=V are right usage and expect no problem. A switch given any value is
        // refused.
        row("with \"=\" and a value", {name + QStringLiteral("=V")},
            option.takesValue ? QString()
                              : QStringLiteral("option \"%1\" takes no value").arg(name));
        // A word is never a cluster of letters, nor a long option with one dash.
        row("with one dash", {name.mid(1)}, unknown(name.mid(1)));
        // Rows that only value-taking options have: an empty word as the value, no value at all,
        // and the "=" form followed by the split form.
        if (option.takesValue) {
            // An empty separate word is treated like an empty value after "=": the option still
            // needs a file.
            row("with an empty value", {name, QString()}, name + QStringLiteral(" needs a file"));
            row("without its value", {name},
                QStringLiteral("option \"%1\" needs a value").arg(name));
            // The "=" form and the separate form are one option, so together they count as twice.
            row("once with \"=\", once without", {name + QStringLiteral("=V"), name, V},
                twice(name));
        }
        // Options with no second spelling get no more rows.
        if (!option.other)
            continue;
        const QString other = QString::fromUtf8(option.other);
        row("the other spelling alone", {other}, {});
        // The message names the spelling given second. {-h, --help} reports --help and {--help,
        // -h} reports -h, as the next row shows.
        row("both spellings", {other, name}, twice(name));
        row("both spellings, the other last", {name, other}, twice(other));
        row("the other spelling twice", {other, other}, twice(other));
        // A short option never takes "=", and a short spelling given with two dashes is a
        // different, unknown option.
        row("the other spelling with \"=\"", {other + QLatin1Char('=')},
            unknown(other + QLatin1Char('=')));
        row("the other spelling with two dashes", {QLatin1Char('-') + other},
            unknown(QLatin1Char('-') + other));
    }
    // Given before the command and again after it is still twice.
    const QString raw = QStringLiteral("as given");
    QTest::newRow("-h before show, --help after")
        << QStringList{QStringLiteral("-h"), QStringLiteral("show"), QStringLiteral("--help")}
        << raw << twice(QStringLiteral("--help"));
    QTest::newRow("--version before set, again after")
        << QStringList{QStringLiteral("--version"), QStringLiteral("set"),
                       QStringLiteral("--version")}
        << raw << twice(QStringLiteral("--version"));
}

// The rule of every option under each of its spellings: given once, in full, with a value
// exactly when it takes one. A line that breaks it is wrong usage, named by its first
// wrong option, and runs nothing.
void TestCliUnix::everyOptionSpelling()
{
    // Builds a full command line around one row's options, runs it, and checks that a wrong
    // spelling is reported as wrong usage and runs nothing.
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(QString, problem);
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), editBase());
    // The value of --out is a new file, of --edits a document of no edits.
    const bool edits = options.contains(QStringLiteral("--edits")) ||
                       options.contains(QStringLiteral("--edits=V"));
    const QString value = edits ? folder.write(QStringLiteral("edits.json"), "{}")
                                : folder.path(QStringLiteral("out.bin"));
    // V is replaced both as a word of its own and after "=", so "--edits=V" becomes "--edits="
    // followed by the file's path.
    options.replaceInStrings(QRegularExpression(QStringLiteral("^V$")), value);
    options.replaceInStrings(QRegularExpression(QStringLiteral("=V$")), QLatin1Char('=') + value);
    QStringList arguments;
    // An empty command puts the options before "show A", which tests the top-level spellings.
    if (command.isEmpty())
        arguments = options + QStringList{QStringLiteral("show"), a};
    else if (command == QLatin1String("show"))
        arguments = QStringList{command, a} + options;
    else if (command == QLatin1String("diff"))
        arguments = QStringList{command, a, a} + options;
    else if (command == QLatin1String("set"))
        // Gold first, so an option left without its value stands last.
        arguments = QStringList{command, a, QStringLiteral("Gold=5")} +
                    (options.join(QLatin1Char(' '))
                             .contains(QRegularExpression(QStringLiteral("--(out|in-place)\\b")))
                         ? QStringList()
                         : QStringList{QStringLiteral("--in-place")}) +
                    options;
    else
        arguments = options;

    const Run run = cli(arguments);
    // No expected problem means the line is right usage: silent standard error and status 0.
    if (problem.isEmpty()) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        return;
    }
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Only the first error line is compared, since the second is the hint to try --help.
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("tarnwick-cli: ") + problem);
    // Wrong usage runs nothing: the input is unchanged and no output file exists.
    QCOMPARE(readAll(a), editBase());
    QVERIFY(!QFile::exists(folder.path(QStringLiteral("out.bin"))));
}

// With --out -, set writes the edited save to standard output and creates no file.
void TestCliUnix::saveToStandardOutput()
{
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), editBase());
    const Run run = cli({QStringLiteral("set"), a, QStringLiteral("--out"), QStringLiteral("-"),
                         QStringLiteral("Hammers=7")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // outBytes holds the raw bytes. The expected save is the base with the single byte 7 at
    // Hammers' offset, compared whole.
    QVERIFY(run.outBytes ==
            patched(editBase(), {{layout::amountAt("Hammers"), QByteArray(1, '\x07')}}));
    // Nothing named "-" is written.
    QVERIFY(!QFile::exists(QStringLiteral("-")));
}

// Shows a save as JSON, keeps only what set can write, applies that document to an all-zero save,
// and checks that the result shows the same values.
void TestCliUnix::jsonRoundTrip()
{
    SaveFolder folder;
    const QString source = folder.write(QStringLiteral("source.bin"), editBase());
    // Starting from zeros makes most written values differ from what the file held, so applying
    // them is visible.
    const QString zero =
        folder.write(QStringLiteral("zero.bin"), QByteArray(int(SaveImage::FileSize), '\0'));
    const QString merged = folder.path(QStringLiteral("merged.bin"));

    const Run shown = cli({QStringLiteral("show"), source, QStringLiteral("--json")});
    QCOMPARE(shown.status, 0);
    // show's document declares format 1, the only format the edits reader accepts (see
    // editsRefused_data).
    QCOMPARE(parsed(shown.out)[QStringLiteral("format")].toInt(), 1);
    // Values set cannot produce, such as flag 2 or stats past the limit, are filtered out first,
    // or set would refuse the whole document.
    const QJsonObject edits = producible(parsed(shown.out));
    // The patterned save has settable values of every kind.
    for (const char *group : {"amounts", "fighters", "stats"})
        QVERIFY2(!edits[QString::fromUtf8(group)].toObject().isEmpty(), group);
    const QString editsPath = folder.write(QStringLiteral("edits.json"), json(edits));

    // The filtered document is read from a file, and the result goes to a new path, so zero.bin
    // stays as written.
    const Run set = cli({QStringLiteral("set"), zero, QStringLiteral("--edits"), editsPath,
                         QStringLiteral("--out"), merged});
    QCOMPARE(set.err, QString());
    QCOMPARE(set.status, 0);
    const Run result = cli({QStringLiteral("show"), merged, QStringLiteral("--json")});
    // The merged save's document must hold every edited value at the same place. Keys the edits
    // did not name may differ.
    QVERIFY(contains(parsed(result.out), edits));
}

void TestCliUnix::ownDocumentAppliesToItself()
{
    // Values no edit can make (flags of 2, stats past the limit, no language) apply where
    // they are already held, so a save's own document changes none of its bytes.
    SaveFolder folder;
    // Three saves: the patterned one, one whose first statistic is past the limit, and one whose
    // Gold and SP copies disagree with the values themselves.
    for (const QByteArray &save :
         {patternedSave(), patched(editBase(), {{layout::firstStat, u32(layout::statMaximum + 1)}}),
          // Gold and SP in range with copies that differ from them: not written again.
          patched(editBase(), {{layout::amountAt("Gold"), u32(5)},
                               {layout::amountAt("SP"), u32(3)},
                               {layout::goldCopy, u32(7)},
                               {layout::goldCopy + 4, u32(9)},
                               {layout::spCopy, u32(11)}})}) {
        // The same path is written over on each pass, so each check sees only that pass's save.
        const QString path = folder.write(QStringLiteral("save.bin"), save);
        const Run shown = cli({QStringLiteral("show"), path, QStringLiteral("--json")});
        // show's JSON output is fed straight into set through --edits - on standard input, and set
        // writes back in place.
        const Run set = cli({QStringLiteral("set"), path, QStringLiteral("--in-place"),
                             QStringLiteral("--edits"), QStringLiteral("-")},
                            shown.out.toUtf8());
        QCOMPARE(set.err, QString());
        QCOMPARE(set.status, 0);
        // The file must be byte-for-byte unchanged: held values are accepted without being
        // rewritten, and copies are not refreshed.
        QVERIFY(readAll(path) == save);
    }
}

// Each row is an edits document that set must refuse, with a part of the expected message. EDITS
// in the message stands for the document's path.
void TestCliUnix::editsRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *title, const char *document, const char *message) {
        QTest::newRow(title) << QByteArray(document) << QString::fromUtf8(message);
    };
    // Each document also holds a good edit, which is not written either.
    row("unknown key", R"({"amounts": {"Hammers": 5}, "gold": 5})", "EDITS: gold: unknown key");
    row("unknown amount", R"({"amounts": {"Hammers": 5, "Mario": 1}})",
        "EDITS: amounts/Mario: unknown key");
    row("unknown fighter key", R"({"amounts": {"Hammers": 5}, "fighters": {"Mario": {"lock": 1}}})",
        "EDITS: fighters/Mario/lock: unknown key");
    row("unknown section", R"({"amounts": {"Hammers": 5}, "stats": {"Combo": {}}})",
        "EDITS: stats/Combo: unknown key");
    row("string for a number", R"({"amounts": {"Hammers": 5, "Gold": "5"}})",
        "EDITS: amounts/Gold: needs a number, not a string");
    row("number for an object", R"({"amounts": {"Hammers": 5}, "language": 1})",
        "EDITS: language: needs an object, not a number");
    // The bound in the message, 0 to 9999999, is Gold's. The fraction row shows Hammers' bound of
    // 0 to 99.
    row("amount out of range", R"({"amounts": {"Hammers": 5, "Gold": 10000000}})",
        "EDITS: amounts/Gold: \"10000000\" is not a whole number from 0 to 9999999");
    row("fraction", R"({"amounts": {"Hammers": 5.5}})",
        "EDITS: amounts/Hammers: \"5.5\" is not a whole number from 0 to 99");
    // 1e9 is read as 1000000000, one past the 999999999 a statistic holds.
    row("statistic too high", R"({"amounts": {"Hammers": 5}, "stats": {"Combined": {"KOs": 1e9}}})",
        "EDITS: stats/Combined/KOs: 1000000000 is too high; a statistic holds at most 999999999");
    row("format 2", R"({"format": 2, "amounts": {"Hammers": 5}})", "EDITS: format: must be 1");
    row("format as text", R"({"format": "1", "amounts": {"Hammers": 5}})",
        "EDITS: format: must be 1");
    // Mario's state in this save is 0, and "other" can be kept but not set.
    row("other state not held",
        R"({"amounts": {"Hammers": 5}, "fighters": {"Mario": {"state": "other"}}})",
        "EDITS: fighters/Mario: only locked (0) and unlocked (1) can be set; the save holds 0");
    // The save holds 2 in Bayonetta's flag, so neither lock state can be set over it.
    row("flag held as 2", R"({"amounts": {"Hammers": 5}, "fighters": {"Bayonetta": {"flag": 1}}})",
        "EDITS: fighters/Bayonetta: its flag holds 2, neither locked nor unlocked");
    row("flag and state disagree", R"({"fighters": {"Mario": {"flag": 1, "state": "locked"}}})",
        "EDITS: fighters/Mario: the flag 1 and the state \"locked\" disagree");
    row("partial milestones", R"({"amounts": {"Hammers": 5}, "milestones": {"set": 3, "of": 48}})",
        "EDITS: milestones/set: 3 cannot be set");
    row("wrong run size", R"({"miiClothes": {"set": 22, "of": 20}})",
        "EDITS: miiClothes/of: there are 22 flags, not 20");
    row("language outside the list", R"({"language": {"value": 11}})",
        "EDITS: language/value: 11 is no language");
    row("language name and value", R"({"language": {"value": 1, "name": "Deutsch"}})",
        "EDITS: language: the value 1 and the name \"Deutsch\" disagree");
    row("language name null", R"({"language": {"value": 0, "name": null}})",
        "EDITS: language: the value 0 and the name null disagree");
    // The save holds English, so null, which names no language, cannot be made.
    row("no language over a language", R"({"amounts": {"Hammers": 5}, "language": {"name": null}})",
        "EDITS: language/name: null (no language) cannot be set; the save holds 1 (English)");
    row("number for a language name", R"({"amounts": {"Hammers": 5}, "language": {"name": 5}})",
        "EDITS: language/name: needs a string or null, not a number");
    row("key twice", R"({"amounts": {"Hammers": 5, "Gold": 5, "Gold": 7}})",
        "EDITS: amounts/Gold: appears twice in one object");
    // The escaped spelling resolves to the same key, so the duplicate check compares keys after
    // unescaping, and the message names Gold.
    row("key twice, once escaped", R"({"amounts": {"Hammers": 5, "Gold": 5, "G\u006fld": 7}})",
        "EDITS: amounts/Gold: appears twice in one object");
    row("group twice", R"({"amounts": {"Gold": 5}, "amounts": {"SP": 5}})",
        "EDITS: amounts: appears twice in one object");
    // A duplicate inside an array element is reported with the element's index in the path, 0 here
    // and 1 in the next row.
    row("key twice in an array", R"({"amounts": {"Hammers": 5}, "x": [{"a": 1, "a": 2}]})",
        "EDITS: x/0/a: appears twice in one object");
    row("key twice in an array's second object",
        R"({"amounts": {"Hammers": 5}, "x": [{"a": 1}, {"a": 1, "a": 2}]})",
        "EDITS: x/1/a: appears twice in one object");
    // An escaped quote ends neither a key nor a value.
    row("key twice, holding an escaped quote",
        R"({"amounts": {"Hammers": 5}, "x": {"k\"": "\"", "k\"": 2}})",
        "EDITS: x/k\": appears twice in one object");
    // A value that spells a key of its object is no second key.
    row("value spelling its key", R"({"amounts": {"Hammers": 5}, "x": {"a": "a"}})",
        "EDITS: x: unknown key");
    row("two spellings of an amount", R"({"amounts": {"Hammers": 5, "gold": 7, "Gold": 5}})",
        "EDITS: amounts/gold: names the same field as amounts/Gold");
    row("two spellings of a fighter",
        R"({"amounts": {"Hammers": 5}, "fighters": {"R.O.B.": {"flag": 1}, "rob": {"flag": 1}}})",
        "EDITS: fighters/rob: names the same field as fighters/R.O.B.");
    row("two spellings of a section",
        R"({"amounts": {"Hammers": 5}, "stats": {"Combined": {"KOs": 1}, "combined": {}}})",
        "EDITS: stats/combined: names the same field as stats/Combined");
    row("control character in a key", R"({"amounts": {"Hammers": 5, "Gold\u0000": 5}})",
        "EDITS: amounts/Gold\\u0000: a key may not hold a control character");
    // The document is cut off after its first key, so it is not JSON at all.
    row("not JSON", "{\"amounts\": ", "EDITS: not a JSON document: ");
    row("not an object", "[1, 2]", "EDITS: an edits document is a JSON object");
    // Nesting the JSON reader takes gets as far as the reader; deeper is refused before.
    const auto nested = [](int depth, const QByteArray &open, const QByteArray &close) {
        return open.repeated(depth) + close.repeated(depth);
    };
    const QString tooDeep =
        QStringLiteral("EDITS: objects and arrays are nested more than 1024 deep");
    // 1024 levels are read, and fail only because the top level is an array. 1025 and deeper are
    // refused for their depth before any reading.
    QTest::newRow("1024 arrays") << nested(1024, "[", "]")
                                 << QStringLiteral("EDITS: an edits document is a JSON object");
    QTest::newRow("1025 arrays") << nested(1025, "[", "]") << tooDeep;
    QTest::newRow("100000 arrays") << nested(100000, "[", "]") << tooDeep;
    QTest::newRow("100000 objects") << nested(100000, "{\"a\":", "}") << tooDeep;
    // Names are short; a longer text is no name, and is not echoed.
    const QByteArray longName = QByteArray("\xc3\xa9").repeated(((1 << 20) - 32) / 2);
    QTest::newRow("1 MiB language name")
        << "{\"language\": {\"name\": \"" + longName + "\"}}"
        << QStringLiteral("EDITS: language/name: a name of %1 characters is no language")
               .arg(longName.size() / 2);
    // The bound is 256 characters, however many bytes or UTF-16 units a letter takes.
    for (const char *letter : {"a", "\xc3\xa9", "\xe8\xaa\x9e", "\xf0\x90\x8c\xb0"}) {
        for (const int length : {255, 256, 257}) {
            const QByteArray name = QByteArray(letter).repeated(length);
            QTest::addRow("language name of %d characters of %d bytes", length,
                          int(qstrlen(letter)))
                << "{\"language\": {\"name\": \"" + name + "\"}}"
                << (length <= 256
                        ? QStringLiteral("EDITS: language/name: \"") + QString::fromUtf8(name) +
                              QStringLiteral("\" is no language; give one of ")
                        : QStringLiteral("EDITS: language/name: a name of 257 "
                                         "characters is no language; give one of "));
        }
    }
    // An unknown amount key is echoed in full however long it is, unlike a language name.
    QTest::newRow("1 MiB amount name")
        << "{\"amounts\": {\"" + longName + "\": 1}}"
        << QStringLiteral("EDITS: amounts/") + QString::fromUtf8(longName) +
               QStringLiteral(": unknown key");
}

// Runs set with one refused document plus a good command-line edit, and checks that the message
// appears, that the run ends by saying nothing was written, and that no output exists.
void TestCliUnix::editsRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    SaveFolder folder;
    // The language byte is set to 1 in the input, which the "no language over a language" row's
    // message relies on: the save holds 1 (English).
    const QString input =
        folder.write(QStringLiteral("in.bin"), patched(editBase(), {{layout::language, u8(1)}}));
    const QString edits = folder.write(QStringLiteral("EDITS"), document);
    const QString output = folder.path(QStringLiteral("out.bin"));
    // The EDITS placeholder is replaced by the document's real path, which the program puts at the
    // start of each message.
    message.replace(QStringLiteral("EDITS"), edits);

    // Tickets=3 is a valid edit given beside the document; it must not be written either.
    const Run run = cli({QStringLiteral("set"), input, QStringLiteral("--edits"), edits,
                         QStringLiteral("--out"), output, QStringLiteral("Tickets=3")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("tarnwick-cli: ") + message),
             qPrintable(run.err.left(1000)));
    // Whatever was refused, the last line says that nothing was written.
    QVERIFY2(run.err.endsWith(QStringLiteral("tarnwick-cli: Nothing was written.\n")),
             qPrintable(run.err.right(1000)));
    QVERIFY2(allPrefixed(run.err), qPrintable(run.err.left(1000)));
    QVERIFY(!QFile::exists(output));
}

// Each row is a document, extra command-line words, and the byte patches expected over the base
// save once set has run.
void TestCliUnix::editsAccepted_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QVector<BytePatch>>("patches");
    // A local one-byte helper, shadowing any u8 of the same name in the included headers for this
    // function's rows.
    const auto u8 = [](int value) {
        return QByteArray(1, char(value));
    };
    // Writing Gold also writes its copy, with goldCopy set to the same value and the four bytes
    // after it set to 0.
    QTest::newRow("amount and its copies")
        << QByteArray(R"({"format": 1, "amounts": {"Gold": 9999999}})") << QStringList()
        << QVector<BytePatch>{{layout::amountAt("Gold"), u32(9999999)},
                              {layout::goldCopy, u32(9999999)},
                              {layout::goldCopy + 4, u32(0)}};
    // Loose spellings are accepted: snack-s resolves to Snack (S), written as two little-endian
    // bytes, and the stat row is written as four bytes.
    QTest::newRow("loose names")
        << QByteArray(
               R"({"amounts": {"snack-s": 7}, "stats": {"games-more": {"classic-mode-clears": 4}}})")
        << QStringList()
        << QVector<BytePatch>{{layout::amountAt("Snack (S)"), QByteArray("\x07\x00", 2)},
                              {layout::statAt("Games & More", "Classic Mode Clears"), u32(4)}};
    // The patches expect flag slot 0 set to 1 and slot 2 set to 0. Bayonetta's flag, held as 2 and
    // stated as "other", is left alone.
    QTest::newRow("fighter by state, by flag, held other")
        << QByteArray(R"({"fighters": {"Mario": {"state": "unlocked"}, "Link": {"flag": 0},
                          "Bayonetta": {"flag": 2, "state": "other"}}})")
        << QStringList()
        << QVector<BytePatch>{{layout::fighterFlag(0), u8(1)}, {layout::fighterFlag(2), u8(0)}};
    QTest::newRow("other state held, by state alone")
        << QByteArray(R"({"fighters": {"Bayonetta": {"state": "other"}}})") << QStringList()
        << QVector<BytePatch>{};
    // The name Deutsch is written as the language byte 4.
    QTest::newRow("language by name, and by value")
        << QByteArray(R"({"language": {"name": "Deutsch"}})") << QStringList()
        << QVector<BytePatch>{{layout::language, u8(4)}};
    // A value and a name that agree are accepted, and the value 10 is written.
    QTest::newRow("language value and name")
        << QByteArray(R"({"language": {"value": 10, "name": "한국어"}})") << QStringList()
        << QVector<BytePatch>{{layout::language, u8(10)}};
    QTest::newRow("every milestone")
        << QByteArray(R"({"milestones": {"set": 48, "of": 48}})") << QStringList()
        << QVector<BytePatch>{{layout::milestones.offset, ff(layout::milestones.length)}};
    // Command-line words after the document take precedence: Hammers=6 replaces the document's 5,
    // and --lock-fighters clears every flag, including Mario's unlock from the document.
    QTest::newRow("NAME=VALUE after the document")
        << QByteArray(
               R"({"amounts": {"Hammers": 5}, "fighters": {"Mario": {"state": "unlocked"}}})")
        << QStringList{QStringLiteral("Hammers=6"), QStringLiteral("--lock-fighters")}
        << QVector<BytePatch>{{layout::amountAt("Hammers"), u8(6)}} + [] {
               // Builds a zero flag byte for every fighter slot, the expected effect of
               // --lock-fighters.
               QVector<BytePatch> flags;
               for (int slot = 0; slot < layout::fighterSlots; ++slot)
                   flags.push_back({layout::fighterFlag(slot), QByteArray(1, '\0')});
               return flags;
           }();
    // The empty document changes nothing, so the output is the base save unchanged.
    QTest::newRow("empty document") << QByteArray("{}") << QStringList() << QVector<BytePatch>{};
}

// Applies a document read from standard input through the "=" spelling, --edits=-, and compares
// the whole output with the patched base.
void TestCliUnix::editsAccepted()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, edits);
    QFETCH(QVector<BytePatch>, patches);
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    const QString output = folder.path(QStringLiteral("out.bin"));
    const Run run = cli(QStringList{QStringLiteral("set"), input, QStringLiteral("--edits=-"),
                                    QStringLiteral("--out"), output} +
                            edits,
                        document);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QByteArray written = readAll(output);
    const QByteArray expected = patched(editBase(), patches);
    // When the saves differ, the first differing offset is reported instead of two long byte
    // arrays. When they are equal, both sides are -1.
    QCOMPARE(written == expected ? -1 : firstDifference(written, expected), -1);
}

// Each row floods set with refusals. lines counts every error line, the closing "Nothing was
// written." included, and counted lists the lines that count what was held back.
void TestCliUnix::refusalsAreCapped_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("lines");           // on standard error, "Nothing was written." too
    QTest::addColumn<QStringList>("counted"); // the lines that count what is not shown
    // Builds an amounts object with keys k0, k1 and so on, each set to 1, after an optional
    // leading member. For example, amounts(2) gives {"amounts": {"k0":1,"k1":1}}, and a leading
    // member puts a comma before k0.
    const auto amounts = [](int unknown, const QByteArray &more = {}) {
        QByteArray document = "{\"amounts\": {" + more;
        for (int i = 0; i < unknown; ++i)
            document += (i || !more.isEmpty() ? ",\"k" : "\"k") + QByteArray::number(i) + "\":1";
        return document + "}}";
    };
    // Builds NAME=VALUE words whose names, nobody0 and onward, match no field.
    const auto names = [](int unknown) {
        QStringList edits;
        for (int i = 0; i < unknown; ++i)
            edits << QStringLiteral("nobody%1=1").arg(i);
        return edits;
    };
    const QStringList none;
    // One past the cap is shown: a line that counts one would say no less.
    QTest::newRow("101 unknown keys") << amounts(101) << none << 102 << none;
    QTest::newRow("102 unknown keys")
        << amounts(102) << none << 102 << QStringList{QStringLiteral("and 2 more unknown keys")};
    // A flood of one kind hides no refusal of another.
    QTest::newRow("40000 unknown keys and a wrong value")
        << amounts(40000, "\"Gold\": \"5\"") << none << 103
        << QStringList{QStringLiteral("and 39900 more unknown keys")};
    // The wrong value sits between two runs of 5000 unknown names, and is still shown even though
    // it comes after the cap is reached.
    QTest::newRow("10000 unknown names and a wrong value")
        << QByteArray("{}") << names(5000) + QStringList{QStringLiteral("Gold=x")} + names(5000)
        << 103 << QStringList{QStringLiteral("and 9900 more unknown names")};
    // Hammers=100 is past its maximum of 99, so every copy is refused. 100 are shown, and one line
    // counts the other 50.
    QTest::newRow("150 wrong values")
        << QByteArray("{}")
        << QStringList(QVector<QString>(150, QStringLiteral("Hammers=100")).toList()) << 102
        << QStringList{QStringLiteral("and 50 more refused edits")};
    // Each kind has its own cap: 100 keys, one count, 100 names, one count, and the closing line
    // make 203.
    QTest::newRow("unknown keys and unknown names")
        << amounts(150) << names(150) << 203
        << QStringList{QStringLiteral("and 50 more unknown keys"),
                       QStringLiteral("and 50 more unknown names")};
    // The key "a" appears 151 times, so 150 repeats are refused. Their count line starts with the
    // document's path.
    QTest::newRow("150 keys twice")
        << "{\"a\": 1" + QByteArray(", \"a\": 1").repeated(150) + "}" << none << 102
        << QStringList{QStringLiteral("EDITS: and 50 more keys that appear twice or hold a "
                                      "control character")};
}

// However many edits are refused, each kind is said a hundred times at most and then
// counted, so the answer stays short and quick.
void TestCliUnix::refusalsAreCapped()
{
    // Runs one flood and checks the line count, the closing line, each count line, and that no
    // output was written.
    QFETCH(QByteArray, document);
    QFETCH(QStringList, edits);
    QFETCH(int, lines);
    QFETCH(QStringList, counted);
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    const QString path = folder.write(QStringLiteral("EDITS"), document);
    const QString output = folder.path(QStringLiteral("out.bin"));
    const Run run = cli(QStringList{QStringLiteral("set"), input, QStringLiteral("--edits"), path,
                                    QStringLiteral("--out"), output} +
                        edits);
    QCOMPARE(run.status, 1);
    const QStringList said = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(said.size(), lines);
    QCOMPARE(said.last(), QStringLiteral("tarnwick-cli: Nothing was written."));
    for (QString line : counted) {
        line.replace(QStringLiteral("EDITS"), path);
        QVERIFY2(said.contains(QStringLiteral("tarnwick-cli: ") + line), qPrintable(line));
    }
    // Only the listed count lines may contain " more ", so no other line counts anything.
    QCOMPARE(run.err.count(QStringLiteral(" more ")), counted.size());
    QVERIFY(!QFile::exists(output));
}

// diff --json reports only what differs, each value as a and b, and exits 1 when something differs
// and 0 when nothing does.
void TestCliUnix::diffJson()
{
    SaveFolder folder;
    // diffPair gives the paths of two saves in the folder, and b must be a real path.
    const auto [a, b] = diffPair(folder);
    QVERIFY(!b.isEmpty());
    const Run differ = cli({QStringLiteral("diff"), QStringLiteral("--json"), a, b});
    QCOMPARE(differ.status, 1);
    QCOMPARE(differ.err, QString());
    // The whole document is compared, so a change that is not reported, or a value reported extra,
    // both fail.
    QCOMPARE(parsed(differ.out), parsed(QStringLiteral(R"({
        "format": 1,
        "amounts": {"Gold": {"a": 10, "b": 9999999}},
        "fighters": {"Mario": {"a": {"flag": 0, "state": "locked"},
                               "b": {"flag": 1, "state": "unlocked"}}},
        "stats": {"Combined": {"KOs": {"a": 3, "b": 5}}},
        "milestones": {"a": {"set": 0, "of": 48}, "b": {"set": 48, "of": 48}}
    })")));

    // A file against itself gives only the format key and status 0; --json is accepted after the
    // operands too.
    const Run same = cli({QStringLiteral("diff"), a, a, QStringLiteral("--json")});
    QCOMPARE(same.status, 0);
    QCOMPARE(parsed(same.out), parsed(QStringLiteral(R"({"format": 1})")));

    // The same count over different bytes shows the bytes.
    const QString c =
        folder.write(QStringLiteral("c.bin"),
                     patched(readAll(a), {{layout::milestones.offset + 1, QByteArray(1, '\x01')}}));
    const QJsonObject milestones =
        parsed(cli({QStringLiteral("diff"), QStringLiteral("--json"), a, c})
                   .out)[QStringLiteral("milestones")]
            .toObject();
    QCOMPARE(milestones[QStringLiteral("a")], milestones[QStringLiteral("b")]);
    // bBytes is a hex dump of c's milestone bytes, and the changed second byte shows as 01.
    QVERIFY(milestones[QStringLiteral("bBytes")].toString().startsWith(QStringLiteral("00 01 00")));
}

namespace {

// A random document drawn from show's keys, near-misses of them and values of every type.
class DocumentMaker
{
public:
    // A fixed seed gives the same documents on every run, so a failing document can be produced
    // again.
    explicit DocumentMaker(quint32 seed)
        : random(seed)
    {}

    // Returns a random JSON value. Below depth 3, arrays and objects can appear; from depth 3 on,
    // only the six scalar cases are drawn, which bounds how deeply values nest.
    QJsonValue value(int depth)
    {
        // bounded(6) draws 0 to 5 and bounded(8) draws 0 to 7. The default case handles 7, so
        // objects appear only at shallow depth.
        switch (random.bounded(depth > 2 ? 6 : 8)) {
        case 0:
            return QJsonValue();
        case 1:
            return random.bounded(2) == 1;
        case 2:
            // Small whole numbers that hit flag values and valid amounts.
            return double(random.bounded(3)); // 0, 1, 2: flags and small amounts
        case 3:
            // Edge values drawn from one list: negative, fractional, run sizes, ranges' ends, just
            // past them, and values far out of range.
            return pick({-1, 0.5, 48, 99, 100, 999999999, 1e9, 9999999, 1e300});
        case 4:
            // A full 32-bit random value, almost always out of every range.
            return double(random.generate());
        case 5:
            return word();
        case 6:
            return QJsonArray{value(depth + 1), value(depth + 1)};
        default:
            QJsonObject object;
            // Up to four members. A repeated word replaces the earlier member, since QJsonObject
            // keeps one value per key.
            for (int i = int(random.bounded(5)); i > 0; --i)
                object.insert(word(), value(depth + 1));
            return object;
        }
    }

    QJsonObject document()
    {
        QJsonObject root;
        // Zero to three top-level members, so the empty document {} is drawn now and then.
        for (int i = int(random.bounded(4)); i > 0; --i)
            root.insert(word(), value(1));
        return root;
    }

    // Public so the fuzz loop can draw cut lengths from the same seeded sequence.
    QRandomGenerator random;

private:
    // Keys and values taken from show's vocabulary, with near-misses such as lowercase gold, the
    // empty string and a path-like Combined/KOs.
    QString word()
    {
        static const char *const words[] = {
            "format",  "language",  "value",      "name",       "amounts",     "Gold",
            "Hammers", "Snack (S)", "fighters",   "Mario",      "Bayonetta",   "flag",
            "state",   "locked",    "unlocked",   "other",      "stats",       "Combined",
            "KOs",     "Online",    "milestones", "miiClothes", "set",         "of",
            "English", "",          "gold",       "Nobody",     "Combined/KOs"};
        return QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
    }

    double pick(std::initializer_list<double> values)
    {
        // Indexes the initializer list's own storage with a random index below its size.
        return values.begin()[random.bounded(int(values.size()))];
    }
};

} // namespace

// Feeds 300 seeded random documents to set and checks that every run either writes a full save or
// refuses and writes nothing.
void TestCliUnix::fuzzedDocumentsNeverWriteOnRefusal()
{
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    const QString output = folder.path(QStringLiteral("out.bin"));
    DocumentMaker maker(20240611);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        QByteArray document = json(maker.document());
        // Now and then a document cut short, which is no JSON at all.
        if (i % 10 == 9)
            document.truncate(int(maker.random.bounded(document.size())));
        const Run run = cli({QStringLiteral("set"), input, QStringLiteral("--edits"),
                             QStringLiteral("-"), QStringLiteral("--out"), output},
                            document);
        // Random documents must never be taken as wrong usage (status 2) or end in any other way.
        QVERIFY2(run.status == 0 || run.status == 1, document.constData());
        QVERIFY2(allPrefixed(run.err), qPrintable(run.err));
        if (run.status == 1) {
            ++refused;
            QVERIFY2(!QFile::exists(output), document.constData());
        } else {
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
            // An accepted document writes a full-size save, which is removed so that the next
            // refusal can check that nothing was written.
            QCOMPARE(QFileInfo(output).size(), SaveImage::FileSize);
            QVERIFY(QFile::remove(output));
        }
    }
    // The documents are not all refused, nor all accepted.
    QVERIFY2(refused > 30 && refused < 290, qPrintable(QString::number(refused)));
    // Every run uses --out, so the input must be untouched after all 300.
    QCOMPARE(readAll(input), editBase());
}

// Each row is a command line typed up to its end, words that must be among the completions, and
// words that must not be.
void TestCliUnix::completion_data()
{
    QTest::addColumn<QString>("line");        // as typed, the point at its end
    QTest::addColumn<QStringList>("offered"); // among what is offered
    QTest::addColumn<QStringList>("notOffered");
    using L = QStringList;
    const auto row = [](const char *line, const L &offered, const L &notOffered = {}) {
        QTest::newRow(line) << QString::fromUtf8(line) << offered << notOffered;
    };
    const QString spaced = QStringLiteral("save copy.bin"), folder = QStringLiteral("my saves");
    // At the start, the commands and top-level options are offered.
    row("tarnwick-cli ", {QStringLiteral("show"), QStringLiteral("set"), QStringLiteral("diff"),
                          QStringLiteral("--version")});
    // show's options are offered, and set-only options such as --out are not.
    row("tarnwick-cli show --",
        {QStringLiteral("--json"), QStringLiteral("--help"), QStringLiteral("--version")},
        {QStringLiteral("--out")});
    row("tarnwick-cli set a.bin --",
        {QStringLiteral("--out"), QStringLiteral("--in-place"), QStringLiteral("--edits"),
         QStringLiteral("--unlock-mii-clothes")},
        {QStringLiteral("--json")});
    // The folder holds "save copy.bin", "my saves/inner.bin" and "other.bin".
    row("tarnwick-cli show sa", {spaced}, {QStringLiteral("save"), QStringLiteral("copy.bin")});
    row("tarnwick-cli show my", {folder}, {QStringLiteral("my"), QStringLiteral("saves")});
    row("tarnwick-cli show o", {QStringLiteral("other.bin")}, {spaced, folder});
    row("tarnwick-cli set --out x.bin sa", {spaced}, {QStringLiteral("gold=")});
    row("tarnwick-cli set sa", {spaced}, {QStringLiteral("gold=")});
    row("tarnwick-cli set a.bin --out sa", {spaced}, {QStringLiteral("gold=")});
    row("tarnwick-cli set a.bin --edits sa", {spaced}, {QStringLiteral("gold=")});
    row("tarnwick-cli set --edits e.json sa", {spaced}, {QStringLiteral("gold=")});
    // A lowercase prefix finds the fighter and offers it in the typed case, with "=" to start the
    // value.
    row("tarnwick-cli set a.bin --in-place pokemon", {QStringLiteral("pokemon-trainer=")});
    // What was typed stays as it was typed: a name goes on in the user's own spelling, so
    // bash, which puts in what every reply shares, never shortens the word.
    row("tarnwick-cli set a.bin --in-place Mar", {QStringLiteral("Mario=")},
        {QStringLiteral("mario="), QStringLiteral("gold="), spaced});
    // rob matches several names once folded, and each is offered in the typed spelling, not as the
    // separate r-o-b= spelling.
    row("tarnwick-cli set a.bin rob", {QStringLiteral("rob="), QStringLiteral("robin=")},
        {QStringLiteral("r-o-b=")});
    row("tarnwick-cli set a.bin R.O.",
        {QStringLiteral("R.O.b="), QStringLiteral("R.O.bin="), QStringLiteral("R.O.y=")},
        {QStringLiteral("r-o-b="), QStringLiteral("robin=")});
    row("tarnwick-cli set a.bin \"Ro",
        {QStringLiteral("Ro.B.="), QStringLiteral("Robin="), QStringLiteral("Roy="),
         QStringLiteral("Rosalina & Luma=")},
        {QStringLiteral("R.O.B.=")});
    row("tarnwick-cli set a.bin Go", {QStringLiteral("Gold=")}, {QStringLiteral("gold=")});
    // One value is offered as stored; several, as typed.
    row("tarnwick-cli set a.bin Language=e", {QStringLiteral("english"), QStringLiteral("español")},
        {QStringLiteral("English")});
    // Where "=" breaks words, bash keeps what comes before a name's last "=".
    row("tarnwick-cli show a=", {QStringLiteral("b.bin")}, {QStringLiteral("a=b.bin")});
    row("tarnwick-cli set a.bin --out=a=", {QStringLiteral("b.bin")}, {QStringLiteral("a=b.bin")});
    // A folder is offered with a trailing slash, after the "=" break.
    row("tarnwick-cli set a.bin --out c=", {QStringLiteral("d/")}, {QStringLiteral("c=d")});
    row("tarnwick-cli set a.bin games-more/cl",
        {QStringLiteral("games-more/classic-mode-clears=")});
    row("tarnwick-cli set a.bin mario=un", {QStringLiteral("unlocked")},
        {QStringLiteral("locked")});
    row("tarnwick-cli set a.bin Mario=", {QStringLiteral("unlocked"), QStringLiteral("locked")});
    row("tarnwick-cli set a.bin Pokemon-Trainer=l", {QStringLiteral("locked")});
    // A value is offered as stored; what is typed folds case and accents as names do.
    row("tarnwick-cli set a.bin language=fr", {QStringLiteral("Français")});
    row("tarnwick-cli set a.bin LANGUAGE=Fr", {QStringLiteral("Français")});
    row("tarnwick-cli set a.bin Mario=U", {QStringLiteral("unlocked")}, {QStringLiteral("locked")});
    // Typed all in Cyrillic, the name with its Latin P is offered as it is stored.
    row("tarnwick-cli set a.bin Language=Ру", {QStringLiteral("Pусский")});
    // A file after --OPTION=, as after --OPTION.
    row("tarnwick-cli set a.bin --out=sa", {spaced}, {QStringLiteral("gold=")});
    row("tarnwick-cli set a.bin --edits=my", {folder});
    // "-", standard input or output, where a file option's value is still to be typed.
    row("tarnwick-cli set a.bin --out ", {spaced, folder, QStringLiteral("-")});
    row("tarnwick-cli set --out=x.bin a.bin --edits=", {spaced, folder, QStringLiteral("-")});
    // A switch followed by "=" takes no value, so nothing is offered, not even files.
    row("tarnwick-cli set a.bin --in-place --unlock-fighters=", {}, {spaced});
    // A name opened with a quote is completed inside it, as the window shows it.
    row("tarnwick-cli set a.bin --in-place \"Snack (",
        {QStringLiteral("Snack (S)="), QStringLiteral("Snack (M)="), QStringLiteral("Snack (L)=")},
        {QStringLiteral("snack-s=")});
    row("tarnwick-cli set a.bin --in-place 'pokémon t", {QStringLiteral("pokémon trainer=")});
    row("tarnwick-cli set a.bin --in-place \"Mario=U", {QStringLiteral("Mario=unlocked")});
    // Gold's value is a number, so neither files nor fighter states are offered.
    row("tarnwick-cli set a.bin Gold=", {}, {spaced, QStringLiteral("unlocked")});
    // After "--", the next word completes as a file.
    row("tarnwick-cli show -- o", {QStringLiteral("other.bin")});
}

namespace {

// The words of a command line as readline gives them to a completion: split at blanks and at
// "=" outside quotes, quotes and backslashes kept; a blank at the end starts an empty word.
QStringList completionWords(const QString &line)
{
    // The list starts with one empty word that characters are appended to. A line that is empty,
    // or ends in a blank, leaves an empty last word.
    QStringList words{QString()};
    QChar quote;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, every character, blanks and "=" included, joins the current word. The
        // matching quote is appended and closes the quoting.
        if (!quote.isNull()) {
            words.last() += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            words.last() += c;
            words.last() += line[++i];
        } else if (c == QLatin1Char(' ')) {
            if (!words.last().isEmpty())
                words << QString();
        } else if (c == QLatin1Char('=')) {
            if (words.last().isEmpty())
                words.removeLast();
            words << QStringLiteral("=") << QString();
        } else {
            // An opening quote is recorded and kept in the word, as readline keeps it.
            if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            words.last() += c;
        }
    }
    return words;
}

} // namespace

// The installed script in a real bash, on bash-completion's own helpers.
void TestCliUnix::completion()
{
    // Sources bash-completion's helpers and the installed script, sets up COMP_* as readline would
    // for the row's line, calls the completion function, and reads its replies.
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, notOffered);
    const QString helpers = QStringLiteral("/usr/share/bash-completion/bash_completion");
    // Skips where bash or bash-completion's helper file is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty() || !QFile::exists(helpers))
        QSKIP("needs bash and bash-completion");
    SaveFolder folder;
    // The folder gets "save copy.bin", "other.bin", "my saves/inner.bin", "a=b.bin" and the folder
    // "c=d", which the file rows complete against.
    folder.write(QStringLiteral("save copy.bin"), "x");
    folder.write(QStringLiteral("other.bin"), "x");
    QVERIFY(QDir(folder.path({})).mkdir(QStringLiteral("my saves")));
    folder.write(QStringLiteral("my saves/inner.bin"), "x");
    folder.write(QStringLiteral("a=b.bin"), "x");
    QVERIFY(QDir(folder.path({})).mkdir(QStringLiteral("c=d")));

    // $1 is the helper file, $2 the completion script and $3 the line. The remaining arguments
    // become COMP_WORDS, COMP_POINT is the line's length, and COMP_CWORD is the last word's index.
    // Replies are printed one per line.
    const QString script =
        QStringLiteral("source \"$1\"; source \"$2\"; COMP_LINE=$3; COMP_POINT=${#COMP_LINE}; "
                       "COMP_WORDS=(\"${@:4}\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                       "_tarnwick_cli; printf '%s\\n' \"${COMPREPLY[@]}\"");
    QProcess bash;
    bash.setWorkingDirectory(folder.path({}));
    // As users type: in a UTF-8 locale, where bash folds the case of any script.
    QProcessEnvironment utf8 = QProcessEnvironment::systemEnvironment();
    utf8.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    bash.setProcessEnvironment(utf8);
    // "bash" fills $0, so the helper path lands in $1 and the words start at $4, as the script
    // expects.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"), helpers,
                           QStringLiteral(TARNWICK_CLI_COMPLETION), line} +
                   completionWords(line));
    QVERIFY(bash.waitForFinished(30000));
    // Any error from the script or its helpers fails the row.
    QCOMPARE(bash.readAllStandardError(), QByteArray());
    // The split leaves an empty last entry after the final newline, which no expected word equals.
    const QStringList replies =
        QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &word : offered)
        QVERIFY2(replies.contains(word),
                 qPrintable(word + QStringLiteral(" in ") + replies.join(QLatin1Char('|'))));
    for (const QString &word : notOffered)
        QVERIFY2(!replies.contains(word),
                 qPrintable(word + QStringLiteral(" in ") + replies.join(QLatin1Char('|'))));
}

// Typed into an interactive bash on a terminal, with tabs, as a user types it: readline's own
// quoting, word breaks and slashes after folders take part. The program is a shell function
// here that prints the arguments it got, each in <>.
void TestCliUnix::completionInBash()
{
    // Skips unless bash, bash-completion's helpers and script are all present.
    const QString helpers = QStringLiteral("/usr/share/bash-completion/bash_completion");
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty() ||
        !QFile::exists(helpers))
        QSKIP("needs bash, bash-completion and script");
    SaveFolder folder;
    folder.write(QStringLiteral("save copy.bin"), "x");
    folder.write(QStringLiteral("other.bin"), "x");
    QVERIFY(QDir(folder.path({})).mkdir(QStringLiteral("my saves")));
    folder.write(QStringLiteral("my saves/inner.bin"), "x");
    QVERIFY(QDir(folder.path({})).mkdir(QStringLiteral("c=d")));
    // Names holding "=", a single quote, a double quote and a folder with "=", to test how
    // readline quotes them in.
    for (const char *name : {"a=b.bin", "it's.bin", "dq\"x.bin", "c=d/in.bin"})
        folder.write(QString::fromUtf8(name), "x");

    const struct {
        const char *typed;
        const char *arguments;
    } cases[] = {
        {"show sa\t", "<show><save copy.bin>"},
        {"show my\t", "<show><my saves/>"},
        {"show my\\ sa\tinn\t", "<show><my saves/inner.bin>"},
        {"diff \"sa\to\t", "<diff><save copy.bin><other.bin>"},
        {"set sa\t--out my\t", "<set><save copy.bin><--out><my saves/>"},
        {"set a.bin --out x.bin Mari\tunl\t Pokemon-Trainer=lo\t",
         "<set><a.bin><--out><x.bin><Mario=unlocked><Pokemon-Trainer=locked>"},
        // Names that several fighters' names begin with, once folded: the word stays.
        {"set a.bin --in-place rob\t=5 R.O.\t=6 r.o\t=7 \"Ro\tbin\t8 Go\t9",
         "<set><a.bin><--in-place><rob=5><R.O.=6><r.o=7><Robin=8><Gold=9>"},
        // File names holding "=", quotes and blanks.
        {"show a=\t", "<show><a=b.bin>"},
        {"set a.bin --out=a=\t --out a=\t", "<set><a.bin><--out=a=b.bin><--out><a=b.bin>"},
        {"show c=\t\t", "<show><c=d/in.bin>"},
        {"set a.bin --edits=c=\tin\t --out=it\t",
         "<set><a.bin><--edits=c=d/in.bin><--out=it's.bin>"},
        {"show dq\t", "<show><dq\"x.bin>"},
        {"diff \"c=\tin\t \"it\t", "<diff><c=d/in.bin><it's.bin>"},
        {"set a.bin --in-place LANGUAGE=fr\t", "<set><a.bin><--in-place><LANGUAGE=Français>"},
        {"set sa\t--out=my\t", "<set><save copy.bin><--out=my saves/>"},
        {"set a.bin --edits=o\t --in-place \"Snack (S\t5 \"Pokemon T\tunl\t Language=Ру\t "
         "Mario=U\t",
         "<set><a.bin><--edits=other.bin><--in-place><Snack (S)=5><Pokemon Trainer=unlocked>"
         "<Language=Pусский><Mario=unlocked>"},
    };
    // The session sources both scripts and defines tarnwick-cli as a function printing each
    // argument it gets in <>, so only completion is being tested.
    QByteArray input = "source '" + helpers.toUtf8() +
                       "'; source '" TARNWICK_CLI_COMPLETION
                       "'; tarnwick-cli() { printf '<%s>' \"$@\"; echo; }\n";
    for (const auto &c : cases)
        input += QByteArray("tarnwick-cli ") + c.typed + "\n";
    input += "exit\n";
    QProcess terminal;
    terminal.setWorkingDirectory(folder.path({}));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A dumb terminal and an empty INPUTRC keep the user's readline settings and escape sequences
    // out of the session.
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    environment.insert(QStringLiteral("INPUTRC"), QStringLiteral("/dev/null"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    terminal.setProcessEnvironment(environment);
    // script runs bash on a pseudo-terminal so readline is active. -q is quiet, -f flushes output,
    // -e passes on the exit code, -c gives the command, and /dev/null takes the transcript.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qfec"), QStringLiteral("bash --norc --noprofile -i"),
                    QStringLiteral("/dev/null")});
    QVERIFY(terminal.waitForStarted(30000));
    terminal.write(input);
    // Closing input after "exit" lets bash finish once every line has been typed.
    terminal.closeWriteChannel();
    QVERIFY(terminal.waitForFinished(30000));
    const QByteArray screen = terminal.readAllStandardOutput();
    // The function prints something even for a wrong completion; nothing means no terminal.
    if (!screen.contains('<'))
        QSKIP(qPrintable(QStringLiteral("no terminal for bash: ") +
                         QString::fromUtf8(terminal.readAllStandardError())));
    for (const auto &c : cases)
        QVERIFY2(screen.contains(c.arguments),
                 qPrintable(QString::fromUtf8(c.typed) + QStringLiteral(": ") +
                            QString::fromUtf8(screen.right(2000))));
}

// Runs the built program itself rather than the in-process helper, checking its real standard
// streams.
void TestCliUnix::programReadsAndWritesStreams()
{
    // The real program's standard streams: a save in, a save out, nothing else on them.
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    QProcess process;
    // The save reaches the program as standard input from a file, read through "set -".
    process.setStandardInputFile(input);
    process.start(TARNWICK_CLI_PROGRAM,
                  {QStringLiteral("set"), QStringLiteral("-"), QStringLiteral("--out"),
                   QStringLiteral("-"), QStringLiteral("Hammers=9")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // Standard output carries exactly the edited save: the base with 9 at Hammers' offset.
    QVERIFY(process.readAllStandardOutput() ==
            patched(editBase(), {{layout::amountAt("Hammers"), QByteArray(1, '\x09')}}));

    QProcess version;
    version.start(TARNWICK_CLI_PROGRAM, {QStringLiteral("--version")});
    QVERIFY(version.waitForFinished(30000));
    QVERIFY(version.readAllStandardOutput().startsWith("tarnwick-cli " TARNWICK_VERSION "\n"));

    // A missing file gives status 1 and a message starting with the program's name.
    QProcess missing;
    missing.start(TARNWICK_CLI_PROGRAM,
                  {QStringLiteral("show"), folder.path(QStringLiteral("x"))});
    QVERIFY(missing.waitForFinished(30000));
    QCOMPARE(missing.exitCode(), 1);
    QVERIFY(missing.readAllStandardError().startsWith("tarnwick-cli: "));
}

// Each row runs one built program under a shell redirection, or a pipe whose reader is gone, and
// gives the expected status and the message after the program's name.
void TestCliUnix::outputFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // "A" is a save
    QTest::addColumn<QString>("redirection");   // of the shell that runs the program
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QString cli = TARNWICK_CLI_PROGRAM, window = TARNWICK_PROGRAM;
    // /dev/full fails every write with no space left, and ">&-" starts the program with standard
    // output closed.
    const QString full = QStringLiteral(">/dev/full"), closed = QStringLiteral(">&-");
    const QString show = QStringLiteral("show"), json = QStringLiteral("--json"),
                  help = QStringLiteral("--help"), version = QStringLiteral("--version");
    const QString A = QStringLiteral("A");
    using L = QStringList;
    const auto row = [](const char *title, const QString &program, const QStringList &arguments,
                        const QString &redirection, int status, const char *err) {
        QTest::newRow(title) << program << arguments << redirection << status
                             << QString::fromUtf8(err);
    };
    const char *noSpace = "standard output: No space left on device\n";
    const char *badDescriptor = "standard output: Bad file descriptor\n";
    row("show, disk full", cli, L{show, A}, full, 1, noSpace);
    // A diff of two differing saves that cannot print is expected to exit 2, where show exits 1.
    row("diff, disk full", cli, L{QStringLiteral("diff"), A, QStringLiteral("B")}, full, 2,
        noSpace);
    row("show --json, disk full", cli, L{show, json, A}, full, 1, noSpace);
    row("--help, disk full", cli, L{help}, full, 1, noSpace);
    // Saving to "-" on a full device is reported as a failed save.
    row("save to -, disk full", cli,
        L{QStringLiteral("set"), A, QStringLiteral("--out"), QStringLiteral("-"),
          QStringLiteral("Gold=5")},
        full, 1, "standard output: Could not save the file: No space left on device\n");
    row("show, output closed", cli, L{show, A}, closed, 1, badDescriptor);
    row("--version, output closed", cli, L{version}, closed, 1, badDescriptor);
    row("show, broken pipe", cli, L{show, json, A}, QStringLiteral("pipe"), 1,
        "standard output: Broken pipe\n");
    // With both output and error closed, an in-place edit writes to neither, so it succeeds
    // silently.
    row("an edit with no output needs none", cli,
        L{QStringLiteral("set"), A, QStringLiteral("--in-place"), QStringLiteral("Gold=5")},
        QStringLiteral(">&- 2>&-"), 0, "");
    // The window program is checked for the same write errors on --help and --version.
    row("window --help, disk full", window, L{help}, full, 1, noSpace);
    row("window --version, output closed", window, L{version}, closed, 1, badDescriptor);
    row("window --help, broken pipe", window, L{help}, QStringLiteral("pipe"), 1,
        "standard output: Broken pipe\n");
}

// The built programs under a shell's redirections; a broken pipe with SIGPIPE ignored, as a
// program started from one that ignores it finds it.
void TestCliUnix::outputFailures()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, redirection);
    QFETCH(int, status);
    QFETCH(QString, err);
    // Skips where /dev/full or perl is missing; the pipe rows need perl.
    if (!QFile::exists(QStringLiteral("/dev/full")) ||
        QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty())
        QSKIP("needs /dev/full and perl");
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), editBase());
    const QString b =
        folder.write(QStringLiteral("b.bin"),
                     patched(editBase(), {{layout::amountAt("Hammers"), QByteArray(1, 5)}}));
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^A$")), a);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^B$")), b);
    // perl makes a pipe whose reading end is closed before the program starts.
    const QString pipe =
        QStringLiteral("perl -e 'pipe(R, W) or die; close R; open STDOUT, \">&W\" or die; "
                       "$SIG{PIPE} = \"IGNORE\"; exec @ARGV' \"$@\"");
    // $0 is "sh", $1 the program and the rest its arguments; the redirection follows "$@" in the
    // shell text.
    const QString script =
        redirection == QLatin1String("pipe") ? pipe : QStringLiteral("\"$@\" ") + redirection;
    QProcess shell;
    shell.setWorkingDirectory(folder.path({}));
    shell.start(QStringLiteral("sh"),
                QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"), program} +
                    arguments);
    QVERIFY(shell.waitForFinished(30000));
    const QString stdErr = QString::fromUtf8(shell.readAllStandardError());
    QCOMPARE(shell.exitCode(), status);
    // Nothing at all may reach standard output, only the message on standard error.
    QCOMPARE(shell.readAllStandardOutput(), QByteArray());
    const QString name = QFileInfo(program).fileName();
    // The message is prefixed by the program file's base name. An empty expected message means
    // silence.
    QCOMPARE(stdErr, err.isEmpty() ? QString() : name + QStringLiteral(": ") + err);
    // Nothing lands in the folder, whatever took the closed descriptors' numbers.
    QCOMPARE(QDir(folder.path({})).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")}));
}

void TestCliUnix::concurrentSavesKeepBothEdits_data()
{
    // The flock row always runs. The ENOLCK row needs TARNWICK_NOFLOCK, the library preloaded to
    // refuse flock.
    QTest::addColumn<bool>("withoutFlock");
    QTest::newRow("flock") << false;
#ifdef TARNWICK_NOFLOCK
    QTest::newRow("flock refused (ENOLCK)") << true;
#endif
}

// Runs two in-place saves of one file at once, 100 times, and requires every result to hold both
// edits.
void TestCliUnix::concurrentSavesKeepBothEdits()
{
#ifdef Q_OS_UNIX
    // Without the lock most pairs kept only one of the two edits, and both said so; where
    // flock is refused, a record lock stands in for it.
    QFETCH(bool, withoutFlock);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef TARNWICK_NOFLOCK
    if (withoutFlock) {
        // The preloaded library makes flock fail inside the program, so its other lock has to do
        // the work.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TARNWICK_NOFLOCK));
        // The sanitizers' runtime would otherwise insist on coming first.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        // ASAN_OPTIONS gains verify_asan_link_order=0, after a ":" only when it already held
        // options.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan + QLatin1String(asan.isEmpty() ? "" : ":") +
                               QLatin1String("verify_asan_link_order=0"));
    }
#endif
    SaveFolder folder;
    const QString path = folder.path(QStringLiteral("s.bin"));
    const QByteArray base = editBase();
    const QStringList gold = {QStringLiteral("set"), path, QStringLiteral("--in-place"),
                              QStringLiteral("Gold=111")};
    const QStringList hammers = {QStringLiteral("set"), path, QStringLiteral("--in-place"),
                                 QStringLiteral("Hammers=22")};
    const QString both = folder.path(QStringLiteral("both.bin"));
    // The expected result is made with both edits in one run, written to its own file.
    QCOMPARE(cli({QStringLiteral("set"), folder.write(QStringLiteral("base.bin"), base),
                  QStringLiteral("--out"), both, QStringLiteral("Gold=111"),
                  QStringLiteral("Hammers=22")})
                 .status,
             0);
    const QByteArray expected = readAll(both);
    // Holds flock's lock on the file and runs one save under the preload. That it finishes with
    // status 0 within 30 seconds shows that flock really is refused in the program.
    if (withoutFlock) {
        // The preloaded flock fails: a save goes on though this one holds flock's lock.
        folder.write(QStringLiteral("s.bin"), base);
        const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(held >= 0 && flock(held, LOCK_EX) == 0);
        QProcess save;
        save.setProcessEnvironment(environment);
        save.start(TARNWICK_CLI_PROGRAM, gold);
        const bool finished = save.waitForFinished(30000);
        ::close(held);
        QVERIFY(finished);
        QVERIFY2(save.exitCode() == 0, save.readAllStandardError().constData());
    }
    int lost = 0;
    const int pairs = 100;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each pair starts from the base save again.
        folder.write(QStringLiteral("s.bin"), base);
        // Written an hour ago, so neither save waits for it to be still.
        const struct timespec anHourAgo[2] = {{std::time(nullptr) - 3600, 0},
                                              {std::time(nullptr) - 3600, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), anHourAgo, 0), 0);
        QProcess first;
        QProcess second;
        first.setProcessEnvironment(environment);
        second.setProcessEnvironment(environment);
        // Both saves start without waiting for each other, so their read-modify-write cycles
        // overlap.
        first.start(TARNWICK_CLI_PROGRAM, gold);
        second.start(TARNWICK_CLI_PROGRAM, hammers);
        QVERIFY(first.waitForFinished(30000) && second.waitForFinished(30000));
        QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
        // Any result other than both edits together counts as a lost edit, and none may be lost.
        if (readAll(path) != expected)
            ++lost;
    }
    QCOMPARE(lost, 0);
#else
    QSKIP("the lock is Unix only");
#endif
}

// Where no lock can be had at all, and where readers hold it, an in-place save refuses with
// what happened, and writes nothing.
void TestCliUnix::inPlaceLockRefusals()
{
#ifdef Q_OS_LINUX
    SaveFolder folder;
    const QByteArray base = editBase();
    const QString path = folder.write(QStringLiteral("s.bin"), base);
    const QStringList gold = {QStringLiteral("set"), path, QStringLiteral("--in-place"),
                              QStringLiteral("Gold=111")};
    // Holds a RefusedLocks built with ENOLCK and false for the first run. emplace and reset later
    // replace it or end it, so each run below sees the intended setup.
    std::optional<RefusedLocks> locks(std::in_place, ENOLCK, false);
    const Run refused = cli(gold);
    QCOMPARE(refused.status, 1);
    // The full refusal, word for word: why nothing can be locked, the risk, what to do instead,
    // and the closing line.
    QCOMPARE(refused.err,
             QStringLiteral("tarnwick-cli: %1: Could not save the file: This file system cannot "
                            "lock the file (No locks available), so a save made by another "
                            "program at the same time could be lost. Write the edited save with "
                            "--out to another file instead.\ntarnwick-cli: Nothing was written.\n")
                 .arg(path));
    // The refused save left the file's bytes as they were.
    QCOMPARE(readAll(path), base);
    // The record lock stands in where flock is refused.
    locks.emplace(ENOLCK, true);
    // Built with true instead, the run succeeds and Gold reads back as 111.
    QCOMPARE(cli(gold).status, 0);
    QCOMPARE(readLE(readAll(path), layout::amountAt("Gold"), 4), 111u);

    // A program reading the file holds the lock shared: it is named as using it. The wait runs
    // on a clock that moves only when it pauses.
    locks.reset();
    const FakeClock clock;
    // This process holds a shared lock as a reader would, acquired with a wait of 0.
    SaveLock reader;
    QVERIFY(reader.acquire(path, 0, SaveLock::Shared).ok());
    const QByteArray before = readAll(path);
    const Run waited = cli(gold);
    QCOMPARE(waited.status, 1);
    // The message says the file has been in use for 10 seconds while being read, measured on
    // FakeClock.
    QCOMPARE(waited.err,
             QStringLiteral("tarnwick-cli: %1: Could not save the file: Another program has been "
                            "using this file for 10 seconds, reading it, not saving it. Try again "
                            "once it has closed the file.\ntarnwick-cli: Nothing was written.\n")
                 .arg(path));
    // Compared with the bytes read while the reader held the lock, so an earlier successful save
    // does not matter.
    QCOMPARE(readAll(path), before);
    // Every failed in-place save ends so, one that could not read its file or its edits too.
    const QString missing = folder.path(QStringLiteral("missing.bin"));
    // A missing input and a missing edits document both fail to open and still end with the
    // closing line.
    for (const QStringList &arguments :
         {QStringList{missing, QStringLiteral("--in-place"), QStringLiteral("Gold=1")},
          QStringList{path, QStringLiteral("--in-place"), QStringLiteral("--edits"), missing}})
        QCOMPARE(cli(QStringList{QStringLiteral("set")} + arguments).err,
                 QStringLiteral("tarnwick-cli: %1: Could not open the file: No such file or "
                                "directory\ntarnwick-cli: Nothing was written.\n")
                     .arg(missing));
#else
    QSKIP("record locks held by the open file are Linux's");
#endif
}

// Another program changes only the file's metadata (its mode, its links) over and over:
// show and diff answer every time, since no byte changed.
void TestCliUnix::metadataAloneIsNoChange()
{
#ifdef Q_OS_UNIX
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("s.bin"), editBase());
    const QByteArray name = QFile::encodeName(path);
    const QByteArray linked = QFile::encodeName(folder.path(QStringLiteral("link.bin")));
    std::atomic<bool> stop{false};
    // Alternates the mode between 0600 and 0644 and adds and removes a hard link until stopped.
    // Any failed call ends the thread early.
    std::thread changer([&] {
        for (int i = 0; !stop; ++i) {
            if (::chmod(name.constData(), i % 2 ? 0600 : 0644) != 0 ||
                ::link(name.constData(), linked.constData()) != 0 ||
                ::unlink(linked.constData()) != 0)
                return;
        }
    });
    int refused = 0;
    // 60 rounds of show --json and diff, counting every non-zero status.
    for (int i = 0; i < 60; ++i) {
        refused += cli({QStringLiteral("show"), QStringLiteral("--json"), path}).status != 0;
        refused += cli({QStringLiteral("diff"), path, path}).status != 0;
    }
    // The thread is stopped and joined before the locals it uses by reference go away.
    stop = true;
    changer.join();
    QCOMPARE(refused, 0);
#else
    QSKIP("modes and links are Unix's");
#endif
}

#ifdef Q_OS_LINUX
namespace {

// Runs `script` in /bin/sh in `folder`, which it first gives a save named "in.bin"; "$0" is
// the command line. The shell makes the names, so they reach the program as the bytes they
// are. False if it did not end.
bool runInShell(QProcess &shell, const SaveFolder &folder, const char *script)
{
    // The save is written again on each call, so the script's commands start from the base save.
    folder.write(QStringLiteral("in.bin"), editBase());
    shell.setWorkingDirectory(folder.path(QString()));
    // The program's path is the argument after the script, so it is "$0" inside the shell.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(script),
                                            TARNWICK_CLI_PROGRAM});
    return shell.waitForFinished(30000);
}

} // namespace
#endif

void TestCliUnix::namesKeepTheirBytes()
{
#ifdef Q_OS_LINUX
    SaveFolder folder;
    QProcess shell;
    // printf makes names with the bytes 0376 and 0377, which are not UTF-8. The save goes through
    // both names and is then shown as JSON.
    QVERIFY(runInShell(shell, folder,
                       "\"$0\" set in.bin --out \"$(printf 'new\\376.bin')\" Gold=5 &&"
                       "\"$0\" set \"$(printf 'new\\376.bin')\" --out \"$(printf "
                       "'new\\377.bin')\" Hammers=6 &&"
                       "\"$0\" show \"$(printf 'new\\377.bin')\" --json"));
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    QCOMPARE(shell.exitCode(), 0);
    const QJsonObject amounts = parsed(QString::fromUtf8(shell.readAllStandardOutput()))
                                    .value(QStringLiteral("amounts"))
                                    .toObject();
    // Both edits came through the two byte-named files, so the names reached the files they were
    // meant for.
    QCOMPARE(amounts.value(QStringLiteral("Gold")).toInt(), 5);
    QCOMPARE(amounts.value(QStringLiteral("Hammers")).toInt(), 6);
    const QByteArray dir = QFile::encodeName(folder.path(QString())) + '/';
    const auto exists = [&](const char *name) {
        return access((dir + name).constData(), F_OK) == 0;
    };
    // Checked with access() on raw byte paths, not through Qt's name conversion.
    const bool fe = exists("new\xfe.bin");
    const bool ff = exists("new\xff.bin");
    const bool replaced = exists("new\xef\xbf\xbd.bin");
    // The folder's own clean-up goes by this process's names, which would not find them.
    for (const char *name : {"new\xfe.bin", "new\xff.bin", "new\xef\xbf\xbd.bin"})
        unlink((dir + name).constData());
    QVERIFY(fe);
    QVERIFY(ff);
    // No file may exist under the third name, so the bytes were not replaced on the way.
    QVERIFY(!replaced);
#else
    QSKIP("file names are bytes on Linux");
#endif
}

void TestCliUnix::nameBytesOneSpellingEach_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("utf8"); // else each byte is kept as one escape
    QTest::newRow("ASCII") << QByteArray("save.bin") << true;
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << true;
    QTest::newRow("three bytes") << QByteArray("\xe3\x82\xbb") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xae") << true;
    QTest::newRow("smallest of two bytes") << QByteArray("\xc2\x80") << true;
    QTest::newRow("smallest of three bytes") << QByteArray("\xe0\xa0\x80") << true;
    QTest::newRow("smallest of four bytes") << QByteArray("\xf0\x90\x80\x80") << true;
    QTest::newRow("full-width letter") << QByteArray("\xef\xbc\xa1") << true;
    QTest::newRow("last before the surrogates") << QByteArray("\xed\x9f\xbf") << true;
    QTest::newRow("first after the surrogates") << QByteArray("\xee\x80\x80") << true;
    QTest::newRow("last of Unicode") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    QTest::newRow("invalid byte") << QByteArray("\xfe\xff") << false;
    QTest::newRow("cut short") << QByteArray("\xe3\x82") << false;
    QTest::newRow("overlong, two bytes") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong, three bytes") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("encoded high surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("encoded low surrogate") << QByteArray("\xed\xbf\xbf") << false;
    // U+DC80 is how the byte 0x80 alone is kept: taken as UTF-8, it would be that byte.
    QTest::newRow("encoded escape") << QByteArray("\xed\xb2\x80") << false;
    QTest::newRow("past Unicode") << QByteArray("\xf4\x90\x80\x80") << false;
}

// Every name turns into a string and back into its own bytes, and two names never into one
// string: what is not UTF-8 is kept byte by byte.
void TestCliUnix::nameBytesOneSpellingEach()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, name);
    QFETCH(bool, utf8);
    // As a UTF-8 locale gives both programs.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    keepFileNameBytes();
    const QString decoded = QFile::decodeName(name);
    QString expected = QString::fromUtf8(name);
    // For a name that is not UTF-8, the expected string keeps each byte below 0x80 as that
    // character, and turns each other byte into 0xDC00 plus the byte. For example, "a\x80" gives
    // 'a' and U+DC80.
    if (!utf8) {
        expected.clear();
        for (const char byte : name)
            expected +=
                uchar(byte) < 0x80 ? QChar(QLatin1Char(byte)) : QChar(ushort(0xDC00 + uchar(byte)));
    }
    QCOMPARE(decoded, expected);
    // Encoding the decoded string must give back exactly the original bytes.
    QCOMPARE(QFile::encodeName(decoded), name);
#else
    QSKIP("file names are bytes on Unix");
#endif
}

void TestCliUnix::closedStreamsGetDevNull_data()
{
    QTest::addColumn<QVector<int>>("closed");
    QTest::newRow("input") << QVector<int>{0};
    QTest::newRow("output") << QVector<int>{1};
    QTest::newRow("errors") << QVector<int>{2};
    QTest::newRow("input and errors") << QVector<int>{0, 2};
    QTest::newRow("all three") << QVector<int>{0, 1, 2};
}

// A descriptor the program starts without gets /dev/null, so that no file opened later
// takes its number (and a message meant for it lands in that file), and is said closed.
void TestCliUnix::closedStreamsGetDevNull()
{
#ifdef Q_OS_UNIX
    QFETCH(QVector<int>, closed);
    // The device number of /dev/null, to check that reserved descriptors point at it.
    struct stat null {
    };
    QCOMPARE(::stat("/dev/null", &null), 0);
    // A child process is used, so closing 0, 1 and 2 does not touch the test's own streams.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Only system calls here: the exit status says which check failed.
        for (int fd : closed)
            ::close(fd);
        // After the listed descriptors are closed, reserveStandardStreams must report exactly
        // those as closed and fill them again.
        const StandardStreams streams = reserveStandardStreams();
        for (int fd = 0; fd < 3; ++fd) {
            const bool wasClosed = closed.contains(fd);
            struct stat now {
            };
            const int flags = fcntl(fd, F_GETFL);
            // Exit 10 plus fd means the closed flag is wrong, and 20 plus fd means the descriptor
            // is not open. 30 plus fd means a reserved one is not the /dev/null character device,
            // or is open the wrong way: read-only for input, write-only for the outputs.
            if (streams.closed[fd] != wasClosed)
                _exit(10 + fd);
            if (flags == -1 || fstat(fd, &now) != 0)
                _exit(20 + fd);
            if (wasClosed && (now.st_rdev != null.st_rdev || !S_ISCHR(now.st_mode) ||
                              (flags & O_ACCMODE) != (fd == 0 ? O_RDONLY : O_WRONLY)))
                _exit(30 + fd);
        }
        _exit(0);
    }
    int status = -1;
    // The parent waits for the child and requires a normal exit with status 0. For example, 32
    // would mean descriptor 2 failed the /dev/null check.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#else
    QSKIP("descriptors 0, 1 and 2 are POSIX");
#endif
}

// Under a Latin-1 locale, made here with localedef, the arguments, the names in messages and
// the tables are Latin-1; JSON stays UTF-8.
void TestCliUnix::latin1Locale()
{
#ifdef Q_OS_LINUX
    QTemporaryDir locales;
    QProcess localedef;
    // Compiles a German locale with ISO-8859-1 encoding into a temporary folder, which LOCPATH
    // then points at.
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("ISO-8859-1"),
                     locales.filePath(QStringLiteral("de_DE.latin1"))});
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("no Latin-1 locale (the package locales has its "
                                        "sources): ") +
                         QString::fromLocal8Bit(localedef.readAllStandardError())));
    SaveFolder folder;
    folder.write(QStringLiteral("in.bin"), editBase());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LOCPATH"), locales.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.latin1"));
    // The names' encoding is German, the messages stay English.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    const auto run = [&](const char *script) {
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(folder.path(QString()));
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(script),
                                                TARNWICK_CLI_PROGRAM});
        shell.waitForFinished(30000);
        return std::make_pair(shell.readAllStandardOutput(), shell.readAllStandardError());
    };
    // printf's \351 byte stands in the argument as one Latin-1 byte, and set must read the fighter
    // name from it.
    const auto [setOut, setErr] =
        run("\"$0\" set in.bin --out out.bin \"$(printf 'Pok\\351mon Trainer=unlocked')\"");
    QCOMPARE(setErr, QByteArray());
    // The output differs from the input, so the edit given in Latin-1 was applied.
    QVERIFY(readAll(folder.path(QStringLiteral("out.bin"))) !=
            readAll(folder.path(QStringLiteral("in.bin"))));
    const auto [text, missingErr] =
        run("\"$0\" show out.bin; \"$0\" show \"$(printf 'n\\351.bin')\"");
    // The text table shows the name in Latin-1, and the missing-file message echoes the Latin-1
    // byte as it was given.
    QVERIFY2(text.contains("  Pok\xe9mon Trainer  "), text.constData());
    QVERIFY2(missingErr.startsWith("tarnwick-cli: n\xe9.bin: Could not open the file: "),
             missingErr.constData());
    const auto [json, jsonErr] = run("\"$0\" show --json out.bin");
    QCOMPARE(jsonErr, QByteArray());
    // JSON output is UTF-8 whatever the locale, with the two-byte form of the same letter.
    QVERIFY(json.contains("\"Pok\xc3\xa9mon Trainer\": {"));
    // The window's own messages, before it has a window, are in the locale's encoding too.
    QProcess window;
    QTemporaryDir runtime;
    // The offscreen platform and a private runtime folder let the window program start and answer
    // without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$(printf -- '--b\\366gus')\""),
                  TARNWICK_PROGRAM});
    QVERIFY(window.waitForFinished(30000));
    // The window program's unknown-option message echoes the Latin-1 byte as is, followed by its
    // hint line.
    QCOMPARE(window.readAllStandardError(), QByteArray("tarnwick: unknown option \"--b\xf6gus\"\n"
                                                       "tarnwick: try \"tarnwick --help\"\n"));
#else
    QSKIP("locales are made with localedef on Linux");
#endif
}

// The names come from the shell as bytes; every message keeps to its one line, and says
// which file it was.
void TestCliUnix::namesShownEscaped()
{
#ifdef Q_OS_LINUX
    SaveFolder folder;
    QProcess shell;
    // Seven commands, each failing on a name or value holding a non-UTF-8 byte, a newline, an
    // escape character, a backslash or a right-to-left override.
    QVERIFY(runInShell(shell, folder,
                       "\"$0\" show \"$(printf 'miss\\351.bin')\";"
                       "\"$0\" show --json \"$(printf 'two\\nlines.bin')\";"
                       "\"$0\" set in.bin --out \"$(printf 'no\\351/x.bin')\" Gold=5;"
                       "\"$0\" set in.bin --edits \"$(printf 'e\\033.json')\" --out x.bin;"
                       "\"$0\" diff in.bin 'back\\351';"
                       // A right-to-left override would turn the rest of the line around.
                       "\"$0\" show \"$(printf 'evil\\342\\200\\256nib.bin')\";"
                       "\"$0\" set in.bin --out x.bin \"$(printf 'Gold=1\\342\\200\\2562')\""));
    const QString missing =
        QStringLiteral(": Could not open the file: No such file or directory\n");
    // Bytes that are not UTF-8 show as a backslash and three octal digits. A newline shows as \n,
    // the escape character as \033, and a real backslash doubled. The override, though valid
    // UTF-8, is escaped byte by byte too.
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
             QStringLiteral("tarnwick-cli: miss\\351.bin") + missing +
                 QStringLiteral("tarnwick-cli: two\\nlines.bin") + missing +
                 QStringLiteral("tarnwick-cli: no\\351/x.bin: Could not save the file: No such "
                                "file or directory\ntarnwick-cli: Nothing was written.\n") +
                 QStringLiteral("tarnwick-cli: e\\033.json") + missing +
                 QStringLiteral("tarnwick-cli: Nothing was written.\n") +
                 QStringLiteral("tarnwick-cli: back\\\\351") + missing +
                 QStringLiteral("tarnwick-cli: evil\\342\\200\\256nib.bin") + missing +
                 QStringLiteral("tarnwick-cli: Gold: \"1\\342\\200\\2562\" is not a whole number "
                                "from 0 to 9999999\ntarnwick-cli: Nothing was written.\n"));
#else
    QSKIP("file names are bytes on Linux");
#endif
}

namespace {

// How the other program rewrites the file, over and over, one version and then the other.
enum class Rewrite {
    Replacing,     // writes a new file and renames it over the old one, as a save does
    LockedInPlace, // one pwrite over the file, holding flock's exclusive lock meanwhile
    // 64 KiB pwrites over the file, without the lock, then a rest; with or without a pause
    // of a millisecond after each piece
    PiecesInPlace,
    PausedPiecesInPlace,
};

} // namespace

// Lets Rewrite be a QtTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Rewrite)

void TestCliUnix::readsOneVersion_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Rewrite>("rewrite");
    QTest::addColumn<bool>("setOut"); // set --out instead of show --json
    // Rows in /dev/shm are added only where that folder exists and is writable.
    const QString memory = QStringLiteral("/dev/shm");
    const bool inMemory = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable();
    for (const Rewrite rewrite : {Rewrite::Replacing, Rewrite::LockedInPlace,
                                  Rewrite::PiecesInPlace, Rewrite::PausedPiecesInPlace}) {
        for (const bool setOut : {false, true}) {
            const char *how = rewrite == Rewrite::Replacing       ? "replaced"
                              : rewrite == Rewrite::LockedInPlace ? "locked, in place"
                              : rewrite == Rewrite::PiecesInPlace
                                  ? "in place in pieces, unlocked"
                                  : "in place in pieces with pauses, unlocked";
            const char *what = setOut ? "set --out" : "show --json";
            // An empty where means the row runs in a SaveFolder on the disk.
            QTest::addRow("%s, %s, on the disk", how, what) << QString() << rewrite << setOut;
            if (inMemory)
                QTest::addRow("%s, %s, in memory (tmpfs)", how, what)
                    << memory << rewrite << setOut;
        }
    }
}

// Another program rewrites the whole file over and over, one version and then the other:
// whatever a command prints or writes is made from one version, or it is refused. (Against
// a program that writes in place without the lock and stops midway for longer than a read
// waits, a mix is still possible; the README says so.)
void TestCliUnix::readsOneVersion()
{
#ifdef Q_OS_LINUX
    // Records what each version gives while nothing writes, then rewrites the file in a thread
    // while the command runs again and again. Every result must match one of the two records, or,
    // against an unlocked writer, be refused as changed while read.
    QFETCH(QString, where);
    QFETCH(Rewrite, rewrite);
    QFETCH(bool, setOut);
    // Used only when where names a folder; an empty where uses the disk folder instead.
    QTemporaryDir memoryFolder(where + QStringLiteral("/tarnwick-XXXXXX"));
    SaveFolder diskFolder;
    const QString folder = where.isEmpty() ? diskFolder.path(QString()) : memoryFolder.path();
    QVERIFY(!folder.isEmpty());
    // The second version is the bitwise complement of the first, so every byte differs and any mix
    // of the two is detectable.
    QByteArray versions[2] = {patternedSave(), patternedSave()};
    for (char &c : versions[1])
        c = char(~c);
    // What each version gives, read while nothing writes.
    QString expected[2];
    const QString path = folder + QStringLiteral("/s.bin");
    const QString out = folder + QStringLiteral("/out.bin");
    const QStringList command =
        setOut ? QStringList{QStringLiteral("set"), path, QStringLiteral("--out"), out,
                             QStringLiteral("Gold=51")}
               : QStringList{QStringLiteral("show"), QStringLiteral("--json"), path};
    // For set --out, the result is the written file in hex. For show --json, it is the printed
    // text.
    const auto result = [&](const Run &run) {
        return setOut ? QString::fromLatin1(readAll(out).toHex()) : run.out;
    };
    for (int v = 0; v < 2; ++v) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(versions[v]) == versions[v].size());
        file.close();
        // A file made a while before it is written over in place, not one a save just made.
        if (v == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const Run run = cli(command);
        QCOMPARE(run.status, 0);
        expected[v] = result(run);
    }
    std::atomic<bool> stop{false};
    // Swaps between the two versions until stopped, in the row's chosen way. Any failed system
    // call ends the thread.
    std::thread rewriter([&] {
        const QByteArray name = QFile::encodeName(path);
        const QByteArray next = name + ".next";
        for (int v = 0; !stop; v ^= 1) {
            const QByteArray &bytes = versions[v];
            if (rewrite == Rewrite::Replacing) {
                // The new version is written to a side file and renamed over the path, so the path
                // always names one whole version.
                const int fd = ::open(next.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) < 0)
                    return;
                ::close(fd);
                ::rename(next.constData(), name.constData());
            } else if (rewrite != Rewrite::LockedInPlace) {
                const int fd = ::open(name.constData(), O_WRONLY);
                if (fd < 0)
                    return;
                // Writes in 64 KiB pieces at their offsets. A reader can catch the file between
                // pieces, holding parts of both versions.
                for (qint64 at = 0; at < bytes.size(); at += 65536) {
                    const size_t piece = size_t(std::min<qint64>(65536, bytes.size() - at));
                    if (::pwrite(fd, bytes.constData() + at, piece, at) < 0)
                        return;
                    if (rewrite == Rewrite::PausedPiecesInPlace)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                ::close(fd);
                // A rest, in which a read can go unrefused.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            } else {
                const int fd = ::open(name.constData(), O_WRONLY);
                // flock's exclusive lock is held over a single pwrite, and closing the descriptor
                // releases it.
                if (fd < 0 || flock(fd, LOCK_EX) != 0 ||
                    ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) < 0)
                    return;
                ::close(fd);
                // Room for a reader to take its turn.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
    int mixed = 0;
    int failed = 0;
    const bool unlocked = rewrite != Rewrite::Replacing && rewrite != Rewrite::LockedInPlace;
    // Fewer runs against the slow unlocked writers, which rest 400 ms per pass, and more where
    // runs are quick.
    const int runs = unlocked ? 20 : setOut ? 100 : 1000;
    int refused = 0;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(out);
        const Run run = cli(command);
        if (run.status != 0) {
            // Against a writer without the lock, a refusal is an answer; a replaced or
            // locked file, whose bytes stay one version, is never refused.
            if (!unlocked ||
                !run.err.contains(QStringLiteral("The file changed while it was read.")))
                ++failed;
            ++refused;
            if (!unlocked)
                qWarning("%s", qPrintable(run.err));
        } else if (const QString got = result(run); got != expected[0] && got != expected[1]) {
            ++mixed;
        }
    }
    // The writer is stopped and joined before the checks, since it reads the versions and path by
    // reference.
    stop = true;
    rewriter.join();
    if (unlocked)
        qInfo("%d of %d refused", refused, runs);
    QCOMPARE(failed, 0);
    QCOMPARE(mixed, 0);
#else
    QSKIP("the race is run on Linux's file systems");
#endif
}

// Generates main with a QCoreApplication, without a GUI, and runs the suite.
QTEST_GUILESS_MAIN(TestCliUnix)
#include "test_cliunix.moc"
