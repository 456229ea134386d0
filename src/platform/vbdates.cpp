/*
 * Reads and writes dates in a fixed en-US style and does calendar arithmetic on local QDateTime
 * values. Parsing first tries a quick m/d/y scan. Failing that, it tokenizes the text, takes out a
 * clock time, collects the remaining numbers and month name, and picks a date from them.
 * Formatting maps a named format to a pattern, lexes it into literal, field and AM/PM tokens, and
 * expands each one; composite fields call Expand again. Serials, DateDiff and DateAdd count from
 * the 12/30/1899 origin. Now() reads the override kept in ProgramState for NowTestHook before it
 * asks the clock.
 */
#include "platform/vbdates.h"

#include "platform/errors.h"
#include "platform/program_state.h"

#include <QElapsedTimer>
#include <cmath>
#include <vector>

namespace vb {

namespace {

// The fixed time of a test, put back by the reset.
struct NowTestHook {
    // Empty means the real clock; when set, Now() returns exactly this value.
    std::optional<QDateTime> now;
    bool operator==(const NowTestHook&) const = default;
};
// Returns a reference into the shared ProgramState slot, so an assignment through it changes what
// every later Now(), Date() and Time() call sees.
std::optional<QDateTime>& NowOverride() { return ProgramState<NowTestHook>().now; }

// Indexed 0..11 for months 1..12. MonthFromWord matches prefixes against these names, and
// MonthName cuts the first three letters for abbreviations.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first to match Weekday's 1 = Sunday numbering, so kDays[weekday - 1] is the name.
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const QDate& SerialZero()
{
    // Day zero of the serials; a function-local static, so it is built on first use.
    static const QDate zero(1899, 12, 30);
    return zero;
}

// Builds a local date-time from separate date and time fields; the results in this file are built
// through here.
QDateTime Make(const QDate& date, const QTime& time)
{
    return QDateTime(date, time);
}

// Seconds from a fixed origin counted on the calendar fields, so that
// arithmetic never meets a daylight-saving shift.
qint64 NaiveSeconds(const QDateTime& value)
{
    // Example: 12/31/1899 06:00 gives 1 * 86400 + 21600 = 108000. The integer division drops
    // milliseconds.
    return SerialZero().daysTo(value.date()) * 86400 + value.time().msecsSinceStartOfDay() / 1000;
}

QDateTime FromNaiveSeconds(qint64 seconds)
{
    // Division truncates toward zero, so a negative remainder is moved up by a day. For example,
    // -3600 first gives days 0 and rest -3600, then rest 82800 and days -1, which is 12/29/1899
    // 23:00.
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return Make(SerialZero().addDays(days), QTime(0, 0).addSecs(static_cast<int>(rest)));
}

// Rounds the quotient toward negative infinity, so FloorDiv(-1, 12) is -1, not 0. DateSerial's
// month carry and the hour and minute boundaries of DateDiff rely on this.
qint64 FloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// --- Recognising a date -------------------------------------------------

struct Tok {
    // Number is a digit run, Word a letter run, Colon a ':', and Sep one of / - , .
    enum Kind { Number, Word, Colon, Sep } kind;
    QString text;
    // Holds the numeric value for Number tokens and stays 0 for the other kinds.
    int value = 0;
};

// 1..12 when the word names a month (in full or by its first three or more
// letters), else 0.
int MonthFromWord(const QString& word)
{
    // Two letters never name a month. So "Ma" or "Ju" returns 0, and CollectDateItems then rejects
    // the word.
    if (word.size() < 3)
        return 0;
    // Any prefix of three or more letters fits at most one month name, so the order of the loop
    // never changes the answer. A word longer than the name, such as "Decembers", matches nothing.
    for (int m = 0; m < 12; ++m)
        if (QString::fromLatin1(kMonths[m]).startsWith(word, Qt::CaseInsensitive))
            return m + 1;
    return 0;
}

bool IsDayWord(const QString& word)
{
    if (word.size() < 3)
        return false;
    // "Sun", "Tues" and "Saturday" all count; the caller only needs to know the word is a day, not
    // which one.
    for (const char* d : kDays)
        if (QString::fromLatin1(d).startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

// 1 for AM, 2 for PM, 0 otherwise.
int MeridiemFromWord(const QString& word)
{
    const QString w = word.toUpper();
    // Single letters are accepted too, so "3 P" is 3 PM.
    if (w == u"AM" || w == u"A")
        return 1;
    if (w == u"PM" || w == u"P")
        return 2;
    return 0;
}

// Splits the text into digit runs, letter runs, colons and the four separators, and skips spaces
// and tabs. Any other character makes the whole text fail. Example: "Dec 25, 2026 3 PM" gives Word
// Dec, Number 25, Sep ",", Number 2026, Number 3, Word PM.
bool Tokenize(const QString& text, std::vector<Tok>* out)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t') {
            ++i;
        } else if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9')
                ++j;
            const QString digits = text.mid(i, j - i);
            // Five or more digits can be no day, month, year or time part, and this limit also
            // keeps toInt in range.
            if (digits.size() > 4)
                return false;
            // The digit text is kept beside the value because later rules look at how many digits
            // were typed: "2026" is a year by length, "026" is not.
            out->push_back({Tok::Number, digits, digits.toInt()});
            i = j;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype j = i;
            while (j < text.size() && ((text.at(j) >= u'a' && text.at(j) <= u'z')
                                       || (text.at(j) >= u'A' && text.at(j) <= u'Z')))
                ++j;
            out->push_back({Tok::Word, text.mid(i, j - i)});
            i = j;
        } else if (c == u':') {
            out->push_back({Tok::Colon, QString(c)});
            ++i;
        } else if (c == u'/' || c == u'-' || c == u',' || c == u'.') {
            out->push_back({Tok::Sep, QString(c)});
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// One or two digits are a year in the window 1930-2029; four digits are the
// year itself; three digits are never a year.
int ExpandYear(const Tok& t)
{
    // Examples: "29" gives 2029, "30" gives 1930 and "7" gives 2007.
    if (t.text.size() <= 2)
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    // Any three-digit text, and a four-digit value under 100 such as "0099", give -1, which
    // ValidDate then rejects.
    return t.text.size() == 4 && t.value >= 100 ? t.value : -1;
}

bool LooksLikeYear(const Tok& t)
{
    // Three or more digits, or a value over 31 that no day could take, mark a year. So "2026" and
    // "45" look like years, and "12" does not.
    return t.text.size() >= 3 || t.value > 31;
}

bool ValidDate(int y, int m, int d, QDate* out)
{
    // Years below 100 are refused here, so any two-digit expansion must happen before this check.
    // A -1 from ExpandYear fails here.
    if (y < 100 || y > 9999 || !QDate::isValid(y, m, d))
        return false;
    *out = QDate(y, m, d);
    return true;
}

// The form most typed dates take, "m/d/yyyy" ("-" also, two-digit years
// too), read straight: the same date the full reading below gives for three
// numbers. False when the text has another form or is no such date; the
// full reading then decides.
bool ParsePlainNumericDate(const QString& text, QDate* outDate, QTime* outTime)
{
    // Each of the three parts keeps its value and its digit count. The first two parts take up to
    // two digits and the last up to four. A separator needs a digit before it, and either
    // separator is accepted at each of the two positions.
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            // Example: "12/25/2026" gives values 12, 25, 2026 with digit counts 2, 2, 4. A third
            // digit in the month part returns false, and the full reading then decides.
            if (++digits[part] > (part < 2 ? 2 : 4))
                return false;
            values[part] = values[part] * 10 + (c.unicode() - u'0');
        } else if ((c == u'/' || c == u'-') && part < 2 && digits[part] > 0) {
            ++part;
        } else {
            return false;
        }
    }
    if (part != 2 || digits[2] == 0)
        return false;
    const int c = values[2];
    // The same year window as ExpandYear, written inline: "12/25/26" gives 2026, and a three-digit
    // year gives -1.
    const int year = digits[2] <= 2 ? (c < 30 ? 2000 + c : 1900 + c) : (digits[2] == 4 && c >= 100 ? c : -1);
    QDate date;
    // Month-day is tried first, then day-month. "25/12/2026" fails as month 25 and succeeds as
    // 12/25/2026, while "3/4/2026" is always March 4. This form has no time, so the time is
    // midnight.
    if (!ValidDate(year, values[0], values[1], &date) && !ValidDate(year, values[1], values[0], &date))
        return false;
    *outDate = date;
    *outTime = QTime(0, 0, 0);
    return true;
}

// The time of day found among the tokens.
struct TimeParts {
    // Set once any time was found; the other fields are meaningful only when it is set.
    bool present = false;
    // Holds the hour as typed until SettleTime turns it into 0..23.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int meridiem = 0;  // 0 none, 1 AM, 2 PM
};

// Step 1: h:m[:s] with an optional AM/PM; its tokens are taken out. False
// when a colon stands where no time can be.
bool TakeClockTime(std::vector<Tok>& toks, TimeParts* time)
{
    // Only the first colon is handled here. A colon left after these tokens are removed makes
    // ParseDateParts fail, so a text can hold at most one clock time.
    for (size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].kind != Tok::Colon)
            continue;
        // A colon must stand between two numbers, so "10:" and ":30" fail.
        if (i == 0 || toks[i - 1].kind != Tok::Number || i + 1 >= toks.size()
            || toks[i + 1].kind != Tok::Number)
            return false;
        size_t first = i - 1, last = i + 1;
        time->hour = toks[i - 1].value;
        time->minute = toks[i + 1].value;
        // A second colon needs a number after it. A colon at the very end of the text, as in
        // "10:30:", fails in the next branch.
        if (last + 2 < toks.size() && toks[last + 1].kind == Tok::Colon) {
            if (toks[last + 2].kind != Tok::Number)
                return false;
            time->second = toks[last + 2].value;
            last += 2;
        } else if (last + 1 < toks.size() && toks[last + 1].kind == Tok::Colon) {
            return false;
        }
        // An AM/PM word right after the time belongs to it, as in "10:30 PM".
        if (last + 1 < toks.size() && toks[last + 1].kind == Tok::Word
            && MeridiemFromWord(toks[last + 1].text)) {
            time->meridiem = MeridiemFromWord(toks[last + 1].text);
            ++last;
        }
        // Removing the time's tokens leaves only date tokens for the later steps, wherever the
        // time stood ("10:30 PM 12/25/2026" or "12/25/2026 10:30 PM").
        toks.erase(toks.begin() + first, toks.begin() + last + 1);
        time->present = true;
        return true;
    }
    return true;
}

