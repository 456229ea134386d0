/*
 * Turns doubles into text by the classic run-time rules and turns text back into numbers.
 * Formatting first reduces a value to a Decimal (significant digits plus point position) with
 * ToDecimal and rounds it in decimal with RoundDecimal. It then writes either the general form or,
 * for a pattern, splits the pattern into ';' sections, parses one into tokens and lays the digits
 * into its placeholders. Parsing trims blanks and sends '&H'/'&O' text to ParseRadix. Other text
 * is read as leading marks, mantissa, exponent and trailing marks, in that order, and the
 * resulting plain decimal text goes to std::from_chars. CDbl, CInt and CLng build on this parser
 * and report bad input through Raise.
 */
#include "platform/vbformat.h"

#include "platform/errors.h"
#include "platform/vbdates.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vb {

namespace {

// A non-negative decimal number: 0.digits x 10^point, digits without leading
// or trailing zeros (empty for zero).
struct Decimal {
    std::string digits;
    int point = 0;
};

// The value's decimal form with `significant` significant digits (15 for a
// double, 7 for a single), which is what the classic run time formats from.
Decimal ToDecimal(double value, int significant)
{
    // Zero, infinities and NaN all give the empty digit string with point 0, which RoundDecimal
    // and the formatters read as zero.
    Decimal d;
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value))
        return d;
    char buf[64];
    // Scientific notation with significant-1 digits after the point yields exactly `significant`
    // digits, already rounded by to_chars; for 2.675 and 15 digits the text is
    // "2.67500000000000e+00".
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    // For a finite non-zero value the mantissa's first digit is never zero, so keeping only digits
    // leaves no leading zeros; trailing ones are stripped next.
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // A mantissa d.ddd times 10^e equals 0.dddd times 10^(e+1): "2675" with exponent 0 gives point
    // 1.
    d.point = exponent + 1;
    return d;
}

// Rounds half away from zero to `decimals` places after the point.
void RoundDecimal(Decimal& d, int decimals)
{
    // keep is how many digits survive: for "2675", point 1 and 2 decimals it is 3, so the '5' at
    // index 3 decides and "267" becomes "268".
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // Every kept place lies left of the first digit, so the value is below half a unit of the last
    // place and becomes zero, e.g. 0.004 to 0 decimals (point -2, keep -2).
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // Carry through nines; when every kept digit was 9, or keep is 0, a leading 1 is added and
        // the point moves right, so "995" at point 1 rounded to one decimal becomes "1" at point
        // 2, i.e. 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Restores the no-trailing-zeros rule; an empty result is reset to point 0 so every zero has
    // the same form.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

// Digits before the point ("" for a value below 1).
std::string IntegerDigits(const Decimal& d)
{
    // Pads with zeros where the point lies past the stored digits: "12" at point 4 gives "1200".
    std::string out;
    for (int i = 0; i < d.point; ++i)
        out += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    return out;
}

char FractionDigit(const Decimal& d, int i)
{
    const int index = d.point + i;
    if (index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[index];
}

// The general form of a decimal: plain up to `maxExponent` digits before the
// point and down to 1E-04, scientific otherwise.
QString GeneralForm(double value, int significant)
{
    // Zero and non-finite values both print as "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    Decimal d = ToDecimal(value, significant);
    QString out;
    if (value < 0)
        out += u'-';
    const int exponent = d.point - 1;
    // An exponent of at least `significant` means more integer digits than can be shown, so 1E+15
    // with 15 digits; below -4 gives 1E-05 while 0.0001 stays plain.
    if (exponent >= significant || exponent < -4) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            out += u'.';
            out += QString::fromLatin1(d.digits.substr(1));
        }
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        // The exponent is padded to at least two digits.
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    std::string whole = IntegerDigits(d);
    out += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole);
    // Digits past the point, counting the leading zeros a negative point implies: 0.0005 ("5",
    // point -3) gives 4 and prints "0.0005".
    const int fraction = static_cast<int>(d.digits.size()) - d.point;
    if (fraction > 0) {
        out += u'.';
        for (int i = 0; i < fraction; ++i)
            out += QLatin1Char(FractionDigit(d, i));
    }
    return out;
}

