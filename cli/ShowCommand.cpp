// SPDX-License-Identifier: GPL-3.0-or-later
// show: every field of one save, as a table under headings or as a JSON document.

#include "Cli.h"

#include "core/FieldView.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace {

// Headings keep the order in which they first appear. Within a heading, labels are padded to its
// longest label plus two: labels "Gold" and "Level up" both take 10 columns before the value. A
// blank line goes between headings.
void printTable(const std::vector<FieldRow> &rows, QTextStream &out)
{
    QStringList headings;
    for (const FieldRow &row : rows) {
        if (!headings.contains(row.heading))
            headings << row.heading;
    }
    for (const QString &heading : headings) {
        int width = 0;
        for (const FieldRow &row : rows) {
            if (row.heading == heading)
                width = std::max(width, int(row.label.size()));
        }
        // The headings list holds each name once, so only the first heading has no blank line
        // before it.
        if (heading != headings.first())
            out << '\n';
        out << heading << '\n';
        for (const FieldRow &row : rows) {
            if (row.heading == heading)
                out << "  " << row.label.leftJustified(width + 2) << row.value << '\n';
        }
    }
}

// Takes exactly one FILE; none, or more than one, is a usage error.
int runShow(Context &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    if (const std::optional<int> status = context.parse(parser, showCommand, arguments))
        return *status;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return context.usage(Cli::tr("show needs a FILE"));
    if (files.size() > 1)
        return context.usage(Cli::tr("show takes one FILE"));

    const std::optional<SaveImage> image = context.load(files.first());
    if (!image)
        return Failure;
    // Everything is read before anything is printed.
    if (parser.isSet(QStringLiteral("json"))) {
        const QByteArray json =
            QJsonDocument(versionedJson(fieldJson(*image))).toJson(QJsonDocument::Indented);
        // The output is built first, and nothing is printed when context.intact fails for the
        // file.
        if (!context.intact(*image, files.first()))
            return Failure;
        context.printJson(json);
    } else {
        const std::vector<FieldRow> rows = fieldRows(*image);
        if (!context.intact(*image, files.first()))
            return Failure;
        printTable(rows, context.out);
    }
    return Success;
}

} // namespace

// The row for show: its usage, help and runShow, with jsonOption as its single option.
const CommandRow showCommand = {
    "show",
    "[--json] FILE",
    QT_TRANSLATE_NOOP("Cli", "print every field Tarnwick knows in FILE, under headings; with "
                             "--json, as a JSON\ndocument"),
    &jsonOption,
    1,
    runShow};
