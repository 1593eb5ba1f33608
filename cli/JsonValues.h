// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the values of an edits document: each is checked for its type, and a refusal
// names the document and the key's path ("amounts/Gold").

#include "Edits.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

class Document
{
public:
    Document(EditRun &run, const QString &source);

    // How a refusal names the key: the document, then the key's path.
    QString named(const QString &key) const;
    void refuse(const QString &key, const QString &why, Refused kind = Refused::Edit);

    // The value as a JSON object, or nullopt after refusing it. When `keys` is given, only
    // they may appear in it.
    std::optional<QJsonObject> object(const QString &key, const QJsonValue &value,
                                      const QStringList &keys = {});
    // A number, or nullopt after refusing another type.
    std::optional<double> number(const QString &key, const QJsonValue &value);

    // "a string", "null", ...: what a refusal says was found.
    static QString typeOf(const QJsonValue &value);

    EditRun &run;
    const QString source;
};

bool isWhole(double value);
// Whether `value` is exactly `held`.
bool holds(double value, quint32 held);
// As NAME=VALUE would spell it, so the same parser takes it.
QString numberText(double value);
