// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveImage.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Rounded up so the last, partial page counts: 5982968 bytes make 1460 whole pages of 4096 and a
// 1461st of 2808 bytes.
constexpr qint64 pageCount = (SaveImage::FileSize + SaveImage::PageSize - 1) / SaveImage::PageSize;

} // namespace

// An image read whole has no source, so m_present and m_changed stay empty and the page
// bookkeeping below is skipped.
SaveImage::SaveImage(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    Q_ASSERT(m_bytes.size() == FileSize);
}

SaveImage::SaveImage(std::shared_ptr<SaveSource> source)
    // Not filled: a page is first touched when its bytes are read into it.
    : m_bytes(int(FileSize), Qt::Uninitialized)
    , m_source(std::move(source))
    , m_present(std::size_t(pageCount), false)
    , m_changed(std::size_t(pageCount), false)
{}

bool SaveImage::inRange(qint64 start, qint64 end) const
{
    // An empty range (start == end) passes; read and write then refuse it by width, and slice
    // returns an empty array.
    return start >= 0 && start <= end && end <= FileSize;
}

const uchar *SaveImage::present(qint64 start, qint64 end) const
{
    if (m_source && start < end) {
        // The range covers pages start / PageSize through (end - 1) / PageSize; [4090, 4100)
        // touches pages 0 and 1.
        const qint64 last = (end - 1) / PageSize;
        for (qint64 page = start / PageSize; page <= last; ++page) {
            if (m_present[std::size_t(page)])
                continue;
            // Neighbouring fields usually share a run of pages; read the whole gap at once.
            qint64 until = page + 1;
            while (until <= last && !m_present[std::size_t(until)])
                ++until;
            const qint64 from = page * PageSize;
            // The last page is clipped to the file: a gap ending at page 1460 reads only its 2808
            // bytes.
            const qint64 size = std::min(until * PageSize, FileSize) - from;
            char *into = m_bytes.data() + from;
            // A file cut short meanwhile reads as zeros; sourceIntact() then says so.
            if (!m_source->readAt(from, into, size))
                std::fill(into, into + size, '\0');
            std::fill(m_present.begin() + page, m_present.begin() + until, true);
            // Skips past the gap just read; the loop's ++page goes on after it.
            page = until - 1;
        }
    }
    return reinterpret_cast<const uchar *>(m_bytes.constData()) + start;
}

uchar *SaveImage::writable(qint64 start, qint64 end)
{
    present(start, end);
    if (m_source && start < end) {
        for (qint64 page = start / PageSize; page <= (end - 1) / PageSize; ++page) {
            // Keeps the page as it was read, before its first change, so readAlike can still
            // compare it with the file after edits. Later changes leave this copy alone.
            if (!m_changed[std::size_t(page)])
                m_read.emplace(page, m_bytes.mid(int(page * PageSize), int(PageSize)));
            m_changed[std::size_t(page)] = true;
        }
    }
    // data() detaches only if a copy of the bytes is still shared, which never happens in
    // normal use; otherwise this touches just the bytes of the range.
    return reinterpret_cast<uchar *>(m_bytes.data()) + start;
}

const QByteArray &SaveImage::bytes() const
{
    // Once every page is present, still reads the same, and the file is unchanged, the source is
    // dropped and the image behaves as one read whole. Otherwise the source is kept, so
    // sourceIntact goes on reporting false. m_changed is kept either way, for changedPages.
    if (m_source) {
        present(0, FileSize);
        if (readAlike() && m_source->unchanged()) {
            m_source.reset();
            m_present.clear();
            m_read.clear();
        }
    }
    return m_bytes;
}

QByteArray SaveImage::slice(qint64 start, qint64 end) const
{
    if (!inRange(start, end))
        return {};
    return QByteArray(reinterpret_cast<const char *>(present(start, end)), int(end - start));
}

bool SaveImage::sourceIntact() const
{
    // The pages first: a write that starts while they are read again shows in the times.
    return !m_source || (readAlike() && m_source->unchanged());
}

bool SaveImage::readAlike() const
{
    QByteArray again;
    // Runs of present pages are read back with one readAt each, as present fetched them.
    for (qint64 page = 0; page < pageCount; ++page) {
        if (!m_present[std::size_t(page)])
            continue;
        qint64 until = page + 1;
        while (until < pageCount && m_present[std::size_t(until)])
            ++until;
        const qint64 from = page * PageSize;
        const qint64 size = std::min(until * PageSize, FileSize) - from;
        again.resize(int(size));
        if (!m_source->readAt(from, again.data(), size))
            return false;
        for (qint64 p = page; p < until; ++p) {
            const qint64 length = std::min(PageSize, FileSize - p * PageSize);
            // A changed page is compared by its bytes as first read, since m_bytes now holds the
            // edit.
            const char *held = m_changed[std::size_t(p)] ? m_read.at(p).constData()
                                                         : m_bytes.constData() + p * PageSize;
            if (std::memcmp(held, again.constData() + (p - page) * PageSize, std::size_t(length)))
                return false;
        }
        page = until - 1;
    }
    return true;
}

quint32 SaveImage::read(qint64 start, qint64 end, ValueKind kind) const
{
    // Debug builds stop on a wrong width; other builds return 0 for it or for a range outside the
    // file.
    Q_ASSERT(end - start == widthOf(kind));
    if (!inRange(start, end) || end - start != widthOf(kind))
        return 0;
    const uchar *p = present(start, end);
    switch (kind) {
    case ValueKind::U8:
        return *p;
    case ValueKind::U16LE:
        return qFromLittleEndian<quint16>(p);
    case ValueKind::U32LE:
        return qFromLittleEndian<quint32>(p);
    }
    return 0;
}

void SaveImage::write(quint32 value, qint64 start, qint64 end, ValueKind kind)
{
    Q_ASSERT(end - start == widthOf(kind));
    // A wrong width or a range outside the file writes nothing, and no page is marked changed.
    if (!inRange(start, end) || end - start != widthOf(kind))
        return;
    uchar *p = writable(start, end);
    switch (kind) {
    case ValueKind::U8:
        *p = static_cast<uchar>(value);
        break;
    case ValueKind::U16LE:
        qToLittleEndian<quint16>(static_cast<quint16>(value), p);
        break;
    case ValueKind::U32LE:
        qToLittleEndian<quint32>(value, p);
        break;
    }
}

static int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool SaveImage::writeHex(const QByteArray &hexDigits, qint64 start, qint64 end)
{
    // Every digit is checked before writable runs, so a refused run leaves no page marked changed
    // and no byte written.
    if (!inRange(start, end) || hexDigits.size() != 2 * (end - start))
        return false;
    for (char c : hexDigits) {
        if (hexDigitValue(c) < 0)
            return false;
    }
    uchar *p = writable(start, end);
    for (qint64 i = 0; i < end - start; ++i)
        p[i] = static_cast<uchar>(hexDigitValue(hexDigits[int(2 * i)]) << 4 |
                                  hexDigitValue(hexDigits[int(2 * i + 1)]));
    return true;
}
