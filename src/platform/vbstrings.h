// String helpers with the classic run-time semantics (1-based positions,
// blanks-only trimming, Windows-1252 character codes) over QString.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace vb {

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };
enum StrConvMode { vbUpperCase = 1, vbLowerCase = 2, vbProperCase = 3 };

// Blanks (U+0020) only; tabs and line ends stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Left/Right take at most n characters; a negative n raises 5.
QString Left(const QString& s, qsizetype n);
QString Right(const QString& s, qsizetype n);
// Mid from the 1-based position `start`; start beyond the end gives "",
// a length past the end takes the rest; start < 1 or length < 0 raise 5.
QString Mid(const QString& s, qsizetype start);
QString Mid(const QString& s, qsizetype start, qsizetype length);
qsizetype Len(const QString& s);

// 1-based position of `find` in `s` from `start`, 0 when not found.
// An empty `find` gives `start` (0 when start is past the end); start < 1
// raises 5. vbTextCompare ignores letter case.
qsizetype InStr(qsizetype start, const QString& s, const QString& find,
                CompareMethod compare = vbBinaryCompare);
qsizetype InStr(const QString& s, const QString& find);
// Last position of `find` that lies wholly within the first `start`
// characters (-1: the whole text); 0 when not found or start is past the end.
qsizetype InStrRev(const QString& s, const QString& find, qsizetype start = -1,
                   CompareMethod compare = vbBinaryCompare);

QString UCase(const QString& s);
QString LCase(const QString& s);
QString Space(qsizetype n);
QString String(qsizetype n, QChar ch);
QString String(qsizetype n, const QString& ch);  // first character; "" raises 5
QString StringOfCode(qsizetype n, int ansiCode);

// Windows-1252 codes: Chr(128) is "€", Chr(165) is "¥"; Asc("€") is 128.
// Asc("") raises 5, as does Chr outside 0..255. A character outside the
// code page gives 63 ("?").
int Asc(const QString& s);
QString Chr(int ansiCode);
int AscW(const QString& s);
QString ChrW(int code);

// vbUpperCase, vbLowerCase, or vbProperCase: every letter lower case except
// the first of each word, words being separated by blank, tab, LF, VT, FF,
// CR and NUL only ("o'neil-smith" gives "O'neil-smith").
QString StrConv(const QString& s, int mode);

// Replace as the classic run time does: the result starts at `start` (the
// characters before it are dropped), at most `count` replacements (-1: all).
QString Replace(const QString& s, const QString& find, const QString& with,
                qsizetype start = 1, qsizetype count = -1,
                CompareMethod compare = vbBinaryCompare);

// Split: "" gives no elements; an empty delimiter gives the whole text as
// one element; `limit` caps the element count (-1: no cap).
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "),
                  qsizetype limit = -1, CompareMethod compare = vbBinaryCompare);
QString Join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));

// LSet: exactly `width` characters, left-aligned, cut at the right or filled
// with blanks. RSet: right-aligned, a longer text keeps its leftmost
// characters.
QString PadRight(const QString& s, qsizetype width);
QString PadLeft(const QString& s, qsizetype width);

}  // namespace vb