// Step 2: without a clock time, an hour with AM/PM ("3 PM").
void TakeHourWithMeridiem(std::vector<Tok>& toks, TimeParts* time)
{
    // The loop starts at 1 because the hour must come before the AM/PM word. Only the first such
    // pair is taken. A bare number without AM/PM stays a date number.
    for (size_t i = 1; i < toks.size(); ++i) {
        if (toks[i].kind == Tok::Word && MeridiemFromWord(toks[i].text) && toks[i - 1].kind == Tok::Number) {
            time->hour = toks[i - 1].value;
            time->meridiem = MeridiemFromWord(toks[i].text);
            toks.erase(toks.begin() + i - 1, toks.begin() + i + 1);
            time->present = true;
            return;
        }
    }
}

// Step 3: the time on the 24-hour clock; false when it is out of range.
bool SettleTime(TimeParts* time)
{
    if (!time->present)
        return true;
    if (time->meridiem) {
        // A 12-hour time allows hours 0..12. 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes 15.
        if (time->hour > 12)
            return false;
        if (time->hour == 12)
            time->hour = 0;
        if (time->meridiem == 2)
            time->hour += 12;
    }
    // Minutes and seconds are only range-checked. Tokens hold only digits, so no field can be
    // negative.
    return time->hour <= 23 && time->minute <= 59 && time->second <= 59;
}

