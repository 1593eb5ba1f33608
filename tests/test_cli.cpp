// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestedPrograms.h"
#include "CliRun.h"
#include "EditCases.h"
#include "Layout.h"
#include "SaveFixture.h"
#include "TerminalWidth.h"
#include "core/FieldLookup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

#include <set>

// Registers the patch list as a metatype so QTest::addColumn and QFETCH can carry it as a data
// column.
Q_DECLARE_METATYPE(QVector<BytePatch>)

namespace {

// Known values in the places show reads: language 11 (no entry), gold 1234, KOs 77, every
// milestone set and ten of the twenty-two Mii clothes flags.
QByteArray showFixture()
{
    // Regions not listed keep editBase's bytes. The first Mii clothes run is filled with ff and
    // the second is zeroed, so show must count exactly the flags in the first.
    return patched(editBase(), {{layout::language, QByteArray(1, char(11))},
                                {layout::amountAt("Gold"), u32(1234)},
                                {layout::statAt("Combined", "KOs"), u32(77)},
                                {layout::milestones.offset, ff(layout::milestones.length)},
                                {layout::miiClothes[0].offset, ff(layout::miiClothes[0].length)},
                                {layout::miiClothes[1].offset,
                                 QByteArray(layout::miiClothes[1].length, '\0')}});
}

} // namespace

// Runs the command-line program through cli(), which returns its exit status and both output
// streams. Files go in a fresh SaveFolder per test.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void editsWriteTheSharedBytes_data();
    void editsWriteTheSharedBytes();
    void refusedEditsWriteNothing_data();
    void refusedEditsWriteNothing();
    void statSectionHeldAboveTheLimit();
    void refusalsNameTheBound_data();
    void refusalsNameTheBound();
    void fighterWords_data();
    void fighterWords();
    void outTakesBothForms_data();
    void outTakesBothForms();
    void helpFromEveryPlace_data();
    void helpFromEveryPlace();
    void fileProblems();
    void wrongUsage();
    void namesAreFoundByTextOrKey();
    void showJson();
    void showText();
    void showTextHeadings();
    void diffListsChangedFields();
    void helpListsEveryNameAndAction();
    void helpContinuesUnderItsEntry();
    void programKeepsToItsStreams();
};

void TestCli::editsWriteTheSharedBytes_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QVector<BytePatch>>("patches");
    // One row per case from editCases(): the NAME=VALUE arguments and the byte patches they must
    // produce.
    for (const EditCase &edit : editCases())
        QTest::newRow(qPrintable(edit.title)) << edit.edits << edit.patches;
}

void TestCli::editsWriteTheSharedBytes()
{
    QFETCH(QStringList, edits);
    QFETCH(QVector<BytePatch>, patches);

    SaveFolder folder;
    const QByteArray base = editBase();
    // The file the edits must produce: base with exactly the case's patches applied, every other
    // byte unchanged.
    const QByteArray expected = patched(base, patches);
    const QString input = folder.write(QStringLiteral("in.bin"), base);
    const QString output = folder.path(QStringLiteral("out.bin"));

    const Run toCopy =
        cli(QStringList{QStringLiteral("set"), input, QStringLiteral("--out"), output} + edits);
    // A successful set prints nothing to either stream and exits with 0.
    QCOMPARE(toCopy.err, QString());
    QCOMPARE(toCopy.status, 0);
    QCOMPARE(toCopy.out, QString());
    QCOMPARE(firstDifference(readAll(output), expected), -1);
    // With --out, the input file must be left byte-identical.
    QCOMPARE(firstDifference(readAll(input), base), -1);

    // The options may come first; --in-place writes the same bytes back over FILE.
    const Run inPlace =
        cli(QStringList{QStringLiteral("set"), QStringLiteral("--in-place"), input} + edits);
    // This second run edits the still-unchanged base, so it must produce the same expected bytes.
    QCOMPARE(inPlace.status, 0);
    QCOMPARE(firstDifference(readAll(input), expected), -1);
}

void TestCli::refusedEditsWriteNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("field");
    for (const RefusedEdit &refused : refusedEdits())
        QTest::newRow(qPrintable(refused.title)) << refused.edit << refused.field;
}

