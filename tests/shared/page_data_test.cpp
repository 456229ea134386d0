// The shared page data: packed item rows as the proposal file stores them,
// the Tag readers every page handler relies on, and the page text arrays.
#include <gtest/gtest.h>

#include "shared/page_data.h"
#include "shared/state_reset.h"
#include "platform/ansi.h"

namespace {

// A packed row is a marker, the quantity, the same marker, the trimmed text, a second marker and
// the amount. Both markers are single bytes once converted to the ANSI encoding.
TEST(PackedItemLine, JoinsQuantityTrimmedTextAndUnitAmountBetweenMarkers)
{
    struct Case {
        QString qty, text, amt;
        QByteArray bytes;  // as written to a proposal file
    } cases[] = {
        {"12", "Centrepieces", "25.00", QByteArray("\xA5" "12" "\xA5" "Centrepieces" "\xA7" "25.00")},
        // Only the row's text is trimmed; the box texts are kept as typed.
        {" 3 ", "  Roses, red  ", "1.50 ", QByteArray("\xA5" " 3 " "\xA5" "Roses, red" "\xA7" "1.50 ")},
        {"", "", "", QByteArray("\xA5\xA5\xA7")},
    };
    for (const Case& c : cases) {
        const QString packed = PackedItemLine(c.qty, c.text, c.amt);
        // The bytes are compared after conversion to the ANSI encoding; the row's Unicode text is
        // streamed on a failure.
        EXPECT_EQ(vb::ToAnsi(packed), c.bytes) << packed.toStdString();
        // Before conversion, the row already starts with the first marker as the character U+00A5.
        EXPECT_EQ(packed.at(0), QChar(0x00A5));
    }
}

// The kind is the first four characters, so "Tax.020" gives "Tax.". The limit is the last three.
// The empty tag gives empty parts and no amount.
TEST(PageTags, KindAndLimitAreReadFromTheEnds)
{
    struct Case {
        const char* tag;
        const char* kind;
        const char* limit;
        bool amount;
    } cases[] = {
        {"Push.120", "Push", "120", false},   {"Stop.120", "Stop", "120", false},
        {"Amount.020", "Amou", "020", true},  {"Date.025", "Date", "025", false},
        {"Name.060", "Name", "060", false},   {"SubTotal.020", "SubT", "020", true},
        {"AllTaxable.020", "AllT", "020", true}, {"Tax.020", "Tax.", "020", true},
        {"Deposit.020", "Depo", "020", true}, {"", "", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TagKind(QString::fromLatin1(c.tag)), QString::fromLatin1(c.kind)) << c.tag;
        EXPECT_EQ(TagLimit(QString::fromLatin1(c.tag)), QString::fromLatin1(c.limit)) << c.tag;
        // Only the amount kinds give true: Amount, SubTotal, AllTaxable, Tax and Deposit.
        EXPECT_EQ(IsAmountTag(QString::fromLatin1(c.tag)), c.amount) << c.tag;
    }
}

TEST(PageTags, WindowTagGivesNameAndHighestArea)
{
    // The name is everything before the last point, and the highest index is the number after it.
    // For example, "frmP6_1.5" gives "frmP6_1" and 5.
    EXPECT_EQ(WindowTagName("frmP1.29"), "frmP1");
    EXPECT_EQ(WindowTagHighestIndex("frmP1.29"), 29);
    EXPECT_EQ(WindowTagHighestIndex("frmP2.65"), 65);
    EXPECT_EQ(WindowTagName("frmP6_1.5"), "frmP6_1");
    EXPECT_EQ(WindowTagHighestIndex("frmP6_1.5"), 5);
    // The number after the last point counts.
    EXPECT_EQ(WindowTagName("a.b.7"), "a.b");
    EXPECT_EQ(WindowTagHighestIndex("a.b.7"), 7);
}

TEST(PageTexts, ArraysHaveOneElementPerTextArea)
{
    // Page 0 has 30 areas, pages 1 to 4 have 66 each and page 5 has 6.
    const size_t sizes[] = {30, 66, 66, 66, 66, 6};
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(PageTexts(p).size(), sizes[p]) << p;
        EXPECT_EQ(PageSavedTexts(p).size(), sizes[p]) << p;
    }
    // Any index outside 0 to 5 gives an empty span.
    EXPECT_TRUE(PageTexts(6).empty());
    EXPECT_TRUE(PageTexts(-1).empty());
    // The spans are the named arrays, not copies.
    PageTexts(3)[65] = "x";
    EXPECT_EQ(gPage4Texts[65], "x");
    PageSavedTexts(5)[5] = "y";
    EXPECT_EQ(gPage6SavedTexts[5], "y");
}

TEST(PageTexts, ResetClearsTextsAmountsAndEditingState)
{
    gPage1Texts[29] = "a";
    gPage5SavedTexts[0] = "b";
    gItemAmounts[4][65] = 12.5;
    gItemTaxable[0][20] = 3;
    gPageSubTotals[2] = 7;
    gPageTaxable[1] = 8;
    gCaretPos = 4;
    gAreaLimit = "120";
    gPushPending = true;
    gPage3ColumnsLoaded = true;
    // Each kind of kept value is moved away from its start here: texts, amounts, totals, caret,
    // limit, flags and the snap step.
    gSnapStep = 90;
    ResetProgramState();
    EXPECT_TRUE(gPage1Texts[29].isEmpty());
    EXPECT_TRUE(gPage5SavedTexts[0].isEmpty());
    EXPECT_EQ(gItemAmounts[4][65], 0);
    EXPECT_EQ(gItemTaxable[0][20], 0);
    EXPECT_EQ(gPageSubTotals[2], 0);
    EXPECT_EQ(gPageTaxable[1], 0);
    EXPECT_EQ(gCaretPos, 0);
    EXPECT_TRUE(gAreaLimit.isEmpty());
    EXPECT_FALSE(gPushPending);
    EXPECT_FALSE(gPage3ColumnsLoaded);
    // The snap step goes back to 180, not zero, so the reset restores start values rather than
    // clearing everything.
    EXPECT_EQ(gSnapStep, 180);
}

}  // namespace
