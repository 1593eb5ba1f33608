// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The edits every front end makes, on the image alone, so the window and any other front end
// write the same bytes for the same edit.

#include "core/FieldTables.h"
#include "core/SaveImage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

quint32 readAmount(const SaveImage &image, const AmountField &field);

// The value a bounded dialog starts at: the stored value, held inside [0, maximum].
int amountDialogStart(quint32 stored, const AmountField &field);

// Writes the field, then its extra copies in table order.
void writeAmount(SaveImage &image, const AmountField &field, quint32 amount);

// The language byte as the save holds it, which may name no entry.
quint32 readLanguageValue(const SaveImage &image);
// Index into `languages`, or -1 when the stored value names no entry.
int readLanguage(const SaveImage &image);
void writeLanguage(SaveImage &image, int index);

// What the bulk unlocks set every flag byte of their runs to; a flag holding it counts as set.
inline constexpr uchar fillByte = 0xFF;

// The hexadecimal digits that set every byte of `run` to fillByte.
QByteArray fillDigits(const ByteRun &run);

// Writes a run given as hex digits over [start, end); false when the write is refused.
using HexWriter = std::function<bool(const QByteArray &digits, qint64 start, qint64 end)>;

// Sets every byte of the runs to 0xFF through `write`, run by run, stopping at the first
// refused run. Returns whether every run was written.
bool fillRuns(const ByteRun *runs, std::size_t count, const HexWriter &write);
template <std::size_t N> bool fillRuns(const ByteRun (&runs)[N], const HexWriter &write)
{
    return fillRuns(runs, N, write);
}

// The same, straight on the image.
void fillRuns(SaveImage &image, const ByteRun *runs, std::size_t count);
template <std::size_t N> void fillRuns(SaveImage &image, const ByteRun (&runs)[N])
{
    fillRuns(image, runs, N);
}

// What a fighter's flag holds: 0 locked, 1 unlocked, anything else neither.
quint32 readFighter(const SaveImage &image, qint64 flagOffset);

enum class FlagState { Locked, Unlocked, Other };
FlagState flagState(quint32 flag);
// Each state's word, indexed by FlagState, as the JSON documents spell it.
inline constexpr const char *flagStateWords[] = {"locked", "unlocked", "other"};
static_assert(std::size(flagStateWords) == std::size_t(FlagState::Other) + 1);

enum class FlagToggle { Locked, Unlocked, Untouched };

// 1 becomes 0 and 0 becomes 1; any other value is left alone.
FlagToggle toggleFighter(SaveImage &image, qint64 flagOffset);

// Brings a flag that holds 0 or 1 to the given state, as toggling it would; a flag holding
// any other value is left alone and false returned.
bool setFighter(SaveImage &image, qint64 flagOffset, bool unlocked);

// Writes every one of the 71 slots, whatever it held.
void setAllFighters(SaveImage &image, bool unlocked);

inline constexpr quint32 statMaximum = 999999999;

struct StatValue {
    enum Status { Ok, TooHigh, Invalid };
    Status status;
    quint32 value;
};

// Decimal digits with optional blanks around them. Anything else (empty, signs, fractions,
// group marks, letters) is Invalid; more than statMaximum, however many digits, is TooHigh.
StatValue parseStatValue(const QString &text);

quint32 readStat(const SaveImage &image, const Stat &stat);
void writeStat(SaveImage &image, const Stat &stat, quint32 value);

// A stat section is saved whole, from its new values row by row: each must be a plain
// number (digits with blanks around them) of at most statMaximum. The first refused row
// stops the save; the rows before it may already be written.
struct SectionCheck {
    struct Refusal {
        int row;
        StatValue::Status why; // TooHigh or Invalid
    };
    std::vector<quint32> values;   // one per row; 0 where refused
    std::vector<Refusal> refusals; // every refused row, in row order

    bool ok() const { return refusals.empty(); }
    // The rows that can be written before the save stops.
    int firstRefused() const { return ok() ? int(values.size()) : refusals.front().row; }
};

// `texts` holds one new value per row of the section; a missing one is Invalid.
SectionCheck checkStatSection(const StatSection &section, const QStringList &texts);
// Whether the section, as the image holds it, could be saved.
SectionCheck checkStatSection(const SaveImage &image, const StatSection &section);