void TestCli::refusedEditsWriteNothing()
{
    QFETCH(QString, edit);
    QFETCH(QString, field);

    SaveFolder folder;
    const QByteArray base = editBase();
    const QString input = folder.write(QStringLiteral("in.bin"), base);
    const QString output = folder.path(QStringLiteral("out.bin"));

    // Good edits on either side of the bad one are not written either.
    const Run run = cli({QStringLiteral("set"), input, QStringLiteral("--out"), output,
                         QStringLiteral("Hammers=5"), edit, QStringLiteral("--unlock-fighters")});
    // A refused edit exits with 1, unlike usage errors, which exit with 2 in wrongUsage.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    // The refusal names the field at fault. The full stderr is shown when this check fails.
    QVERIFY2(run.err.contains(field), qPrintable(run.err));
    QVERIFY(run.err.contains(QStringLiteral("Nothing was written.")));
    // Refusal is all or nothing: the output file is never created, not even partly.
    QVERIFY(!QFile::exists(output));

    // With --in-place, a refusal must leave the input byte-identical.
    const Run inPlace = cli({QStringLiteral("set"), input, QStringLiteral("--in-place"), edit});
    QCOMPARE(inPlace.status, 1);
    QCOMPARE(firstDifference(readAll(input), base), -1);
}

void TestCli::statSectionHeldAboveTheLimit()
{
    // Power-On Count, the first row of "Combined", above the limit: the window cannot save
    // that section until it is lowered, and neither may a script.
    SaveFolder folder;
    // The stored value is one above statMaximum. The expected refusal text shows it as 1000000000,
    // so the limit is 999999999, matching refusalsNameTheBound.
    const QByteArray base =
        patched(editBase(), {{layout::firstStat, u32(layout::statMaximum + 1)}});
    const QString input = folder.write(QStringLiteral("in.bin"), base);
    const QString output = folder.path(QStringLiteral("out.bin"));

    // The edit is valid on its own, but Combined is refused as a whole while Power-On Count
    // exceeds the limit.
    const Run refused = cli({QStringLiteral("set"), input, QStringLiteral("--out"), output,
                             QStringLiteral("Combined/KOs=5")});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("Combined/Power-On Count holds 1000000000")),
             qPrintable(refused.err));
    QVERIFY(!QFile::exists(output));

    // Another section is not affected, and lowering the value in the same run is accepted.
    QCOMPARE(cli({QStringLiteral("set"), input, QStringLiteral("--out"), output,
                  QStringLiteral("Vault/Videos Created=5")})
                 .status,
             0);
    // Lowering Power-On Count to 9 in the same run lifts the hold, so the KOs edit goes through.
    // This run overwrites the output of the previous one.
    QCOMPARE(cli({QStringLiteral("set"), input, QStringLiteral("--out"), output,
                  QStringLiteral("Combined/KOs=5"), QStringLiteral("Combined/Power-On Count=9")})
                 .status,
             0);
    // The result is base with only those two stats rewritten, which also shows the Vault run's
    // output was replaced.
    QCOMPARE(firstDifference(readAll(output),
                             patched(base, {{layout::firstStat, u32(9)},
                                            {layout::statAt("Combined", "KOs"), u32(5)}})),
             -1);
}

void TestCli::refusalsNameTheBound_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    // Each row's name is the edit text itself, so a failing row names its input.
    const auto row = [](const char *edit, const char *message) {
        QTest::newRow(edit) << QString::fromUtf8(edit) << QString::fromUtf8(message);
    };
    // The bound is the largest value accepted, never the dialog's step.
    row("Gold=10000000", "Gold: \"10000000\" is not a whole number from 0 to 9999999");
    // A negative value is refused with the same range text as one that is too large.
    row("SP=-1", "SP: \"-1\" is not a whole number from 0 to 9999999");
    row("Hammers=100", "Hammers: \"100\" is not a whole number from 0 to 99");
    row("Snack (S)=1000", "Snack (S): \"1000\" is not a whole number from 0 to 999");
    // Statistics use their own message form, quoting the number without quotation marks and
    // stating the maximum.
    row("Combined/KOs=1000000000",
        "Combined/KOs: 1000000000 is too high; a statistic holds at most 999999999");
    row("Combined/KOs=1.5", "Combined/KOs: \"1.5\" is not a whole number");
    row("Mario=maybe", "Mario: \"maybe\" is neither unlocked nor locked");
    // editBase leaves Bayonetta's flag at 2. A per-fighter edit refuses it, and only the bulk
    // actions may overwrite it.
    row("Bayonetta=locked", "Bayonetta: its flag holds 2, neither locked nor unlocked; only "
                            "--unlock-fighters or --lock-fighters change it");
    row("Nobody=1", "no field is called \"Nobody\"");
    // A bare name without "=" is refused as not an edit, rather than looked up as a field.
    row("Gold", "\"Gold\" is not an edit: write NAME=VALUE");
}

