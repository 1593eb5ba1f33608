// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNames.h"

#include <QTextCodec>

#include <clocale>
#include <cstring>
#ifdef Q_OS_UNIX
#include <langinfo.h>
#endif

namespace {

constexpr ushort escapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `s` (at most `left` bytes) and its code point,
// or 0 when the bytes there are not one.
int sequenceAt(const uchar *s, int left, uint &codePoint)
{
    const uchar lead = s[0];
    int length;
    uint minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (s[i] & 0x3F);
    }
    // Overlong forms, encoded surrogates and code points past Unicode are not UTF-8; taking
    // them would give two spellings of one name.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

class ByteKeepingUtf8 : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (file name bytes)"); }
    int mibEnum() const override { return -106; }

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *) const override
    {
        QString out;
        out.reserve(length);
        const auto *bytes = reinterpret_cast<const uchar *>(in);
        for (int i = 0; i < length;) {
            uint codePoint = 0;
            const int used = sequenceAt(bytes + i, length - i, codePoint);
            if (used == 0) {
                out += QChar(ushort(escapeBase + bytes[i]));
                ++i;
                continue;
            }
            if (QChar::requiresSurrogates(codePoint)) {
                out += QChar(QChar::highSurrogate(codePoint));
                out += QChar(QChar::lowSurrogate(codePoint));
            } else {
                out += QChar(ushort(codePoint));
            }
            i += used;
        }
        return out;
    }

    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *) const override
    {
        QByteArray out;
        out.reserve(length);
        for (int i = 0; i < length; ++i) {
            uint codePoint = in[i].unicode();
            if (in[i].isHighSurrogate() && i + 1 < length && in[i + 1].isLowSurrogate()) {
                codePoint = QChar::surrogateToUcs4(in[i], in[i + 1]);
                ++i;
            } else if (codePoint >= escapeBase + 0x80 && codePoint <= escapeBase + 0xFF) {
                out += char(codePoint - escapeBase);
                continue;
            } else if (in[i].isSurrogate()) {
                out += '?';
                continue;
            }
            if (codePoint < 0x80) {
                out += char(codePoint);
            } else if (codePoint < 0x800) {
                out += char(0xC0 | (codePoint >> 6));
                out += char(0x80 | (codePoint & 0x3F));
            } else if (codePoint < 0x10000) {
                out += char(0xE0 | (codePoint >> 12));
                out += char(0x80 | ((codePoint >> 6) & 0x3F));
                out += char(0x80 | (codePoint & 0x3F));
            } else {
                out += char(0xF0 | (codePoint >> 18));
                out += char(0x80 | ((codePoint >> 12) & 0x3F));
                out += char(0x80 | ((codePoint >> 6) & 0x3F));
                out += char(0x80 | (codePoint & 0x3F));
            }
        }
        return out;
    }
};

QString octal(uint byte)
{
    return QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
}

// The marks and overrides that change the direction text is shown in: one inside a name
// would turn the rest of a message around.
bool turnsText(ushort u)
{
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
           u == 0x200F || u == 0x061C;
}

// The escapes that make `text` one line of printable characters, each shown in its place;
// with `wholeName`, a backslash is escaped too.
QString escaped(const QString &text, bool wholeName)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const ushort u = c.unicode();
        // The controls C writes with a letter.
        const char *const controls = "\a\b\t\n\v\f\r";
        const char *const control = u > 0 && u < 0x20 ? std::strchr(controls, char(u)) : nullptr;
        if (control) {
            shown += QLatin1Char('\\');
            shown += QLatin1Char("abtnvfr"[control - controls]);
        } else if (u >= escapeBase + 0x80 && u <= escapeBase + 0xFF) {
            shown += octal(u - escapeBase); // a byte that did not decode
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else if (c.isSurrogate()) {
            shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph || turnsText(u)) {
            for (const char byte : QString(c).toUtf8())
                shown += octal(uchar(byte));
        } else if (wholeName && c == QLatin1Char('\\')) {
#ifdef Q_OS_WIN
            shown += c; // the folders' separator, which no name holds
#else
            shown += QLatin1String("\\\\");
#endif
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

QString shownFileName(const QString &name)
{
    return escaped(name, true);
}

QString shownText(const QString &text)
{
    return escaped(text, false);
}

void keepFileNameBytes()
{
#ifdef Q_OS_UNIX
    // Qt takes UTF-8 for the locale's codec whatever the locale says; a locale of another
    // encoding (ISO-8859-1, say) gets its own, for arguments, names and text alike. The C
    // locale's ASCII is not taken at its word: there, as under Qt, names are UTF-8.
    std::setlocale(LC_ALL, "");
    const QByteArray codeset = nl_langinfo(CODESET);
    QTextCodec *own = QTextCodec::codecForName(codeset);
    if (own && own->mibEnum() != 106 && codeset != "ANSI_X3.4-1968") {
        QTextCodec::setCodecForLocale(own);
        return;
    }
    // Qt keeps every codec made for the rest of the run.
    static ByteKeepingUtf8 *const codec = new ByteKeepingUtf8;
    QTextCodec::setCodecForLocale(codec);
#endif
}

QTextCodec *textCodec()
{
#ifdef Q_OS_UNIX
    QTextCodec *locale = QTextCodec::codecForLocale();
    if (locale->mibEnum() != 106 && locale->mibEnum() != -106)
        return locale;
#endif
    // Windows' consoles and pipes are given UTF-8, as they always have been.
    return QTextCodec::codecForMib(106);
}
