// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

// The unsigned value kinds the save file stores; the wider two are little-endian.
enum class ValueKind { U8, U16LE, U32LE };

constexpr qint64 widthOf(ValueKind kind)
{
    return kind == ValueKind::U8 ? 1 : kind == ValueKind::U16LE ? 2 : 4;
}

// The file an image read on demand takes its pages from, open until the image has them all.
class SaveSource
{
public:
    virtual ~SaveSource() = default;
    // Reads exactly `size` bytes at `offset`; false when the file no longer has them.
    virtual bool readAt(qint64 offset, char *into, qint64 size) = 0;
    // Whether the file is still the one opened, with the size and contents it had then.
    virtual bool unchanged() const = 0;
    // The open file, for the kernel to copy; -1 where there is none.
    virtual int handle() const = 0;
    // Lets go of the lock the source holds while it is read, if any: a save of the file is
    // about to take it. Its pages stay as they were, as a save replaces the file.
    virtual void unlock() {}
};

// The whole save file in memory. Every edit is a value written in place at a fixed
// offset; nothing ever changes the length, so the image always has exactly FileSize bytes.
class SaveImage
{
public:
    static constexpr qint64 FileSize = 5982968;
    // The unit an image read on demand fetches from its file.
    static constexpr qint64 PageSize = 4096;

    // Takes ownership of exactly FileSize bytes; the loader guarantees the size.
    explicit SaveImage(QByteArray bytes);

    // An image that reads each page from `source` the first time it is needed, so a command
    // that looks at a few fields never reads the other 6 MB. The loader checked the size.
    explicit SaveImage(std::shared_ptr<SaveSource> source);

    // Every byte, read from the file first where it has not been yet.
    const QByteArray &bytes() const;
    // The bytes of [start, end), reading only their pages.
    QByteArray slice(qint64 start, qint64 end) const;

    // Reads [start, end) as one value of `kind`; end - start must be the kind's width.
    quint32 read(qint64 start, qint64 end, ValueKind kind) const;

    // Writes `value` over [start, end) as `kind`. Bits beyond the kind's width are dropped,
    // but callers only pass values that fit.
    void write(quint32 value, qint64 start, qint64 end, ValueKind kind);

    // Writes a run given as hexadecimal digits, in either case, over [start, end).
    // Refuses, writing nothing, a run that is not exactly 2 * (end - start) hex digits.
    bool writeHex(const QByteArray &hexDigits, qint64 start, qint64 end);

    // For an image read on demand: whether every page it read came whole from the file as it
    // was when it was opened, so what it shows is one state of the file and not a mixture:
    // the file kept its size and times, and every page read reads the same again (which shows
    // a write already under way when the file was opened, which set the times before). Always
    // true for an image read whole.
    bool sourceIntact() const;
    // The file it reads from, or null once it has every byte.
    SaveSource *source() const { return m_source.get(); }
    // The pages changed since the image was opened (only tracked for one read on demand).
    const std::vector<bool> &changedPages() const { return m_changed; }

private:
    bool inRange(qint64 start, qint64 end) const;
    // Makes the pages of [start, end) present; returns where the bytes are.
    const uchar *present(qint64 start, qint64 end) const;
    uchar *writable(qint64 start, qint64 end);
    // Whether every page read from the source reads the same again.
    bool readAlike() const;

    mutable QByteArray m_bytes;
    mutable std::shared_ptr<SaveSource> m_source;
    mutable std::vector<bool> m_present;         // by page, for an image read on demand
    std::vector<bool> m_changed;                 // by page, likewise
    mutable std::map<qint64, QByteArray> m_read; // a changed page's bytes as they were read
};