void TestCli::refusalsNameTheBound()
{
    QFETCH(QString, edit);
    QFETCH(QString, message);
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    const QString output = folder.path(QStringLiteral("out.bin"));
    const Run run = cli({QStringLiteral("set"), input, QStringLiteral("--out"), output, edit});
    QCOMPARE(run.status, 1);
    // stderr must be exactly two lines, each prefixed with the program name: the reason, then
    // "Nothing was written.".
    QCOMPARE(run.err, QStringLiteral("tarnwick-cli: ") + message +
                          QStringLiteral("\ntarnwick-cli: Nothing was written.\n"));
    QVERIFY(!QFile::exists(output));
}

void TestCli::fighterWords_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<char>("flag");
    // Link starts unlocked, Mario locked.
    QTest::newRow("lock") << QStringLiteral("Link=lock") << char(0);
    QTest::newRow("locked") << QStringLiteral("Link=locked") << char(0);
    // The state word is matched case-insensitively and with surrounding blanks ignored.
    QTest::newRow("LOCK with blanks") << QStringLiteral("Link= LOCK ") << char(0);
    QTest::newRow("unlock") << QStringLiteral("Mario=unlock") << char(1);
    QTest::newRow("Unlocked") << QStringLiteral("Mario=Unlocked") << char(1);
}

void TestCli::fighterWords()
{
    QFETCH(QString, edit);
    QFETCH(char, flag);
    SaveFolder folder;
    const QByteArray base = editBase();
    const QString input = folder.write(QStringLiteral("in.bin"), base);
    const QString output = folder.path(QStringLiteral("out.bin"));
    const Run run = cli({QStringLiteral("set"), input, QStringLiteral("--out"), output, edit});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Link's flag is fighterFlag(2) and Mario's is fighterFlag(0). Only that one byte may differ
    // from base.
    const qint64 offset =
        edit.startsWith(QLatin1String("Link")) ? layout::fighterFlag(2) : layout::fighterFlag(0);
    QCOMPARE(firstDifference(readAll(output), patched(base, {{offset, QByteArray(1, flag)}})), -1);
}

void TestCli::outTakesBothForms_data()
{
    QTest::addColumn<bool>("joined");
    QTest::newRow("--out OUT") << false;
    QTest::newRow("--out=OUT") << true;
}

void TestCli::outTakesBothForms()
{
    QFETCH(bool, joined);
    SaveFolder folder;
    const QByteArray base = editBase();
    const QString input = folder.write(QStringLiteral("in.bin"), base);
    const QString output = folder.path(QStringLiteral("out.bin"));
    // The joined form passes the path inside a single argument after "=".
    const QStringList out = joined ? QStringList{QStringLiteral("--out=") + output}
                                   : QStringList{QStringLiteral("--out"), output};
    const Run run = cli(QStringList{QStringLiteral("set"), input} + out +
                        QStringList{QStringLiteral("Hammers=7")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Hammers is written as a single byte holding 7.
    QCOMPARE(firstDifference(readAll(output), patched(base, {{layout::amountAt("Hammers"),
                                                              QByteArray(1, char(7))}})),
             -1);
    // Listing hidden files too shows the run left no temporary or extra file beside the output.
    QCOMPARE(QDir(folder.path({})).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("in.bin"), QStringLiteral("out.bin")}));
}

void TestCli::helpFromEveryPlace_data()
{
    // The file does not exist in any row, so a zero status proves help is answered before files
    // are opened or edits are checked.
    QTest::addColumn<QStringList>("arguments");
    const QString file = QStringLiteral("no-such-file.bin");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")};
    QTest::newRow("help") << QStringList{QStringLiteral("help")};
    QTest::newRow("show --help") << QStringList{QStringLiteral("show"), QStringLiteral("--help")};
    QTest::newRow("show FILE --help")
        << QStringList{QStringLiteral("show"), file, QStringLiteral("--help")};
    QTest::newRow("set FILE --help")
        << QStringList{QStringLiteral("set"), file, QStringLiteral("--help")};
    QTest::newRow("set FILE --out OUT Gold=1 --help")
        << QStringList{QStringLiteral("set"),    file,
                       QStringLiteral("--out"),  QStringLiteral("o.bin"),
                       QStringLiteral("Gold=1"), QStringLiteral("--help")};
    QTest::newRow("diff A B --help")
        << QStringList{QStringLiteral("diff"), file, file, QStringLiteral("--help")};
}

