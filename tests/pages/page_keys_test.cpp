// Keys on the item pages, typed as real key events: Enter, Tab and the arrows
// walking rows, amounts and pages with the page scrolling along; the backup
// copy every 20th key; the amount boxes' character filter and numeric paste;
// leaving an amount box; F8; the block-move and term-file keys.
#include <gtest/gtest.h>

#include "pages/page_windows.h"
#include "pages/columns.h"
#include "pages/item_page.h"
#include "platform/files.h"
#include "support/typing_fixture.h"
#include "document/terms_reading.h"

using testing_support::TypingFixture;

namespace {

class PageKeysTest : public TypingFixture {
protected:
    ItemPage& Page(int number) { return ItemPageNumber(number); }
    int ScrollValue() { return Main().VScroll1.Value(); }
    bool BackupWritten(const QString& name) { return !ReadFile("Proposals/Backup/" + name).isEmpty(); }
};

enum class Target { Area, Qty, Amt };

struct NavCase {
    const char* name;
    int from;
    Qt::Key key;
    int columnsRow;  // a row whose quantity columns show first (-1: none)
    Target target;
    int index;
};

const NavCase kNavCases[] = {
    {"EnterInRowGoesToItsAmount", 5, Qt::Key_Return, -1, Target::Area, 38},
    {"TabInRowGoesToItsAmount", 5, Qt::Key_Tab, -1, Target::Area, 38},
    {"EnterInRowWithColumnsGoesToItsUnitAmount", 5, Qt::Key_Return, 5, Target::Amt, 5},
    {"EnterInAmountGoesToTheNextRow", 38, Qt::Key_Return, -1, Target::Area, 6},
    {"EnterInAmountGoesToTheNextRowsQuantity", 38, Qt::Key_Return, 6, Target::Qty, 6},
    {"DownGoesToTheNextArea", 5, Qt::Key_Down, -1, Target::Area, 6},
    {"UpGoesToThePreviousArea", 5, Qt::Key_Up, -1, Target::Area, 4},
    {"DownInTheLastRowGoesToTheFirstAmount", 32, Qt::Key_Down, -1, Target::Area, 33},
    {"UpInTheFirstAmountGoesToTheLastRow", 33, Qt::Key_Up, -1, Target::Area, 32},
    {"UpInTheFirstRowStays", 0, Qt::Key_Up, -1, Target::Area, 0},
};

class PageNavigationTest : public PageKeysTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(PageNavigationTest, KeyMovesTheFocus)
{
    const NavCase& c = GetParam();
    ItemPage& page = Page(2);
    if (c.columnsRow >= 0) {
        Focus(1, c.columnsRow);
        Key(Qt::Key_F8);
    }
    Focus(1, c.from);
    Key(c.key);
    vb::Control* expected = c.target == Target::Area ? static_cast<vb::Control*>(&page.txt(c.index))
                            : c.target == Target::Qty ? &page.txtQty(c.index)
                                                      : &page.txtAmt(c.index);
    EXPECT_EQ(Focused(), expected);
    EXPECT_EQ(gCurrentPage, 1);
    EXPECT_EQ(gCurrentForm, &page);
}

INSTANTIATE_TEST_SUITE_P(ItemPage, PageNavigationTest, ::testing::ValuesIn(kNavCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageKeysTest, TheLastRowAndTheFirstAmountScrollTheOtherEndOfThePageIntoView)
{
    ItemPage& page = Page(2);
    Focus(1, 32);
    Main().VScroll1.SetValue(3000);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), &page.txt(33));
    EXPECT_LT(ScrollValue(), 3000);  // up towards the first amount
    EXPECT_EQ(page.Top(), -ScrollValue());

    Main().VScroll1.SetValue(0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txt(32));
    EXPECT_GT(ScrollValue(), 0);  // down towards the last row
    EXPECT_EQ(page.Top(), -ScrollValue());

    // Up in the first row only scrolls up.
    Focus(1, 0);
    Main().VScroll1.SetValue(2000);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txt(0));
    EXPECT_LT(ScrollValue(), 2000);
}