// One section of a numeric pattern, parsed.
struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    int scale = 0;     // divisions by 1000
    int percent = 0;   // multiplications by 100
    int decimals = 0;  // placeholders after the point
};

// Walks the pattern once, collecting runs of literal text and flushing each as one Literal token
// when a placeholder or the point arrives, so placeholders and literals keep their order.
Section ParseSection(const QString& pattern)
{
    Section s;
    bool afterPoint = false;
    std::vector<size_t> commas;  // token index each integer-part comma stands before
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            s.tokens.push_back({Token::Literal, literal});
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Quoted text becomes literal without its quotes; an unclosed quote takes the rest of the
        // pattern.
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            literal += pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? pattern.size() : end;
        } else if (c == u'\\') {
            if (i + 1 < pattern.size())
                literal += pattern.at(++i);
        } else if (c == u'#' || c == u'0') {
            flush();
            s.tokens.push_back({c == u'0' ? Token::Zero : Token::Hash, {}});
            if (afterPoint)
                ++s.decimals;
        } else if (c == u'.' && !afterPoint) {
            flush();
            s.tokens.push_back({Token::Point, {}});
            afterPoint = true;
        } else if (c == u',') {
            if (!afterPoint) {
                flush();
                commas.push_back(s.tokens.size());
            }
        } else {
            // '%' multiplies the value and also stays in the output as literal text.
            if (c == u'%')
                ++s.percent;
            literal += c;
        }
    }
    flush();
    // A comma followed by a digit placeholder before the point groups
    // thousands; trailing commas of the integer part scale by 1000 each.
    for (size_t at : commas) {
        bool digitFollows = false;
        for (size_t t = at; t < s.tokens.size() && s.tokens[t].kind != Token::Point; ++t)
            if (s.tokens[t].kind == Token::Zero || s.tokens[t].kind == Token::Hash)
                digitFollows = true;
        bool digitBefore = false;
        for (size_t t = 0; t < at; ++t)
            if (s.tokens[t].kind == Token::Zero || s.tokens[t].kind == Token::Hash)
                digitBefore = true;
        // In "#,##0" the comma has placeholders on both sides and sets grouping; in "0,," both
        // commas have only a digit before them and divide by 1000 twice; a comma with no digit
        // before it does nothing.
        if (digitFollows && digitBefore)
            s.grouping = true;
        else if (digitBefore)
            ++s.scale;
    }
    return s;
}

// The digit placeholders of a section's integer part: where they stand, where
// the point stands, and how many digits the "0" placeholders ask for (from
// the first one on).
struct IntegerSlots {
    std::vector<size_t> places;
    size_t pointIndex = 0;
    int minDigits = 0;
};

// Stops at the point; without one, pointIndex stays at tokens.size() and every placeholder is an
// integer one. In "#0#" minDigits is 2: the "0" and the "#" after it.
IntegerSlots FindIntegerSlots(const Section& s)
{
    IntegerSlots found;
    found.pointIndex = s.tokens.size();
    bool seenZero = false;
    for (size_t t = 0; t < s.tokens.size(); ++t) {
        const Token& tok = s.tokens[t];
        if (tok.kind == Token::Point) {
            found.pointIndex = t;
            break;
        }
        if (tok.kind == Token::Zero)
            seenZero = true;
        if (tok.kind == Token::Zero || tok.kind == Token::Hash) {
            found.places.push_back(t);
            if (seenZero)
                ++found.minDigits;
        }
    }
    return found;
}

