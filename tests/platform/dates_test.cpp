/*
 * Tests the date and time layer against a clock pinned by SetNowForTesting. One table of en-US
 * texts drives IsDate, CDate and the non-raising TryCDate and TryDateParts, so all four readings
 * must agree row by row. A second table drives FormatDate with named and custom patterns. Further
 * tests cover DateDiff boundary counting, DateAdd calendar rules, parts and names, the serial
 * numbers counted from 1899-12-30, and GetTickCount against the monotonic clock. Each fixture test
 * pins the clock in SetUp and releases it in TearDown, so no other test sees the pinned time.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/errors.h"
#include "platform/vbdates.h"

using namespace vb;

namespace {

// Pins "today" so that dates without a year are predictable.
class Dates : public ::testing::Test {
protected:
    // The pinned day is 2026-07-04, so the year-less rows such as "12/25" and "December 25" expect
    // the year 2026.
    void SetUp() override { SetNowForTesting(QDateTime(QDate(2026, 7, 4), QTime(15, 45, 30))); }
    // Passing nullopt returns Now to the real clock; NowIsTheTestClockUntilReleased releases it
    // early in the same way.
    void TearDown() override { SetNowForTesting(std::nullopt); }
};

// One row of the reading table. Rows with isDate false leave every number at zero, and those
// numbers are never read.
struct DateCase {
    const char* text;
    bool isDate;
    int y, m, d, h, n, s;
};

// A time alone takes the date 1899-12-30, so "10:30 PM" expects 1899-12-30 22:30. Two-digit years
// 00 to 29 land in the 2000s and 30 to 99 in the 1900s, as "12/25/29" and "12/25/30" show. A month
// and year alone take day 1. "25/12/2026" is read day first. A year of three digits, or of four
// with a leading zero, is refused. "2/29/2026" is refused because 2026 is no leap year.
const DateCase kDateCases[] = {
    {"12/25/2026", true, 2026, 12, 25, 0, 0, 0},
    {"12-25-2026", true, 2026, 12, 25, 0, 0, 0},
    {"1/5/2026", true, 2026, 1, 5, 0, 0, 0},
    {"  12/25/2026  ", true, 2026, 12, 25, 0, 0, 0},
    {"12/25/26", true, 2026, 12, 25, 0, 0, 0},
    {"12/25/29", true, 2029, 12, 25, 0, 0, 0},
    {"12/25/30", true, 1930, 12, 25, 0, 0, 0},
    {"12/25/99", true, 1999, 12, 25, 0, 0, 0},
    {"1/1/00", true, 2000, 1, 1, 0, 0, 0},
    {"12/25", true, 2026, 12, 25, 0, 0, 0},
    {"12/2026", true, 2026, 12, 1, 0, 0, 0},
    {"25/12/2026", true, 2026, 12, 25, 0, 0, 0},
    {"2/29/2028", true, 2028, 2, 29, 0, 0, 0},
    {"December 25, 2026", true, 2026, 12, 25, 0, 0, 0},
    {"december 25 2026", true, 2026, 12, 25, 0, 0, 0},
    {"Dec 25 2026", true, 2026, 12, 25, 0, 0, 0},
    {"Dec. 25, 2026", true, 2026, 12, 25, 0, 0, 0},
    {"Sept 9, 2026", true, 2026, 9, 9, 0, 0, 0},
    {"25 December 2026", true, 2026, 12, 25, 0, 0, 0},
    {"25-Dec-2026", true, 2026, 12, 25, 0, 0, 0},
    {"25-Dec-26", true, 2026, 12, 25, 0, 0, 0},
    {"Dec/05/2026", true, 2026, 12, 5, 0, 0, 0},
    {"December 25", true, 2026, 12, 25, 0, 0, 0},
    {"December 2026", true, 2026, 12, 1, 0, 0, 0},
    {"2026 December 25", true, 2026, 12, 25, 0, 0, 0},
    {"2026-12-25", true, 2026, 12, 25, 0, 0, 0},
    {"2026/12/25", true, 2026, 12, 25, 0, 0, 0},
    {"Friday, December 25, 2026", true, 2026, 12, 25, 0, 0, 0},
    {"Fri Dec 25 2026", true, 2026, 12, 25, 0, 0, 0},
    {"10:30 PM", true, 1899, 12, 30, 22, 30, 0},
    {"10:30PM", true, 1899, 12, 30, 22, 30, 0},
    {"12:05 AM", true, 1899, 12, 30, 0, 5, 0},
    {"12:05 pm", true, 1899, 12, 30, 12, 5, 0},
    {"22:30", true, 1899, 12, 30, 22, 30, 0},
    {"10:30:15", true, 1899, 12, 30, 10, 30, 15},
    {"10 PM", true, 1899, 12, 30, 22, 0, 0},
    {"12/25/2026 10:30:00 AM", true, 2026, 12, 25, 10, 30, 0},
    {"12/25/2026 10:30:45 PM", true, 2026, 12, 25, 22, 30, 45},
    {"December 25, 2026 6:15 PM", true, 2026, 12, 25, 18, 15, 0},
    {"10:30 PM 12/25/2026", true, 2026, 12, 25, 22, 30, 0},
    {"1-2-03", true, 2003, 1, 2, 0, 0, 0},
    {"12/31/99", true, 1999, 12, 31, 0, 0, 0},
    {"12-25/2026", true, 2026, 12, 25, 0, 0, 0},
    {"2026/6/15", true, 2026, 6, 15, 0, 0, 0},
    {"6/15/2026 11:59 PM", true, 2026, 6, 15, 23, 59, 0},
    {"13/13/2026", false, 0, 0, 0, 0, 0, 0},
    {"1/1/029", false, 0, 0, 0, 0, 0, 0},
    {"1/1/0099", false, 0, 0, 0, 0, 0, 0},
    {"006/15/2026", false, 0, 0, 0, 0, 0, 0},
    {"6/15/12026", false, 0, 0, 0, 0, 0, 0},
    {"6/15/2026/", false, 0, 0, 0, 0, 0, 0},
    {"6//15/2026", false, 0, 0, 0, 0, 0, 0},
    {"/6/15/2026", false, 0, 0, 0, 0, 0, 0},
    {"6/15/2026/1", false, 0, 0, 0, 0, 0, 0},
    {"13/45/2026", false, 0, 0, 0, 0, 0, 0},
    {"2/30/2026", false, 0, 0, 0, 0, 0, 0},
    {"2/29/2026", false, 0, 0, 0, 0, 0, 0},
    {"hello", false, 0, 0, 0, 0, 0, 0},
    {"", false, 0, 0, 0, 0, 0, 0},
    {"   ", false, 0, 0, 0, 0, 0, 0},
    {"12", false, 0, 0, 0, 0, 0, 0},
    {"2026", false, 0, 0, 0, 0, 0, 0},
    {"12.5", false, 0, 0, 0, 0, 0, 0},
    {"1,234.50", false, 0, 0, 0, 0, 0, 0},
    {"1,234", false, 0, 0, 0, 0, 0, 0},
    {"12,25,2026", false, 0, 0, 0, 0, 0, 0},
    {"1/234", false, 0, 0, 0, 0, 0, 0},
    {"December", false, 0, 0, 0, 0, 0, 0},
    {"December 32, 2026", false, 0, 0, 0, 0, 0, 0},
    {"Decembr 25, 2026", false, 0, 0, 0, 0, 0, 0},
    {"12/25/2026 hello", false, 0, 0, 0, 0, 0, 0},
    {"12//25/2026", false, 0, 0, 0, 0, 0, 0},
    {"/12/25/2026", false, 0, 0, 0, 0, 0, 0},
    {"12/25/2026/", false, 0, 0, 0, 0, 0, 0},
    {"1/2/3/4", false, 0, 0, 0, 0, 0, 0},
    {"12/25/20266", false, 0, 0, 0, 0, 0, 0},
    {"25:00", false, 0, 0, 0, 0, 0, 0},
    {"10:60", false, 0, 0, 0, 0, 0, 0},
    {"13:00 PM", false, 0, 0, 0, 0, 0, 0},
    {"10:", false, 0, 0, 0, 0, 0, 0},
    {"12/25/2026 #", false, 0, 0, 0, 0, 0, 0},
};

TEST_F(Dates, RecognisesEnUsInputs)
{
    for (const DateCase& c : kDateCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsDate(text), c.isDate) << '"' << c.text << '"';
        if (c.isDate) {
            // When IsDate already disagreed, CDate is skipped. Otherwise its throw would escape
            // the loop and stop every later row from being checked.
            if (!IsDate(text))
                continue;
            const QDateTime v = CDate(text);
            EXPECT_EQ(v.date(), QDate(c.y, c.m, c.d)) << '"' << c.text << '"';
            EXPECT_EQ(v.time(), QTime(c.h, c.n, c.s)) << '"' << c.text << '"';
        } else {
            // Every row that is not a date must make CDate raise errTypeMismatch. A silent return
            // is recorded as a failure naming the text.
            try {
                CDate(text);
                ADD_FAILURE() << "CDate accepted \"" << c.text << '"';
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), errTypeMismatch);
            }
        }
    }
}

TEST_F(Dates, TheNonRaisingReadingsAgreeWithCDate)
{
    for (const DateCase& c : kDateCases) {
        // The text is trimmed first, so these readings only ever see trimmed input. The row "
        // 12/25/2026  " reaches them as "12/25/2026".
        const QString text = QString::fromUtf8(c.text).trimmed();
        // These starting values are 1999-01-01 01:02, which no row expects. A write on a refused
        // text therefore shows up as a changed value.
        QDateTime value(QDate(1999, 1, 1), QTime(1, 2));
        QDate date(1999, 1, 1);
        QTime time(1, 2);
        EXPECT_EQ(TryCDate(text, &value), c.isDate) << '"' << c.text << '"';
        EXPECT_EQ(TryDateParts(text, &date, &time), c.isDate) << '"' << c.text << '"';
        if (c.isDate) {
            EXPECT_EQ(value.date(), QDate(c.y, c.m, c.d)) << '"' << c.text << '"';
            EXPECT_EQ(date, QDate(c.y, c.m, c.d)) << '"' << c.text << '"';
            EXPECT_EQ(time, QTime(c.h, c.n, c.s)) << '"' << c.text << '"';
        } else {
            // Nothing is written when the text is no date.
            EXPECT_EQ(value, QDateTime(QDate(1999, 1, 1), QTime(1, 2))) << '"' << c.text << '"';
            EXPECT_EQ(date, QDate(1999, 1, 1)) << '"' << c.text << '"';
        }
    }
}

// DateValue and TimeValue each keep one half of a combined text. Text that is no date raises.
TEST_F(Dates, DateAndTimeValueTakeTheirParts)
{
    EXPECT_EQ(DateValue("12/25/2026 10:30 PM"), QDate(2026, 12, 25));
    EXPECT_EQ(TimeValue("12/25/2026 10:30 PM"), QTime(22, 30));
    EXPECT_THROW(DateValue("soon"), Error);
}

TEST_F(Dates, NowIsTheTestClockUntilReleased)
{
    EXPECT_EQ(Now(), QDateTime(QDate(2026, 7, 4), QTime(15, 45, 30)));
    EXPECT_EQ(Date(), QDate(2026, 7, 4));
    SetNowForTesting(std::nullopt);
    const QDateTime real = QDateTime::currentDateTime();
    // The two-second margin allows for the clock ticking between the two reads.
    EXPECT_LE(std::abs(Now().secsTo(real)), 2);
    // The real Now has whole seconds only, so it compares equal to values built without
    // milliseconds.
    EXPECT_EQ(Now().time().msec(), 0);
}

// One formatting row: the value's date and time fields, the pattern, and the exact text expected.
struct FormatDateCase {
    int y, m, d, h, n, s;
    const char* pattern;
    const char* expected;
};

// "n" is minutes, and "m" is also minutes after an h or before an s ("mm:ss" gives "03:09");
// otherwise it is the month. "General Date" drops a midnight time and the date 1899-12-30. Pattern
// names ignore case, and an empty pattern formats like General Date. "w" is the weekday with
// Sunday as 1 (Friday gives 6), and "y" is the day of the year (February 1 gives 32). Quoted text
// and backslash escapes are copied as they stand.
const FormatDateCase kFormatDateCases[] = {
    {2026, 12, 25, 22, 30, 5, "General Date", "12/25/2026 10:30:05 PM"},
    {2026, 12, 25, 0, 0, 0, "General Date", "12/25/2026"},
    {1899, 12, 30, 9, 5, 0, "General Date", "9:05:00 AM"},
    {2026, 1, 5, 0, 0, 0, "", "1/5/2026"},
    {2026, 12, 25, 22, 30, 5, "general date", "12/25/2026 10:30:05 PM"},
    {2026, 12, 5, 0, 0, 0, "Long Date", "Saturday, December 05, 2026"},
    {2026, 12, 5, 0, 0, 0, "Medium Date", "05-Dec-26"},
    {2026, 12, 5, 0, 0, 0, "Short Date", "12/5/2026"},
    {2026, 12, 5, 0, 0, 7, "Long Time", "12:00:07 AM"},
    {2026, 12, 5, 13, 4, 0, "Long Time", "1:04:00 PM"},
    {2026, 12, 5, 13, 4, 0, "Medium Time", "01:04 PM"},
    {2026, 12, 5, 13, 4, 0, "Short Time", "13:04"},
    {2026, 12, 5, 0, 0, 0, "mmmm dd, yyyy", "December 05, 2026"},
    {2026, 1, 9, 0, 0, 0, "mmm dd, yyyy", "Jan 09, 2026"},
    {2026, 1, 9, 0, 0, 0, "mmm/dd/yyyy", "Jan/09/2026"},
    {2026, 1, 9, 0, 0, 0, "m/d/yy", "1/9/26"},
    {2026, 1, 9, 0, 0, 0, "mm-dd-yyyy", "01-09-2026"},
    {2026, 1, 9, 0, 0, 0, "MM/DD/YYYY", "01/09/2026"},
    {2026, 1, 9, 0, 0, 0, "ddd d mmm", "Fri 9 Jan"},
    {2026, 1, 9, 0, 0, 0, "dddd", "Friday"},
    {2026, 1, 9, 0, 0, 0, "ddddd", "1/9/2026"},
    {2026, 1, 9, 0, 0, 0, "dddddd", "Friday, January 09, 2026"},
    {2026, 1, 9, 0, 0, 0, "w", "6"},
    {2026, 1, 9, 0, 0, 0, "ww", "2"},
    {2026, 5, 9, 0, 0, 0, "q", "2"},
    {2026, 2, 1, 0, 0, 0, "y", "32"},
    {2026, 1, 9, 7, 3, 9, "h:n:s", "7:3:9"},
    {2026, 1, 9, 7, 3, 9, "hh:nn:ss", "07:03:09"},
    {2026, 1, 9, 7, 3, 9, "hh:mm:ss", "07:03:09"},
    {2026, 1, 9, 7, 3, 9, "h:mm", "7:03"},
    {2026, 1, 9, 7, 3, 9, "mm:ss", "03:09"},
    {2026, 1, 9, 7, 3, 9, "mm/dd hh:mm", "01/09 07:03"},
    {2026, 1, 9, 19, 3, 9, "h:nn AM/PM", "7:03 PM"},
    {2026, 1, 9, 19, 3, 9, "h:nn am/pm", "7:03 pm"},
    {2026, 1, 9, 0, 3, 9, "h:nn AM/PM", "12:03 AM"},
    {2026, 1, 9, 12, 3, 9, "hh:nn A/P", "12:03 P"},
    {2026, 1, 9, 9, 3, 9, "h:nn a/p", "9:03 a"},
    {2026, 1, 9, 9, 3, 9, "h:nn AMPM", "9:03 AM"},
    {2026, 1, 9, 19, 3, 9, "ttttt", "7:03:09 PM"},
    {2026, 1, 9, 19, 3, 9, "c", "1/9/2026 7:03:09 PM"},
    {2026, 1, 9, 0, 0, 0, "\"Due \"mmm d", "Due Jan 9"},
    {2026, 1, 9, 0, 0, 0, "\\d\\a\\y d", "day 9"},
    {2026, 1, 9, 0, 0, 0, "d-mmm, yyyy!", "9-Jan, 2026!"},
};

TEST_F(Dates, FormatDateGivesTheClassicTexts)
{
    for (const FormatDateCase& c : kFormatDateCases) {
        const QDateTime v(QDate(c.y, c.m, c.d), QTime(c.h, c.n, c.s));
        EXPECT_EQ(FormatDate(v, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << '"' << c.pattern << '"';
    }
    // FormatDate also accepts a QDate without a time.
    EXPECT_EQ(FormatDate(QDate(2026, 12, 25), "mmmm dd, yyyy"), "December 25, 2026");
}

TEST_F(Dates, RecognisedDateRewrittenLongReadsBackTheSame)
{
    // Each text is read, written out as "mmmm dd, yyyy", and read back. "July 4" gets the pinned
    // year on the first read and carries it in the long form.
    for (const char* text : {"12/25/26", "Dec 5 2026", "2026-02-28", "July 4"}) {
        const QString longForm = FormatDate(CDate(text), "mmmm dd, yyyy");
        EXPECT_EQ(CDate(longForm), CDate(text)) << text;
    }
}

// DateDiff counts boundaries crossed, not whole units elapsed. From 23:00 to 01:00 the next day is
// only two hours, yet one midnight is crossed, so "d" gives 1 and the reverse gives -1. From
// 10:59:59 to 11:00:00 is one minute boundary. "w" counts whole seven-day spans, so 13 days give
// 1, while "ww" counts week starts. Interval letters ignore case ("D"), and an unknown interval
// raises.
TEST_F(Dates, DateDiffCountsBoundaries)
{
    const QDateTime lateNight(QDate(2026, 1, 1), QTime(23, 0));
    const QDateTime earlyMorning(QDate(2026, 1, 2), QTime(1, 0));
    EXPECT_EQ(DateDiff("d", lateNight, earlyMorning), 1);
    EXPECT_EQ(DateDiff("d", earlyMorning, lateNight), -1);
    EXPECT_EQ(DateDiff("h", lateNight, earlyMorning), 2);
    EXPECT_EQ(DateDiff("n", QDateTime(QDate(2026, 1, 1), QTime(10, 59, 59)),
                       QDateTime(QDate(2026, 1, 1), QTime(11, 0, 0))), 1);
    EXPECT_EQ(DateDiff("s", lateNight, earlyMorning), 7200);
    EXPECT_EQ(DateDiff("d", QDate(2026, 7, 4), QDate(2026, 7, 14)), 10);
    EXPECT_EQ(DateDiff("D", QDate(2026, 12, 31), QDate(2027, 1, 1)), 1);
    EXPECT_EQ(DateDiff("m", QDate(2026, 1, 31), QDate(2026, 2, 1)), 1);
    EXPECT_EQ(DateDiff("yyyy", QDate(2026, 12, 31), QDate(2027, 1, 1)), 1);
    EXPECT_EQ(DateDiff("q", QDate(2026, 3, 31), QDate(2026, 4, 1)), 1);
    EXPECT_EQ(DateDiff("w", QDate(2026, 1, 1), QDate(2026, 1, 14)), 1);
    // 2026-01-03 is a Saturday; the next day starts a new calendar week.
    EXPECT_EQ(DateDiff("ww", QDate(2026, 1, 3), QDate(2026, 1, 4)), 1);
    EXPECT_THROW(DateDiff("x", QDate(2026, 1, 1), QDate(2026, 1, 2)), Error);
}

TEST_F(Dates, DaylightSavingDoesNotShiftDayCounts)
{
    // Across the spring and autumn changes of most zones.
    EXPECT_EQ(DateDiff("d", QDate(2026, 3, 1), QDate(2026, 4, 1)), 31);
    // The expected values follow wall-clock arithmetic. Noon to noon across 8 March is 48 hours,
    // and adding 24 hours across 1 November still lands on noon.
    EXPECT_EQ(DateDiff("h", QDateTime(QDate(2026, 3, 7), QTime(12, 0)), QDateTime(QDate(2026, 3, 9), QTime(12, 0))), 48);
    EXPECT_EQ(DateAdd("d", 1, QDateTime(QDate(2026, 3, 7), QTime(12, 0))), QDateTime(QDate(2026, 3, 8), QTime(12, 0)));
    EXPECT_EQ(DateAdd("h", 24, QDateTime(QDate(2026, 10, 31), QTime(12, 0))),
              QDateTime(QDate(2026, 11, 1), QTime(12, 0)));
}

// Adding months, quarters or years keeps the day of the month but clamps it to the month's length.
// January 31 plus one month gives February 28, and 2028-02-29 plus one year gives 2029-02-28. "ww"
// adds seven-day weeks. Minutes and seconds carry across days and years.
TEST_F(Dates, DateAddKeepsTheCalendarRules)
{
    EXPECT_EQ(DateAdd("d", 10, QDate(2026, 12, 25)), QDate(2027, 1, 4));
    EXPECT_EQ(DateAdd("d", -10, QDate(2026, 1, 5)), QDate(2025, 12, 26));
    EXPECT_EQ(DateAdd("m", 1, QDate(2026, 1, 31)), QDate(2026, 2, 28));
    EXPECT_EQ(DateAdd("yyyy", 1, QDate(2028, 2, 29)), QDate(2029, 2, 28));
    EXPECT_EQ(DateAdd("q", 1, QDate(2026, 11, 30)), QDate(2027, 2, 28));
    EXPECT_EQ(DateAdd("ww", 2, QDate(2026, 1, 1)), QDate(2026, 1, 15));
    EXPECT_EQ(DateAdd("n", 90, QDateTime(QDate(2026, 1, 1), QTime(23, 0))),
              QDateTime(QDate(2026, 1, 2), QTime(0, 30)));
    EXPECT_EQ(DateAdd("s", -1, QDateTime(QDate(2026, 1, 1), QTime(0, 0))),
              QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    EXPECT_THROW(DateAdd("fortnight", 1, QDate(2026, 1, 1)), Error);
}

// Weekday runs from Sunday as 1 to Saturday as 7. MonthName gives the short name when its second
// argument is true, and a month outside 1 to 12 raises.
TEST_F(Dates, PartsAndNames)
{
    const QDateTime v(QDate(2026, 12, 25), QTime(22, 30, 15));
    EXPECT_EQ(Year(v), 2026);
    EXPECT_EQ(Month(v), 12);
    EXPECT_EQ(Day(v), 25);
    EXPECT_EQ(Hour(v), 22);
    EXPECT_EQ(Minute(v), 30);
    EXPECT_EQ(Second(v), 15);
    EXPECT_EQ(Weekday(v), 6);                      // Friday
    EXPECT_EQ(Weekday(QDate(2026, 12, 27)), 1);    // Sunday
    EXPECT_EQ(Weekday(QDate(2026, 12, 26)), 7);    // Saturday
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(9, true), "Sep");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_THROW(MonthName(13), Error);
}

TEST_F(Dates, SerialsMatchTheClassicOrigin)
{
    // A serial is the number of days since 1899-12-30, with the time as a fraction. For example,
    // 1900-01-01 at noon is 2 + 0.5 = 2.5.
    EXPECT_EQ(DateToSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(DateToSerial(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    EXPECT_EQ(DateToSerial(QDateTime(QDate(2026, 12, 25), QTime(0, 0))), 46381.0);
    // For negative serials the whole part counts days back while the fraction still runs forward.
    // So -1.25 is day -1 at 06:00, not 1899-12-29 18:00.
    EXPECT_EQ(DateToSerial(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DateFromSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(DateFromSerial(46381.75), QDateTime(QDate(2026, 12, 25), QTime(18, 0)));
    // DateSerial rolls overflow onward. Month 13 is January of the next year, day 0 is the last
    // day of the month before, month 0 is December of the year before, and year 26 is read as
    // 2026.
    EXPECT_EQ(DateSerial(2026, 13, 1), QDate(2027, 1, 1));
    EXPECT_EQ(DateSerial(2026, 3, 0), QDate(2026, 2, 28));
    EXPECT_EQ(DateSerial(2026, 0, 1), QDate(2025, 12, 1));
    EXPECT_EQ(DateSerial(26, 1, 1), QDate(2026, 1, 1));
}

TEST(TickCount, IsTheMonotonicClockInMilliseconds)
{
    // Read between two readings of the monotonic clock in milliseconds, the
    // count lies between them whatever the machine's load; a count in another
    // unit or from the wall clock would not.
    for (int i = 0; i < 100; ++i) {
        // The timer started before the count and the one started after it bound the count from
        // both sides.
        QElapsedTimer before;
        before.start();
        const qint64 count = GetTickCount();
        QElapsedTimer after;
        after.start();
        ASSERT_LE(before.msecsSinceReference(), count);
        ASSERT_LE(count, after.msecsSinceReference());
    }
}

}  // namespace