TEST_F(PageKeysTest, EnterTabOrDownInTheLastAreaShowsTheNextPage)
{
    const struct {
        int page;
        Qt::Key key;
    } cases[] = {{1, Qt::Key_Return}, {2, Qt::Key_Tab}, {3, Qt::Key_Down}, {4, Qt::Key_Return}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Focus(c.page, 65);
        Key(c.key);
        PageWindow& next = PageWindowOf(c.page + 1);
        EXPECT_EQ(Main().ActiveForm(), &next);
        EXPECT_TRUE(next.Visible());
        EXPECT_EQ(Focused(), &next.txt(0));
    }
    EXPECT_EQ(gCurrentPage, 5);
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 6, Text Area 1");
}

TEST_F(PageKeysTest, EveryTwentiethKeyWritesTheBackupCopyWhateverTheKey)
{
    NameNewProposal("Garden Party");
    Focus(1, 0);
    Type("Centrepieces with ");  // 18 keys
    Key(Qt::Key_Left);
    EXPECT_EQ(gKeyCount, 19);
    EXPECT_FALSE(BackupWritten("Garden Party.qef"));
    Key(Qt::Key_Down);  // navigation keys count as well
    EXPECT_TRUE(BackupWritten("Garden Party.qef"));
    EXPECT_EQ(gKeyCount, 0);
    // The copy holds what the page holds.
    EXPECT_TRUE(ReadFile("Proposals/Backup/Garden Party.qef").contains("Centrepieces with"));
}

TEST_F(PageKeysTest, AnUnnamedProposalIsNeverBackedUpButTheCountStartsAgain)
{
    Focus(1, 0);
    Type("abcdefghijklmnopqrst");
    EXPECT_EQ(gKeyCount, 0);
    EXPECT_TRUE(vb::Dir(ProgramFolder() + "Proposals/Backup/", "*").isEmpty());
}

struct FilterCase {
    const char* typed;
    const char* shown;
};

// What an amount box shows after typing: only the characters of a number
// get in, and only while the box still holds a number or the start of one.
const FilterCase kFilterCases[] = {
    {"1,250.00", "1,250.00"}, {"-50", "-50"}, {"12a", "12"},   {"$5", "5"},
    {"1e5", "15"},           {"1..5", "1.5"}, {"1-2", "1-"},   {"Total 3", "3"},
    {"--4", "-4"},           {".5", ".5"},    {"1,,2", "1,,2"},
};

class AmountFilterTest : public PageKeysTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(AmountFilterTest, OnlyANumberCanBeTyped)
{
    Focus(1, 40);
    Type(GetParam().typed);
    EXPECT_EQ(Page(2).txt(40).Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ItemPage, AmountFilterTest, ::testing::ValuesIn(kFilterCases));

TEST_F(PageKeysTest, RowsTakeAnyCharacterButNeverTabOrEnter)
{
    Focus(1, 3);
    Type("Roses, white; 5.00/each");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Page(2).txt(3).Text(), "Roses, white; 5.00/each");
}

TEST_F(PageKeysTest, CtrlVPutsOnlyANumberIntoAnAmountBox)
{
    ItemPage& page = Page(2);
    const struct {
        const char* before;
        const char* clip;
        const char* after;
    } cases[] = {
        {"", "125.50", "125.50"},
        {"", "abc", ""},
        {"12", "3", "123"},
        {"12", "-5", "12"},  // "12-5" would be no number
        {"12", "1,000", "121,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        Focus(1, 34);
        page.txt(34).SetText(c.before);
        page.txt(34).SetSelStart(page.txt(34).Text().size());
        vb::Clipboard::SetText(c.clip);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page.txt(34).Text(), c.after);
        // Shift+Insert pastes by the same rule.
        page.txt(34).SetText(c.before);
        page.txt(34).SetSelStart(page.txt(34).Text().size());
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(page.txt(34).Text(), c.after);
    }
    // A row pastes any text as the text box does.
    Focus(1, 1);
    vb::Clipboard::SetText("Arch");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.txt(1).Text(), "Arch");
}

