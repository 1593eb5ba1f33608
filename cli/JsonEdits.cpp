// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonEdits.h"
#include "CliText.h"

#include "Edits.h"
#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/FieldLookup.h"
#include "core/FieldView.h"
#include "core/SaveEdits.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Turns the tables' UTF-8 C strings, such as a run group's jsonKey or a flag state word, into
// QString so they can be compared with the document's text.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Takes {"value": N, "name": S}, either key or both. A name is turned into an index, and the two
// must agree when both are given. The result is written only when it differs from the stored value
// and is a whole index from 0 to count - 1.
void language(Document &doc, const QJsonValue &value)
{
    const QString key = QStringLiteral("language");
    const std::optional<QJsonObject> object =
        doc.object(key, value, {QStringLiteral("value"), QStringLiteral("name")});
    if (!object)
        return;
    // Read before any check, since a null name, agreement with null and the final messages all
    // depend on what the save already stores.
    const quint32 held = readLanguageValue(doc.run.image);
    const int count = int(std::size(languages));
    std::optional<double> wanted; // the stored value asked for
    if (object->contains(QStringLiteral("value"))) {
        wanted = doc.number(key + QStringLiteral("/value"), object->value(QStringLiteral("value")));
        if (!wanted)
            return;
    }
    if (object->contains(QStringLiteral("name"))) {
        // The name becomes an index: findLanguageName's result for a string, -1 for null, and -2
        // for any other type, which is refused at once.
        const QJsonValue name = object->value(QStringLiteral("name"));
        // null is what show prints for a value that names no language.
        const int index = name.isNull()     ? -1
                          : name.isString() ? findLanguageName(name.toString())
                                            : -2;
        if (index == -2)
            return doc.refuse(
                key + QStringLiteral("/name"),
                Cli::tr("needs a string or null, not %1").arg(Document::typeOf(name)));
        // Counted in characters as a user counts them: a letter outside the first 65,536
        // is one, not the two halves QString holds it in.
        const int length = int(name.toString().toUcs4().size());
        // Checked before the unknown-name refusal, so an overlong string is answered with its
        // length instead of being quoted back whole; null reads as an empty string here, so it
        // never trips this check.
        if (index == -1 && length > longestNameText)
            return doc.refuse(key + QStringLiteral("/name"),
                              Cli::tr("a name of %n characters is no language; give one "
                                      "of %1",
                                      nullptr, length)
                                  .arg(languageChoices()));
        // A string that reaches here with -1 matched no language; null passes on with -1.
        if (index == -1 && !name.isNull())
            return doc.refuse(key + QStringLiteral("/name"),
                              Cli::tr("\"%1\" is no language; give one of %2")
                                  .arg(name.toString(), languageChoices()));
        // A matched name agrees only with its own index, and null agrees only with a value outside
        // 0 to count - 1; so {"value": 0, "name": null} is refused, while a value equal to count
        // is not.
        if (wanted && !(index >= 0 ? *wanted == index : !(*wanted >= 0 && *wanted < count)))
            return doc.refuse(key, Cli::tr("the value %1 and the name %2 disagree")
                                       .arg(numberText(*wanted),
                                            name.isNull() ? QStringLiteral("null")
                                                          : QLatin1Char('"') + name.toString() +
                                                                QLatin1Char('"')));
        // A name on its own supplies the stored value to make.
        if (!wanted && index >= 0)
            wanted = index;
        // Past this point, wanted is empty only for a lone null name. If the save holds a real
        // language, making "no language" would take a value no edit writes, so it is refused; if
        // the save holds none either, nothing is done.
        if (!wanted && held < quint32(count))
            return doc.refuse(key + QStringLiteral("/name"),
                              Cli::tr("null (no language) cannot be set; the save holds %1")
                                  .arg(languageText(held)));
    }
    // An equal value leaves the save untouched even when it is out of range, so a save's own
    // document applies to it.
    if (!wanted || holds(*wanted, held))
        return;
    if (isWhole(*wanted) && *wanted >= 0 && *wanted < count)
        return writeLanguage(doc.run.image, int(*wanted));
    // Any other value is refused, and the message names the held value as the one other value that
    // would be accepted.
    doc.refuse(key + QStringLiteral("/value"),
               Cli::tr("%1 is no language; give 0 to %2, or the %3 the save holds")
                   .arg(numberText(*wanted))
                   .arg(count - 1)
                   .arg(held));
}