// Step 4: the date's items: numbers and at most one month name; day names are
// ignored. False when the separators or words make no date.
bool CollectDateItems(const std::vector<Tok>& toks, std::vector<Tok>* numbers, int* month)
{
    // True at the start and after a separator, where a separator may not come next.
    bool expectItem = true;
    bool lastWasWord = false;
    bool numericComma = false;  // a comma that does not follow a day name
    for (size_t i = 0; i < toks.size(); ++i) {
        const Tok& t = toks[i];
        if (t.kind == Tok::Sep) {
            // A comma after a day name, as in "Friday,", is not counted, so it does not demand a
            // month name.
            if (t.text == u"," && !(i > 0 && toks[i - 1].kind == Tok::Word && IsDayWord(toks[i - 1].text)))
                numericComma = true;
            // A point may only end an abbreviated name ("Dec."); a separator
            // may not open the text or follow another separator.
            if (t.text == u"." && !lastWasWord)
                return false;
            // A separator where an item is expected fails, except right after a month or day name
            // when it is not "/". So "Friday, December 25, 2026" passes and "12//25" fails.
            if (expectItem && !(lastWasWord && t.text != u"/"))
                return false;
            expectItem = true;
            lastWasWord = false;
            continue;
        }
        if (t.kind == Tok::Number) {
            numbers->push_back(t);
            lastWasWord = false;
        } else if (int m = MonthFromWord(t.text)) {
            // A second month name fails the text, as in "Dec Jan 5".
            if (*month)
                return false;
            *month = m;
            lastWasWord = true;
        } else if (IsDayWord(t.text)) {
            lastWasWord = true;
            // A day name with its comma stands apart from the date.
            expectItem = true;
            continue;
        } else {
            // Any other word fails, including an AM/PM with no number before it.
            return false;
        }
        // An item was just seen, so a separator may follow. Items may also follow each other with
        // only spaces between, as in "Dec 25 2026".
        expectItem = false;
    }
    // A trailing separator fails, as in "12/25/", except a point that ends an abbreviated name, as
    // in "25 Dec.".
    if (expectItem && !toks.empty() && toks.back().kind == Tok::Sep && toks.back().text != u".")
        return false;
    // Commas separate the parts of a written date ("December 25, 2026"),
    // never plain numbers: "1,234" is an amount.
    return !(numericComma && !*month);
}