TEST_F(PageKeysTest, LeavingAnAmountFormatsItAndBringsEveryTotalUpToDate)
{
    ItemPage& page = Page(2);
    Focus(1, 33);
    Type("1234.5");
    // Typing records the amount and marks the totals stale; the sums wait.
    EXPECT_DOUBLE_EQ(gItemAmounts[1][33], 1234.5);
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRecalcNeededColor);
    EXPECT_EQ(page.lbl(1).Tag(), "");
    EXPECT_TRUE(page.lbl(1).Visible());
    EXPECT_EQ(gPageSubTotals[1], 0);

    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), &page.txt(1));
    EXPECT_EQ(page.txt(33).Text(), "1,234.50");
    EXPECT_EQ(gPage2Texts[33], "1,234.50");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 1234.5);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 1234.5);
    EXPECT_EQ(Page6().txt(0).Text(), "1,234.50");
    EXPECT_EQ(Page6().txt(1).Text(), "1,234.50");
    EXPECT_EQ(Page6().txt(2).Text(), "92.59");
    EXPECT_EQ(Page6().txt(3).Text(), "1,327.09");
    EXPECT_EQ(Page6().txt(5).Text(), "1,327.09");
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(Page6Copy().txt(i).Text(), Page6().txt(i).Text()) << i;
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);
    EXPECT_EQ(Main().lblTotal.Caption(), "Running Sub-Total = $ 1,234.50");

    // A tax-exempt amount counts in the sub-total, not in the taxable sum.
    page.imgNoTax(34).SetVisible(true);
    Focus(1, 34);
    Type("100");
    EXPECT_DOUBLE_EQ(gItemTaxable[1][34], 0);
    Key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 1334.5);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 1234.5);
    EXPECT_EQ(Page6().txt(0).Text(), "1,334.50");
    EXPECT_EQ(Page6().txt(3).Text(), "1,427.09");

    // Clearing a box takes its amount out; the sums follow when it is left.
    Focus(1, 33);
    page.txt(33).SetSelStart(0);
    page.txt(33).SetSelLength(8);
    Key(Qt::Key_Delete);
    EXPECT_EQ(gItemAmounts[1][33], 0);
    EXPECT_FALSE(page.lbl(1).Visible());
    EXPECT_EQ(page.lbl(1).Tag(), kHideTag);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 1334.5);
    Key(Qt::Key_Down);
    EXPECT_EQ(page.txt(33).Text(), "");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 100);
    EXPECT_EQ(Page6().txt(0).Text(), "100.00");
}

TEST_F(PageKeysTest, AnAmountBoxLeftWithoutANumberShowsItsAmountAgain)
{
    ItemPage& page = Page(2);
    Focus(1, 33);
    Type("12");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txt(33).Text(), "12.00");
    // The start of a number may stand while typing; left so, the box shows
    // the amount the totals count.
    Focus(1, 33);
    page.txt(33).SetSelStart(0);
    page.txt(33).SetSelLength(5);
    Type("-");
    EXPECT_EQ(page.txt(33).Text(), "-");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txt(33).Text(), "12.00");
    EXPECT_DOUBLE_EQ(gItemAmounts[1][33], 12);
    EXPECT_EQ(Page6().txt(0).Text(), "12.00");
}

TEST_F(PageKeysTest, F8SwitchesTheColumnsOfARowOnlyInARow)
{
    ItemPage& page = Page(2);
    Focus(1, 7);
    Key(Qt::Key_F8);
    EXPECT_TRUE(page.txtQty(7).Visible());
    EXPECT_EQ(Focused(), &page.txtQty(7));
    Focus(1, 7);
    Key(Qt::Key_F8);
    EXPECT_FALSE(page.txtQty(7).Visible());
    Focus(1, 40);
    Key(Qt::Key_F8);
    EXPECT_FALSE(page.txtQty(7).Visible());
    EXPECT_EQ(Focused(), &page.txt(40));
}

