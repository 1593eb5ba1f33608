// SPDX-License-Identifier: GPL-3.0-or-later
// diff: the fields that differ between two saves, with both values.

#include "Cli.h"

#include "core/FieldView.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace {

// diff's own statuses, as cmp and diff have them; wrong usage is one of its errors.
enum DiffExit { Same = 0, Different = 1, DiffError = 2 };
// The shared usage path returns WrongUsage, so it must equal DiffError for every usage mistake and
// every load or integrity failure to end diff with status 2.
static_assert(int(DiffError) == int(WrongUsage));

// Walks `path` down from the root one key at a time; a missing key or a non-object step gives an
// empty object next, so the result is an undefined value rather than a failure.
QJsonValue valueAt(const QJsonObject &object, const QStringList &path)
{
    QJsonValue value = object;
    for (const QString &key : path)
        value = value.toObject().value(key);
    return value;
}

// Recurses one key per level; each nested object is taken out, changed and put back under its key,
// which creates missing levels. `path` must not be empty, since its first key is always read.
void insertAt(QJsonObject &object, const QStringList &path, const QJsonValue &value)
{
    if (path.size() == 1) {
        object.insert(path.first(), value);
        return;
    }
    QJsonObject inner = object.value(path.first()).toObject();
    insertAt(inner, path.mid(1), value);
    object.insert(path.first(), inner);
}

// Space-separated lowercase pairs: the bytes 0x01 0xff give "01 ff".
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

int runDiff(Context &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    if (const std::optional<int> status = context.parse(parser, diffCommand, arguments))
        return *status;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return context.usage(Cli::tr("diff takes two files, A and B"));
    if (files[0] == QLatin1String("-") && files[1] == QLatin1String("-"))
        return context.usage(Cli::tr("diff reads standard input for A or for B, not both"));
    // Both files are loaded before either result is checked.
    const std::optional<SaveImage> a = context.load(files[0]);
    const std::optional<SaveImage> b = context.load(files[1]);
    if (!a || !b)
        return DiffError;

    const std::vector<FieldRow> before = fieldRows(*a);
    const std::vector<FieldRow> after = fieldRows(*b);
    const QJsonObject jsonA = fieldJson(*a);
    const QJsonObject jsonB = fieldJson(*b);
    if (!context.intact(*a, files[0]) || !context.intact(*b, files[1]))
        return DiffError;
    const bool json = parser.isSet(QStringLiteral("json"));
    QJsonObject differences;
    bool differ = false;
    // Rows of A and B are indexed together, so this relies on fieldRows giving both images the
    // same rows in the same order; the stored bytes, not the shown text, decide whether a field
    // differs.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].stored == after[i].stored)
            continue;
        differ = true;
        // A summary such as "1 of 48 set" can stay the same while the bytes change.
        const bool sameText = before[i].value == after[i].value;
        if (json) {
            QJsonObject change{{QStringLiteral("a"), valueAt(jsonA, before[i].jsonPath)},
                               {QStringLiteral("b"), valueAt(jsonB, after[i].jsonPath)}};
            if (sameText) {
                change.insert(QStringLiteral("aBytes"), hex(before[i].stored));
                change.insert(QStringLiteral("bBytes"), hex(after[i].stored));
            }
            // Keyed by the row's own JSON path, so the differences nest exactly as show --json
            // nests the values.
            insertAt(differences, before[i].jsonPath, change);
            continue;
        }
        // One line per differing field, for example "Name: 3 -> 5", or the raw bytes of both when
        // the texts match.
        context.out << before[i].name << ": "
                    << (sameText ? hex(before[i].stored) : before[i].value) << " -> "
                    << (sameText ? hex(after[i].stored) : after[i].value) << '\n';
    }
    if (json)
        context.printJson(
            QJsonDocument(versionedJson(differences)).toJson(QJsonDocument::Indented));
    // Same is returned only when no row's bytes differed, even though a JSON object was still
    // printed.
    return differ ? Different : Same;
}

} // namespace

const CommandRow diffCommand = {
    "diff",
    "[--json] A B",
    QT_TRANSLATE_NOOP("Cli", "print the fields that differ between A and B, with both values; "
                             "exit 0 when none\ndoes, 1 when some do"),
    &jsonOption,
    1,
    runDiff};
