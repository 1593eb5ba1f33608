// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon, drawn at every size the ICO file holds; each size is its own drawing,
// so the file needs no 2x form.

#include "tools/Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>

namespace {

QImage appIcon(int size)
{
    QImage image = canvas(size, size, 1);
    QPainter p(&image);
    smooth(p, 1);
    const qreal s = size / 256.0;
    // Rounding the big shapes to whole pixels keeps the small sizes crisp.
    auto px = [size](qreal fraction) {
        return std::round(fraction * size);
    };

    const QRectF plate(0.5, 0.5, size - 1, size - 1);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(40, 170, 190));
    fill.setColorAt(1, QColor(22, 70, 140));
    p.setPen(QPen(QColor(10, 36, 80), std::max(1.0, 4 * s)));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 48 * s, 48 * s);

    // The T, with a drop shadow.
    const QRectF bar(px(0.16), px(0.15), px(0.84) - px(0.16), std::max(2.0, px(0.19)));
    const qreal stemWidth = std::max(2.0, px(0.22));
    const QRectF stem(std::round((size - stemWidth) / 2), bar.bottom() - 1, stemWidth,
                      px(0.86) - bar.bottom() + 1);
    QPainterPath t;
    t.addRoundedRect(bar, 10 * s, 10 * s);
    t.addRoundedRect(stem, 10 * s, 10 * s);
    t.setFillRule(Qt::WindingFill);
    t = t.simplified();
    p.setPen(Qt::NoPen);
    if (size >= 32) {
        p.setBrush(QColor(0, 20, 50, 90));
        p.drawPath(t.translated(6 * s, 8 * s));
    }
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(t);

    // A small disk in the lower right corner.
    if (size >= 24) {
        const qreal d = px(0.34);
        const QRectF disk(size - px(0.07) - d, size - px(0.07) - d, d, d);
        QPainterPath body;
        const qreal notch = d * 0.2;
        body.moveTo(disk.topLeft());
        body.lineTo(disk.right() - notch, disk.top());
        body.lineTo(disk.right(), disk.top() + notch);
        body.lineTo(disk.bottomRight());
        body.lineTo(disk.bottomLeft());
        body.closeSubpath();
        p.setPen(QPen(QColor(90, 36, 6), std::max(1.0, 5 * s)));
        p.setBrush(QColor(248, 140, 40));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 230));
        p.drawRect(QRectF(disk.left() + d * 0.18, disk.top() + d * 0.52, d * 0.64, d * 0.34));
        p.setBrush(QColor(90, 36, 6));
        p.drawRect(QRectF(disk.left() + d * 0.28, disk.top() + d * 0.1, d * 0.4, d * 0.26));
    }
    return image;
}

// Every size is stored as a 32-bit bitmap, which every reader takes and which needs no
// decoding: the window's icon is made at start-up from all seven sizes on X11, and a PNG at
// 256 cost more than the rest of the first frame's pictures together.
QByteArray icoBytes(const std::vector<QImage> &images)
{
    QByteArray header, data;
    auto u8 = [](QByteArray &out, quint8 v) {
        out.append(char(v));
    };
    auto u16 = [](QByteArray &out, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    auto u32 = [](QByteArray &out, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };

    u16(header, 0);
    u16(header, 1); // icon
    u16(header, quint16(images.size()));
    const int directorySize = 6 + 16 * int(images.size());

    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        QByteArray entry;
        const int maskStride = ((w + 31) / 32) * 4;
        u32(entry, 40);
        u32(entry, quint32(w));
        u32(entry, quint32(2 * h)); // colour rows, then mask rows
        u16(entry, 1);
        u16(entry, 32);
        u32(entry, 0); // uncompressed
        u32(entry, quint32(w * h * 4 + maskStride * h));
        u32(entry, 0);
        u32(entry, 0);
        u32(entry, 0);
        u32(entry, 0);
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                u8(entry, quint8(qBlue(row[x])));
                u8(entry, quint8(qGreen(row[x])));
                u8(entry, quint8(qRed(row[x])));
                u8(entry, quint8(qAlpha(row[x])));
            }
        }
        // The mask marks fully clear pixels, for readers that ignore alpha.
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            QByteArray bits(maskStride, '\0');
            for (int x = 0; x < w; ++x)
                if (qAlpha(row[x]) == 0)
                    bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
            entry += bits;
        }
        u8(header, quint8(w >= 256 ? 0 : w));
        u8(header, quint8(h >= 256 ? 0 : h));
        u8(header, 0); // no palette
        u8(header, 0);
        u16(header, 1);
        u16(header, 32);
        u32(header, quint32(entry.size()));
        u32(header, quint32(directorySize + data.size()));
        data += entry;
    }
    return header + data;
}

} // namespace

QByteArray appIconSvg()
{
    // The drawing of appIcon() at 256, the size its proportions are given for.
    const int size = 256;
    auto px = [](qreal fraction) {
        return std::round(fraction * size);
    };
    auto n = [](qreal v) {
        return QString::number(v, 'g', 6);
    };
    auto rect = [&n](qreal x, qreal y, qreal w, qreal h, qreal radius) {
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"/>")
            .arg(n(x), n(y), n(w), n(h), n(radius));
    };
    const qreal barTop = px(0.15), barHeight = px(0.19), stemWidth = px(0.22);
    const qreal stemLeft = std::round((size - stemWidth) / 2), stemTop = barTop + barHeight - 1;
    const QString t = rect(px(0.16), barTop, px(0.84) - px(0.16), barHeight, 10) +
                      rect(stemLeft, stemTop, stemWidth, px(0.86) - stemTop, 10);
    const qreal d = px(0.34), left = size - px(0.07) - d, top = left, notch = d * 0.2;
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n"
                      "<defs><linearGradient id=\"plate\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"256\" "
                      "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"#28aabe\"/>"
                      "<stop offset=\"1\" stop-color=\"#16468c\"/></linearGradient></defs>\n"
                      "<rect x=\"0.5\" y=\"0.5\" width=\"255\" height=\"255\" rx=\"48\" "
                      "fill=\"url(#plate)\" stroke=\"#0a2450\" stroke-width=\"4\"/>\n"
                      // The shadow as one shape, so the T's two parts do not darken it twice.
                      "<g fill=\"#001432\" opacity=\"%1\" transform=\"translate(6 8)\">%2</g>\n"
                      "<g fill=\"#fcfcf8\">%2</g>\n"
                      "<path d=\"M%3 %4H%5L%6 %7V%6H%3Z\" fill=\"#f88c28\" stroke=\"#5a2406\" "
                      "stroke-width=\"5\"/>\n")
                      .arg(n(90 / 255.0), t, n(left), n(top), n(left + d - notch), n(left + d),
                           n(top + notch));
    svg += QStringLiteral("<g fill=\"#fff6e6\">%1</g>\n<g fill=\"#5a2406\">%2</g>\n</svg>\n")
               .arg(rect(left + d * 0.18, top + d * 0.52, d * 0.64, d * 0.34, 0),
                    rect(left + d * 0.28, top + d * 0.1, d * 0.4, d * 0.26, 0));
    return svg.toUtf8();
}

QByteArray appIconFile()
{
    std::vector<QImage> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        sizes.push_back(appIcon(size));
    return icoBytes(sizes);
}
