// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edits and the bytes each must leave in the save, written out from the file's layout rather
// than from the field tables. Every front end's tests run the same cases, so the window and
// the command line are held to the same bytes and the same refusals.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct BytePatch {
    qint64 offset;
    QByteArray bytes;
};

struct EditCase {
    QString title;
    // In the command line's form, made in order: "Gold=9999999", "Mario=unlocked",
    // "Combined/KOs=5", "--unlock-fighters". Names are the field tables' own texts.
    QStringList edits;
    // Applied in order to editBase(); no other byte may change.
    QVector<BytePatch> patches;
};

struct RefusedEdit {
    QString title;
    QString edit;
    QString field; // the name the refusal must mention
};

// A patterned save whose fighter flags are set up for the cases: Mario, Inkling,
// "Pokémon Trainer" and "Mr. Game & Watch" locked, Link unlocked, Bayonetta holding 2.
QByteArray editBase();

QVector<EditCase> editCases();

// Edits that the window's dialogs, chooser, buttons and tables do not accept; each must
// leave the save as it was.
QVector<RefusedEdit> refusedEdits();

QByteArray patched(QByteArray bytes, const QVector<BytePatch> &patches);