// Step 5a: a date with a month name and one or two numbers.
bool DateWithMonthName(const std::vector<Tok>& numbers, int month, int currentYear, QDate* date)
{
    // With one number, "Dec 2026" gives 12/1/2026 and "Dec 25" gives December 25 of the current
    // year.
    if (numbers.size() == 1) {
        const Tok& n = numbers[0];
        if (LooksLikeYear(n))
            return ValidDate(ExpandYear(n), month, 1, date);
        return ValidDate(currentYear, month, n.value, date);
    }
    if (numbers.size() == 2) {
        const Tok& a = numbers[0];
        const Tok& b = numbers[1];
        // The year comes first only when the first number looks like a year and the second does
        // not, as in "2026 Dec 25". Otherwise the first is the day, so "December 25, 2026" and "25
        // December 2026" both give 12/25/2026.
        const bool yearFirst = LooksLikeYear(a) && !LooksLikeYear(b);
        const Tok& day = yearFirst ? b : a;
        const Tok& year = yearFirst ? a : b;
        // A day written with three or more digits fails, even when its value is small.
        return day.text.size() <= 2 && ValidDate(ExpandYear(year), month, day.value, date);
    }
    return false;
}

// Step 5b: a date of two or three numbers (month and day in either order when
// only one order makes a date).
bool DateOfNumbers(const std::vector<Tok>& numbers, int currentYear, QDate* date)
{
    if (numbers.size() == 2) {
        const Tok& a = numbers[0];
        const Tok& b = numbers[1];
        // A first number of three or four digits is the year and the second its month: "2026-12"
        // gives 12/1/2026.
        if (a.text.size() >= 3)
            return ValidDate(ExpandYear(a), b.value, 1, date);
        // "12/2026" gives 12/1/2026. "12/45" also reads as a month and year, because 45 can be no
        // day, and gives 12/1/1945.
        if (LooksLikeYear(b))
            return ValidDate(ExpandYear(b), a.value, 1, date);
        // Otherwise the two numbers are month and day in the current year, month first. "12/25"
        // and "25/12" both give December 25.
        return ValidDate(currentYear, a.value, b.value, date) || ValidDate(currentYear, b.value, a.value, date);
    }
    if (numbers.size() == 3) {
        const Tok& a = numbers[0];
        const Tok& b = numbers[1];
        const Tok& c = numbers[2];
        // The ISO-like order "2026-12-25" needs a two-digit or shorter month and day after the
        // year.
        if (a.text.size() >= 3)
            return b.text.size() <= 2 && c.text.size() <= 2 && ValidDate(ExpandYear(a), b.value, c.value, date);
        // With the year last, the first two numbers must have one or two digits each.
        if (a.text.size() > 2 || b.text.size() > 2)
            return false;
        const int y = ExpandYear(c);
        // ExpandYear's -1 for a three-digit last number fails both tries inside ValidDate.
        return ValidDate(y, a.value, b.value, date) || ValidDate(y, b.value, a.value, date);
    }
    return false;
}

// The date and the time of day a text gives; false when it is no date.
bool ParseDateParts(const QString& input, QDate* outDate, QTime* outTime)
{
    // The quick path covers plain "m/d/y" texts without tokenizing. Any other form falls through
    // to the full reading.
    if (ParsePlainNumericDate(input, outDate, outTime))
        return true;
    std::vector<Tok> toks;
    if (!Tokenize(input, &toks) || toks.empty())
        return false;

    TimeParts time;
    if (!TakeClockTime(toks, &time))
        return false;
    if (!time.present)
        TakeHourWithMeridiem(toks, &time);
    // This catches a second clock time, or a colon that TakeHourWithMeridiem left behind, because
    // TakeClockTime removes only the first one.
    for (const Tok& t : toks)
        if (t.kind == Tok::Colon)
            return false;
    if (!SettleTime(&time))
        return false;

    std::vector<Tok> numbers;
    int month = 0;
    if (!CollectDateItems(toks, &numbers, &month))
        return false;

    // Date() follows the test override, so "12/25" reads against the fixed year in tests.
    const int currentYear = Date().year();
    QDate date;
    if (month) {
        if (!DateWithMonthName(numbers, month, currentYear, &date))
            return false;
    } else if (numbers.empty() && time.present) {
        // A time alone is a time on day zero.
        date = SerialZero();
    } else if (!DateOfNumbers(numbers, currentYear, &date)) {
        return false;
    }
    *outDate = date;
    *outTime = QTime(time.hour, time.minute, time.second);
    return true;
}

bool ParseDateTime(const QString& input, QDateTime* out)
{
    QDate date;
    QTime time;
    if (!ParseDateParts(input, &date, &time))
        return false;
    *out = Make(date, time);
    return true;
}

// --- Formatting a date ----------------------------------------------------

QString TwoDigits(int n)
{
    // Pads to at least two digits with zeros: 5 gives "05", and 2026 stays "2026".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct FTok {
    // Literal is text copied as is, Field a lower-case field code, and AmPm a marker whose written
    // form chooses the output.
    enum Kind { Literal, Field, AmPm } kind;
    QString text;  // literal text, the field's code, or the AM/PM form
};

// Declared ahead because TimeField and DateField call Expand for composite fields such as "ttttt",
// "ddddd" and "c".
QString Expand(const QDateTime& value, const QString& pattern);

