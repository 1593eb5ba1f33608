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

// No name is longer than this in any spelling findName takes; a longer text names nothing,
// and is not folded (which would cost more than its length).
constexpr int longestNameText = 256;

// `name` as a user would type it in one script: in each word that mixes Latin, Cyrillic and
// Greek letters, the letters of the fewer scripts turned into their look-alikes in the
// script of the most ("Pусский", with a Latin P, is "Русский"), where there is one.
QString singleScript(const QString &name);

// The index of the name in `names` that `text` is, exactly, by its key, or by its loose key,
// each of the name as stored or as singleScript gives it; -1 if there is none, or if the
// loose key names several, which then go into `alike`. Every lookup of a name the user typed
// goes through this.
int findName(const QString &text, const QStringList &names, QStringList *alike = nullptr);

// The field whose name is `text`, as findName finds it; nullptr if none.
const NamedField *findField(const QString &text, QStringList *alike = nullptr);

// The language whose entry is `text`, as findName finds it; -1 if there is none.
int findLanguageName(const QString &text);

// The statistics section whose name is `text`, as findName finds it; nullptr if none.
const StatSection *findStatSection(const QString &text);

// The same, or the language whose stored value `text` gives in decimal.
int findLanguage(const QString &text);
