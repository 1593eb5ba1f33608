// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonValues.h"
#include "CliText.h"

#include "Edits.h"

#include <cmath>

Document::Document(EditRun &run, const QString &source)
    : run(run)
    , source(source)
{}

// With source "edits.json" and key "amounts/Gold", this gives "edits.json: amounts/Gold".
QString Document::named(const QString &key) const
{
    return source + QStringLiteral(": ") + key;
}

// The reason is appended after one more ": ", and `kind` is passed to the run unchanged.
void Document::refuse(const QString &key, const QString &why, Refused kind)
{
    run.refuse(named(key) + QStringLiteral(": ") + why, kind);
}

std::optional<QJsonObject> Document::object(const QString &key, const QJsonValue &value,
                                            const QStringList &keys)
{
    if (!value.isObject()) {
        refuse(key, Cli::tr("needs an object, not %1").arg(typeOf(value)));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    bool known = true;
    // Every unlisted key is refused, not just the first, so one run reports them all; an empty
    // `keys` lets any key through.
    for (auto it = object.begin(); it != object.end() && !keys.isEmpty(); ++it) {
        if (!keys.contains(it.key())) {
            refuse(key + QLatin1Char('/') + it.key(),
                   Cli::tr("unknown key; known: %1").arg(keys.join(QStringLiteral(", "))),
                   Refused::UnknownKey);
            known = false;
        }
    }
    return known ? std::optional<QJsonObject>(object) : std::nullopt;
}

std::optional<double> Document::number(const QString &key, const QJsonValue &value)
{
    // isDouble is true for every JSON number, whole or not; true and false are refused.
    if (value.isDouble())
        return value.toDouble();
    refuse(key, Cli::tr("needs a number, not %1").arg(typeOf(value)));
    return std::nullopt;
}

QString Document::typeOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return Cli::tr("a number");
    case QJsonValue::String:
        return Cli::tr("a string");
    case QJsonValue::Array:
        return Cli::tr("an array");
    default:
        return Cli::tr("an object");
    }
}

bool isWhole(double value)
{
    // NaN and infinities are never whole.
    return std::isfinite(value) && std::floor(value) == value;
}

bool holds(double value, quint32 held)
{
    // 3.0 holds 3, but 3.5 never holds anything, and a negative value never equals a quint32.
    return isWhole(value) && value == double(held);
}

QString numberText(double value)
{
    // A whole value below 1e15 prints as an integer (5.0 gives "5"). Anything else gets 17
    // significant digits so it reads back unchanged: 0.1 gives "0.10000000000000001" and 1e20
    // gives "1e+20".
    if (isWhole(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 17);
}
