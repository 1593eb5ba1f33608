// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every field as text, as the command line's show and diff print it: one row per field with
// the heading it is listed under, and the same values as a JSON object.

#include "core/FieldTables.h"
#include "core/SaveImage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

// The flags a bulk unlock sets; a flag counts as set when it holds 0xFF, as it leaves them.
struct RunGroup {
    const char *name;    // as listed, and the name set takes
    const char *jsonKey; // its key in the JSON object
    const ByteRun *runs;
    std::size_t count;
};

inline constexpr RunGroup runGroups[] = {
    {"Milestones", "milestones", milestoneRuns, std::size(milestoneRuns)},
    {"Mii Clothes", "miiClothes", miiClothesRuns, std::size(miiClothesRuns)},
};

// The group's flag bytes, run after run.
QByteArray runBytes(const SaveImage &image, const RunGroup &group);
// How many of them are set.
int setCount(const QByteArray &bytes);

struct FieldRow {
    QString heading;      // the heading it is listed under
    QString label;        // its line under the heading
    QString name;         // the name set and diff use
    QString value;        // as text
    QByteArray stored;    // the bytes the value is read from
    QStringList jsonPath; // where fieldJson holds its value
};

// Every field in the window's order, then the run groups.
std::vector<FieldRow> fieldRows(const SaveImage &image);

// The same fields: "language", "amounts", "fighters", "stats" (section by section) and a
// count for each run group.
QJsonObject fieldJson(const SaveImage &image);

// The version of the JSON documents the command line prints and reads.
inline constexpr int jsonFormat = 1;

// `document` with its "format" key.
QJsonObject versionedJson(QJsonObject document);

// "3 (Español)", or "11 (no language)" for a value that names no entry.
QString languageText(quint32 stored);
// The name of language `stored` (below std::size(languages)) in its own script, or in
// English where the terminal's encoding cannot show that script.
QString languageName(std::size_t stored);
// "locked", "unlocked", or "holds N" for any other value.
QString fighterState(quint32 flag);