// A field of `kind` named `name` in the document's group `group`.
const NamedField *fieldIn(Document &doc, const QString &group, const QString &name,
                          NamedField::Kind kind)
{
    // When no field of `kind` is found, the refusal depends on `alike`: if it is empty the key is
    // unknown, otherwise the candidates are listed, joined by " or ", and a longer name is asked
    // for.
    QStringList alike;
    const NamedField *field = findField(name, &alike);
    if (field && field->kind == kind)
        return field;
    if (alike.isEmpty())
        doc.refuse(group + QLatin1Char('/') + name, Cli::tr("unknown key"), Refused::UnknownKey);
    else
        doc.refuse(group + QLatin1Char('/') + name,
                   Cli::tr("could be \"%1\"; give more of the name")
                       .arg(alike.join(QStringLiteral("\" or \""))));
    return nullptr;
}

// Whether `key` is the first to name `field`; two spellings of one name would otherwise
// leave it to the order of the keys which value is made.
bool firstName(Document &doc, std::map<const void *, QString> &seen, const void *field,
               const QString &key)
{
    // emplace keeps an existing entry, so `first` points at the earlier key, which the refusal
    // names; the caller then skips the later key.
    const auto [first, inserted] = seen.emplace(field, key);
    if (!inserted)
        doc.refuse(key, Cli::tr("names the same field as %1").arg(first->second));
    return inserted;
}

// An amount or a statistic: a number, made as NAME=VALUE makes it unless the target
// already holds it.
void numbers(Document &doc, const QString &group, const QJsonObject &object, NamedField::Kind kind)
{
    // Keys are checked against each other only within this one object; stats calls this once per
    // section.
    std::map<const void *, QString> seen;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = group + QLatin1Char('/') + it.key();
        // An unknown or wrong-kind key is refused inside fieldIn, and its value is then not
        // checked, so that key draws a single refusal.
        const NamedField *field = fieldIn(doc, group, it.key(), kind);
        if (field && !firstName(doc, seen, field, key))
            continue;
        const std::optional<double> value = field ? doc.number(key, it.value()) : std::nullopt;
        if (!value)
            continue;
        // A value the target already holds is left alone, so a save's own document changes
        // none of its bytes (an amount's copies included).
        const quint32 held = kind == NamedField::Amount ? readAmount(doc.run.image, *field->amount)
                                                        : readStat(doc.run.image, *field->stat);
        if (holds(*value, held))
            continue;
        // The value goes through numberText to applyValue, the same path a NAME=VALUE edit takes,
        // with doc.named(key) labelling any refusal.
        doc.run.applyValue(*field, numberText(*value), doc.named(key));
    }
}

void stats(Document &doc, const QJsonValue &value)
{
    const QString group = QStringLiteral("stats");
    const std::optional<QJsonObject> sections = doc.object(group, value);
    if (!sections)
        return;
    // Catches two keys that findStatSection resolves to one section.
    std::map<const void *, QString> seen;
    for (auto it = sections->begin(); it != sections->end(); ++it) {
        const QString key = group + QLatin1Char('/') + it.key();
        const StatSection *known = findStatSection(it.key());
        if (!known) {
            doc.refuse(key, Cli::tr("unknown key"), Refused::UnknownKey);
            continue;
        }
        if (!firstName(doc, seen, known, key))
            continue;
        const std::optional<QJsonObject> rows = doc.object(key, it.value());
        if (!rows)
            continue;
        // Each label is looked up as "Section/Label", the name set takes.
        QJsonObject named;
        for (auto row = rows->begin(); row != rows->end(); ++row)
            named.insert(it.key() + QLatin1Char('/') + row.key(), row.value());
        // With group "stats", a refusal names a row L of section S as "stats/S/L". Each call gets
        // a fresh seen map, so duplicates are caught among the rows of one section.
        numbers(doc, group, named, NamedField::Stat);
    }
}