void TestCli::helpFromEveryPlace()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: tarnwick-cli ")));
    QVERIFY(run.out.contains(QStringLiteral("Exit status:")));
    // The o.bin named in one row is relative to the working directory and must not have been
    // written.
    QVERIFY(!QFile::exists(QStringLiteral("o.bin")));
}

void TestCli::fileProblems()
{
    SaveFolder folder;
    const QString valid = folder.write(QStringLiteral("valid.bin"), patternedSave());
    // One byte short of SaveImage::FileSize, which the program rejects as not a save.
    const QString shortFile =
        folder.write(QStringLiteral("short.bin"), patternedSave(SaveImage::FileSize - 1));
    const QString missing = folder.path(QStringLiteral("missing.bin"));
    const QString output = folder.path(QStringLiteral("out.bin"));
    const QString noFolder = folder.path(QStringLiteral("no/such/folder/out.bin"));

    // mustNotExist is a path the failed run must not create; empty means there is nothing to
    // check.
    const struct {
        QStringList arguments;
        const char *message;
        QString mustNotExist;
    } cases[] = {
        {{QStringLiteral("set"), shortFile, QStringLiteral("--out"), output,
          QStringLiteral("Gold=1")},
         "Not a valid savefile!",
         output},
        {{QStringLiteral("set"), missing, QStringLiteral("--out"), output,
          QStringLiteral("Gold=1")},
         "Could not open the file",
         output},
        {{QStringLiteral("set"), valid, QStringLiteral("--out"), noFolder,
          QStringLiteral("Gold=1")},
         "Could not save the file",
         noFolder},
        {{QStringLiteral("show"), shortFile}, "Not a valid savefile!", {}},
        {{QStringLiteral("show"), QString()},
         "tarnwick-cli: \"\": Could not open the file: No file name was given.",
         {}},
        {{QStringLiteral("show"), missing, QStringLiteral("--json")},
         "Could not open the file",
         {}},
    };
    for (const auto &c : cases) {
        const Run run = cli(c.arguments);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QString::fromUtf8(c.message)), qPrintable(run.err));
        if (!c.mustNotExist.isEmpty())
            QVERIFY(!QFile::exists(c.mustNotExist));
    }
    // A failed save into a missing folder must leave the valid input untouched.
    QCOMPARE(firstDifference(readAll(valid), patternedSave()), -1);
}

void TestCli::wrongUsage()
{
    SaveFolder folder;
    const QString a = folder.write(QStringLiteral("a.bin"), patternedSave());
    const QString out = folder.path(QStringLiteral("out.bin"));
    const QString set = QStringLiteral("set");
    const QString gold = QStringLiteral("Gold=1");

    // Usage errors, in order: no arguments, an unknown command, set with neither --out nor
    // --in-place, both together, --out twice, no edits, an unknown action, --out with no value,
    // show with no file or two files, an unknown show option, and diff with one or three files.
    const QStringList cases[] = {
        {},
        {QStringLiteral("frobnicate")},
        {set, a, gold},
        {set, a, QStringLiteral("--out"), out, QStringLiteral("--in-place"), gold},
        {set, a, QStringLiteral("--out"), out, QStringLiteral("--out"), out, gold},
        {set, a, QStringLiteral("--out"), out},
        {set, a, QStringLiteral("--out"), out, QStringLiteral("--unlock-everything")},
        {set, a, gold, QStringLiteral("--out")},
        {QStringLiteral("show")},
        {QStringLiteral("show"), a, a},
        {QStringLiteral("show"), a, QStringLiteral("--xml")},
        {QStringLiteral("diff"), a},
        {QStringLiteral("diff"), a, a, a},
    };
    for (const QStringList &arguments : cases) {
        const Run run = cli(arguments);
        // Each usage error exits with 2. The failing argument list is printed if this check fails.
        QVERIFY2(run.status == 2, qPrintable(arguments.join(QLatin1Char(' '))));
        QCOMPARE(run.out, QString());
        // The message points to --help, and no output file may appear.
        QVERIFY(run.err.contains(QStringLiteral("--help")));
        QVERIFY(!QFile::exists(out));
    }
}

