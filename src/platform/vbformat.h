// Number formatting and conversion with the classic run-time rules, in one
// fixed en-US culture (point decimal, comma grouping) whatever the machine's
// locale, so screens, files and tests never depend on it.
#pragma once

#include <QString>
#include <type_traits>

namespace vb {

// Formats a number with a classic pattern: "#" and "0" digit placeholders,
// "," grouping (or scaling by 1000 when it stands just before the point), the
// first "." as decimal point, "%" (times 100), literal text (quoted, after a
// backslash, or any other character) and up to three ";"-separated sections
// (positive;negative;zero). Quirks kept: Format(0, "###,###.00") is ".00",
// Format(3, "##.##") is "3.". Rounding is half away from zero on the number's
// 15-significant-digit decimal form, so 2.675 gives "2.68" as the classic run
// time does, although the binary double is a little below 2.675. A value that
// rounds to zero is shown without a minus sign.
// Named formats: "General Number", "Currency", "Fixed", "Standard",
// "Percent". An empty pattern gives the general form (CStrNum).
QString Format(double value, const QString& pattern);
// A single-precision value is taken at its 7 significant digits, so
// Format(2.675f, "0.00") is "2.68" as it is for a double.
QString Format(float value, const QString& pattern);
// Whole numbers of any width.
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
QString Format(T value, const QString& pattern)
{
    return Format(static_cast<double>(value), pattern);
}

// Formats text as a variant holding it would be: a numeric text as the
// number, a date text with a date pattern as the date (with a numeric pattern
// as its date serial), anything else unchanged.
QString Format(const QString& text, const QString& pattern);
inline QString Format(const char* text, const QString& pattern) { return Format(QString::fromUtf8(text), pattern); }

// The general number form CStr gives: up to 15 significant digits, no
// trailing zeros, "0.5", "-3", "1E+15", "1E-05".
QString FormatNumberGeneral(double value);
inline QString CStrNum(double value) { return FormatNumberGeneral(value); }
// The same for a single-precision value (7 significant digits).
QString CStrSingle(float value);
// Str: a leading blank for non-negative numbers, no zero before the point
// (" 3", "-3", " .5").
QString Str(double value);

// Classic numeric text: blanks around, "$", one sign (leading, trailing or
// parentheses), comma grouping in the integer part, one point, an exponent
// ("1e3", "1D3"), or "&H"/"&O" hexadecimal/octal. "" and "." are not numeric.
bool IsNumeric(const QString& text);

// The numeric text as a number; raises 13 (Type mismatch) when not numeric.
double CDbl(const QString& text);

// Val: the number at the start of the text; blanks, tabs and line feeds are
// skipped anywhere, reading stops at the first other character; no grouping
// commas; "&H" hexadecimal and "&O" octal. Val("") is 0.
double Val(const QString& text);

// Rounding to a whole number as the classic conversions do: halves go to the
// even neighbour (CInt(2.5) = 2, CInt(3.5) = 4). Raise 6 (Overflow) out of
// range (Integer: -32768..32767, Long: 32 bit) and 13 for non-numeric text.
int CInt(double value);
int CInt(const QString& text);
long CLng(double value);
long CLng(const QString& text);

}  // namespace vb
