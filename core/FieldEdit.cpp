// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldEdit.h"

#include "SaveEdits.h"

#include <optional>

namespace {

// Takes adjectives or verbs, trimmed and case-lowered: " Unlock " gives true and "LOCKED" gives
// false. Any other word gives no value.
std::optional<bool> fighterWord(const QString &value)
{
    const QString word = value.trimmed().toLower();
    if (word == QLatin1String("unlocked") || word == QLatin1String("unlock"))
        return true;
    if (word == QLatin1String("locked") || word == QLatin1String("lock"))
        return false;
    return std::nullopt;
}

// Parses `value` by the field's kind and writes only on success; every refusal returns before any
// write. `held` is set only for FlagNeither.
EditResult::Status judged(SaveImage &image, const NamedField &field, const QString &value,
                          quint32 &held)
{
    switch (field.kind) {
    case NamedField::Language: {
        const int index = findLanguage(value);
        if (index < 0)
            return EditResult::NoLanguage;
        writeLanguage(image, index);
        return EditResult::Done;
    }
    case NamedField::Amount: {
        const StatValue number = parseStatValue(value);
        // Both a failed parse and a value over the row's maximum give AmountRefused: "100" for
        // Hammers, whose maximum is 99, is refused.
        if (number.status != StatValue::Ok || number.value > quint32(field.amount->maximum))
            return EditResult::AmountRefused;
        writeAmount(image, *field.amount, number.value);
        return EditResult::Done;
    }
    case NamedField::Fighter: {
        const std::optional<bool> unlock = fighterWord(value);
        if (!unlock)
            return EditResult::NotAFighterWord;
        // Like the window's button, only a flag that holds 0 or 1 is switched.
        if (setFighter(image, field.fighter->flag, *unlock))
            return EditResult::Done;
        // setFighter refused to switch, so the flag's current value is read back for the caller to
        // show.
        held = readFighter(image, field.fighter->flag);
        return EditResult::FlagNeither;
    }
    case NamedField::Stat: {
        const StatValue number = parseStatValue(value);
        // A number too large and text that is no number are told apart, for separate messages.
        if (number.status == StatValue::TooHigh)
            return EditResult::StatTooHigh;
        if (number.status == StatValue::Invalid)
            return EditResult::StatInvalid;
        writeStat(image, *field.stat, number.value);
        return EditResult::Done;
    }
    }
    // Reached only for a kind outside the four cases above.
    return EditResult::UnknownName;
}

} // namespace

EditResult applyEdit(SaveImage &image, const NamedField &field, const QString &value)
{
    EditResult result;
    result.field = &field;
    // `field` is set before judging, so a refused edit still names the field it was about.
    result.status = judged(image, field, value, result.held);
    return result;
}

EditResult applyEdit(SaveImage &image, const QString &name, const QString &value)
{
    EditResult result;
    const NamedField *field = findField(name, &result.alike);
    if (!field) {
        // findField leaves `alike` empty when nothing matched at all, and fills it when a loose
        // key matched several names; `field` stays nullptr in both cases.
        result.status = result.alike.isEmpty() ? EditResult::UnknownName : EditResult::AmbiguousName;
        return result;
    }
    return applyEdit(image, *field, value);
}
