#pragma once

// The edits every front end makes, on the image alone, so the window and any other front end
// write the same bytes for the same edit.

#include "core/FieldTables.h"
#include "core/SaveImage.h"

#include <QString>

quint32 readAmount(const SaveImage &image, const AmountField &field);

// The value a bounded dialog starts at: the stored value, held inside [0, maximum].
int amountDialogStart(quint32 stored, const AmountField &field);

// Writes the field, then its extra copies in table order.
void writeAmount(SaveImage &image, const AmountField &field, quint32 amount);

// Index into `languages`, or -1 when the stored value names no entry.
int readLanguage(const SaveImage &image);
void writeLanguage(SaveImage &image, int index);

// The hexadecimal digits that set every byte of `run` to 0xFF.
QByteArray fillDigits(const ByteRun &run);

// Sets every byte of the runs to 0xFF.
void fillRuns(SaveImage &image, const ByteRun *runs, std::size_t count);
template <std::size_t N> void fillRuns(SaveImage &image, const ByteRun (&runs)[N])
{
    fillRuns(image, runs, N);
}

enum class FlagToggle { Locked, Unlocked, Untouched };

// 1 becomes 0 and 0 becomes 1; any other value is left alone.
FlagToggle toggleFighter(SaveImage &image, qint64 flagOffset);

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
