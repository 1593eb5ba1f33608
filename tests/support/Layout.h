// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the save keeps each field, typed out from the file's layout rather than taken from the
// program's tables, so a wrong table entry shows up as a wrong byte. Every test that needs an
// offset takes it from here.

#include <QString>
#include <QVector>
#include <QtGlobal>

namespace layout {

constexpr qint64 language = 3956888;
constexpr int languageCount = 11; // stored values 0 to 10 name a language

// The 71 roster flags, every eighth byte from here. Inkling owns the last slot.
constexpr qint64 firstFighterFlag = 5504832;
constexpr int fighterSlots = 71;
constexpr qint64 fighterFlag(int slot)
{
    return firstFighterFlag + 8 * slot;
}
// The flag of the Character Menu's tile `tile` (0 to 70, in its order): Inkling, tile 64,
// has the last slot, and the tiles after it move up one slot.
constexpr qint64 tileFlag(int tile)
{
    return tile == 64 ? fighterFlag(70) : fighterFlag(tile < 64 ? tile : tile - 1);
}

// The statistics block: u32 fields on a four-byte grid, gold's and SP's copies among them.
constexpr qint64 firstStat = 5505624;
constexpr qint64 lastStat = 5505860;
constexpr qint64 goldCopy = 5505680; // a u64: the amount, then a zeroed high half
constexpr qint64 spCopy = 5505688;
constexpr quint32 statMaximum = 999999999;

struct Run {
    qint64 offset;
    int length;
};
constexpr Run milestones = {5594040, 48};
constexpr Run miiClothes[] = {{32, 10}, {84, 12}};

struct Amount {
    QString title;  // the field's name and its dialog's title
    QString button; // the button's text, shorter for some items
    int page;       // 0: General, 1: Items
    qint64 offset;
    int width;
    quint32 maximum;
    int step;
    qint64 copy = 0; // a u32 copy in the statistics block, when there is one
    bool copyIsU64 = false;
};

// Gold, SP, Hammers and Tickets, then the fifteen items in their table order.
const QVector<Amount> &amounts();
const Amount &amount(const QString &title);
inline qint64 amountAt(const char *title)
{
    return amount(QString::fromUtf8(title)).offset;
}

struct Stat {
    QString section;
    QString label;
    qint64 offset;
};

// The fifty statistics in the order their windows list them.
const QVector<Stat> &stats();
const Stat &stat(const QString &section, const QString &label);
inline qint64 statAt(const char *section, const char *label)
{
    return stat(QString::fromUtf8(section), QString::fromUtf8(label)).offset;
}

} // namespace layout