void TestCli::namesAreFoundByTextOrKey()
{
    // Loose matching is only safe while no two names share a key.
    std::set<QString> keys;
    for (const NamedField &field : namedFields()) {
        // An exact name finds the very table entry, compared by address.
        QCOMPARE(findField(field.name), &field);
        const QString key = nameKey(field.name);
        // insert returns false as its second member when the key is already taken, catching a
        // clash between two names.
        QVERIFY2(!key.isEmpty() && keys.insert(key).second, qPrintable(field.name));
    }
    // Matches the counts show reports: 19 amounts, 71 fighters and 50 stats, plus one more entry.
    QCOMPARE(int(namedFields().size()), 1 + 19 + 71 + 50);
    // With every gap dropped two names could meet; such a form names neither, but both.
    for (const NamedField &field : namedFields()) {
        QStringList alike;
        // looseKey is the name with every gap dropped. Such a key must find the field itself, or
        // find nothing and list it among two or more names in alike.
        const NamedField *found = findField(looseKey(field.name), &alike);
        QVERIFY2(found == &field || (!found && alike.contains(field.name) && alike.size() > 1),
                 qPrintable(field.name));
    }

    // A null name means the text must match no field. Empty text, punctuation alone, a section
    // name or an ambiguous prefix such as "Snack" finds nothing.
    const struct {
        const char *text;
        const char *name; // nullptr: no field
    } cases[] = {
        {"GOLD", "Gold"},
        {"snack-s", "Snack (S)"},
        {"Snack S", "Snack (S)"},
        {"pokemon trainer", "Pokémon Trainer"},
        {"r.o.b", "R.O.B."},
        {"games-more/classic-mode-clears", "Games & More/Classic Mode Clears"},
        {"Combined / KOs", "Combined/KOs"},
        {"rob", "R.O.B."},
        {"pacman", "PAC-MAN"},
        {"drmario", "Dr. Mario"},
        {"snacks", "Snack (S)"},
        {"50damage", "50% Damage"},
        {"gamesmore/classicmodeclears", "Games & More/Classic Mode Clears"},
        {"", nullptr},
        {"--", nullptr},
        {"Snack", nullptr},
        {"Combined", nullptr},
        {"Milestones", nullptr},
    };
    for (const auto &c : cases) {
        const NamedField *found = findField(QString::fromUtf8(c.text));
        QCOMPARE(found ? found->name : QString(), c.name ? QString::fromUtf8(c.name) : QString());
    }
    // A name that mixes scripts is also found as its user would type it in one.
    const struct {
        const char *stored;
        const char *typed;
    } scriptCases[] = {
        {"Pусский", "Русский"},             // Latin P in a Cyrillic word
        {"Mаrio", "Mario"},                 // Cyrillic a in a Latin word
        {"Pусский Mаrio", "Русский Mario"}, // word by word
        {"Pokémon Trainer", "Pokémon Trainer"},
        {"日本語", "日本語"},
    };
    // singleScript replaces look-alike letters so each word is in one script. For example, a Latin
    // "P" inside a Cyrillic word becomes Cyrillic.
    for (const auto &c : scriptCases)
        QCOMPARE(singleScript(QString::fromUtf8(c.stored)), QString::fromUtf8(c.typed));
    // Every form finds language 7, regardless of case, a final "и" for "й", or a Latin letter
    // mixed in. A transliteration in Latin letters finds nothing (-1).
    for (const char *typed : {"Русский", "РУССКИЙ", "русскии", "Pусский", "pусский"})
        QVERIFY2(findLanguageName(QString::fromUtf8(typed)) == 7, typed);
    QCOMPARE(findLanguageName(QStringLiteral("Russkij")), -1);

    // No two of the program's names share a loose key yet; two made-up ones that do are told
    // apart by their gaps, and refused, both named, where the gaps do not tell.
    const QStringList alikeNames{QStringLiteral("Snack (S)"), QStringLiteral("Snacks")};
    const struct {
        const char *text;
        int index;
    } alikeCases[] = {{"snack s", 0}, {"SNACKS", 1}, {"Snack (S)", 0}, {"s-nacks", -1}};
    for (const auto &c : alikeCases) {
        QStringList alike;
        QCOMPARE(findName(QString::fromUtf8(c.text), alikeNames, &alike), c.index);
        QCOMPARE(alike, c.index < 0 ? alikeNames : QStringList());
    }
}