// Compares the name trimmed and in lower case, and sets *known. An unknown name comes back
// unchanged and is then read as a custom pattern.
QString NamedPattern(const QString& pattern, const QDateTime& value, bool* known)
{
    *known = true;
    const QString p = pattern.trimmed().toLower();
    if (p.isEmpty() || p == u"general date") {
        // General Date has three forms. 12/30/1899 10:30 shows only the time. Midnight on any
        // date, day zero included, shows only the date. Everything else shows both.
        const bool midnight = value.time() == QTime(0, 0);
        if (value.date() == SerialZero() && !midnight)
            return QStringLiteral("h:nn:ss AM/PM");
        if (midnight)
            return QStringLiteral("m/d/yyyy");
        return QStringLiteral("m/d/yyyy h:nn:ss AM/PM");
    }
    if (p == u"long date")
        return QStringLiteral("dddd, mmmm dd, yyyy");
    if (p == u"medium date")
        return QStringLiteral("dd-mmm-yy");
    if (p == u"short date")
        return QStringLiteral("m/d/yyyy");
    if (p == u"long time")
        return QStringLiteral("h:nn:ss AM/PM");
    if (p == u"medium time")
        return QStringLiteral("hh:nn AM/PM");
    if (p == u"short time")
        return QStringLiteral("hh:nn");
    *known = false;
    return pattern;
}

