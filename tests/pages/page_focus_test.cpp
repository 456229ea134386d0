// Drops of frequent terms and calculator results onto the pages, focus and
// the mouse on the text areas, and the quantity columns built on first use.
#include <gtest/gtest.h>

#include "shared/core_state.h"
#include "pages/columns.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "shared/preference_targets.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

// The windows that start drags, as far as a drop sees them.
class DragSources : public vb::Form {
public:
    DragSources() : vb::Form(QStringLiteral("frmDragSources")) {}
    vb::TextBox lstFUT{this, QStringLiteral("lstFUT")};
    vb::TextBox txtR{this, QStringLiteral("txtR")};
};

class DropTest : public TypingFixture {
protected:
    ItemPage& Page2() { return ItemPageNumber(2); }
    // A drag from the terms list carrying `term` ends on `box`.
    void DropTerm(vb::TextBox& box, const QString& term)
    {
        gDragText = term;
        box.DispatchDrop(&vb::Instance<DragSources>().lstFUT, QPoint(3, 3));
    }
    void DropResult(vb::TextBox& box, const QString& result)
    {
        gDragText = result;
        box.DispatchDrop(&vb::Instance<DragSources>().txtR, QPoint(3, 3));
    }
};

TEST_F(DropTest, APricedTermJoinsTheRowsTextAndItsPriceBecomesTheRowsAmount)
{
    ItemPage& page = Page2();
    Focus(1, 4);
    Type("Tall");
    Focus(1, 10);
    DropTerm(page.txt(4), "Centrepiece[35]");
    EXPECT_EQ(page.txt(4).Text(), "Tall Centrepiece");
    // The price went into the amount, which was entered and left on the way.
    EXPECT_EQ(page.txt(37).Text(), "35.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 35);
    EXPECT_EQ(Page6().txt(0).Text(), "35.00");
    EXPECT_EQ(Focused(), &page.txt(4));
    EXPECT_EQ(Caret(), 16);
    EXPECT_EQ(gPage2Texts[4], "Tall Centrepiece");
    // Onto an empty row the term stands alone.
    DropTerm(page.txt(5), "Garland");
    EXPECT_EQ(page.txt(5).Text(), "Garland");
    EXPECT_EQ(page.txt(38).Text(), "");
}

TEST_F(DropTest, WithColumnsThePriceGoesIntoTheUnitAmount)
{
    ItemPage& page = Page2();
    Focus(1, 4);
    Key(Qt::Key_F8);
    Type("2");
    DropTerm(page.txt(4), "Centrepiece[35]");
    EXPECT_EQ(page.txtAmt(4).Text(), "35");
    EXPECT_EQ(page.txt(37).Text(), "70.00");
    EXPECT_EQ(page.txt(4).Text(), "Centrepiece");
    EXPECT_EQ(Focused(), &page.txt(4));
}

TEST_F(DropTest, ATermWithoutAWellFormedPriceCarriesNone)
{
    ItemPage& page = Page2();
    Focus(1, 0);
    // A price left over from an earlier term is not taken along.
    page.CompletionPrice = "45.00";
    DropTerm(page.txt(6), "Garland");
    EXPECT_EQ(page.txt(39).Text(), "");
    DropTerm(page.txt(7), "a]b[c");
    EXPECT_EQ(page.txt(7).Text(), "a]b[c");
    EXPECT_EQ(page.txt(40).Text(), "");
    DropTerm(page.txt(8), "Urn [call]");
    EXPECT_EQ(page.txt(8).Text(), "Urn ");
    EXPECT_EQ(page.txt(41).Text(), "");
}

TEST_F(DropTest, OnPageOneOnlyItemRowsTakeAPriceIntoTheirOwnAmount)
{
    frmP1& page = Page1();
    Focus(0, 3);
    DropTerm(page.txt(3), "Centrepiece[35]");
    EXPECT_EQ(page.txt(3).Text(), "Centrepiece");
    EXPECT_EQ(page.txt(13).Text(), "");  // no other row is written
    EXPECT_EQ(Focused(), &page.txt(3));
    DropTerm(page.txt(12), "Centrepiece[35]");
    EXPECT_EQ(page.txt(22).Text(), "35.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 35);
}

TEST_F(DropTest, AnAmountBoxTakesADroppedNumberInPlaceOfItsTextAndNothingElse)
{
    ItemPage& page = Page2();
    Focus(1, 0);
    DropResult(page.txt(40), "42");
    EXPECT_EQ(page.txt(40).Text(), "42");
    EXPECT_DOUBLE_EQ(gItemAmounts[1][40], 42);
    EXPECT_EQ(Focused(), &page.txt(40));
    Key(Qt::Key_Return);
    EXPECT_EQ(page.txt(40).Text(), "42.00");
    // A second number replaces the first: the box keeps showing its amount.
    DropResult(page.txt(40), "5.5");
    EXPECT_EQ(page.txt(40).Text(), "5.5");
    EXPECT_DOUBLE_EQ(gItemAmounts[1][40], 5.5);
    // A term is no number: the box and its amount stay.
    DropTerm(page.txt(40), "Centrepiece[35]");
    EXPECT_EQ(page.txt(40).Text(), "5.5");
    Key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 5.5);
    EXPECT_EQ(Page6().txt(0).Text(), "5.50");
}

TEST_F(DropTest, FocusPaintsAndReportsTheAreaAndABlockSelectionKeepsItsColours)
{
    ItemPage& page = Page2();
    Focus(1, 8);
    EXPECT_EQ(page.txt(8).BackColor(), kFocusColor);
    EXPECT_EQ(gCurrentArea, 8);
    EXPECT_EQ(gCurrentForm, &page);
    EXPECT_EQ(gAreaLimit, "120");
    EXPECT_EQ(gAreaWidth, 8640);
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 2, Text Area 9");

    QString mode;
    gPageServices.updateEditMenuState = [&](QString& m) { mode = m; };
    page.txt(9).SetBackColor(kBlockSelectColor);
    gBoxSelectMode = true;
    gBoxClipboard = true;
    page.txt(9).SetFocus();
    EXPECT_EQ(page.txt(9).BackColor(), kBlockSelectColor);
    EXPECT_EQ(page.txt(8).BackColor(), kAreaColor);
    EXPECT_EQ(mode, "Enable Paste");
    page.txt(10).SetFocus();
    EXPECT_EQ(page.txt(9).BackColor(), kBlockSelectColor);
    gBoxSelectMode = false;
}

TEST_F(DropTest, TheMouseRecordsTheCaret)
{
    ItemPage& page = Page2();
    Focus(1, 2);
    Type("Roses");
    page.txt(2).SetSelStart(3);
    QTest::mousePress(page.txt(2).Widget(), Qt::LeftButton, {}, QPoint(1, 5));
    EXPECT_EQ(Main().lblCurPos.Caption(), "Cursor Location = 3");
    QTest::mouseRelease(page.txt(2).Widget(), Qt::LeftButton, {}, QPoint(1, 5));
    EXPECT_EQ(gCaretPos, 0);  // the click put the caret at the start
}

class ColumnsOnFirstUseTest : public TypingFixture {
protected:
    void BeforeOpening() override { gComputerName = "RTLV"; }
};

TEST_F(ColumnsOnFirstUseTest, PagesTwoToFiveBuildTheirColumnsWhenFirstUsed)
{
    EXPECT_TRUE(gPage1ColumnsLoaded);
    EXPECT_FALSE(gPage2ColumnsLoaded);
    EXPECT_FALSE(gPage3ColumnsLoaded);
    Focus(1, 0);  // the first focus builds them
    EXPECT_TRUE(gPage2ColumnsLoaded);
    EXPECT_EQ(ItemPageNumber(2).txtQty.UBound(), 32);
    // The toggle builds them too.
    gCurrentPage = 2;
    gCurrentArea = 4;
    ToggleQtyAmtColumns();
    EXPECT_TRUE(gPage3ColumnsLoaded);
    EXPECT_TRUE(ItemPageNumber(3).txtQty(4).Visible());
    EXPECT_EQ(ItemPageNumber(3).txtQty(4).Text(), "Qty.");
    EXPECT_FALSE(gPage4ColumnsLoaded);
}

}  // namespace
