// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fields a front end can name, by the texts of the field tables, for the front ends
// that take names as text (the command line).

#include "core/FieldTables.h"

#include <QString>
#include <QStringList>

#include <vector>

struct NamedField {
    enum Kind { Language, Amount, Fighter, Stat };
    Kind kind;
    QString name; // "Language", an amount's title, a fighter's name, or "Section/Label"
    const AmountField *amount = nullptr;
    const ::Fighter *fighter = nullptr;
    const StatSection *section = nullptr;
    const ::Stat *stat = nullptr;
};

// Where the field's value is stored: its main bytes (an amount's copies are not part of it).
ByteRun fieldBytes(const NamedField &field);

// Every field, in the window's order: the language, the amounts, the roster, the statistics
// section by section.
const std::vector<NamedField> &namedFields();

// The loose form names are matched by: accents dropped, case folded, and every run of
// blanks and punctuation one "-" ("Snack (S)" is "snack-s", "Pokémon Trainer" is
// "pokemon-trainer"). A "/" stays, so "Games & More/KOs" keeps its two parts.
QString nameKey(const QString &text);

// The form names are matched by when nothing closer does: accents, case, blanks and
// punctuation all dropped ("rob" is "R.O.B.", "pacman" is "PAC-MAN"). A "/" stays.
QString looseKey(const QString &text);

// The field whose name is `text` exactly, by its key, or by its loose key; nullptr if there
// is none, or if the loose key names several fields, whose names then go into `alike`.
const NamedField *findField(const QString &text, QStringList *alike = nullptr);

// The language whose entry is `text`, exactly or by its key; -1 if there is none.
int findLanguageName(const QString &text);

// The same, or the language whose stored value `text` gives in decimal.
int findLanguage(const QString &text);
