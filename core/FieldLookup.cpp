// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldLookup.h"

#include "core/SaveEdits.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

// Pointers point into the constexpr tables, which have static storage, so each NamedField stays
// valid for the whole run.
std::vector<NamedField> buildFields()
{
    std::vector<NamedField> fields;
    fields.push_back({NamedField::Language, QStringLiteral("Language")});
    for (const AmountField &field : amountFields) {
        NamedField named{NamedField::Amount, QString::fromUtf8(field.title)};
        named.amount = &field;
        fields.push_back(named);
    }
    for (const Fighter &fighter : roster) {
        NamedField named{NamedField::Fighter, QString::fromUtf8(fighter.name)};
        named.fighter = &fighter;
        fields.push_back(named);
    }
    for (const StatSection &section : statSections) {
        for (int row = 0; row < section.count; ++row) {
            const Stat &stat = section.rows[row];
            // A statistic is named by its section and label joined by "/", e.g. "Combined/KOs", so
            // equal labels in two sections stay distinct.
            NamedField named{NamedField::Stat, QString::fromUtf8(section.name) + QLatin1Char('/') +
                                                   QString::fromUtf8(stat.label)};
            named.section = &section;
            named.stat = &stat;
            fields.push_back(named);
        }
    }
    return fields;
}

} // namespace

// The run is half-open. The language and a fighter's flag are one byte, a statistic is four (KOs
// is {5505672, 5505676}), and an amount takes the width of its kind. The final return is reached
// only for a kind outside the switch.
ByteRun fieldBytes(const NamedField &field)
{
    switch (field.kind) {
    case NamedField::Language:
        return {languageOffset, languageOffset + 1};
    case NamedField::Amount:
        return {field.amount->offset, field.amount->offset + widthOf(field.amount->kind)};
    case NamedField::Fighter:
        return {field.fighter->flag, field.fighter->flag + 1};
    case NamedField::Stat:
        return {field.stat->offset, field.stat->offset + 4};
    }
    return {0, 0};
}

const std::vector<NamedField> &namedFields()
{
    // Built once, on the first call, and shared by every caller after.
    static const std::vector<NamedField> fields = buildFields();
    return fields;
}

// Traced: "Snack (S)" folds to "snack (s)". The space and "(" set `gap`, so "s" follows a "-",
// giving "snack-s". The trailing ")" adds nothing, because a dash is only written before a
// following letter. Leading punctuation adds none either, since `key` is still empty.
QString nameKey(const QString &text)
{
    // Compatibility decomposition splits "é" into "e" and a combining accent, dropped below.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString key;
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // A "/" clears `gap` and no dash follows it, so "Games & More/KOs" gives "games-more/kos".
        if (c == QLatin1Char('/')) {
            key += c;
            gap = false;
        } else if (c.isLetterOrNumber()) {
            if (gap && !key.isEmpty() && !key.endsWith(QLatin1Char('/')))
                key += QLatin1Char('-');
            key += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

// Everything but letters, digits and "/" is dropped: "R.O.B." gives "rob", and "PAC-MAN" gives
// "pacman".
QString looseKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString key;
    for (const QChar c : decomposed) {
        if (c == QLatin1Char('/') || c.isLetterOrNumber())
            key += c;
    }
    return key;
}

namespace {

// Capital and small letters that look the same in Latin, Cyrillic and Greek; 0 where a
// script has none.
constexpr char16_t lookAlikes[][3] = {
    {u'A', u'А', u'Α'}, {u'B', u'В', u'Β'}, {u'C', u'С', 0},    {u'E', u'Е', u'Ε'},
    {u'H', u'Н', u'Η'}, {u'I', u'І', u'Ι'}, {u'J', u'Ј', 0},    {u'K', u'К', u'Κ'},
    {u'M', u'М', u'Μ'}, {u'N', 0, u'Ν'},    {u'O', u'О', u'Ο'}, {u'P', u'Р', u'Ρ'},
    {u'S', u'Ѕ', 0},    {u'T', u'Т', u'Τ'}, {u'X', u'Х', u'Χ'}, {u'Y', u'У', u'Υ'},
    {u'Z', 0, u'Ζ'},    {u'a', u'а', 0},    {u'c', u'с', 0},    {u'e', u'е', 0},
    {u'i', u'і', 0},    {u'j', u'ј', 0},    {u'o', u'о', u'ο'}, {u'p', u'р', u'ρ'},
    {u's', u'ѕ', 0},    {u'x', u'х', 0},    {u'y', u'у', 0},
};

// The column of `lookAlikes` for the letter's script, or -1 for a letter with no column.
int lookAlikeScript(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Latin:
        return 0;
    case QChar::Script_Cyrillic:
        return 1;
    case QChar::Script_Greek:
        return 2;
    default:
        return -1;
    }
}

// Counts letters by script, and leaves a word of one script, or none, unchanged. The target is the
// script with the most letters; on a tie max_element takes the first, so Latin beats Cyrillic and
// Cyrillic beats Greek. "Pусский" counts 1 Latin and 6 Cyrillic, so the Latin "P" becomes the
// Cyrillic "Р" of its row. A letter whose row has 0 in the target column is kept.
void unmixWord(QString &word)
{
    int counts[3] = {0, 0, 0};
    for (const QChar c : word) {
        if (const int script = lookAlikeScript(c); script >= 0)
            ++counts[script];
    }
    const int mixed = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0);
    if (mixed < 2)
        return;
    const int target = int(std::max_element(std::begin(counts), std::end(counts)) - counts);
    for (QChar &c : word) {
        const int script = lookAlikeScript(c);
        if (script < 0 || script == target)
            continue;
        for (const auto &row : lookAlikes) {
            if (row[script] == c.unicode() && row[target] != 0)
                c = QChar(row[target]);
        }
    }
}