// Lexes a pattern into merged literal runs, AM/PM markers and field codes. Each code is lower
// case, and its run length is capped.
std::vector<FTok> Lex(const QString& pattern)
{
    std::vector<FTok> toks;
    // Adjacent literal pieces, from quotes, escapes or plain characters, join into one token, so
    // FieldNear steps over them in one move.
    auto literal = [&](const QString& text) {
        if (!toks.empty() && toks.back().kind == FTok::Literal)
            toks.back().text += text;
        else
            toks.push_back({FTok::Literal, text});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lc = c.toLower();
        // Counts how many times the current letter repeats from i, ignoring case, so "Dd" is one
        // run of two.
        auto run = [&] {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j).toLower() == lc)
                ++j;
            return j - i;
        };
        if (c == u'"') {
            // An unclosed quote makes the rest of the pattern literal.
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            literal(pattern.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? pattern.size() : end + 1;
        } else if (c == u'\\') {
            // A trailing backslash adds nothing; i moves past the end and the loop stops.
            if (i + 1 < pattern.size())
                literal(pattern.mid(i + 1, 1));
            i += 2;
        } else if (pattern.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            // The case of "am/pm" or "AM/PM" is kept because AmPmMark takes the output case from
            // the first letter.
            toks.push_back({FTok::AmPm, pattern.mid(i, 5)});
            i += 5;
        } else if (pattern.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
            toks.push_back({FTok::AmPm, pattern.mid(i, 3)});
            i += 3;
        } else if (pattern.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0) {
            // "AMPM" in any case becomes the upper-case two-letter form.
            toks.push_back({FTok::AmPm, QStringLiteral("AM/PM")});
            i += 4;
        } else if (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' || lc == u's'
                   || lc == u'w') {
            qsizetype n = run();
            // d runs up to six letters, m and y up to four, and h, n, s and w up to two. Extra
            // letters start a new field, so "ddddddd" gives "dddddd" then "d".
            const qsizetype maxRun = lc == u'd' ? 6 : lc == u'm' || lc == u'y' ? 4 : 2;
            // Example: on 2/1/2026, "yyy" yields "26" followed by "32".
            if (lc == u'y' && n == 3)
                n = 2;  // "yyy": two-digit year, then day of year
            n = std::min(n, maxRun);
            // The code is stored in lower case, so "MMMM" and "mmmm" expand the same way.
            toks.push_back({FTok::Field, QString(n, lc)});
            i += n;
        } else if (lc == u'q' || lc == u'c') {
            toks.push_back({FTok::Field, QString(lc)});
            ++i;
        } else if (lc == u't' && run() >= 5) {
            // Fewer than five t's fall to the literal branch. With six, "ttttt" is taken and the
            // sixth t is read again as literal.
            toks.push_back({FTok::Field, QStringLiteral("ttttt")});
            i += 5;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return toks;
}

// The nearest field before (step -1) or after (step +1) token i.
QString FieldNear(const std::vector<FTok>& toks, size_t i, int step)
{
    // Steps over literals and AM/PM markers, so in "h:mm" the field before "mm" is "h".
    for (qsizetype k = static_cast<qsizetype>(i) + step; k >= 0 && k < static_cast<qsizetype>(toks.size()); k += step)
        if (toks[k].kind == FTok::Field)
            return toks[k].text;
    return {};
}

// "AM"/"PM" or "A"/"P", in the case the pattern wrote it.
QString AmPmMark(const QString& text, const QTime& time)
{
    // Noon and later are PM, so 12:00 is "PM" and 00:30 is "AM".
    const bool pm = time.hour() >= 12;
    // A three-character text is an "A/P" form and yields one letter. "am/pm" gives "pm" and "A/P"
    // gives "P".
    const bool upper = text.at(0).isUpper();
    QString mark = text.size() == 3 ? (pm ? QStringLiteral("P") : QStringLiteral("A"))
                                    : (pm ? QStringLiteral("PM") : QStringLiteral("AM"));
    return upper ? mark : mark.toLower();
}

// A field of the time of day: hours, minutes ("n"), seconds, the long time.
QString TimeField(const QString& f, const QDateTime& value, bool twelveHour)
{
    const QTime time = value.time();
    if (f == u"h" || f == u"hh") {
        int h = time.hour();
        // On the 12-hour clock both 0 and 12 show as 12, and 13:05 shows as 1.
        if (twelveHour) {
            h %= 12;
            if (h == 0)
                h = 12;
        }
        return f.size() == 2 ? TwoDigits(h) : QString::number(h);
    }
    if (f == u"n")
        return QString::number(time.minute());
    if (f == u"nn")
        return TwoDigits(time.minute());
    if (f == u"s")
        return QString::number(time.second());
    if (f == u"ss")
        return TwoDigits(time.second());
    // Expands to the Long Time pattern, which has its own AM/PM.
    if (f == u"ttttt")
        return Expand(value, QStringLiteral("Long Time"));
    return {};
}

// A field of the date: days, weekdays, weeks, month names, quarters, years,
// the short, long and general dates.
QString DateField(const QString& f, const QDateTime& value)
{
    const QDate date = value.date();
    if (f == u"d")
        return QString::number(date.day());
    if (f == u"dd")
        return TwoDigits(date.day());
    if (f == u"ddd")
        return WeekdayName(Weekday(date), true);
    if (f == u"dddd")
        return WeekdayName(Weekday(date));
    if (f == u"ddddd")
        return Expand(value, QStringLiteral("Short Date"));
    if (f == u"dddddd")
        return Expand(value, QStringLiteral("Long Date"));
    if (f == u"w")
        return QString::number(Weekday(date));
    if (f == u"ww") {
        // Weeks start on Sunday, and week 1 holds January 1. If January 1 is a Wednesday (jan1 =
        // 4), January 4 gives (4 + 4 - 2) / 7 + 1 = 1, and Sunday January 5 gives (5 + 4 - 2) / 7
        // + 1 = 2.
        const int jan1 = Weekday(QDate(date.year(), 1, 1));
        return QString::number((date.dayOfYear() + jan1 - 2) / 7 + 1);
    }
    if (f == u"mmm")
        return MonthName(date.month(), true);
    if (f == u"mmmm")
        return MonthName(date.month());
    if (f == u"q")
        return QString::number((date.month() - 1) / 3 + 1);
    // A single "y" is the day of the year, 1..366, not a year.
    if (f == u"y")
        return QString::number(date.dayOfYear());
    if (f == u"yy")
        return TwoDigits(date.year() % 100);
    if (f == u"yyyy")
        return QString::number(date.year());
    if (f == u"c")
        return Expand(value, QStringLiteral("General Date"));
    return {};
}

QString Expand(const QDateTime& value, const QString& rawPattern)
{
    bool named = false;
    // Named formats are turned into custom patterns first, so both kinds go through the same
    // lexer.
    const QString pattern = NamedPattern(rawPattern, value, &named);
    std::vector<FTok> toks = Lex(pattern);

    // Any AM/PM anywhere in the pattern puts every hour field on the 12-hour clock.
    bool twelveHour = false;
    for (const FTok& t : toks)
        if (t.kind == FTok::AmPm)
            twelveHour = true;

    QString out;
    for (size_t i = 0; i < toks.size(); ++i) {
        const FTok& t = toks[i];
        const QString& f = t.text;
        if (t.kind == FTok::Literal) {
            out += t.text;
        } else if (t.kind == FTok::AmPm) {
            out += AmPmMark(t.text, value.time());
        } else if (f == u"m" || f == u"mm") {
            // Minutes after hours or before seconds, the month elsewhere.
            const bool minutes = FieldNear(toks, i, -1).startsWith(u'h') || FieldNear(toks, i, +1).startsWith(u's');
            // Example: in "h:mm" the field before is "h", so minutes come out; in "m/d/yyyy"
            // neither neighbour qualifies, so the month does.
            const int n = minutes ? value.time().minute() : value.date().month();
            out += f.size() == 2 ? TwoDigits(n) : QString::number(n);
        } else if (f.startsWith(u'h') || f.startsWith(u'n') || f.startsWith(u's') || f == u"ttttt") {
            // Takes every hour, minute and second field, plus the long time.
            out += TimeField(f, value, twelveHour);
        } else {
            // Every remaining field code, including the month names "mmm" and "mmmm", goes to
            // DateField; a code it does not know adds nothing.
            out += DateField(f, value);
        }
    }
    return out;
}

enum class Interval { Year, Quarter, Month, Day, Week, CalendarWeek, Hour, Minute, Second };

// Matches the interval trimmed and in any case. An unknown interval raises
// errInvalidProcedureCall.
Interval ParseInterval(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"yyyy")
        return Interval::Year;
    if (t == u"q")
        return Interval::Quarter;
    if (t == u"m")
        return Interval::Month;
    // "y" (day of year) and "d" both count days.
    if (t == u"y" || t == u"d")
        return Interval::Day;
    if (t == u"w")
        return Interval::Week;
    if (t == u"ww")
        return Interval::CalendarWeek;
    if (t == u"h")
        return Interval::Hour;
    if (t == u"n")
        return Interval::Minute;
    if (t == u"s")
        return Interval::Second;
    Raise(errInvalidProcedureCall);
}

}  // namespace