TEST_F(PageKeysTest, BlockMovesRunOnlyWhileTheWindowHoldsASelectedArea)
{
    ItemPage& page = Page(2);
    int downs = 0, ups = 0, refreshes = 0;
    gPageServices.moveContentsDown = [&](PageWindow& w) {
        EXPECT_EQ(&w, &page);
        ++downs;
        gMovePending = true;
        gMovedArea = 5;
    };
    gPageServices.moveContentsUp = [&](PageWindow&) {
        ++ups;
        gMovePending = true;
        gMovedArea = 3;
    };
    gPageServices.refreshTextAreas = [&](int) { ++refreshes; };
    Focus(1, 4);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(downs, 0);
    EXPECT_FALSE(gPageHasSelection);

    page.txt(10).SetBackColor(kBlockSelectColor);
    Focus(1, 4);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(gPageHasSelection);
    // Releasing the Shift key ends the move: the areas take in the moved rows.
    QTest::keyRelease(Focused()->Widget(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(gMovePending);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(ups, 1);

    // Cleared again, the selection moves nothing.
    page.txt(10).SetBackColor(kAreaColor);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(downs, 1);
}

TEST_F(PageKeysTest, PageUpAndPageDownScrollOneStepEach)
{
    ItemPage& page = Page(2);
    Focus(1, 5);
    const double h = Main().ScaleHeight();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(ScrollValue(), vb::CInt(h / 2));
    EXPECT_EQ(page.Top(), -ScrollValue());
    Key(Qt::Key_PageUp);
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_EQ(Focused(), &page.txt(5));
}

// Pages built without start-up's document hooks (as a tool or a test may
// build them) skip those steps: the keys still reach the boxes.
TEST_F(PageKeysTest, PagesWithoutTheDocumentHooksSkipTheirSteps)
{
    const PageDocumentServices installed = gPageDocument;
    gPageDocument = PageDocumentServices{};
    Focus(0, 2);
    Type("Smith");                      // the client's name, left: the event name labels
    Focus(1, 33);
    Type("100");                        // an amount: the totals
    Key(Qt::Key_Return);
    Key(Qt::Key_PageDown);              // the scrolling
    Type("abcdefghijklmnopqrst");       // the twentieth key: the backup copy
    Focus(5, 4);
    Type("25");
    Key(Qt::Key_Tab);                   // page 6 left: the totals again
    gPageDocument = installed;
    EXPECT_EQ(gProposalFileName, "Smith.qef");
    EXPECT_EQ(Page(2).txt(33).Text(), "100.00");
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_FALSE(BackupWritten("Smith.qef"));
    EXPECT_DOUBLE_EQ(gDeposit, 25);
}

TEST_F(PageKeysTest, F5AndF6ReachTheTermFilesOnlyWhileTheTermsWindowIsOpen)
{
    int lists = 0, nexts = 0;
    bool open = false;
    gTermsWindow.isOpen = [&] { return open; };
    gPageServices.listFUTFiles = [&] { ++lists; };
    gPageServices.nextFUTFile = [&] { ++nexts; };
    Focus(1, 2);
    Key(Qt::Key_F5);
    Key(Qt::Key_F6);
    EXPECT_EQ(lists + nexts, 0);
    open = true;
    Key(Qt::Key_F5);
    Key(Qt::Key_F6);
    Key(Qt::Key_F6);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(nexts, 2);
}

TEST_F(PageKeysTest, TheStatusLineFollowsTheCaretAndThePrinterPosition)
{
    Focus(1, 5);
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 2, Text Area 6");
    Type("abc");
    Key(Qt::Key_Left);
    EXPECT_EQ(Main().lblCurPos.Caption(), "Cursor Location = 2");
    EXPECT_TRUE(Main().lblTextPos.Caption().startsWith("Printer Text Position = "));
    gNoPrinter = true;
    Key(Qt::Key_Left);
    EXPECT_FALSE(Main().lblTextPos.Visible());
    EXPECT_EQ(Main().lblCurPos.Caption(), "Cursor Location = 1");
}

}  // namespace