// Fraction digits shown: all up to the last "0", then up to the last
// non-zero digit.
int ShownDecimals(const Section& s, size_t pointIndex, const Decimal& d)
{
    // lastZero is the position, among fraction placeholders, of the last "0"; lastNonZero is the
    // last non-zero rounded digit within s.decimals. With "0.##" and 3 both stay -1 and nothing
    // follows the point, giving "3."; with "0.0#" and 2.5 both are 0, so one digit shows.
    int lastZero = -1;
    int k = 0;
    for (size_t t = pointIndex + 1; t < s.tokens.size(); ++t) {
        if (s.tokens[t].kind == Token::Zero)
            lastZero = k;
        if (s.tokens[t].kind == Token::Zero || s.tokens[t].kind == Token::Hash)
            ++k;
    }
    int lastNonZero = -1;
    for (int i = 0; i < s.decimals; ++i)
        if (FractionDigit(d, i) != '0')
            lastNonZero = i;
    return std::max(lastZero, lastNonZero) + 1;
}

// digits[from, to), with the thousands separators of a grouping section.
QString DigitRun(const std::string& digits, int from, int to, bool grouping)
{
    // fromRight counts from the end of the whole digit string, not the run, so commas land right
    // however the digits are split among placeholders: "1234567" gets one after '1' and one after
    // '4'.
    const int n = static_cast<int>(digits.size());
    QString out;
    for (int i = from; i < to; ++i) {
        out += QLatin1Char(digits[i]);
        const int fromRight = n - 1 - i;
        if (grouping && fromRight > 0 && fromRight % 3 == 0)
            out += u',';
    }
    return out;
}

// Formats the non-negative value with one parsed section; tells whether the
// rounded value is zero.
QString FormatSection(double magnitude, int significant, const Section& s, bool* roundedZero)
{
    // Percent and scale change the binary value before it is put in decimal form, so "0.00%" with
    // 0.125 formats 12.5.
    double v = magnitude;
    for (int i = 0; i < s.percent; ++i)
        v *= 100;
    for (int i = 0; i < s.scale; ++i)
        v /= 1000;
    Decimal d = ToDecimal(v, significant);
    RoundDecimal(d, s.decimals);
    // roundedZero may be null when the caller does not need it.
    if (roundedZero)
        *roundedZero = d.digits.empty();

    // Integer digits, padded to the "0" placeholders from the first one on.
    const IntegerSlots integer = FindIntegerSlots(s);
    const std::vector<size_t>& intSlots = integer.places;
    const size_t pointIndex = integer.pointIndex;
    std::string digits = IntegerDigits(d);
    // 0.5 under "0.00" has no integer digits and is padded to "0".
    if (static_cast<int>(digits.size()) < integer.minDigits)
        digits.insert(0, integer.minDigits - digits.size(), '0');

    // Which digits each integer placeholder shows: one each from the right,
    // the leftmost takes all that remain.
    const int n = static_cast<int>(digits.size());
    const auto digitRun = [&](int from, int to) { return DigitRun(digits, from, to, s.grouping); };
    const int shownDecimals = ShownDecimals(s, pointIndex, d);

    QString out;
    const int slotCount = static_cast<int>(intSlots.size());
    int fractionIndex = 0;
    // With no integer placeholders the integer digits still appear: before the point if there is
    // one, else after the last token.
    bool wholeWritten = slotCount > 0;
    for (size_t t = 0; t < s.tokens.size(); ++t) {
        const Token& tok = s.tokens[t];
        if (tok.kind == Token::Literal) {
            out += tok.text;
        } else if (tok.kind == Token::Point) {
            if (!wholeWritten) {
                out += digitRun(0, n);
                wholeWritten = true;
            }
            out += u'.';
        } else if (t < pointIndex) {
            int slot = 0;
            while (intSlots[slot] != t)
                ++slot;
            // The rightmost slot shows the last digit and each slot leftwards the one before it;
            // the leftmost shows everything left over, or nothing when index is negative. "#,##0"
            // with 1234567 gives "1,234" in the first slot and one digit in each other; for 0
            // under "###,###.00" every index is negative, giving ".00".
            const int fromRight = slotCount - 1 - slot;  // 0 for the rightmost
            const int index = n - 1 - fromRight;
            if (slot == 0)
                out += digitRun(0, std::max(index + 1, 0));
            else if (index >= 0)
                out += digitRun(index, index + 1);
        } else {
            // Fraction placeholders past shownDecimals print nothing but still advance the count,
            // and literals between them still print.
            if (fractionIndex < shownDecimals)
                out += QLatin1Char(FractionDigit(d, fractionIndex));
            ++fractionIndex;
        }
    }
    if (!wholeWritten)
        out += digitRun(0, n);
    return out;
}