QDateTime Now()
{
    // The override is returned exactly as set, including any milliseconds.
    if (NowOverride())
        return *NowOverride();
    // The clock's milliseconds are dropped, so two reads within the same second compare equal.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return Make(now.date(), QTime(t.hour(), t.minute(), t.second()));
}

QDate Date()
{
    // Goes through Now(), so the test override also fixes Date() and Time().
    return Now().date();
}

QTime Time()
{
    return Now().time();
}

void SetNowForTesting(std::optional<QDateTime> now)
{
    // Passing std::nullopt clears the override and returns to the clock.
    NowOverride() = std::move(now);
}


bool IsDate(const QString& text)
{
    QDateTime value;
    // Runs the full parse and throws the result away.
    return ParseDateTime(text, &value);
}

QDateTime CDate(const QString& text)
{
    QDateTime value;
    if (!TryCDate(text, &value))
        Raise(errTypeMismatch);
    return value;
}

bool TryCDate(const QString& text, QDateTime* value)
{
    // Parses into a local first, so *value is written only on success.
    QDateTime parsed;
    if (!ParseDateTime(text, &parsed))
        return false;
    *value = parsed;
    return true;
}

bool TryDateParts(const QString& text, QDate* date, QTime* time)
{
    // Same pattern as TryCDate: nothing is written unless the parse succeeds, and no QDateTime is
    // built.
    QDate d;
    QTime t;
    if (!ParseDateParts(text, &d, &t))
        return false;
    *date = d;
    *time = t;
    return true;
}

QDate DateValue(const QString& text)
{
    // A time-only text gives 12/30/1899 here, and in TimeValue a date-only text gives midnight.
    return CDate(text).date();
}

QTime TimeValue(const QString& text)
{
    return CDate(text).time();
}

double DateToSerial(const QDateTime& value) { return DateToSerial(value.date(), value.time()); }

