// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class EditRun;

// The edits of a document in the shape show --json prints, any subset of it. Each value is
// made as NAME=VALUE makes it; a value no edit can make (a partial run of flags, a fighter
// flag other than 0 or 1, a language outside the list, an amount or statistic beyond its
// bound) is accepted only where the target already holds it, and a statistic that keeps the
// value the target holds is left out of the section rule, so a save's own document applies
// to it. Unknown keys and wrong types are refused; `source` and the key name each refusal.
// The keys of the JSON document `json` that appear twice in one object, or that hold a
// control character, each as "path: why". The JSON reader keeps only the last of two equal
// keys, so the other value would be dropped without a word; so this looks at the document's
// text, before the reader does (which also loses memory over a repeated object). Its memory
// grows with the document's keys, never with depth times length; a document nested deeper
// than the reader takes is refused before anything more is done.
QStringList refusedKeys(const QByteArray &json);

void applyJsonEdits(EditRun &run, const QJsonObject &document, const QString &source);
