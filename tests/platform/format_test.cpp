/*
 * Checks the platform's number and text conversions against fixed tables of inputs and the exact
 * text or value expected. A parameterized suite runs Format over every row of kFormatCases.
 * Separate tests cover other numeric types, text that holds a number or a date, and a changed
 * process locale. Further tables drive loops over CStrNum, FormatNumberGeneral, Str, IsNumeric,
 * CDbl and Val. The last tests check that CInt and CLng round halves to even and which Error
 * number each throws.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>

#include "platform/errors.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"

using namespace vb;

namespace {

// One row of the Format table: the value, the pattern string handed to Format, and the exact text
// expected back, all compared as UTF-8.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Rounding can carry through grouping: 999.995 with "###,##0.00" rounds to 1000.00 and gains a
// separator, giving "1,000.00". A trailing comma divides by a thousand, so 1234567 with "#,##0,"
// becomes 1234.567 and rounds to "1,235". A value that rounds to zero loses its sign: -0.04 with
// "0.0" gives "0.0".
const FormatCase kFormatCases[] = {
    // The money patterns of the page boxes.
    {0, "###,##0.00", "0.00"},
    {0.5, "###,##0.00", "0.50"},
    {1234.5, "###,##0.00", "1,234.50"},
    {-3, "###,##0.00", "-3.00"},
    {1234567.891, "###,##0.00", "1,234,567.89"},
    {999.995, "###,##0.00", "1,000.00"},
    {123456789, "###,##0.00", "123,456,789.00"},
    {0, "##,##0.00", "0.00"},
    {12.3, "##,##0.00", "12.30"},
    {-1234.5, "##,##0.00", "-1,234.50"},
    {1234567.891, "##,##0.00", "1,234,567.89"},
    {1234567.891, "##,###,##0.00", "1,234,567.89"},
    // Products of quantity and unit amount: no digit before the point below 1.
    {0, "###,###.00", ".00"},
    {0.5, "###,###.00", ".50"},
    {1234.5, "###,###.00", "1,234.50"},
    {-3, "###,###.00", "-3.00"},
    {1234567.891, "###,###.00", "1,234,567.89"},
    {0.5, "##.00", ".50"},
    {7.25, "##.00", "7.25"},
    {3, "##.##", "3."},
    {3.14159, "##.##", "3.14"},
    {0.5, "##.##", ".5"},
    {1234.5, "#########.00", "1234.50"},
    {1234.5, "##,###.00", "1,234.50"},
    // Plain patterns.
    {0, "0.00", "0.00"},
    {2.675, "0.00", "2.68"},
    {1.005, "0.00", "1.01"},
    {-2.5, "0.00", "-2.50"},
    {1234567.891, "0.00", "1234567.89"},
    {0, "#,##0.00", "0.00"},
    {1234567.891, "#,##0.00", "1,234,567.89"},
    {-1234.567, "#,##0.00", "-1,234.57"},
    {0, "0", "0"},
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {1234567.891, "0", "1234568"},
    {0, "#0.00", "0.00"},
    {5.5, "#0.00", "5.50"},
    {1234.5, "#0.00", "1234.50"},
    {0, "000", "000"},
    {5, "000", "005"},
    {1234, "000", "1234"},
    {0, "0.0", "0.0"},
    {0.05, "0.0", "0.1"},
    {-0.04, "0.0", "0.0"},
    {1234567.891, "0.0", "1234567.9"},
    {0.25, "0.0#", "0.25"},
    {0.5, "0.0#", "0.5"},
    // Literal text, phone numbers, sections, scaling, percent.
    {5551234567.0, "(###) ###-####", "(555) 123-4567"},
    {5, "$#,##0.00", "$5.00"},
    {-5, "$#,##0.00", "-$5.00"},
    {-5, "#,##0.00;(#,##0.00)", "(5.00)"},
    {5, "#,##0.00;(#,##0.00)", "5.00"},
    {0, "0.00;(0.00);\"nil\"", "nil"},
    {-5, "0.00;;\"nil\"", "-5.00"},
    {1234567, "#,##0,", "1,235"},
    {0.125, "0.0%", "12.5%"},
    {12, "0 \\u\\n\\i\\t\\s", "12 units"},
    // Named formats.
    {1234.5, "Standard", "1,234.50"},
    {1234.5, "Fixed", "1234.50"},
    {-1234.5, "Currency", "($1,234.50)"},
    {0.125, "Percent", "12.50%"},
    {1234.5, "", "1234.5"},
    {1234.5, "General Number", "1234.5"},
    {1, "Yes/No", "Yes"},
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, GivesTheClassicText)
{
    const FormatCase& c = GetParam();
    // The streamed value and pattern name the failing row, since every instance of the suite
    // shares one test name.
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
        << c.value << " with \"" << c.pattern << "\"";
}

// Creates one test per row of kFormatCases, each named under the Table prefix.
INSTANTIATE_TEST_SUITE_P(Table, FormatNumber, ::testing::ValuesIn(kFormatCases));

// Exercises the float, qint64, int and qsizetype overloads of Format, not only double.
TEST(FormatNumber, SingleAndWholeNumbers)
{
    // The single 2.675f lies below 2.675 but reads as 2.675 at its precision.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(0.1f, "0.000000"), "0.100000");
    EXPECT_EQ(Format(1234.5f, "###,##0.00"), "1,234.50");
    EXPECT_EQ(Format(qint64(1234567), "#,##0"), "1,234,567");
    // The minus sign goes in front of the zero-padded digits: -7 with "000" gives "-007".
    EXPECT_EQ(Format(-7, "000"), "-007");
    EXPECT_EQ(Format(qsizetype(3), "0.0"), "3.0");
}

TEST(FormatNumberText, NumericTextIsFormattedAsTheNumber)
{
    EXPECT_EQ(Format(QStringLiteral("1234.5"), "###,##0.00"), "1,234.50");
    // Surrounding spaces and thousands separators are accepted before the text is treated as the
    // number 1234.5.
    EXPECT_EQ(Format(QStringLiteral(" 1,234.5 "), "###,##0.00"), "1,234.50");
    EXPECT_EQ(Format(QStringLiteral("7.5"), "##.00"), "7.50");
    EXPECT_EQ(Format(QStringLiteral(".5"), "##.00"), ".50");
    EXPECT_EQ(Format(QStringLiteral("5551234567"), "(###) ###-####"), "(555) 123-4567");
    EXPECT_EQ(Format(QStringLiteral("1234.5"), "#########.00"), "1234.50");
}

TEST(FormatNumberText, OtherTextIsLeftAlone)
{
    EXPECT_EQ(Format(QStringLiteral("abc"), "###,##0.00"), "abc");
    // Text that is not wholly a number comes back unchanged, even when the pattern has digit
    // placeholders.
    EXPECT_EQ(Format(QStringLiteral("555-1234"), "(###) ###-####"), "555-1234");
    EXPECT_EQ(Format(QStringLiteral(""), "###,##0.00"), "");
    EXPECT_EQ(Format(QStringLiteral("12.5"), ""), "12.5");
}

TEST(FormatNumberText, DateTextWithADatePatternIsFormattedAsTheDate)
{
    // Date text is read only when the pattern is a date pattern; text that fails to parse is
    // returned as it stands.
    EXPECT_EQ(Format(QStringLiteral("12/25/2026"), "mmmm dd, yyyy"), "December 25, 2026");
    EXPECT_EQ(Format(QStringLiteral("dec 5 26"), "mmm/dd/yyyy"), "Dec/05/2026");
    EXPECT_EQ(Format(QStringLiteral("not a date"), "mmmm dd, yyyy"), "not a date");
    // A number with a date pattern is a date serial; a date with a number
    // pattern is its serial.
    EXPECT_EQ(Format(QStringLiteral("2"), "mm/dd/yyyy"), "01/01/1900");
    EXPECT_EQ(Format(QStringLiteral("1/1/1900"), "0"), "2");
}

TEST(FormatNumber, IgnoresTheMachineLocale)
{
    // Copies the default QLocale so it can be restored once the test ends.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* savedC = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may overwrite the string it returned on the next call, so the name is copied
    // before the locale changes.
    const std::string savedName = savedC ? savedC : "C";
    // If the German locale is not installed, setlocale leaves LC_NUMERIC unchanged, and only the
    // Qt default locale differs.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Format(1234.5, "###,##0.00"), "1,234.50");
    // Under a German locale the comma would be a decimal mark; the expected 1234.5 shows it is
    // still read as a thousands separator.
    EXPECT_EQ(CDbl("1,234.5"), 1234.5);
    EXPECT_EQ(Val("3.25"), 3.25);
    EXPECT_EQ(FormatNumberGeneral(0.5), "0.5");
    EXPECT_EQ(FormatDate(QDate(2026, 12, 25), "dddd, mmmm dd, yyyy"), "Friday, December 25, 2026");
    // Restores the C locale and then the Qt default, so later tests run with the settings they
    // started with.
    std::setlocale(LC_NUMERIC, savedName.c_str());
    QLocale::setDefault(saved);
}

// cstr is the text expected from both CStrNum and FormatNumberGeneral; str is what Str gives for
// the same value.
struct GeneralCase {
    double value;
    const char* cstr;
    const char* str;
};

// Fifteen significant digits are kept, so 0.1 + 0.2 shows as "0.3" and 2/3 ends in 7. Values from
// 1e15 up, or below 0.0001, switch to E notation. Str puts a space before non-negative values and
// drops the 0 before the point.
const GeneralCase kGeneralCases[] = {
    {0, "0", " 0"},
    {3, "3", " 3"},
    {-3, "-3", "-3"},
    {0.5, "0.5", " .5"},
    {-0.5, "-0.5", "-.5"},
    {1234.5, "1234.5", " 1234.5"},
    {0.1 + 0.2, "0.3", " .3"},
    {123456789012345.0, "123456789012345", " 123456789012345"},
    {1e15, "1E+15", " 1E+15"},
    {0.0001, "0.0001", " .0001"},
    {0.00001, "1E-05", " 1E-05"},
    {1.5e-7, "1.5E-07", " 1.5E-07"},
    {2.0 / 3.0, "0.666666666666667", " .666666666666667"},
};

TEST(FormatNumberGeneral, MatchesCStrAndStr)
{
    for (const GeneralCase& c : kGeneralCases) {
        EXPECT_EQ(CStrNum(c.value), QString::fromLatin1(c.cstr)) << c.value;
        EXPECT_EQ(FormatNumberGeneral(c.value), QString::fromLatin1(c.cstr)) << c.value;
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.str)) << c.value;
    }
}

TEST(FormatNumberGeneral, SingleHasSevenDigits)
{
    EXPECT_EQ(CStrSingle(7.25f), "7.25");
    EXPECT_EQ(CStrSingle(0.1f), "0.1");
    EXPECT_EQ(CStrSingle(1234567.0f), "1234567");
    // At seven significant digits 12345678 no longer fits as a whole number, so it rounds to
    // 1.234568 and is shown with an exponent.
    EXPECT_EQ(CStrSingle(12345678.0f), "1.234568E+07");
}

struct NumericCase {
    const char* text;
    bool numeric;
    double value;  // CDbl when numeric
};

// Commas are skipped among the whole digits ("1,2,3" reads as 123) but not after the point
// ("1.5,0" is rejected). A trailing sign or parentheses make a number negative, D also marks an
// exponent, and "&HFFFF" reads as 16-bit two's complement, giving -1. A value too large for a
// double, as in "1e999", counts as not numeric.
const NumericCase kNumericCases[] = {
    {"0", true, 0},
    {"123", true, 123},
    {"  12.5  ", true, 12.5},
    {"1,234.50", true, 1234.5},
    {"1,2,3", true, 123},
    {"$1,234.50", true, 1234.5},
    {"-$5", true, -5},
    {"$-5", true, -5},
    {"+7", true, 7},
    {"5-", true, -5},
    {"(5)", true, -5},
    {".5", true, 0.5},
    {"5.", true, 5},
    {"1e3", true, 1000},
    {"1E-2", true, 0.01},
    {"2D2", true, 200},
    {"&H10", true, 16},
    {"&hFF", true, 255},
    {"&HFFFF", true, -1},
    {"&O17", true, 15},
    {"", false, 0},
    {"   ", false, 0},
    {".", false, 0},
    {"-", false, 0},
    {"$", false, 0},
    {",", false, 0},
    {"1.2.3", false, 0},
    {"--5", false, 0},
    {"+-5", false, 0},
    {"1e", false, 0},
    {"12abc", false, 0},
    {"abc", false, 0},
    {"1 2", false, 0},
    {"5%", false, 0},
    {"&H", false, 0},
    {"&HG", false, 0},
    {"1.5,0", false, 0},
    {"(5", false, 0},
    {"1e999", false, 0},
};

TEST(IsNumeric, FollowsTheClassicRules)
{
    for (const NumericCase& c : kNumericCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumeric(text), c.numeric) << '"' << c.text << '"';
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(CDbl(text), c.value) << '"' << c.text << '"';
        } else {
            // Every text that IsNumeric rejects must also make CDbl throw an Error with
            // errTypeMismatch; if CDbl returns without throwing, the row fails.
            try {
                CDbl(text);
                ADD_FAILURE() << "CDbl accepted \"" << c.text << '"';
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), errTypeMismatch);
            }
        }
    }
}

struct ValCase {
    const char* text;
    double value;
};

// Val reads the leading number and stops at the first character it cannot use. Spaces and tabs
// between digits are skipped, so " 2 45 7" gives 2457. A comma ends the number, so "1,234" gives
// 1. "$5" gives 0, and "&H1G" reads hex digits only up to the G, giving 1.
const ValCase kValCases[] = {
    {"", 0},
    {"abc", 0},
    {"12", 12},
    {"  12.5abc", 12.5},
    {"1 2 3", 123},
    {" 2 45 7", 2457},
    {"1,234", 1},
    {"-3.5", -3.5},
    {"+4", 4},
    {"- 4", -4},
    {"$5", 0},
    {"1.2.3", 1.2},
    {".5", 0.5},
    {"-.5", -0.5},
    {"1e3x", 1000},
    {"1e", 1},
    {"2d2", 200},
    {"12\t3", 123},
    {"&H10", 16},
    {"&HFFFF", -1},
    {"&H1G", 1},
    {"&O17", 15},
    {"&H", 0},
    {"5-", 5},
};

TEST(Val, ReadsTheLeadingNumber)
{
    for (const ValCase& c : kValCases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(CIntCLng, RoundHalvesToEven)
{
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_EQ(CInt(2.6), 3);
    EXPECT_EQ(CInt(-2.4), -2);
    EXPECT_EQ(CInt(QStringLiteral(" 1,234.5 ")), 1234);
    // 32767.4 rounds down to 32767, which still fits; 32767.5 rounds to the even 32768 and
    // overflows.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CLng(100000.5), 100000);
    // A half goes to the even neighbour: 100000.5 becomes 100000 and 100001.5 becomes 100002.
    EXPECT_EQ(CLng(100001.5), 100002);
    EXPECT_EQ(CLng(QStringLiteral("&H10")), 16);
}

TEST(CIntCLng, RaiseOverflowAndTypeMismatch)
{
    // Returns the number of the Error the call throws, or 0 when it throws none.
    auto number = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(number([] { CInt(32767.5); }), errOverflow);
    EXPECT_EQ(number([] { CInt(-32769.0); }), errOverflow);
    EXPECT_EQ(number([] { CLng(2147483648.0); }), errOverflow);
    EXPECT_EQ(number([] { CInt(QStringLiteral("abc")); }), errTypeMismatch);
    EXPECT_EQ(number([] { CLng(QStringLiteral("")); }), errTypeMismatch);
    // -32768 is the lowest value CInt accepts, so the expected result 0 means no error was thrown.
    EXPECT_EQ(number([] { CInt(-32768.0); }), 0);
}

}  // namespace