void fighters(Document &doc, const QJsonValue &value)
{
    const QString group = QStringLiteral("fighters");
    const std::optional<QJsonObject> object = doc.object(group, value);
    std::map<const void *, QString> seen;
    // A non-object value is refused above and leaves `object` empty, so this loop then runs no
    // times.
    for (auto it = object ? object->begin() : QJsonObject::const_iterator();
         object && it != object->end(); ++it) {
        const QString key = group + QLatin1Char('/') + it.key();
        const NamedField *field = fieldIn(doc, group, it.key(), NamedField::Fighter);
        if (field && !firstName(doc, seen, field, key))
            continue;
        // An entry may hold only "flag" and "state"; a key that named no fighter yields no entry
        // and is skipped.
        const std::optional<QJsonObject> entry =
            field ? doc.object(key, it.value(), {QStringLiteral("flag"), QStringLiteral("state")})
                  : std::nullopt;
        if (!entry)
            continue;
        const quint32 held = readFighter(doc.run.image, field->fighter->flag);
        std::optional<double> flag;
        // A flag of any other type is refused and ends this fighter's entry.
        if (entry->contains(QStringLiteral("flag")) &&
            !(flag =
                  doc.number(key + QStringLiteral("/flag"), entry->value(QStringLiteral("flag")))))
            continue;
        if (entry->contains(QStringLiteral("state"))) {
            const QJsonValue state = entry->value(QStringLiteral("state"));
            QStringList states;
            // The state's position in flagStateWords is later compared with a FlagState cast to
            // int, so the words stand in the enum's order.
            for (const char *word : flagStateWords)
                states << text(word);
            // A value that is not a string, or a string that is not among the words, gets index -1
            // and is refused.
            const int index = state.isString() ? int(states.indexOf(state.toString())) : -1;
            if (index < 0) {
                doc.refuse(
                    key + QStringLiteral("/state"),
                    Cli::tr("needs one of \"%1\"").arg(states.join(QStringLiteral("\", \""))));
                continue;
            }
            // A fraction is no state's flag, so it says "other" as any other value does.
            const FlagState given = !flag                      ? FlagState::Other
                                    : *flag == 0 || *flag == 1 ? flagState(quint32(*flag))
                                                               : FlagState::Other;
            // When both keys are given, the flag's own state must be the named one; a flag of 7 or
            // 0.5, for example, agrees only with the Other state.
            if (flag && int(given) != index) {
                doc.refuse(key, Cli::tr("the flag %1 and the state \"%2\" disagree")
                                    .arg(numberText(*flag), states[index]));
                continue;
            }
            // A state given alone: any state but Other gives its index as the flag. Other keeps
            // the held flag when that is already an Other value, and otherwise gives -1, which is
            // refused below.
            if (!flag)
                flag = FlagState(index) != FlagState::Other  ? index
                       : flagState(held) == FlagState::Other ? double(held)
                                                             : -1;
        }
        // Nothing is done when neither key was given or when the save already holds the flag.
        if (!flag || holds(*flag, held))
            continue;
        // Only 0 and 1 are written, passed to applyValue as "locked" or "unlocked"; any other
        // value is refused, and the message names the held one.
        if (*flag == 0 || *flag == 1)
            doc.run.applyValue(*field,
                               *flag == 1 ? QStringLiteral("unlocked") : QStringLiteral("locked"),
                               doc.named(key));
        else
            doc.refuse(key,
                       Cli::tr("only locked (0) and unlocked (1) can be set; the save holds %1")
                           .arg(held));
    }
}

void runGroup(Document &doc, const RunGroup &group, const QJsonValue &value)
{
    // A run group is written whole or not at all. "of" only checks the flag count, while "set" may
    // name the count already set (no change) or every flag (fillRuns). With 10 flags and 4 set, a
    // "set" of 4 does nothing, 10 sets them all and 7 is refused.
    const QString key = text(group.jsonKey);
    const std::optional<QJsonObject> object =
        doc.object(key, value, {QStringLiteral("set"), QStringLiteral("of")});
    if (!object)
        return;
    const QByteArray bytes = runBytes(doc.run.image, group);
    if (object->contains(QStringLiteral("of"))) {
        const std::optional<double> of =
            doc.number(key + QStringLiteral("/of"), object->value(QStringLiteral("of")));
        if (!of)
            return;
        // A wrong "of" refuses the group before "set" is looked at.
        if (!holds(*of, quint32(bytes.size())))
            return doc.refuse(
                key + QStringLiteral("/of"),
                Cli::tr("there are %n flags, not %1", nullptr, int(bytes.size()))
                    .arg(numberText(*of)));
    }
    if (!object->contains(QStringLiteral("set")))
        return;
    const std::optional<double> set =
        doc.number(key + QStringLiteral("/set"), object->value(QStringLiteral("set")));
    if (!set || holds(*set, quint32(setCount(bytes))))
        return;
    if (holds(*set, quint32(bytes.size())))
        return fillRuns(doc.run.image, group.runs, group.count);
    doc.refuse(key + QStringLiteral("/set"),
               Cli::tr("%1 cannot be set; only all %n flags can, or the %2 the save holds", nullptr,
                       int(bytes.size()))
                   .arg(numberText(*set))
                   .arg(setCount(bytes)));
}

// A key as the JSON reader decodes it, given with its quotes as the document spells it.
QString decodedKey(const QByteArray &quoted)
{
    // Most keys hold no escape, and a reader made for each would cost more than the scan.
    if (quoted.size() >= 2 && !quoted.contains('\\'))
        return QString::fromUtf8(quoted.constData() + 1, quoted.size() - 2);
    // An escaped key is read by the JSON reader itself, wrapped as a one-element array, so its
    // decoding matches what QJsonDocument later gives the object.
    const QJsonDocument wrapped =
        QJsonDocument::fromJson(QByteArrayLiteral("[") + quoted + QByteArrayLiteral("]"));
    return wrapped.array().at(0).toString();
}

