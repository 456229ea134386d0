// The quantity and unit-amount columns of item rows, typed and clicked as a
// user does: switching a row's columns, the product in its amount, the key
// filter and placeholders, leaving the boxes, walking the columns, and the
// packed form the row is stored in.
#include <gtest/gtest.h>

#include "pages/page_windows.h"
#include "pages/columns.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/packing.h"
#include "platform/ansi.h"
#include "storage/layout_props.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

class ColumnsTest : public TypingFixture {
protected:
    ItemPage& Page2() { return ItemPageNumber(2); }
    // Switches row `row` of page 2 on as the user does: F8 in the row.
    void ColumnsOn(int row)
    {
        Focus(1, row);
        Key(Qt::Key_F8);
        ASSERT_TRUE(Page2().txtQty(row).Visible());
    }
};

TEST_F(ColumnsTest, F8OnAndADoubleClickOffSwitchTheWholeRow)
{
    ItemPage& page = Page2();
    ColumnsOn(5);
    EXPECT_EQ(page.txt(5).Left(), 1440);
    EXPECT_EQ(page.txt(5).Width(), 6270);
    EXPECT_EQ(page.txtQty(5).Text(), "Qty.");
    EXPECT_EQ(page.txtAmt(5).Text(), "Amt.");
    for (vb::Control* c : std::initializer_list<vb::Control*>{&page.txtQty(5), &page.txtAmt(5), &page.lblAt(5),
                                                               &page.lblEach(5)}) {
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
        EXPECT_EQ(c->Tag(), "") << c->Name().toStdString();
        EXPECT_EQ(c->Top(), page.txt(5).Top());
    }
    EXPECT_EQ(page.lblAt(5).Caption(), "@ $");
    EXPECT_EQ(Focused(), &page.txtQty(5));
    EXPECT_EQ(page.txtQty(5).BackColor(), kFocusColor);

    Type("3");
    page.txtAmt(5).SetFocus();
    EXPECT_EQ(page.txtQty(5).BackColor(), kColumnColor);
    Type("12.5");
    EXPECT_EQ(page.txt(38).Text(), "37.50");

    QTest::mouseDClick(page.txt(5).Widget(), Qt::LeftButton);
    EXPECT_EQ(page.txt(5).Left(), 900);
    EXPECT_EQ(page.txt(5).Width(), 8640);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&page.txtQty(5), &page.txtAmt(5), &page.lblAt(5),
                                                               &page.lblEach(5)}) {
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
        EXPECT_EQ(c->Tag(), kHideTag) << c->Name().toStdString();
    }
    EXPECT_EQ(page.txtQty(5).Text(), "");
    EXPECT_EQ(page.txtAmt(5).Text(), "");
    // The amount computed meanwhile stays, in the box and in the sums.
    EXPECT_EQ(page.txt(38).Text(), "37.50");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 37.5);
    // A double-click on an amount does nothing more.
    QTest::mouseDClick(page.txt(38).Widget(), Qt::LeftButton);
    EXPECT_FALSE(page.txtQty(5).Visible());
}

struct ProductCase {
    const char* qty;
    const char* amt;
    const char* amount;
    double value;
};

const ProductCase kProducts[] = {
    {"3", "12.5", "37.50", 37.5},
    {"1000", "2", "2,000.00", 2000},
    {"0", "5", ".00", 0},
    {"0.5", "1", ".50", 0.5},
    {"12", "1.25", "15.00", 15},
};

class ColumnProductTest : public ColumnsTest, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ColumnProductTest, QuantityTimesUnitAmountFillsTheAmountAndThePageSums)
{
    const ProductCase& c = GetParam();
    ItemPage& page = Page2();
    ColumnsOn(2);
    Type(c.qty);
    // While the unit amount is still its placeholder no amount is computed.
    EXPECT_EQ(page.txt(35).Text(), "");
    page.txtAmt(2).SetFocus();
    Type(c.amt);
    EXPECT_EQ(page.txt(35).Text(), c.amount);
    EXPECT_DOUBLE_EQ(gItemAmounts[1][35], c.value);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], c.value);
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRecalcNeededColor);
    // The grand totals follow when the amount box is left.
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), &page.txt(35));
    Key(Qt::Key_Return);
    EXPECT_EQ(Page6().txt(0).Text(), vb::Format(c.value, QStringLiteral("##,##0.00")));
}