// Splits on ';' outside quotes and not after a backslash, keeping the quotes and escapes in each
// section for ParseSection. The list always has at least one entry, and a trailing ';' adds an
// empty one.
QStringList SplitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            current += pattern.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Matched case-insensitively; *known tells whether a name was replaced, and any other pattern
// comes back unchanged.
QString NamedNumberPattern(const QString& pattern, bool* known)
{
    *known = true;
    const QString p = pattern.toLower();
    if (p == u"currency")
        return QStringLiteral("$#,##0.00;($#,##0.00)");
    if (p == u"fixed")
        return QStringLiteral("0.00");
    if (p == u"standard")
        return QStringLiteral("#,##0.00");
    if (p == u"percent")
        return QStringLiteral("0.00%");
    *known = false;
    return pattern;
}

// True for a named date or time format, or for any date/time letter or AM/PM marker outside quotes
// and not after a backslash; lowercasing makes the letter test case-insensitive.
bool IsDatePattern(const QString& pattern)
{
    static const char* const named[] = {"general date", "long date", "medium date", "short date",
                                        "long time", "medium time", "short time"};
    const QString p = pattern.trimmed().toLower();
    for (const char* n : named)
        if (p == QLatin1String(n))
            return true;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p.at(i);
        if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            i = end < 0 ? p.size() : end;
        } else if (c == u'\\') {
            ++i;
        } else if (QStringLiteral("dmyhnswqc").contains(c)) {
            return true;
        } else if (p.mid(i, 5) == u"am/pm" || p.mid(i, 3) == u"a/p") {
            return true;
        }
    }
    return false;
}

// Number parsing shared by IsNumeric and CDbl.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Text of at most four hex or six octal digits worth no more than 0xFFFF is an Integer: "&HFFFF"
// gives -1. Longer text is a Long: "&H0FFFF" gives 65535 and "&HFFFFFFFF" gives -1.
bool ParseRadix(const QString& body, int radix, double* out)
{
    if (body.isEmpty())
        return false;
    quint64 value = 0;
    for (QChar c : body) {
        const char16_t u = c.toLower().unicode();
        // 99 marks a character that is a digit in no radix, so the test against radix rejects it.
        const int digit = (u >= u'0' && u <= u'9') ? u - u'0' : (u >= u'a' && u <= u'f') ? u - u'a' + 10 : 99;
        if (digit >= radix)
            return false;
        value = value * radix + digit;
        // Checked after each digit, so values beyond 32 bits fail instead of overflowing the
        // 64-bit accumulator.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    // Up to 16 bits the value is an Integer, up to 32 bits a Long: the top
    // bit makes it negative.
    if (value <= 0xFFFF && (radix == 16 ? body.size() <= 4 : body.size() <= 6)) {
        *out = value > 0x7FFF ? static_cast<double>(static_cast<qint64>(value) - 0x10000) : value;
    } else {
        *out = value > 0x7FFFFFFF ? static_cast<double>(static_cast<qint64>(value) - 0x100000000ll)
                                  : static_cast<double>(value);
    }
    return true;
}

// The whole text must be consumed and the result finite; from_chars also fails on out-of-range
// magnitudes and does not take a leading '+', so callers pass only '-' or no sign.
bool ParseDecimalText(const std::string& text, double* out)
{
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The marks around a number's digits: a dollar sign, a plus or minus sign,
// and parentheses for a negative amount.
struct NumberMarks {
    bool dollar = false;
    bool sign = false;
    bool negative = false;
    bool paren = false;
};

bool IsDigitAt(const QString& s, qsizetype k) { return k < s.size() && s.at(k) >= u'0' && s.at(k) <= u'9'; }

// The marks before the digits; returns where the digits begin.
qsizetype ReadLeadingMarks(const QString& s, NumberMarks& m)
{
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == u'$' && !m.dollar) {
            m.dollar = true;
        } else if ((c == u'+' || c == u'-') && !m.sign) {
            m.sign = true;
            m.negative = c == u'-';
        } else if (c == u'(' && !m.paren && !m.sign) {
            m.paren = true;
        } else if (IsBlank(c) && (m.dollar || m.sign || m.paren)) {
        } else {
            break;
        }
        ++i;
    }
    return i;
}

