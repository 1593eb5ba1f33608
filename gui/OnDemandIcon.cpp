// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/OnDemandIcon.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <memory>
#include <vector>

namespace {

// One picture of the icon: a whole file, or one entry of an ICO file.
struct Source {
    QSize size;
    QString file;
    qsizetype offset = -1; // into the ICO file's bytes; -1 for a whole file
    qsizetype length = 0;
    int index = -1; // in the ICO file's directory
    bool decoded = false;
};

int area(QSize size)
{
    return size.width() * size.height();
}

// A resource compiled in uncompressed is read where it lies; anything else is read once.
QByteArray fileBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       int(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of an ICO file's directory, without reading any picture.
std::vector<Source> icoEntries(const QByteArray &bytes)
{
    std::vector<Source> entries;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < 6 || qFromLittleEndian<quint16>(data) != 0 ||
        qFromLittleEndian<quint16>(data + 2) != 1)
        return entries;
    const int count = qFromLittleEndian<quint16>(data + 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const uchar *entry = data + 6 + 16 * i;
        Source source;
        source.size = QSize(entry[0] ? entry[0] : 256, entry[1] ? entry[1] : 256);
        source.length = qFromLittleEndian<quint32>(entry + 8);
        source.offset = qFromLittleEndian<quint32>(entry + 12);
        source.index = i;
        if (source.offset < 6 + 16 * count || source.length > bytes.size() - source.offset)
            continue;
        entries.push_back(source);
    }
    return entries;
}

// An ICO entry: a 32-bit bitmap is its rows, bottom up, in the byte order of ARGB32, so it is
// copied (its mask unread, as Qt's reader leaves it); anything else (PNG, fewer bits, a
// palette) goes through Qt's readers.
QImage decodeIcoEntry(const QByteArray &bytes, const Source &source)
{
    const QByteArray entry = QByteArray::fromRawData(bytes.constData() + source.offset,
                                                     int(source.length));
    const auto *data = reinterpret_cast<const uchar *>(entry.constData());
    const int w = source.size.width(), h = source.size.height();
    if (entry.size() >= 40 && qFromLittleEndian<quint32>(data) == 40 &&
        qFromLittleEndian<qint32>(data + 4) == w && qFromLittleEndian<qint32>(data + 8) == 2 * h &&
        qFromLittleEndian<quint16>(data + 14) == 32 && qFromLittleEndian<quint32>(data + 16) == 0 &&
        entry.size() >= 40 + w * h * 4) {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y) {
            const uchar *row = data + 40 + (h - 1 - y) * w * 4;
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = qFromLittleEndian<quint32>(row + 4 * x);
        }
        return image;
    }
    if (entry.startsWith("\x89PNG"))
        return QImage::fromData(entry, "PNG");
    // The entry as an ICO of its own: the header, its directory entry pointing just past it.
    QByteArray single = bytes.left(6) + bytes.mid(6 + 16 * source.index, 16);
    auto *head = reinterpret_cast<uchar *>(single.data());
    qToLittleEndian<quint16>(1, head + 4);
    qToLittleEndian<quint32>(22, head + 6 + 12);
    single += entry;
    QBuffer buffer(&single);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "ico").read();
}

class OnDemandIconEngine : public QIconEngine
{
public:
    explicit OnDemandIconEngine(const QString &path)
    {
        if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
            m_bytes = fileBytes(path);
            m_sources = icoEntries(m_bytes);
            return;
        }
        addFile(path);
        // As Qt's file icon: the "@2x" picture only on a screen that shows it.
        if (qApp && qApp->devicePixelRatio() > 1) {
            const QFileInfo info(path);
            addFile(info.path() + QLatin1Char('/') + info.completeBaseName() +
                    QLatin1String("@2x.") + info.suffix());
        }
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        decodeFor(size);
        return m_decoded.pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        decodeFor(rect.size() * painter->device()->devicePixelRatioF());
        m_decoded.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        decodeFor(size);
        return m_decoded.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        QList<QSize> sizes;
        // As Qt's file icon: the sizes were given for the normal look only.
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const Source &source : m_sources)
                sizes.push_back(source.size);
        return sizes;
    }

    QIconEngine *clone() const override { return new OnDemandIconEngine(*this); }

    QString key() const override { return QStringLiteral("OnDemandIconEngine"); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook)
            *static_cast<bool *>(data) = m_sources.empty();
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    void addFile(const QString &file)
    {
        const QSize size = QImageReader(file).size();
        if (size.isValid())
            m_sources.push_back({size, file});
    }

    // The size Qt's file icon would pick had it every size: the smallest at least as large as
    // asked, or else the largest.
    void decodeFor(QSize wanted)
    {
        Source *best = nullptr;
        for (Source &source : m_sources) {
            if (!best) {
                best = &source;
                continue;
            }
            const int a = area(source.size), b = area(best->size), s = area(wanted);
            if (b >= s ? a >= s && a < b : a > b)
                best = &source;
        }
        if (!best || best->decoded)
            return;
        best->decoded = true;
        const QImage image = best->offset < 0 ? QImage(best->file) : decodeIcoEntry(m_bytes, *best);
        if (!image.isNull())
            m_decoded.addPixmap(QPixmap::fromImage(image));
    }

    QByteArray m_bytes;
    std::vector<Source> m_sources;
    QIcon m_decoded;
};

} // namespace

QIcon onDemandIcon(const QString &path)
{
    return QIcon(new OnDemandIconEngine(path));
}

QIcon iconUpTo(const QIcon &icon, int largest, qreal ratio)
{
    // Says fewer sizes; draws as `icon` does.
    class Fewer : public QIconEngine
    {
    public:
        Fewer(const QIcon &icon, QList<QSize> sizes)
            : m_icon(icon)
            , m_sizes(std::move(sizes))
        {}
        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return m_icon.pixmap(size, mode, state);
        }
        void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                   QIcon::State state) override
        {
            m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return m_icon.actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
        {
            return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
        }
        QIconEngine *clone() const override { return new Fewer(*this); }

    private:
        QIcon m_icon;
        QList<QSize> m_sizes;
    };
    // Exactly where the ratio allows; else (a ratio such as 1.04) the sides nearest to each
    // held size, so that each is scaled by the least.
    QList<QSize> exact, nearest;
    for (const QSize &held : icon.availableSizes()) {
        const int side = qRound(held.width() / ratio);
        if (side > largest)
            continue;
        if (qFuzzyCompare(side * ratio, qreal(held.width())))
            exact.push_back(QSize(side, side));
        if (!nearest.contains(QSize(side, side)))
            nearest.push_back(QSize(side, side));
    }
    const QList<QSize> sizes = exact.isEmpty() ? nearest : exact;
    return sizes.isEmpty() ? icon : QIcon(new Fewer(icon, sizes));
}
