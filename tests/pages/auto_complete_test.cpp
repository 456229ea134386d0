// Completion from the frequent terms while typing into item rows, with a
// small terms file: the case rules, the start position, where it does not
// complete, accepting with the keys, and the price a term takes into the
// row's amount.
#include <gtest/gtest.h>

#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "shared/preference_targets.h"
#include "support/typing_fixture.h"
#include "document/terms_reading.h"

using testing_support::TypingFixture;

namespace {

// The terms file has five lines, prices in square brackets; the assert pins the count the reader
// reports for them at 4, and later gTerms[1] and gTerms[2] are the arch and the roses.
class AutoCompleteTest : public TypingFixture {
protected:
    void SetUp() override
    {
        TypingFixture::SetUp();
        WriteFile("Proposals/Default Terms.fut",
                  "125 Votives\r\nWedding Arch\r\nWhite Roses[45.00]\r\na]b[c Garland\r\nbud vase [x]");
        gFUTFile = "Default Terms.fut";
        ReadFrequentlyUsedTerms();
        ASSERT_EQ(gTermCount, 4);
        // With gAutoCompleteStart at 1 two typed letters complete; at 2, "Wh" is not enough and
        // "Whi" is, as a later test shows.
        gAutoComplete = true;
        gAutoCompleteStart = 1;
    }
    ItemPage& Page2() { return ItemPageNumber(2); }
    vb::TextBox& Row(int i) { return Page2().txt(i); }
};

// What is typed into an empty row, the row text that results, and the part left selected after the
// caret.
struct CaseRule {
    const char* typed;
    const char* shown;
    const char* selected;
};

// Lower-case typing gives the term lower-cased, a capital then lower case gives it as stored, all
// capitals upper-cased; mixed "wH" and unmatched "Wo" give nothing.
const CaseRule kCaseRules[] = {
    {"We", "Wedding Arch", "dding Arch"},
    {"wh", "white roses", "ite roses"},
    {"Wh", "White Roses", "ite Roses"},
    {"WH", "WHITE ROSES", "ITE ROSES"},
    {"wH", "wH", ""},
    {"Wo", "Wo", ""},
};

class CompletionCaseTest : public AutoCompleteTest, public ::testing::WithParamInterface<CaseRule> {};

TEST_P(CompletionCaseTest, ProposesTheFirstMatchingTermInTheTypedLettersCase)
{
    Focus(1, 0);
    Type(GetParam().typed);
    EXPECT_EQ(Row(0).Text(), GetParam().shown);
    EXPECT_EQ(Row(0).SelText(), GetParam().selected);
    // The caret stays after the two typed letters with the proposed rest selected, so further
    // typing overwrites it.
    EXPECT_EQ(Row(0).SelStart(), 2);
}

INSTANTIATE_TEST_SUITE_P(Terms, CompletionCaseTest, ::testing::ValuesIn(kCaseRules));

TEST_F(AutoCompleteTest, EnterAcceptsATermAndItsPriceGoesIntoTheRowsAmount)
{
    // Row 4's amount is area 37 (4 + 33); Enter accepts the term, moves its "[45.00]" into the
    // amount and focuses it.
    Focus(1, 4);
    Type("Wh");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(4).Text(), "White Roses");
    EXPECT_EQ(Row(37).Text(), "45.00");
    EXPECT_EQ(Focused(), &Row(37));
    EXPECT_FALSE(Page2().CompletionPending);
    EXPECT_DOUBLE_EQ(gItemAmounts[1][37], 45);
    EXPECT_EQ(gPage2Texts[4], "White Roses");
    // Leaving the amount with Enter updates the page subtotal and the grand total on page 6.
    Key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 45);
    EXPECT_EQ(Page6().txt(0).Text(), "45.00");
}

TEST_F(AutoCompleteTest, WithColumnsThePriceGoesIntoTheUnitAmountAndShiftEnterStaysInTheRow)
{
    Focus(1, 4);
    // F8 moves the focus to the quantity box, so the row's text is focused again before typing.
    Key(Qt::Key_F8);
    Focus(1, 4);
    Type("Wh");
    Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Row(4).Text(), "White Roses");
    EXPECT_EQ(Page2().txtAmt(4).Text(), "45.00");
    EXPECT_EQ(Row(37).Text(), "");
    EXPECT_EQ(Focused(), &Row(4));
}

TEST_F(AutoCompleteTest, ATermWithoutAPriceLeavesTheAmountAloneAfterAPricedOne)
{
    Focus(1, 0);
    Type("Wh");
    Key(Qt::Key_Right);  // accepted without its price
    EXPECT_EQ(Row(0).Text(), "White Roses");
    Type(" We");
    EXPECT_EQ(Row(0).Text(), "White Roses Wedding Arch");
    Key(Qt::Key_Return);
    // The last accepted term has no price, so row 0's amount (area 33) stays empty and Enter stays
    // in the row with the caret at the end.
    EXPECT_EQ(Row(33).Text(), "");
    EXPECT_EQ(Focused(), &Row(0));
    EXPECT_EQ(Row(0).SelLength(), 0);
    EXPECT_EQ(Row(0).SelStart(), Row(0).Text().size());
}