// A key as a message shows it: a control character written as its escape.
QString shownKey(const QString &key)
{
    QString shown;
    for (const QChar c : key) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// An object or array the scan is inside. Only its current key or index is kept, so the
// scan holds the keys of the open objects and nothing that grows with their depth; a path is
// put together only for a refusal.
struct Level {
    bool isObject = false;
    std::set<QString> keys;
    bool wantsKey = true; // in an object: the next string is a key
    int index = 0;        // in an array: the place of the next value
    QString lastKey;      // as a message shows it
};

// Deeper than this, the JSON reader refuses a document (it allows 1024 levels); the scan
// stops there first.
constexpr std::size_t deepestNesting = 1024;
// Every level but the innermost adds one step, its last key or its current index, and `key` ends
// the path. A repeated "x" in an object under "stats" gives "stats/x"; a repeated "a" in the first
// object of a top-level array gives "0/a".
QString pathTo(const std::vector<Level> &levels, const QString &key)
{
    QString path;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const Level &level = levels[i];
        path += (level.isObject ? level.lastKey : QString::number(level.index)) + QLatin1Char('/');
    }
    return path + key;
}

} // namespace

QStringList refusedKeys(const QByteArray &json)
{
    QStringList refusals;
    int found = 0;
    std::vector<Level> levels;
    // Bytes are scanned without parsing. Each string is skipped as a whole, so brackets and commas
    // inside it are not counted.
    for (int i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            // Checked before pushing, so at most 1024 levels are ever held; a deeper document gets
            // this single refusal in place of any key refusals.
            if (levels.size() == deepestNesting)
                return {
                    Cli::tr("objects and arrays are nested more than %1 deep").arg(deepestNesting)};
            levels.emplace_back();
            levels.back().isObject = c == '{';
        } else if (c == '}' || c == ']') {
            // A stray closer is ignored; the reader reports malformed text afterwards.
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            // After a comma in an object, the next string is a key again; in an array, the comma
            // advances the index that pathTo shows.
            levels.back().wantsKey = true;
            ++levels.back().index;
        } else if (c == '"') {
            const int start = i;
            // A backslash skips the next byte, so an escaped quote does not end the string.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            // Strings in arrays and value strings in objects are passed over.
            if (levels.empty() || !levels.back().isObject || !levels.back().wantsKey)
                continue;
            Level &level = levels.back();
            const QString key = decodedKey(json.mid(start, i - start + 1));
            // Cleared so the value string after the colon is not taken for a key.
            level.wantsKey = false;
            level.lastKey = shownKey(key);
            QString why;
            // A key holding a control character is reported for that alone and is never entered in
            // `keys`.
            if (key != level.lastKey)
                why = Cli::tr("a key may not hold a control character");
            else if (!level.keys.insert(key).second)
                why = Cli::tr("appears twice in one object");
            if (why.isEmpty())
                continue;
            // Up to mostRefusals + 1 refusals are kept; the rest are only counted.
            if (++found <= mostRefusals + 1)
                refusals << pathTo(levels, level.lastKey) + QStringLiteral(": ") + why;
        }
    }
    // With N for mostRefusals and N + 3 found, N + 1 were kept; the last is dropped, and the added
    // line says 3 more. With exactly N + 1 found, all are shown, since a summary would take the
    // same room.
    if (found > mostRefusals + 1) {
        refusals.removeLast();
        refusals << Cli::tr("and %n more keys that appear twice or hold a control character",
                            nullptr, found - mostRefusals);
    }
    return refusals;
}

void applyJsonEdits(EditRun &run, const QJsonObject &document, const QString &source)
{
    // One Document carries the run and the source, so every refusal is named as "source: path".
    Document doc(run, source);
    for (auto it = document.begin(); it != document.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("format")) {
            // format must be a number equal to jsonFormat; a string holding the same digits is
            // refused as well.
            if (!it.value().isDouble() || it.value().toDouble() != jsonFormat)
                doc.refuse(key, Cli::tr("must be %1, the only format there is").arg(jsonFormat));
        } else if (key == QLatin1String("language")) {
            language(doc, it.value());
        } else if (key == QLatin1String("amounts")) {
            if (const std::optional<QJsonObject> object = doc.object(key, it.value()))
                numbers(doc, key, *object, NamedField::Amount);
        } else if (key == QLatin1String("fighters")) {
            fighters(doc, it.value());
        } else if (key == QLatin1String("stats")) {
            stats(doc, it.value());
        } else {
            const RunGroup *group = nullptr;
            // Any other top-level key must equal some run group's jsonKey; otherwise it is refused
            // as unknown.
            for (const RunGroup &candidate : runGroups) {
                if (key == text(candidate.jsonKey))
                    group = &candidate;
            }
            if (group)
                runGroup(doc, *group, it.value());
            else
                doc.refuse(key, Cli::tr("unknown key"), Refused::UnknownKey);
        }
    }
}
