/*
 * Provides the classic string functions over QString with 1-based positions. Negative counts,
 * starts below 1 and similar out-of-range arguments raise Invalid procedure call; a start past the
 * end of the text gives an empty string or 0 instead. Searches take their case rule from
 * Sensitivity, where only vbTextCompare ignores case. Asc and Chr go through the ANSI code-page
 * helpers, while AscW and ChrW work on UTF-16 code units.
 */
#include "platform/vbstrings.h"

#include "platform/ansi.h"
#include "platform/errors.h"

namespace vb {

namespace {

Qt::CaseSensitivity Sensitivity(CompareMethod compare)
{
    return compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

}  // namespace

QString Trim(const QString& s)
{
    // Only the space character is trimmed; tabs and other whitespace stay.
    return RTrim(LTrim(s));
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString Left(const QString& s, qsizetype n)
{
    if (n < 0)
        Raise(errInvalidProcedureCall);
    return s.left(n);
}

QString Right(const QString& s, qsizetype n)
{
    if (n < 0)
        Raise(errInvalidProcedureCall);
    // A count beyond the length returns the whole string.
    return n >= s.size() ? s : s.right(n);
}

QString Mid(const QString& s, qsizetype start)
{
    if (start < 1)
        Raise(errInvalidProcedureCall);
    // A start past the end gives an empty string rather than an error.
    if (start > s.size())
        return QString();
    return s.mid(start - 1);
}

QString Mid(const QString& s, qsizetype start, qsizetype length)
{
    if (start < 1 || length < 0)
        Raise(errInvalidProcedureCall);
    if (start > s.size())
        return QString();
    return s.mid(start - 1, length);
}

qsizetype Len(const QString& s)
{
    return s.size();
}

qsizetype InStr(qsizetype start, const QString& s, const QString& find, CompareMethod compare)
{
    if (start < 1)
        Raise(errInvalidProcedureCall);
    // Empty text or a start past the end gives 0 even for an empty find; otherwise an empty find
    // matches at start.
    if (s.isEmpty() || start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf gives -1 when absent, so adding 1 yields 0 for not found and the 1-based position
    // for a hit.
    return s.indexOf(find, start - 1, Sensitivity(compare)) + 1;
}

qsizetype InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

qsizetype InStrRev(const QString& s, const QString& find, qsizetype start, CompareMethod compare)
{
    if (start == 0 || start < -1)
        Raise(errInvalidProcedureCall);
    if (s.isEmpty())
        return 0;
    // -1 means search from the end.
    if (start == -1)
        start = s.size();
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    if (find.size() > start)
        return 0;
    // The match must end at or before position start: in "abcabc" with "bc" and start 4 the search
    // begins at index 2 and returns 2.
    return s.lastIndexOf(find, start - find.size(), Sensitivity(compare)) + 1;
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

QString Space(qsizetype n)
{
    if (n < 0)
        Raise(errInvalidProcedureCall);
    return QString(n, u' ');
}

QString String(qsizetype n, QChar ch)
{
    if (n < 0)
        Raise(errInvalidProcedureCall);
    return QString(n, ch);
}

QString String(qsizetype n, const QString& ch)
{
    if (ch.isEmpty())
        Raise(errInvalidProcedureCall);
    // Only the first character is repeated.
    return String(n, ch.at(0));
}

QString StringOfCode(qsizetype n, int ansiCode)
{
    return String(n, Chr(ansiCode));
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        Raise(errInvalidProcedureCall);
    // The first character's code-page byte, read unsigned to give 0..255.
    return static_cast<unsigned char>(AnsiByte(s.at(0)));
}

QString Chr(int ansiCode)
{
    if (ansiCode < 0 || ansiCode > 255)
        Raise(errInvalidProcedureCall);
    return QString(AnsiChar(static_cast<unsigned char>(ansiCode)));
}

int AscW(const QString& s)
{
    if (s.isEmpty())
        Raise(errInvalidProcedureCall);
    return s.at(0).unicode();
}

QString ChrW(int code)
{
    if (code < -32768 || code > 65535)
        Raise(errInvalidProcedureCall);
    // Negative codes map to the same 16-bit unit: -1 becomes U+FFFF.
    return QString(QChar(static_cast<char16_t>(code & 0xFFFF)));
}

QString StrConv(const QString& s, int mode)
{
    switch (mode) {
    case vbUpperCase:
        return s.toUpper();
    case vbLowerCase:
        return s.toLower();
    case vbProperCase: {
        // Lowercases everything, then uppercases the first character and each one after whitespace
        // or NUL; punctuation such as '-' does not start a word.
        QString out = s.toLower();
        bool wordStart = true;
        for (qsizetype i = 0; i < out.size(); ++i) {
            const char16_t c = out.at(i).unicode();
            const bool separator = c == u' ' || c == u'\t' || c == u'\n' || c == u'\v'
                                   || c == u'\f' || c == u'\r' || c == 0;
            if (separator) {
                wordStart = true;
            } else {
                if (wordStart)
                    out[i] = out.at(i).toUpper();
                wordStart = false;
            }
        }
        return out;
    }
    default:
        Raise(errInvalidProcedureCall);
    }
}

QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start,
                qsizetype count, CompareMethod compare)
{
    if (start < 1 || count < -1)
        Raise(errInvalidProcedureCall);
    if (start > s.size())
        return QString();
    // The result begins at start and text before it is dropped, so Replace("aaa", "a", "b", 2)
    // gives "bb".
    QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return rest;
    QString out;
    qsizetype pos = 0;
    qsizetype done = 0;
    const auto cs = Sensitivity(compare);
    while (count == -1 || done < count) {
        const qsizetype hit = rest.indexOf(find, pos, cs);
        if (hit < 0)
            break;
        out += QStringView(rest).mid(pos, hit - pos);
        out += with;
        // The search resumes past the match in the source, so inserted text is never searched
        // again.
        pos = hit + find.size();
        ++done;
    }
    out += QStringView(rest).mid(pos);
    return out;
}

QStringList Split(const QString& s, const QString& delimiter, qsizetype limit, CompareMethod compare)
{
    if (limit < -1)
        Raise(errInvalidProcedureCall);
    QStringList parts;
    // Empty text gives no parts at all, while an empty delimiter or a limit of 1 gives the whole
    // text as one part.
    if (s.isEmpty() || limit == 0)
        return parts;
    if (delimiter.isEmpty() || limit == 1) {
        parts << s;
        return parts;
    }
    const auto cs = Sensitivity(compare);
    qsizetype pos = 0;
    while (true) {
        // After limit-1 pieces the remainder goes unsplit into the last part: "a,b,c" with limit 2
        // gives "a" and "b,c".
        if (limit != -1 && parts.size() == limit - 1)
            break;
        const qsizetype hit = s.indexOf(delimiter, pos, cs);
        if (hit < 0)
            break;
        parts << s.mid(pos, hit - pos);
        pos = hit + delimiter.size();
    }
    parts << s.mid(pos);
    return parts;
}

QString Join(const QStringList& parts, const QString& delimiter)
{
    return parts.join(delimiter);
}

QString PadRight(const QString& s, qsizetype width)
{
    // Longer text is cut to width, keeping its left end; width 0 or less gives an empty string.
    if (width <= 0)
        return QString();
    if (s.size() >= width)
        return s.left(width);
    return s + QString(width - s.size(), u' ');
}

QString PadLeft(const QString& s, qsizetype width)
{
    if (width <= 0)
        return QString();
    // Cutting also keeps the leftmost characters here, so both pad functions lose the same end.
    if (s.size() >= width)
        return s.left(width);
    return QString(width - s.size(), u' ') + s;
}

}  // namespace vb