// The digits with their thousands commas and a decimal point, appended to
// `text` without the commas; tells whether there was a digit.
bool ReadMantissa(const QString& s, qsizetype& i, std::string& text)
{
    bool anyDigit = false;
    // A comma counts only once a digit has been seen, so ",5" fails and "1,,234" reads as 1234;
    // the fraction part takes no commas.
    while (IsDigitAt(s, i) || (i < s.size() && s.at(i) == u',' && anyDigit)) {
        if (s.at(i) != u',') {
            text += static_cast<char>(s.at(i).unicode());
            anyDigit = true;
        }
        ++i;
    }
    if (i < s.size() && s.at(i) == u'.') {
        text += '.';
        ++i;
        while (IsDigitAt(s, i)) {
            text += static_cast<char>(s.at(i).unicode());
            anyDigit = true;
            ++i;
        }
    }
    return anyDigit;
}

// An exponent (E or D, a sign, digits) appended to `text`; false when the
// letter has no digits after it.
bool ReadExponent(const QString& s, qsizetype& i, std::string& text)
{
    // No exponent letter is success with nothing added. 'D' is written as 'e' for from_chars, so
    // "1D3" gives "1e3"; "1E" or "1E+" makes the whole text non-numeric.
    if (i >= s.size() || !QStringLiteral("eEdD").contains(s.at(i)))
        return true;
    std::string exp = "e";
    qsizetype j = i + 1;
    if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
        exp += static_cast<char>(s.at(j++).unicode());
    bool expDigit = false;
    while (IsDigitAt(s, j)) {
        exp += static_cast<char>(s.at(j++).unicode());
        expDigit = true;
    }
    if (!expDigit)
        return false;
    text += exp;
    i = j;
    return true;
}

// The marks after the digits, to the end; false on anything else or on an
// open parenthesis left unclosed.
bool ReadTrailingMarks(const QString& s, qsizetype i, NumberMarks& m)
{
    // ')' closes a '(' and makes the number negative, so "(12)" is -12; a trailing sign is refused
    // inside parentheses or after a leading sign, and "12-" is -12.
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (IsBlank(c)) {
        } else if (c == u'$' && !m.dollar) {
            m.dollar = true;
        } else if ((c == u'+' || c == u'-') && !m.sign && !m.paren) {
            m.sign = true;
            m.negative = c == u'-';
        } else if (c == u')' && m.paren) {
            m.paren = false;
            m.negative = true;
            m.sign = true;
        } else {
            return false;
        }
    }
    return !m.paren;
}