double DateToSerial(const QDate& date, const QTime& time)
{
    // Milliseconds count in the fraction. Example: 12/31/1899 18:00 gives 1 + 0.75 = 1.75.
    const double days = static_cast<double>(SerialZero().daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
    // Before the zero day the fraction still counts forward from midnight,
    // away from zero: -1.25 is 12/29/1899 6:00 AM.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DateFromSerial(double serial)
{
    // The serial splits into whole days and the size of the fraction, rounded to the nearest
    // second. Example: -1.25 gives days -1 and 21600 seconds, which is 12/29/1899 06:00.
    const double whole = std::trunc(serial);
    qint64 seconds = std::llround(std::fabs(serial - whole) * 86400.0);
    qint64 days = static_cast<qint64>(whole);
    // A fraction that rounds up to a full day carries one day away from zero. So 0.999999999
    // becomes the next day at midnight.
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    return Make(SerialZero().addDays(days), QTime(0, 0).addSecs(static_cast<int>(seconds)));
}

QDate DateSerial(int year, int month, int day)
{
    // Years 0..29 map to 2000..2029 and 30..99 to 1930..1999. Negative years and years of 100 or
    // more are used as given.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    const int m0 = month - 1;
    // Example: month 13 gives m0 = 12, a carry of 1 and month 1 of the next year. Month 0 gives m0
    // = -1, a carry of -1 and month 12 of the year before.
    const int yearCarry = static_cast<int>(FloorDiv(m0, 12));
    const QDate first(year + yearCarry, m0 - yearCarry * 12 + 1, 1);
    // Raises when the carried year makes no valid QDate.
    if (!first.isValid())
        Raise(errInvalidProcedureCall);
    // Days carry by plain addition: January with day 32 gives February 1.
    return first.addDays(day - 1);
}

QString FormatDate(const QDateTime& value, const QString& pattern)
{
    return Expand(value, pattern);
}

QString FormatDate(const QDate& value, const QString& pattern)
{
    // The time is midnight, so General Date prints only the date.
    return Expand(Make(value, QTime(0, 0)), pattern);
}

qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b)
{
    const QDate da = a.date(), db = b.date();
    switch (ParseInterval(interval)) {
    case Interval::Year:
        // Only the years are compared, so 12/31/2025 to 1/1/2026 is 1.
        return db.year() - da.year();
    case Interval::Quarter:
        // Each date becomes a quarter index, year * 4 + (month - 1) / 3, and the indexes are
        // subtracted.
        return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    case Interval::Month:
        return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    case Interval::Day:
        return da.daysTo(db);
    case Interval::Week:
        // Counts whole seven-day spans, truncated toward zero: 13 days gives 1, and -13 gives -1.
        return da.daysTo(db) / 7;
    case Interval::CalendarWeek: {
        // Each date is moved back to its Sunday (Weekday 1) first, so Saturday to the next day,
        // Sunday, counts as one calendar week.
        const QDate wa = da.addDays(-(Weekday(da) - 1));
        const QDate wb = db.addDays(-(Weekday(db) - 1));
        return wa.daysTo(wb) / 7;
    }
    case Interval::Hour:
        // FloorDiv keeps the hour boundaries aligned before day zero, where NaiveSeconds is
        // negative. 23:00 to 01:00 the next day crosses 2 hour boundaries.
        return FloorDiv(NaiveSeconds(b), 3600) - FloorDiv(NaiveSeconds(a), 3600);
    case Interval::Minute:
        return FloorDiv(NaiveSeconds(b), 60) - FloorDiv(NaiveSeconds(a), 60);
    case Interval::Second:
        return NaiveSeconds(b) - NaiveSeconds(a);
    }
    return 0;
}

qint64 DateDiff(const QString& interval, const QDate& a, const QDate& b)
{
    return DateDiff(interval, Make(a, QTime(0, 0)), Make(b, QTime(0, 0)));
}

QDateTime DateAdd(const QString& interval, qint64 n, const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QDateTime result;
    switch (ParseInterval(interval)) {
    case Interval::Year:
        // Qt's addYears takes the last valid day of the month, so February 29 plus one year gives
        // February 28.
        result = Make(d.addYears(static_cast<int>(n)), t);
        break;
    case Interval::Quarter:
        result = Make(d.addMonths(static_cast<int>(n * 3)), t);
        break;
    case Interval::Month:
        result = Make(d.addMonths(static_cast<int>(n)), t);
        break;
    case Interval::Day:
        result = Make(d.addDays(n), t);
        break;
    case Interval::Week:
    case Interval::CalendarWeek:
        // For adding, calendar weeks and plain weeks are the same seven days.
        result = Make(d.addDays(n * 7), t);
        break;
    case Interval::Hour:
        // Done on calendar fields: 12/31/2026 23:00 plus 25 hours gives 1/2/2027 00:00, even
        // across a daylight-saving change.
        result = FromNaiveSeconds(NaiveSeconds(value) + n * 3600);
        break;
    case Interval::Minute:
        result = FromNaiveSeconds(NaiveSeconds(value) + n * 60);
        break;
    case Interval::Second:
        result = FromNaiveSeconds(NaiveSeconds(value) + n);
        break;
    }
    // Results outside years 100..9999 raise, the same range that parsing accepts.
    if (!result.date().isValid() || result.date().year() < 100 || result.date().year() > 9999)
        Raise(errInvalidProcedureCall);
    return result;
}

QDate DateAdd(const QString& interval, qint64 n, const QDate& value)
{
    return DateAdd(interval, n, Make(value, QTime(0, 0))).date();
}

int Year(const QDateTime& value) { return value.date().year(); }
int Month(const QDateTime& value) { return value.date().month(); }
int Day(const QDateTime& value) { return value.date().day(); }
int Hour(const QDateTime& value) { return value.time().hour(); }
int Minute(const QDateTime& value) { return value.time().minute(); }
int Second(const QDateTime& value) { return value.time().second(); }
int Weekday(const QDateTime& value) { return Weekday(value.date()); }
int Year(const QDate& value) { return value.year(); }
int Month(const QDate& value) { return value.month(); }
int Day(const QDate& value) { return value.day(); }
// Qt numbers Monday 1 to Sunday 7. After % 7 Sunday is 0, so the result is Sunday 1, Monday 2,
// through Saturday 7.
int Weekday(const QDate& value) { return value.dayOfWeek() % 7 + 1; }

QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        Raise(errInvalidProcedureCall);
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    // The abbreviation is the first three letters: "Dec", "Sep".
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate)
{
    if (weekday < 1 || weekday > 7)
        Raise(errInvalidProcedureCall);
    const QString name = QString::fromLatin1(kDays[weekday - 1]);
    return abbreviate ? name.left(3) : name;
}

qint64 GetTickCount()
{
    QElapsedTimer timer;
    timer.start();
    // For a freshly started timer this reading is the monotonic clock itself, so two calls can be
    // subtracted to get elapsed milliseconds.
    return timer.msecsSinceReference();
}

}  // namespace vb