INSTANTIATE_TEST_SUITE_P(Rows, ColumnProductTest, ::testing::ValuesIn(kProducts));

TEST_F(ColumnsTest, PlaceholdersGiveWayToTheFirstCharacterAndOnlyDigitsAndAPointGetIn)
{
    ItemPage& page = Page2();
    ColumnsOn(1);
    Type("7");
    EXPECT_EQ(page.txtQty(1).Text(), "7");
    page.txtAmt(1).SetFocus();
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(page.txtAmt(1).Text(), "Amt");  // Backspace edits the placeholder
    page.txtAmt(1).SetText("Amt.");
    page.txtAmt(1).SetSelStart(4);
    Type("a,-5.2x");
    EXPECT_EQ(page.txtAmt(1).Text(), "5.2");
    EXPECT_EQ(page.txt(34).Text(), "36.40");
}

TEST_F(ColumnsTest, LeavingTheUnitAmountFormatsItAndLeavingTheQuantityNever)
{
    ItemPage& page = Page2();
    ColumnsOn(3);
    Type("1000");
    page.txtAmt(3).SetFocus();
    Type("1234.5");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txtQty(3).Text(), "1000");
    EXPECT_EQ(page.txtAmt(3).Text(), "1,234.50");
    EXPECT_EQ(page.txt(36).Text(), "1,234,500.00");
    EXPECT_EQ(Focused(), &page.txt(36));

    // An empty or non-numeric unit amount stays as it is.
    page.txtAmt(3).SetFocus();
    page.txtAmt(3).SetText("");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txtAmt(3).Text(), "");
    page.txtAmt(3).SetFocus();
    page.txtAmt(3).SetText("TBD");
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txtAmt(3).Text(), "TBD");
    EXPECT_EQ(page.txt(36).Text(), "1,234,500.00");
}

TEST_F(ColumnsTest, EnterAndTheArrowsWalkTheColumns)
{
    ItemPage& page = Page2();
    ColumnsOn(10);
    ColumnsOn(11);
    // Quantity: Enter to the row's text with the caret at its start.
    page.txt(11).SetText("Roses");
    page.txtQty(11).SetFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), &page.txt(11));
    EXPECT_EQ(Caret(), 0);
    // Unit amount: Tab to the row's amount.
    page.txtAmt(11).SetFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), &page.txt(44));
    // Up and Down along a column, into the rows where it does not go on.
    page.txtQty(11).SetFocus();
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txtQty(10));
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txt(9));
    page.txtAmt(10).SetFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), &page.txtAmt(11));
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), &page.txt(12));
    // Down in the last row's box stays; Up in the first row's box stays.
    ColumnsOn(32);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), &page.txtQty(32));
    ColumnsOn(0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txtQty(0));
}

TEST_F(ColumnsTest, PageOneRowsUseTheirOwnAmountsAndUpFromTheFirstRowReachesTheVenue)
{
    frmP1& page = Page1();
    Focus(0, 10);
    Key(Qt::Key_F8);
    EXPECT_EQ(Focused(), &page.txtQty(10));
    EXPECT_EQ(page.lblAt(10).Caption(), "@ $");
    Type("2");
    page.txtAmt(10).SetFocus();
    Type("40");
    EXPECT_EQ(page.txt(20).Text(), "80.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 80);
    page.txtQty(10).SetFocus();
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), &page.txt(9));
}