bool ParseNumeric(const QString& input, double* out)
{
    // Only spaces and tabs are trimmed; a line feed at either end makes the text non-numeric.
    qsizetype b = 0, e = input.size();
    while (b < e && IsBlank(input.at(b)))
        ++b;
    while (e > b && IsBlank(input.at(e - 1)))
        --e;
    const QString s = input.mid(b, e - b);
    if (s.isEmpty())
        return false;

    // '&H' is hexadecimal, '&O' octal, and a bare '&' followed by digits octal as well.
    if (s.startsWith(u'&')) {
        if (s.size() >= 2 && s.at(1).toLower() == u'h')
            return ParseRadix(s.mid(2), 16, out);
        if (s.size() >= 2 && s.at(1).toLower() == u'o')
            return ParseRadix(s.mid(2), 8, out);
        return ParseRadix(s.mid(1), 8, out);
    }

    NumberMarks marks;
    qsizetype i = ReadLeadingMarks(s, marks);
    std::string text;
    // The readers run in this order; the first three advance the shared index i, and any that
    // meets text it cannot accept ends the parse with false.
    if (!ReadMantissa(s, i, text) || !ReadExponent(s, i, text) || !ReadTrailingMarks(s, i, marks))
        return false;
    double v = 0;
    if (!ParseDecimalText(text, &v))
        return false;
    *out = marks.negative ? -v : v;
    return true;
}

QString FormatNumber(double value, int significant, const QString& pattern)
{
    // The named boolean formats test only zero against non-zero.
    if (pattern.isEmpty() || pattern.compare(u"General Number", Qt::CaseInsensitive) == 0)
        return GeneralForm(value, significant);
    const QString lower = pattern.toLower();
    if (lower == u"yes/no")
        return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (lower == u"true/false")
        return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (lower == u"on/off")
        return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    bool named = false;
    const QStringList sections = SplitSections(NamedNumberPattern(pattern, &named));

    const Section positive = ParseSection(sections.at(0));
    // An empty second or third section counts as absent, so "0;;" uses the first section for
    // negatives and zero.
    const bool hasNegative = sections.size() >= 2 && !sections.at(1).isEmpty();
    const bool hasZero = sections.size() >= 3 && !sections.at(2).isEmpty();

    // A value that rounds to zero, such as -0.001 under "0.00", skips this branch and prints
    // "0.00".
    if (value != 0) {
        const Section section = value < 0 && hasNegative ? ParseSection(sections.at(1)) : positive;
        bool zero = false;
        const QString text = FormatSection(std::fabs(value), significant, section, &zero);
        // Only the positive section gets a '-' added; a negative section supplies its own marks,
        // so "$#,##0.00;($#,##0.00)" gives "($5.00)" for -5.
        if (!zero)
            return value < 0 && !hasNegative ? QStringLiteral("-") + text : text;
    }
    // Zero, or a value that rounds to zero: the zero section, else the
    // positive one without a sign.
    if (hasZero)
        return FormatSection(0, significant, ParseSection(sections.at(2)), nullptr);
    return FormatSection(0, significant, positive, nullptr);
}

}  // namespace

QString Format(double value, const QString& pattern)
{
    return FormatNumber(value, 15, pattern);
}

QString Format(float value, const QString& pattern)
{
    return FormatNumber(static_cast<double>(value), 7, pattern);
}

QString Format(const QString& text, const QString& pattern)
{
    // An empty pattern returns the text as is, not its general form. Under a date pattern date
    // text is tried before numbers, and a number is read as a date serial; under any other pattern
    // numeric text is tried first, then date text as its serial.
    if (pattern.isEmpty())
        return text;
    if (IsDatePattern(pattern)) {
        if (IsDate(text))
            return FormatDate(CDate(text), pattern);
        double v = 0;
        if (ParseNumeric(text, &v))
            return FormatDate(DateFromSerial(v), pattern);
        return text;
    }
    double v = 0;
    if (ParseNumeric(text, &v))
        return Format(v, pattern);
    if (IsDate(text))
        return Format(DateToSerial(CDate(text)), pattern);
    return text;
}

QString FormatNumberGeneral(double value)
{
    return GeneralForm(value, 15);
}

