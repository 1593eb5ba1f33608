// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An edit of one named field as text, judged and made in one place: the value parsed,
// held to what the window's editor for the field accepts, and written; or the reason it was
// not, for the front end to put in its own words.

#include "core/FieldLookup.h"
#include "core/SaveImage.h"

#include <QString>
#include <QStringList>

struct EditResult {
    enum Status {
        Done,
        UnknownName,   // no field has the name
        AmbiguousName, // the name could be any of `alike`
        NoLanguage,    // the value names no language
        AmountRefused, // not a whole number from 0 to the amount's maximum
        NotAFighterWord, // neither unlocked nor locked
        FlagNeither,   // the flag holds `held`, neither locked nor unlocked, and is left alone
        StatTooHigh,   // above statMaximum
        StatInvalid,   // not a whole number
    };
    Status status = Done;
    const NamedField *field = nullptr; // the field edited, once its name was found
    QStringList alike;
    quint32 held = 0;

    bool done() const { return status == Done; }
};

// Sets `field` to `value` as its editor in the window would: a language by name or stored
// value, an amount up to its maximum, a fighter "unlocked" or "locked" (a flag that holds
// neither is left alone), a statistic up to statMaximum. A refused edit writes nothing. A
// statistic's section rule is the caller's, once every edit is made.
EditResult applyEdit(SaveImage &image, const NamedField &field, const QString &value);
// The same for the field `name` finds, as findField finds it.
EditResult applyEdit(SaveImage &image, const QString &name, const QString &value);