TEST_F(ColumnsTest, TheToggleLeavesPageSixAmountsAndClientFieldsAlone)
{
    const struct {
        int page, area;
    } cases[] = {{5, 1}, {1, 40}, {0, 3}, {0, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.area));
        Focus(c.page, c.area);
        const double left = PageWindowOf(c.page).txt(c.area).Left();
        const double width = PageWindowOf(c.page).txt(c.area).Width();
        ToggleQtyAmtColumns();
        EXPECT_EQ(PageWindowOf(c.page).txt(c.area).Left(), left);
        EXPECT_EQ(PageWindowOf(c.page).txt(c.area).Width(), width);
        EXPECT_EQ(Focused(), &PageWindowOf(c.page).txt(c.area));
    }
    for (int i = 0; i <= 19; ++i)
        EXPECT_FALSE(Page1().txtQty(i).Visible()) << i;
    for (int i = 0; i <= 32; ++i)
        EXPECT_FALSE(Page2().txtQty(i).Visible()) << i;
}

TEST_F(ColumnsTest, ARowShowingColumnsIsStoredPackedUntilTheColumnsGo)
{
    ItemPage& page = Page2();
    ColumnsOn(6);
    Type("3");
    page.txtAmt(6).SetFocus();
    Type("12.5");
    // The row's own change packs it; a quantity typed later waits for one.
    page.txt(6).SetFocus();
    Type("  Roses ");
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[6]), QByteArray("\xA5" "3" "\xA5" "Roses" "\xA7" "12.50"));
    EXPECT_TRUE(gTextProps(1, 6).QtyBox);
    EXPECT_TRUE(gFormatTextProps(1, 6).QtyBox);
    EXPECT_EQ(gFormatTextProps(1, 6).QtyValue, "3");
    EXPECT_EQ(gFormatTextProps(1, 6).AmtValue, "12.50");

    page.txtQty(6).SetFocus();
    Type("0");
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[6]), QByteArray("\xA5" "3" "\xA5" "Roses" "\xA7" "12.50"));
    PackQtyAmtRows();
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[6]), QByteArray("\xA5" "30" "\xA5" "Roses" "\xA7" "12.50"));

    // Hidden again, the row's next change stores its plain text.
    page.txt(6).SetFocus();
    Key(Qt::Key_F8);
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[6]), QByteArray("\xA5" "30" "\xA5" "Roses" "\xA7" "12.50"));
    Key(Qt::Key_End);
    Type("x");
    EXPECT_EQ(gPage2Texts[6], "Roses x");
    EXPECT_FALSE(gTextProps(1, 6).QtyBox);
    EXPECT_EQ(gFormatTextProps(1, 6).QtyValue, "");
    EXPECT_EQ(gFormatTextProps(1, 6).AmtValue, "");
}

TEST_F(ColumnsTest, PackingBringsEveryShownRowUpToDateAndLeavesTheOthers)
{
    ItemPage& page = Page2();
    ColumnsOn(0);                  // switched on, never typed into
    ColumnsOn(1);
    page.txt(1).SetText("");       // an empty row with columns
    page.txtQty(1).SetText(" 2 ");
    page.txtAmt(1).SetText("5");
    gPage2Texts[3] = "kept as stored";
    page.txt(3).SetText("changed");
    gPage2Texts[3] = "kept as stored";
    gTextProps(1, 3).QtyBox = true;
    Page1().txt(15).SetText("  Garland  ");
    Focus(0, 15);
    Key(Qt::Key_F8);
    Page1().txtQty(15).SetText("4");
    PackQtyAmtRows();
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[0]), QByteArray("\xA5Qty.\xA5\xA7" "Amt."));
    EXPECT_EQ(vb::ToAnsi(gPage2Texts[1]), QByteArray("\xA5 2 \xA5\xA7" "5"));
    EXPECT_EQ(gPage2Texts[3], "kept as stored");
    EXPECT_FALSE(gTextProps(1, 3).QtyBox);
    EXPECT_TRUE(gTextProps(1, 0).QtyBox);
    EXPECT_EQ(vb::ToAnsi(gPage1Texts[15]), QByteArray("\xA5" "4" "\xA5" "Garland" "\xA7" "Amt."));
    // Page 1's elements beside the client fields are never columns.
    EXPECT_FALSE(gTextProps(0, 5).QtyBox);
}

}  // namespace