QString CStrSingle(float value)
{
    return GeneralForm(static_cast<double>(value), 7);
}

QString Str(double value)
{
    QString text = FormatNumberGeneral(value);
    // Drops the zero before the point, after any sign: 0.5 becomes ".5" and then " .5", -0.5
    // becomes "-.5".
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return value >= 0 ? QStringLiteral(" ") + text : text;
}

bool IsNumeric(const QString& text)
{
    double v = 0;
    return ParseNumeric(text, &v);
}

double CDbl(const QString& text)
{
    double v = 0;
    if (!ParseNumeric(text, &v))
        Raise(errTypeMismatch);
    return v;
}

double Val(const QString& text)
{
    QString s;
    // Blanks, tabs and line feeds are removed everywhere before reading, so "1 2 3" reads as 123.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    // After '&', 'h' selects hex and 'o' octal with a two-character prefix; anything else is octal
    // with a one-character prefix. Digits are read up to the first one invalid in that radix; no
    // digits or more than 32 bits give 0.
    if (s.startsWith(u'&') && s.size() >= 2) {
        const QChar kind = s.at(1).toLower();
        const int radix = kind == u'h' ? 16 : 8;
        qsizetype i = kind == u'h' || kind == u'o' ? 2 : 1;
        const qsizetype from = i;
        while (i < s.size()) {
            const QChar c = s.at(i).toLower();
            const bool ok = radix == 16 ? (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')
                                        : c >= u'0' && c <= u'7';
            if (!ok)
                break;
            ++i;
        }
        double v = 0;
        if (i > from && ParseRadix(s.mid(from, i - from), radix, &v))
            return v;
        return 0;
    }
    auto isDigit = [&](qsizetype i) { return i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; };
    std::string number;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        number += static_cast<char>(s.at(i++).unicode());
    bool anyDigit = false;
    while (isDigit(i)) {
        number += static_cast<char>(s.at(i++).unicode());
        anyDigit = true;
    }
    if (i < s.size() && s.at(i) == u'.') {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += static_cast<char>(s.at(i++).unicode());
            anyDigit = true;
        }
    }
    // No digit in the mantissa, as in "", "-" or ".", gives 0.
    if (!anyDigit)
        return 0;
    // An exponent is taken only with digits; otherwise reading ends before the letter, so "2E" is
    // 2.
    if (i < s.size() && QStringLiteral("eEdD").contains(s.at(i))) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exp += static_cast<char>(s.at(j++).unicode());
        bool expDigit = false;
        while (isDigit(j)) {
            exp += static_cast<char>(s.at(j++).unicode());
            expDigit = true;
        }
        if (expDigit)
            number += exp;
    }
    // std::from_chars rejects a leading '+', so it is dropped.
    if (number.front() == '+')
        number.erase(0, 1);
    double v = 0;
    if (number.size() > 1 && number.back() == '.')
        number.pop_back();
    // A failure here, such as "1E999" beyond double range, raises Overflow.
    if (!ParseDecimalText(number, &v))
        Raise(errOverflow);
    return v;
}

namespace {

// Exact halves go to the even neighbour; -2.5 has floor -3, fmod gives -1, so it becomes -2. NaN
// fails both comparisons and comes out as NaN.
double BankersRound(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

int CInt(double value)
{
    const double r = BankersRound(value);
    // The negated range test also sends a NaN result to Overflow.
    if (!(r >= -32768 && r <= 32767))
        Raise(errOverflow);
    return static_cast<int>(r);
}

int CInt(const QString& text)
{
    // Non-numeric text raises Type mismatch in CDbl before the range check.
    return CInt(CDbl(text));
}

long CLng(double value)
{
    const double r = BankersRound(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        Raise(errOverflow);
    return static_cast<long>(r);
}

long CLng(const QString& text)
{
    return CLng(CDbl(text));
}

}  // namespace vb