// The name as stored and, where it differs, as singleScript gives it.
QStringList typedForms(const QString &name)
{
    const QString unmixed = singleScript(name);
    return unmixed == name ? QStringList{name} : QStringList{name, unmixed};
}

} // namespace

// A word is a run of letters; any other character, digits included, ends one. `i` runs up to the
// size itself so the last word is handled too. unmixWord keeps the word's length, so replacing it
// in place leaves later positions right.
QString singleScript(const QString &name)
{
    QString result = name;
    int start = 0;
    for (int i = 0; i <= result.size(); ++i) {
        if (i < result.size() && result[i].isLetter())
            continue;
        QString word = result.mid(start, i - start);
        unmixWord(word);
        result.replace(start, word.size(), word);
        start = i + 1;
    }
    return result;
}

namespace {

// The keys of a list of names, made once: a lookup then folds only the text it is given, so
// its cost grows with that text, not with the names' folding as well.
class NameIndex
{
public:
    // For duplicate names the first index wins in `exact` and in `byKey`, the latter over both
    // typed forms. `byLoose` lists each index at most once per loose key, in list order.
    explicit NameIndex(const QStringList &names)
        : names(names)
    {
        for (int i = 0; i < names.size(); ++i) {
            if (!exact.contains(names[i]))
                exact.insert(names[i], i);
            for (const QString &form : typedForms(names[i])) {
                if (!byKey.contains(nameKey(form)))
                    byKey.insert(nameKey(form), i);
                QVector<int> &sharing = byLoose[looseKey(form)];
                if (!sharing.contains(i))
                    sharing << i;
            }
        }
    }

    // Tries, in order: the length limit, the exact text, the key with its gaps, then a loose key
    // held by a single name. Text of only punctuation has an empty key and returns -1 without
    // touching `alike`. Worked: "pacman" fails as a key against "pac-man", but its loose key
    // "pacman" belongs to PAC-MAN alone, so it is found.
    int find(const QString &text, QStringList *alike) const
    {
        if (text.size() > longestNameText)
            return -1;
        if (const auto found = exact.constFind(text); found != exact.constEnd())
            return found.value();
        // The key with its gaps first: where two names share a loose key, the gaps tell them
        // apart.
        const QString key = nameKey(text);
        if (key.isEmpty())
            return -1;
        if (const auto found = byKey.constFind(key); found != byKey.constEnd())
            return found.value();
        const QVector<int> sharing = byLoose.value(looseKey(text));
        // Several names, or none, sharing the loose key: `alike` is cleared and then filled, so an
        // empty `alike` means nothing matched at all.
        if (sharing.size() == 1)
            return sharing.first();
        if (alike) {
            alike->clear();
            for (const int i : sharing)
                *alike << names[i];
        }
        return -1;
    }

private:
    QStringList names;
    QHash<QString, int> exact;
    QHash<QString, int> byKey;            // the first name of each key, as stored or typed
    QHash<QString, QVector<int>> byLoose; // the names of each loose key, in order
};

} // namespace

// Builds a new index on each call, so its cost includes folding every name in `names`, unlike the
// lookups below, which keep theirs.
int findName(const QString &text, const QStringList &names, QStringList *alike)
{
    return NameIndex(names).find(text, alike);
}

const NamedField *findField(const QString &text, QStringList *alike)
{
    // The list is taken from namedFields in order, so an index the lookup returns is also a
    // position in namedFields.
    static const NameIndex index([] {
        QStringList list;
        for (const NamedField &field : namedFields())
            list << field.name;
        return list;
    }());
    const int found = index.find(text, alike);
    return found < 0 ? nullptr : &namedFields()[std::size_t(found)];
}

int findLanguageName(const QString &text)
{
    static const NameIndex index([] {
        QStringList list;
        for (const char *language : languages)
            list << QString::fromUtf8(language);
        return list;
    }());
    return index.find(text, nullptr);
}

const StatSection *findStatSection(const QString &text)
{
    static const NameIndex index([] {
        QStringList list;
        for (const StatSection &section : statSections)
            list << QString::fromUtf8(section.name);
        return list;
    }());
    const int found = index.find(text, nullptr);
    return found < 0 ? nullptr : &statSections[found];
}

// A name is tried first, then a decimal number below the count of languages. "3" gives 3, "11"
// gives -1, since there are 11 entries numbered 0 to 10.
int findLanguage(const QString &text)
{
    const int named = findLanguageName(text);
    if (named >= 0)
        return named;
    const StatValue number = parseStatValue(text);
    if (number.status == StatValue::Ok && number.value < quint32(std::size(languages)))
        return int(number.value);
    return -1;
}
