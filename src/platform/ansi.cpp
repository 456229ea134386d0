#include "platform/ansi.h"

#include <algorithm>
#include <array>

namespace vb {

namespace {

// The characters of bytes 0x80..0x9F, the only range where Windows-1252
// differs from Latin-1. The five bytes the code page leaves undefined keep the
// control character of the same number, so they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr char kUnmappable = '?';

// The byte of a BMP code point, or -1 when the code page has none.
int ByteOf(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return -1;
}

}  // namespace

QChar AnsiChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

char AnsiByte(QChar c)
{
    const int b = ByteOf(c.unicode());
    return b < 0 ? kUnmappable : char(b);
}

bool IsAnsi(QChar c)
{
    return ByteOf(c.unicode()) >= 0;
}

QString KeepAnsi(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (IsAnsi(c))
            kept += c;
    }
    return kept;
}

QString FromAnsi(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = AnsiChar(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray ToAnsi(const QString& text)
{
    // Plain ASCII (a log's lines, most names) is the same bytes in the code page.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) return text.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the BMP is one character written as two code
        // units; it becomes a single '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append(kUnmappable);
            ++i;
            continue;
        }
        bytes.append(AnsiByte(c));
    }
    return bytes;
}

}  // namespace vb