void TestCli::showJson()
{
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("s.bin"), showFixture());
    const Run run = cli({QStringLiteral("show"), path, QStringLiteral("--json")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());

    QJsonParseError error;
    // The whole of stdout must parse as one JSON document.
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();

    const QJsonObject language = root[QStringLiteral("language")].toObject();
    QCOMPARE(language[QStringLiteral("value")].toInt(), 11);
    // Language 11 has no entry, so the value is kept and the name is JSON null.
    QVERIFY(language[QStringLiteral("name")].isNull());

    const QJsonObject amounts = root[QStringLiteral("amounts")].toObject();
    QCOMPARE(amounts.size(), 19);
    QCOMPARE(amounts[QStringLiteral("Gold")].toDouble(), 1234.0);

    const QJsonObject fighters = root[QStringLiteral("fighters")].toObject();
    QCOMPARE(fighters.size(), 71);
    const auto fighter = [&](const char *name) {
        return fighters[QString::fromUtf8(name)].toObject();
    };
    // Fighter state is "locked", "unlocked" or "other", and the raw flag is reported alongside, so
    // Bayonetta's 2 stays visible.
    QCOMPARE(fighter("Mario")[QStringLiteral("state")].toString(), QStringLiteral("locked"));
    QCOMPARE(fighter("Link")[QStringLiteral("state")].toString(), QStringLiteral("unlocked"));
    QCOMPARE(fighter("Bayonetta")[QStringLiteral("state")].toString(), QStringLiteral("other"));
    QCOMPARE(fighter("Bayonetta")[QStringLiteral("flag")].toInt(), 2);
    QCOMPARE(fighter("Pokémon Trainer")[QStringLiteral("flag")].toInt(), 0);

    const QJsonObject stats = root[QStringLiteral("stats")].toObject();
    // Six stat sections whose entries total 50, the same stat count namedFields holds.
    QCOMPARE(stats.size(), 6);
    int statCount = 0;
    for (const QJsonValue section : stats)
        statCount += section.toObject().size();
    QCOMPARE(statCount, 50);
    QCOMPARE(stats[QStringLiteral("Combined")][QStringLiteral("KOs")].toDouble(), 77.0);
    QVERIFY(stats[QStringLiteral("Games & More")].isObject());

    // Each counted run is reported as "set" of "of". Milestones are all set by the fixture; Mii
    // clothes show the ten from the first run.
    const auto counts = [&](const char *key) {
        const QJsonObject run = root[QString::fromUtf8(key)].toObject();
        return qMakePair(run[QStringLiteral("set")].toInt(), run[QStringLiteral("of")].toInt());
    };
    QCOMPARE(counts("milestones"), qMakePair(48, 48));
    QCOMPARE(counts("miiClothes"), qMakePair(10, 22));
}

void TestCli::showText()
{
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("s.bin"), showFixture());
    const Run run = cli({QStringLiteral("show"), path});
    QCOMPARE(run.status, 0);

    // Each pattern must match some whole line of the output (MultilineOption lets ^ and $ anchor
    // at line breaks). Labels are indented two spaces and separated from values by spaces.
    const char *lines[] = {
        "^General$",
        "^  Language +11 \\(no language\\)$",
        "^  Gold +1234$",
        "^  Milestones +48 of 48 set$",
        "^  Mii Clothes +10 of 22 set$",
        "^Items$",
        "^  Snack \\(S\\) +\\d+$",
        "^  Mario +locked$",
        "^  Bayonetta +holds 2$",
        "^Stats - Games & More$",
        "^  KOs +77$",
    };
    for (const char *line : lines) {
        const QRegularExpression pattern(QString::fromUtf8(line),
                                         QRegularExpression::MultilineOption);
        QVERIFY2(pattern.match(run.out).hasMatch(), line);
    }
}