TEST_F(AutoCompleteTest, MalformedOrNonNumericBracketsGiveNoPrice)
{
    Focus(1, 0);
    // Brackets out of order stay in the text and give no price; a non-numeric bracket part is cut
    // off with its brackets, leaving "bud vase " with its space, and gives no price either.
    Type("a]");
    EXPECT_EQ(Row(0).Text(), "a]b[c Garland");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(33).Text(), "");
    EXPECT_EQ(Focused(), &Row(0));

    Focus(1, 1);
    Type("bu");
    EXPECT_EQ(Row(1).Text(), "bud vase ");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(34).Text(), "");
    EXPECT_EQ(Focused(), &Row(1));
}

TEST_F(AutoCompleteTest, TheTermsProposedAreTheListAsItIsNow)
{
    Focus(1, 0);
    Type("wh");
    EXPECT_EQ(Row(0).Text(), "white roses");
    // Changed in place, as the terms window's case commands change it.
    gTerms[2] = QStringLiteral("Whitsun Garland[9.00]");
    gTerms[1] = QStringLiteral("Straße Arch");
    Focus(1, 1);
    Type("wh");
    // Proposals follow the list's current contents, not a copy taken when the file was read.
    EXPECT_EQ(Row(1).Text(), "whitsun garland");
    // Upper-cased, "Straß" is "STRASS": five typed capitals match nothing.
    Focus(1, 2);
    Type("STRAS");
    EXPECT_EQ(Row(2).Text(), "STRAS");
    Focus(1, 3);
    // Typed in the term's own case, "Stra" finds the sharp s term as stored.
    Type("Stra");
    EXPECT_EQ(Row(3).Text(), "Straße Arch");
    // Read from another file.
    WriteFile("Proposals/Other Terms.fut", "Wheat Sheaf\r\nWhite Roses");
    gFUTFile = "Other Terms.fut";
    ReadFrequentlyUsedTerms();
    Focus(1, 4);
    Type("wh");
    // Reading another file replaces the list, so "Wheat Sheaf" now comes first.
    EXPECT_EQ(Row(4).Text(), "wheat sheaf");
}

TEST_F(AutoCompleteTest, TheStartPositionCountsTypedCharacters)
{
    gAutoCompleteStart = 2;
    Focus(1, 0);
    Type("Wh");
    EXPECT_EQ(Row(0).Text(), "Wh");
    Type("i");
    EXPECT_EQ(Row(0).Text(), "White Roses");
    EXPECT_EQ(Row(0).SelText(), "te Roses");
}

TEST_F(AutoCompleteTest, NothingIsProposedInsideATextInAmountsOrOnBackspace)
{
    Focus(1, 0);
    // Nothing is proposed with the caret inside existing text, in an amount area, or after
    // Backspace, which removes the proposed rest and leaves nothing selected.
    Type("Tall");
    Row(0).SetSelStart(0);
    Type("We");
    EXPECT_EQ(Row(0).Text(), "WeTall");

    Focus(1, 40);
    Type("12");
    EXPECT_EQ(Row(40).Text(), "12");

    Focus(1, 2);
    Type("We");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Row(2).Text(), "We");
    EXPECT_EQ(Row(2).SelLength(), 0);
}

TEST_F(AutoCompleteTest, InARowHoldingTextAWordBeginsOnlyAfterASpace)
{
    Row(1).SetText("Tall");
    Focus(1, 1);
    Row(1).SetSelStart(4);
    // Right after existing text "We" starts no new word; after a space it does.
    Type("We");
    EXPECT_EQ(Row(1).Text(), "TallWe");
    Type(" We");
    EXPECT_EQ(Row(1).Text(), "TallWe Wedding Arch");
}

TEST_F(AutoCompleteTest, ShiftSpaceKeepsTheTermAndAPlainSpaceReplacesItsRest)
{
    Focus(1, 0);
    Type("We");
    // Shift+Space keeps the proposed term and adds a space; a plain space drops the proposed rest.
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Row(0).Text(), "Wedding Arch ");
    Focus(1, 1);
    Type("We ");
    EXPECT_EQ(Row(1).Text(), "We ");
}

TEST_F(AutoCompleteTest, OffMeansNoCompletion)
{
    gAutoComplete = false;
    Focus(1, 0);
    Type("We");
    EXPECT_EQ(Row(0).Text(), "We");
}

TEST_F(AutoCompleteTest, PageOneKeepsTheTypedTextUntilTheRowsNextChange)
{
    frmP1& page = Page1();
    Focus(0, 12);
    Type("We");
    EXPECT_EQ(page.txt(12).Text(), "Wedding Arch");
    // Page 1's stored text keeps the typed letters while the proposal shows and even after Right
    // accepts it, until the row's next change stores the full term.
    EXPECT_EQ(gPage1Texts[12], "We");
    Key(Qt::Key_Right);
    EXPECT_EQ(gPage1Texts[12], "We");
    Type(" ");
    EXPECT_EQ(gPage1Texts[12], "Wedding Arch");
    // Page 1's rows take prices into their own amounts (area + 10).
    Focus(0, 13);
    Type("Wh");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txt(23).Text(), "45.00");
    EXPECT_EQ(Focused(), &page.txt(23));
    // Its client fields are no item rows: nothing is proposed there.
    Focus(0, 3);
    Type("We");
    EXPECT_EQ(page.txt(3).Text(), "We");
}

}  // namespace
