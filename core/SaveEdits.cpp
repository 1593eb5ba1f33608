// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveEdits.h"

#include <algorithm>

quint32 readAmount(const SaveImage &image, const AmountField &field)
{
    // The byte range comes from the field's kind, so the kind alone decides how many bytes are
    // read.
    return image.read(field.offset, field.offset + widthOf(field.kind), field.kind);
}

// For example, a stored 3000000000 with a maximum of 999 starts the dialog at 999.
int amountDialogStart(quint32 stored, const AmountField &field)
{
    // Compared unsigned, so a u32 above INT_MAX never wraps into a negative start.
    return int(std::min<quint32>(stored, quint32(field.maximum)));
}

void writeAmount(SaveImage &image, const AmountField &field, quint32 amount)
{
    image.write(amount, field.offset, field.offset + widthOf(field.kind), field.kind);
    // Each extra is a 4-byte little-endian u32, holding either the same amount or 0. Only the
    // first extraCount entries of extras are written.
    for (int i = 0; i < field.extraCount; ++i) {
        const ExtraWrite &extra = field.extras[std::size_t(i)];
        const quint32 value = extra.source == ExtraWrite::Amount ? amount : 0;
        image.write(value, extra.offset, extra.offset + 4, ValueKind::U32LE);
    }
}

quint32 readLanguageValue(const SaveImage &image)
{
    return image.read(languageOffset, languageOffset + 1, ValueKind::U8);
}

int readLanguage(const SaveImage &image)
{
    const quint32 stored = readLanguageValue(image);
    // A stored byte beyond the languages table gives -1 instead of an index.
    return stored < std::size(languages) ? int(stored) : -1;
}

void writeLanguage(SaveImage &image, int index)
{
    Q_ASSERT(index >= 0 && std::size_t(index) < std::size(languages));
    image.write(quint32(index), languageOffset, languageOffset + 1, ValueKind::U8);
}

QByteArray fillDigits(const ByteRun &run)
{
    // One fill byte per byte of the run, written as uppercase hex. For example, a run from 10 to
    // 13 gives six digits.
    return QByteArray(int(run.end - run.start), char(fillByte)).toHex().toUpper();
}

bool fillRuns(const ByteRun *runs, std::size_t count, const HexWriter &write)
{
    // Stops at the first write that fails, leaving the runs after it unwritten.
    for (std::size_t i = 0; i < count; ++i) {
        if (!write(fillDigits(runs[i]), runs[i].start, runs[i].end))
            return false;
    }
    return true;
}

void fillRuns(SaveImage &image, const ByteRun *runs, std::size_t count)
{
    // The image's writeHex result is dropped here.
    fillRuns(runs, count, [&image](const QByteArray &digits, qint64 start, qint64 end) {
        return image.writeHex(digits, start, end);
    });
}

quint32 readFighter(const SaveImage &image, qint64 flagOffset)
{
    return image.read(flagOffset, flagOffset + 1, ValueKind::U8);
}

FlagState flagState(quint32 flag)
{
    return flag == 0 ? FlagState::Locked : flag == 1 ? FlagState::Unlocked : FlagState::Other;
}

FlagToggle toggleFighter(SaveImage &image, qint64 flagOffset)
{
    // Only 0 and 1 are flipped. Any other stored value is left as it is and reported as Untouched.
    switch (readFighter(image, flagOffset)) {
    case 1:
        image.write(0, flagOffset, flagOffset + 1, ValueKind::U8);
        return FlagToggle::Locked;
    case 0:
        image.write(1, flagOffset, flagOffset + 1, ValueKind::U8);
        return FlagToggle::Unlocked;
    default:
        return FlagToggle::Untouched;
    }
}

bool setFighter(SaveImage &image, qint64 flagOffset, bool unlocked)
{
    const quint32 flag = readFighter(image, flagOffset);
    // A flag holding neither 0 nor 1 is refused without a write.
    if (flag > 1)
        return false;
    if (flag != (unlocked ? 1u : 0u))
        toggleFighter(image, flagOffset);
    return true;
}

void setAllFighters(SaveImage &image, bool unlocked)
{
    for (int slot = 0; slot < rosterSlotCount; ++slot) {
        const qint64 flag = rosterFlag(slot);
        // Unlike setFighter, this writes every slot, including slots that held values other than 0
        // and 1.
        image.write(unlocked ? 1 : 0, flag, flag + 1, ValueKind::U8);
    }
}

StatValue parseStatValue(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return {StatValue::Invalid, 0};
    quint64 value = 0;
    bool tooHigh = false;
    for (QChar c : digits) {
        // Only ASCII digits are accepted, with no sign or separators. A non-digit found after an
        // overflow still gives Invalid rather than TooHigh.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {StatValue::Invalid, 0};
        // Stop accumulating once past the limit so any run of digits is safe.
        if (!tooHigh) {
            value = value * 10 + quint64(c.unicode() - '0');
            tooHigh = value > statMaximum;
        }
    }
    if (tooHigh)
        return {StatValue::TooHigh, 0};
    return {StatValue::Ok, quint32(value)};
}

quint32 readStat(const SaveImage &image, const Stat &stat)
{
    return image.read(stat.offset, stat.offset + 4, ValueKind::U32LE);
}

void writeStat(SaveImage &image, const Stat &stat, quint32 value)
{
    image.write(value, stat.offset, stat.offset + 4, ValueKind::U32LE);
}

SectionCheck checkStatSection(const StatSection &section, const QStringList &texts)
{
    SectionCheck check;
    for (int row = 0; row < section.count; ++row) {
        // A row with no text counts as empty and so as Invalid. values always gets one entry per
        // row, 0 where the row was refused.
        const StatValue parsed = parseStatValue(row < texts.size() ? texts[row] : QString());
        check.values.push_back(parsed.status == StatValue::Ok ? parsed.value : 0);
        if (parsed.status != StatValue::Ok)
            check.refusals.push_back({row, parsed.status});
    }
    return check;
}

SectionCheck checkStatSection(const SaveImage &image, const StatSection &section)
{
    QStringList texts;
    for (int row = 0; row < section.count; ++row)
        texts << QString::number(readStat(image, section.rows[row]));
    return checkStatSection(section, texts);
}