void TestCli::showTextHeadings()
{
    SaveFolder folder;
    const QString path = folder.write(QStringLiteral("s.bin"), showFixture());
    const Run run = cli({QStringLiteral("show"), path});
    QCOMPARE(run.status, 0);

    // Headings in order, each followed by its lines; a blank line between blocks.
    QStringList headings;
    QMap<QString, QMap<QString, QString>> blocks;
    // An entry is two spaces of indent, a label ending in a non-blank, a gap of two or more
    // spaces, then the value.
    const QRegularExpression line(QStringLiteral("^  (.*\\S)  +(\\S.*)$"));
    for (const QString &text : run.out.split(QLatin1Char('\n'))) {
        if (text.isEmpty())
            continue;
        // Any non-empty line without a leading space is taken as a heading; the entries after it
        // belong to that heading.
        if (!text.startsWith(QLatin1Char(' '))) {
            headings << text;
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        // Every indented line must parse as an entry and must follow some heading.
        QVERIFY2(match.hasMatch() && !headings.isEmpty(), qPrintable(text));
        blocks[headings.last()].insert(match.captured(1), match.captured(2));
    }
    QCOMPARE(
        headings,
        QStringList({QStringLiteral("General"), QStringLiteral("Items"), QStringLiteral("Fighters"),
                     QStringLiteral("Stats - Combined"), QStringLiteral("Stats - Smash"),
                     QStringLiteral("Stats - Spirits"), QStringLiteral("Stats - Games & More"),
                     QStringLiteral("Stats - Vault"), QStringLiteral("Stats - Online")}));
    // Entry counts per heading, in heading order. The 71 fighters and the six stat sections'
    // 14+8+10+4+4+10 = 50 match the JSON.
    const QVector<int> sizes = {7, 15, 71, 14, 8, 10, 4, 4, 10};
    for (int i = 0; i < headings.size(); ++i)
        QVERIFY2(blocks[headings[i]].size() == sizes[i], qPrintable(headings[i]));
    // QMap keeps keys sorted, so this is General's seven labels in alphabetical order, not in
    // printed order.
    QCOMPARE(
        blocks[QStringLiteral("General")].keys(),
        QStringList({QStringLiteral("Gold"), QStringLiteral("Hammers"), QStringLiteral("Language"),
                     QStringLiteral("Mii Clothes"), QStringLiteral("Milestones"),
                     QStringLiteral("SP"), QStringLiteral("Tickets")}));

    // Values come from showFixture where it sets them, and otherwise from editBase's bytes.
    const struct {
        const char *heading;
        const char *label;
        const char *value;
    } expected[] = {
        {"General", "Language", "11 (no language)"},
        {"General", "Gold", "1234"},
        {"General", "Milestones", "48 of 48 set"},
        {"General", "Mii Clothes", "10 of 22 set"},
        {"Items", "Snack (S)", "44197"},
        {"Items", "Sluggish Shield", "151"},
        {"Fighters", "Mario", "locked"},
        {"Fighters", "Link", "unlocked"},
        {"Fighters", "Bayonetta", "holds 2"},
        {"Stats - Combined", "KOs", "77"},
        {"Stats - Spirits", "Spirit Board Battles Won", "744"},
        {"Stats - Online", "Arena Battles", "860"},
    };
    for (const auto &e : expected)
        QVERIFY2(blocks[QString::fromUtf8(e.heading)].value(QString::fromUtf8(e.label)) ==
                     QString::fromUtf8(e.value),
                 e.label);
}

void TestCli::diffListsChangedFields()
{
    SaveFolder folder;
    // diffPair writes two saves into the folder and returns their paths.
    const auto [a, b] = diffPair(folder);
    QVERIFY(!b.isEmpty());

    // Identical files exit with 0 and print nothing.
    const Run same = cli({QStringLiteral("diff"), a, a});
    QCOMPARE(same.status, 0);
    QCOMPARE(same.out, QString());

    // Gold's copies in the statistics block changed too, but they are not fields of their own.
    const Run differ = cli({QStringLiteral("diff"), a, b});
    // Differences exit with 1 and go to stdout, one "NAME: OLD -> NEW" line per field, in the
    // order shown.
    QCOMPARE(differ.status, 1);
    QCOMPARE(differ.err, QString());
    QCOMPARE(differ.out, QStringLiteral("Gold: 10 -> 9999999\n"
                                        "Mario: locked -> unlocked\n"
                                        "Combined/KOs: 3 -> 5\n"
                                        "Milestones: 0 of 48 set -> 48 of 48 set\n"));

    // Bytes that change without changing the count are shown as they are.
    const QString c =
        folder.write(QStringLiteral("c.bin"),
                     patched(readAll(a), {{layout::milestones.offset + 1, QByteArray(1, '\x01')}}));
    const Run bytes = cli({QStringLiteral("diff"), a, c});
    QCOMPARE(bytes.status, 1);
    QVERIFY2(bytes.out.startsWith(QStringLiteral("Milestones: 00 00 00")), qPrintable(bytes.out));
    QVERIFY2(bytes.out.contains(QStringLiteral(" -> 00 01 00")), qPrintable(bytes.out));

    // One byte over SaveImage::FileSize, which is also rejected.
    const QString shortFile =
        folder.write(QStringLiteral("short.bin"), patternedSave(SaveImage::FileSize + 1));
    const Run broken = cli({QStringLiteral("diff"), a, shortFile});
    // An invalid save makes diff exit with 2, not 1, with nothing on stdout.
    QCOMPARE(broken.status, 2);
    QCOMPARE(broken.out, QString());
    QVERIFY(broken.err.contains(QStringLiteral("Not a valid savefile!")));
}

void TestCli::helpListsEveryNameAndAction()
{
    const Run run = cli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // Every field name and every action must appear somewhere in the help text.
    for (const NamedField &field : namedFields())
        QVERIFY2(run.out.contains(field.name), qPrintable(field.name));
    for (const char *action : {"--unlock-fighters", "--lock-fighters", "--unlock-milestones",
                               "--unlock-mii-clothes", "--in-place", "--out", "--json"})
        QVERIFY2(run.out.contains(QString::fromUtf8(action)), action);
    // Language names are printed in their own script.
    QVERIFY(run.out.contains(QStringLiteral("한국어")));
    // GNU's form, which the manual page is made from.
    const int widest = widestLine(run.out);
    // No line may be wider than 79 columns.
    QVERIFY2(widest <= 79, qPrintable(QString::number(widest)));
    QVERIFY(run.out.contains(QStringLiteral("\nReport bugs to: http")));
}

// A term's text goes on under the text, not under a copy of the term: no line starts with
// the term (and the gap after it) that started the line before. The usage's "or:" lines
// are no terms.
void TestCli::helpContinuesUnderItsEntry()
{
    const Run run = cli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    // A term is the start of a line, leading blanks included, up to the first gap of two or more
    // blanks.
    const QRegularExpression term(QStringLiteral("^\\s*\\S.*?\\s{2,}"));
    QString before;
    int terms = 0;
    for (const QString &line : run.out.split(QLatin1Char('\n'))) {
        const QString lead =
            line.startsWith(QLatin1String("  or:")) ? QString() : term.match(line).captured();
        // A line may not open with the same term and gap as the line before it.
        QVERIFY2(lead.isEmpty() || lead != before, qPrintable(line));
        terms += !lead.isEmpty();
        before = lead;
    }
    // Guards the check itself: with fewer terms found, the pattern would be matching too little to
    // prove anything.
    QVERIFY(terms > 20);
}

void TestCli::programKeepsToItsStreams()
{
    SaveFolder folder;
    const QString input = folder.write(QStringLiteral("in.bin"), editBase());
    const QString output = folder.path(QStringLiteral("out.bin"));
    struct Process {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    // Starts the real program with QProcess, without the cli() helper, so the raw bytes of both
    // streams are checked. The status stays -1 if the program times out after 30 seconds or does
    // not exit normally.
    const auto run = [](const QStringList &arguments) {
        QProcess process;
        process.start(TARNWICK_CLI_PROGRAM, arguments);
        Process result;
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
            result.status = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    };
    const QString trainer = QStringLiteral("Pokémon Trainer=unlocked");

    // One good edit and one bad one: nothing is printed on stdout, the error names Gold, and no
    // output file appears.
    const Process refused = run({QStringLiteral("set"), input, QStringLiteral("--out"), output,
                                 trainer, QStringLiteral("Gold=10000000")});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY(refused.err.contains("Gold"));
    QVERIFY(!QFile::exists(output));

    // The accented name reaches the program intact.
    const Process made =
        run({QStringLiteral("set"), input, QStringLiteral("--out"), output, trainer});
    QCOMPARE(made.status, 0);
    QCOMPARE(made.err, QByteArray());
    // Pokémon Trainer's flag is fighterFlag(37), matching its button index in the Character Menu
    // test.
    QCOMPARE(readAll(output).at(int(layout::fighterFlag(37))), char(1));

    const Process shown = run({QStringLiteral("show"), output, QStringLiteral("--json")});
    QCOMPARE(shown.status, 0);
    const QJsonObject fighters =
        QJsonDocument::fromJson(shown.out).object()[QStringLiteral("fighters")].toObject();
    QCOMPARE(fighters[QStringLiteral("Pokémon Trainer")][QStringLiteral("state")].toString(),
             QStringLiteral("unlocked"));

    const Process compared = run({QStringLiteral("diff"), input, output});
    QCOMPARE(compared.status, 1);
    QCOMPARE(compared.err, QByteArray());
    // The diff line must carry the name's UTF-8 bytes unchanged, followed by a newline.
    QCOMPARE(compared.out, QByteArray("Pok\xC3\xA9mon Trainer: locked -> unlocked\n"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
