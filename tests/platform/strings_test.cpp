/*
 * Checks the string helpers of the vb namespace against their expected results for ordinary,
 * boundary and out-of-range arguments, one group of helpers per test. The InStr and proper-case
 * tests run tables of rows and stream each row's inputs when a row fails. Calls that must fail are
 * wrapped in ErrorOf, which gives the error number the call raised. Positions are one-based, and a
 * start below 1 or a negative count raises errInvalidProcedureCall instead of returning a value.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/vbstrings.h"
#include "support/error_of.h"

using namespace vb;

namespace {

using testing_support::ErrorOf;

// Only spaces are removed, so tabs, CR and LF stay: " \r\n" loses just its leading space and keeps
// "\r\n".
TEST(Strings, TrimTakesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim(" \r\n"), "\r\n");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
}

// Counts past the end are cut to the string's length, and starts past the end give an empty
// string. For example, Mid("Hello", 4, 99) takes positions 4 and 5 and gives "lo".
TEST(Strings, LeftRightMidTolerateRanges)
{
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hello", 0), "");
    EXPECT_EQ(Left("Hello", 99), "Hello");
    EXPECT_EQ(Right("Hello", 3), "llo");
    EXPECT_EQ(Right("Hello", 99), "Hello");
    EXPECT_EQ(Right("Hello", 0), "");
    EXPECT_EQ(Mid("Hello", 1), "Hello");
    EXPECT_EQ(Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(Mid("Hello", 4, 99), "lo");
    EXPECT_EQ(Mid("Hello", 5, 1), "o");
    // Start 6 is one past the end of "Hello", so the result is empty rather than an error.
    EXPECT_EQ(Mid("Hello", 6), "");
    EXPECT_EQ(Mid("Hello", 60, 2), "");
    EXPECT_EQ(Mid("Hello", 2, 0), "");
    EXPECT_EQ(Mid("", 1, 1), "");
    // Start 0 raises because the first character is at position 1.
    EXPECT_EQ(ErrorOf([] { Mid("Hello", 0); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Mid("Hello", 1, -1); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Left("Hello", -1); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Right("Hello", -1); }), errInvalidProcedureCall);
    EXPECT_EQ(Len("Hello"), 5);
    EXPECT_EQ(Len(""), 0);
}

// One row of the InStr table: the one-based start, the text searched, the text sought, the
// comparison, and the expected one-based position, with 0 meaning no match.
struct InStrCase {
    qsizetype start;
    const char* s;
    const char* find;
    CompareMethod compare;
    qsizetype expected;
};

// An empty sought text matches at the start while the start is at most Len(s), so "abc" gives 1 at
// start 1, 3 at start 3 and 0 at start 4. An empty text searched gives 0, even when the sought
// text is also empty.
const InStrCase kInStrCases[] = {
    {1, "abcabc", "bc", vbBinaryCompare, 2},
    {3, "abcabc", "bc", vbBinaryCompare, 5},
    {6, "abcabc", "bc", vbBinaryCompare, 0},
    {1, "abcabc", "x", vbBinaryCompare, 0},
    {1, "abcabc", "BC", vbBinaryCompare, 0},
    {1, "abcabc", "BC", vbTextCompare, 2},
    {1, "abc", "", vbBinaryCompare, 1},
    {3, "abc", "", vbBinaryCompare, 3},
    {4, "abc", "", vbBinaryCompare, 0},
    {9, "abc", "a", vbBinaryCompare, 0},
    {1, "", "a", vbBinaryCompare, 0},
    {1, "", "", vbBinaryCompare, 0},
    {1, "ab", "abc", vbBinaryCompare, 0},
};

TEST(Strings, InStrIsOneBased)
{
    for (const InStrCase& c : kInStrCases)
        EXPECT_EQ(InStr(c.start, c.s, c.find, c.compare), c.expected)
            << c.start << " \"" << c.s << "\" \"" << c.find << '"';
    // Without a start or comparison, the search begins at 1 with a binary compare, and "," is the
    // sixth character.
    EXPECT_EQ(InStr("Hello, World", ","), 6);
    EXPECT_EQ(ErrorOf([] { InStr(0, "abc", "a"); }), errInvalidProcedureCall);
}

// The third argument is how many leading characters are searched, and -1 means all of them. With
// 5, "abcab" holds "bc" only at 2; with 3, "abc" ends in "bc" at 2; with 2, "ab" holds none.
TEST(Strings, InStrRevSearchesWithinTheFirstCharacters)
{
    EXPECT_EQ(InStrRev("abcabc", "bc"), 5);
    EXPECT_EQ(InStrRev("abcabc", "bc", 6), 5);
    EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2);
    EXPECT_EQ(InStrRev("abcabc", "bc", 2), 0);
    EXPECT_EQ(InStrRev("abcabc", "bc", 3), 2);
    EXPECT_EQ(InStrRev("abcabc", "BC", -1, vbTextCompare), 5);
    EXPECT_EQ(InStrRev("abcabc", "x"), 0);
    // Here the empty sought text matches at the end of the first 2 characters. A count of 4 past
    // the length of "abc" gives 0, but a count of 0 raises.
    EXPECT_EQ(InStrRev("abc", "", 2), 2);
    EXPECT_EQ(InStrRev("abc", "a", 4), 0);
    EXPECT_EQ(InStrRev("", "a"), 0);
    EXPECT_EQ(InStrRev("C:/a/b/file.txt", "/"), 7);
    EXPECT_EQ(ErrorOf([] { InStrRev("abc", "a", 0); }), errInvalidProcedureCall);
}

TEST(Strings, CaseAndRepetition)
{
    // Upper and lower case also reach accented letters, not just ASCII.
    EXPECT_EQ(UCase("abc Äé"), "ABC ÄÉ");
    EXPECT_EQ(LCase("ABC ÄÉ"), "abc äé");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(String(3, QChar(u'*')), "***");
    // A string argument gives only its first character to repeat, so an empty string raises.
    EXPECT_EQ(String(2, QStringLiteral("xyz")), "xx");
    EXPECT_EQ(StringOfCode(2, 165), QStringLiteral("\u00A5\u00A5"));
    EXPECT_EQ(ErrorOf([] { String(2, QString()); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Space(-1); }), errInvalidProcedureCall);
}

// Chr and Asc map codes 0 to 255 through Windows-1252: 128 is the euro sign and 150 an en dash,
// while 165 keeps its Latin-1 character. Asc reads only the first character, and a character
// outside the code page gives 63.
TEST(Strings, AscAndChrUseWindows1252)
{
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(9), "\t");
    EXPECT_EQ(Chr(165), QStringLiteral("\u00A5"));
    EXPECT_EQ(Chr(167), QStringLiteral("\u00A7"));
    EXPECT_EQ(Chr(216), QStringLiteral("\u00D8"));
    EXPECT_EQ(Chr(128), QStringLiteral("\u20AC"));
    EXPECT_EQ(Chr(150), QStringLiteral("\u2013"));
    EXPECT_EQ(Asc(QStringLiteral("\u20AC")), 128);
    EXPECT_EQ(Asc(QStringLiteral("\u2019s")), 146);
    EXPECT_EQ(Asc(QStringLiteral("\u00A5")), 165);
    EXPECT_EQ(Asc("Abc"), 65);
    EXPECT_EQ(Asc(QStringLiteral("\u4E2D")), 63);
    // Each code gives itself back except the five that Windows-1252 leaves undefined, which are
    // skipped.
    for (int code = 0; code < 256; ++code) {
        if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D)
            continue;
        EXPECT_EQ(Asc(Chr(code)), code) << code;
    }
    EXPECT_EQ(ErrorOf([] { Asc(""); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Chr(256); }), errInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Chr(-1); }), errInvalidProcedureCall);
    // AscW and ChrW use the UTF-16 code itself, with no code page.
    EXPECT_EQ(AscW(QStringLiteral("\u20AC")), 0x20AC);
    EXPECT_EQ(ChrW(0x20AC), QStringLiteral("\u20AC"));
}

struct ProperCase {
    const char* in;
    const char* out;
};

// A letter is capitalised only at the start or after a blank, tab, CR or LF, and every other
// letter is lowered. An apostrophe, hyphen, comma, period or digit does not start a word, so
// "o'neil-smith" becomes "O'neil-smith".
const ProperCase kProperCases[] = {
    {"hello world", "Hello World"},
    {"HELLO WORLD", "Hello World"},
    {"  leading blanks", "  Leading Blanks"},
    {"tab\tseparated", "Tab\tSeparated"},
    {"line\r\nbreaks\nhere", "Line\r\nBreaks\nHere"},
    {"o'neil-smith", "O'neil-smith"},
    {"mcdonald's 2nd party", "Mcdonald's 2nd Party"},
    {"smith,john", "Smith,john"},
    {"a.b c", "A.b C"},
    {"", ""},
    {"x", "X"},
};

TEST(Strings, StrConvProperCase)
{
    for (const ProperCase& c : kProperCases)
        EXPECT_EQ(StrConv(QString::fromUtf8(c.in), vbProperCase), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(StrConv(QString::fromUtf8("élan vital"), vbProperCase), QString::fromUtf8("Élan Vital"));
    // A NUL character also starts a new word.
    EXPECT_EQ(StrConv(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), vbProperCase),
              QStringLiteral("Ab") + QChar(0) + QStringLiteral("Cd"));
    EXPECT_EQ(StrConv("MiXed", vbUpperCase), "MIXED");
    EXPECT_EQ(StrConv("MiXed", vbLowerCase), "mixed");
    EXPECT_EQ(ErrorOf([] { StrConv("x", 99); }), errInvalidProcedureCall);
}

// The result begins at start, so start 3 of "a-b-c" gives "b+c" and start 9 gives "". A count of 1
// replaces only the first match and -1 replaces all. Replacements are not searched again, so "aaa"
// becomes six a's, and an empty sought text leaves the text unchanged.
TEST(Strings, ReplaceStartsTheResultAtStart)
{
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Replace("a-b-c", "-", ""), "abc");
    EXPECT_EQ(Replace("a-b-c", "-", "+", 1, 1), "a+b-c");
    EXPECT_EQ(Replace("a-b-c", "-", "+", 3), "b+c");
    EXPECT_EQ(Replace("aXbxc", "x", "_", 1, -1, vbTextCompare), "a_b_c");
    EXPECT_EQ(Replace("aXbxc", "x", "_"), "aXb_c");
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("abc", "b", "x", 9), "");
}

// Empty fields are kept between and after delimiters. An empty text gives an empty list, and an
// empty delimiter gives the whole text. A limit of 2 leaves the rest unsplit in the last field. A
// blank is the default delimiter for both Split and Join.
TEST(Strings, SplitAndJoin)
{
    EXPECT_EQ(Split("a,b,,c", ","), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a b"), (QStringList{"a", "b"}));
    EXPECT_EQ(Split("", ","), QStringList());
    EXPECT_EQ(Split("abc", ""), QStringList{"abc"});
    EXPECT_EQ(Split("a,b,c", ",", 2), (QStringList{"a", "b,c"}));
    EXPECT_EQ(Split("a,b,", ","), (QStringList{"a", "b", ""}));
    EXPECT_EQ(Split("1AND2and3", "and", -1, vbTextCompare), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Split("line1\r\nline2", "\r\n"), (QStringList{"line1", "line2"}));
    EXPECT_EQ(Join({"a", "b", "c"}, "\t"), "a\tb\tc");
    EXPECT_EQ(Join({"a", "b"}), "a b");
    EXPECT_EQ(Join({}, ","), "");
}

// The result always has exactly the width given. Shorter text is padded with blanks, and longer
// text is cut to its first characters by both functions: "12.125" becomes "12.12" and "123456"
// becomes "1234".
TEST(Strings, PaddingToAFixedWidth)
{
    EXPECT_EQ(PadRight("7.25", 5), "7.25 ");
    EXPECT_EQ(PadRight("12.125", 5), "12.12");
    EXPECT_EQ(PadRight("", 3), "   ");
    EXPECT_EQ(PadRight("abc", 0), "");
    EXPECT_EQ(PadLeft("7.25", 6), "  7.25");
    EXPECT_EQ(PadLeft("123456", 4), "1234");
    EXPECT_EQ(PadLeft("abc", 3), "abc");
}

}  // namespace
