// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldView.h"

#include "core/FieldLookup.h"
#include "core/SaveEdits.h"

#include <QTextCodec>

namespace {

// Wraps the UTF-8 C strings of the field tables in a QString, so the table names, labels and words
// keep any non-ASCII letters.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray storedBytes(const SaveImage &image, const ByteRun &run)
{
    return image.slice(run.start, run.end);
}

// Compares addresses: it takes the amount fields to lie in one table with SnackS as the first
// item, so any field at or after SnackS's entry is listed under "Items" and any field before it
// under "General".
bool isItem(const AmountField *field)
{
    return field >= &amountField(Amount::SnackS);
}

// Stat headings carry their section's name, so each section gets a heading of its own; a kind the
// switch does not name gets an empty heading.
QString headingOf(const NamedField &field)
{
    switch (field.kind) {
    case NamedField::Language:
        return QStringLiteral("General");
    case NamedField::Amount:
        return isItem(field.amount) ? QStringLiteral("Items") : QStringLiteral("General");
    case NamedField::Fighter:
        return QStringLiteral("Fighters");
    case NamedField::Stat:
        return QStringLiteral("Stats - ") + text(field.section->name);
    }
    return {};
}

// Follows the keys fieldJson writes, so a row's path finds its value there; a stat, for one, maps
// to stats → section name → stat label, as fieldJson builds it.
QStringList jsonPathOf(const NamedField &field)
{
    switch (field.kind) {
    case NamedField::Language:
        return {QStringLiteral("language")};
    case NamedField::Amount:
        return {QStringLiteral("amounts"), field.name};
    case NamedField::Fighter:
        return {QStringLiteral("fighters"), field.name};
    case NamedField::Stat:
        return {QStringLiteral("stats"), text(field.section->name), text(field.stat->label)};
    }
    return {};
}

// Uses the same readers as fieldJson, but writes the value as text for people rather than as JSON
// numbers.
QString valueText(const SaveImage &image, const NamedField &field)
{
    switch (field.kind) {
    case NamedField::Language:
        return languageText(readLanguageValue(image));
    case NamedField::Amount:
        return QString::number(readAmount(image, *field.amount));
    case NamedField::Fighter:
        return fighterState(readFighter(image, field.fighter->flag));
    case NamedField::Stat:
        return QString::number(readStat(image, *field.stat));
    }
    return {};
}

} // namespace

// Joins the runs in table order; a group with a count of 0 gives an empty array.
QByteArray runBytes(const SaveImage &image, const RunGroup &group)
{
    QByteArray bytes;
    for (std::size_t i = 0; i < group.count; ++i)
        bytes += storedBytes(image, group.runs[i]);
    return bytes;
}

// Counts only bytes equal to fillByte; the bytes FF 00 FF give 2.
int setCount(const QByteArray &bytes)
{
    return int(bytes.count(char(fillByte)));
}

QString languageName(std::size_t stored)
{
    const QString name = text(languages[stored]);
    const QTextCodec *terminal = QTextCodec::codecForLocale();
    // Keeps the language's own name when no locale codec is found; otherwise the English name is
    // used only where the codec cannot encode the own name.
    return !terminal || terminal->canEncode(name) ? name : text(languagesInEnglish[stored]);
}

QString languageText(quint32 stored)
{
    // This bound check is what lets languageName index the tables; stored 3 reads entry 3 and
    // prints "3 (" followed by that name.
    if (stored < std::size(languages))
        return QStringLiteral("%1 (%2)").arg(stored).arg(languageName(stored));
    return QStringLiteral("%1 (no language)").arg(stored);
}

QString fighterState(quint32 flag)
{
    const FlagState state = flagState(flag);
    // Other has no word of its own, so the raw value is shown; every other state indexes
    // flagStateWords by its enum value, so that table must follow the enum's order.
    if (state == FlagState::Other)
        return QStringLiteral("holds %1").arg(flag);
    return text(flagStateWords[int(state)]);
}

std::vector<FieldRow> fieldRows(const SaveImage &image)
{
    std::vector<FieldRow> rows;
    for (const NamedField &field : namedFields()) {
        // Stat rows show their stat label, while name keeps field.name for set and diff.
        const QString label = field.kind == NamedField::Stat ? text(field.stat->label) : field.name;
        rows.push_back({headingOf(field), label, field.name, valueText(image, field),
                        storedBytes(image, fieldBytes(field)), jsonPathOf(field)});
    }
    // Run groups come after all named fields; their single-key path is the top-level key fieldJson
    // writes for the group's count.
    for (const RunGroup &group : runGroups) {
        const QByteArray bytes = runBytes(image, group);
        rows.push_back({QStringLiteral("General"),
                        text(group.name),
                        text(group.name),
                        QStringLiteral("%1 of %2 set").arg(setCount(bytes)).arg(bytes.size()),
                        bytes,
                        {text(group.jsonKey)}});
    }
    return rows;
}

QJsonObject versionedJson(QJsonObject document)
{
    // QJsonObject::insert replaces a "format" key that is already there, so the result holds
    // exactly jsonFormat.
    document.insert(QStringLiteral("format"), jsonFormat);
    return document;
}

QJsonObject fieldJson(const SaveImage &image)
{
    QJsonObject amounts, fighters, stats, document;
    for (const NamedField &field : namedFields()) {
        switch (field.kind) {
        case NamedField::Language: {
            const quint32 stored = readLanguageValue(image);
            document.insert(
                QStringLiteral("language"),
                QJsonObject{{QStringLiteral("value"), int(stored)},
                            {QStringLiteral("name"), stored < std::size(languages)
                                                         ? QJsonValue(text(languages[stored]))
                                                         : QJsonValue()}});
            break;
        }
        case NamedField::Amount:
            amounts.insert(field.name, double(readAmount(image, *field.amount)));
            break;
        case NamedField::Fighter: {
            const quint32 flag = readFighter(image, field.fighter->flag);
            fighters.insert(field.name, QJsonObject{{QStringLiteral("flag"), int(flag)},
                                                    {QStringLiteral("state"),
                                                     text(flagStateWords[int(flagState(flag))])}});
            break;
        }
        case NamedField::Stat: {
            const QString section = text(field.section->name);
            // value() returns a copy, so the section's object is read, extended and inserted back.
            // A section that is not there yet reads as an empty object.
            QJsonObject rows = stats.value(section).toObject();
            rows.insert(text(field.stat->label), double(readStat(image, *field.stat)));
            stats.insert(section, rows);
            break;
        }
        }
    }
    // Inserted only after the loop, because insert stores copies: inserting earlier would keep the
    // objects as they were at that point.
    document.insert(QStringLiteral("amounts"), amounts);
    document.insert(QStringLiteral("fighters"), fighters);
    document.insert(QStringLiteral("stats"), stats);
    for (const RunGroup &group : runGroups) {
        const QByteArray bytes = runBytes(image, group);
        document.insert(text(group.jsonKey), QJsonObject{{QStringLiteral("set"), setCount(bytes)},
                                                         {QStringLiteral("of"), bytes.size()}});
    }
    return document;
}
