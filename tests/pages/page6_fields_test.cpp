// Page 6's totals boxes typed into as a user does: the deposit and the
// manual overrides of the taxable amount and the sales tax feeding the
// totals, every change shown in the client's copy, the number filters, paste
// and drops, the colours, and the keys of both windows.
#include <gtest/gtest.h>

#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

// A window with a result box named as the calculator's.
class CalcStub : public vb::Form {
public:
    CalcStub() : vb::Form(QStringLiteral("frmCalcStub")) {}
    vb::TextBox txtR{this, QStringLiteral("txtR")};
    vb::TextBox other{this, QStringLiteral("txtOther")};
};

class Page6FieldsTest : public TypingFixture {
protected:
    vb::TextBox& Box(int i) { return Page6().txt(i); }
    void ExpectCopyMirrors()
    {
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(Page6Copy().txt(i).Text(), Box(i).Text()) << i;
    }
    // An amount of 100 on page 2, left so the totals take it.
    void TypeAnAmount()
    {
        Focus(1, 33);
        Type("100");
        Key(Qt::Key_Return);
        ASSERT_EQ(Box(3).Text(), "107.50");
    }
};

TEST_F(Page6FieldsTest, ATypedDepositFeedsTheBalanceAndIsWrittenOutOnEnter)
{
    TypeAnAmount();
    Focus(5, 4);
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 6, Text Area 5");
    EXPECT_EQ(gCurrentPage, 5);
    Box(4).SetSelStart(0);
    Box(4).SetSelLength(Box(4).Text().size());
    Type("25");
    EXPECT_DOUBLE_EQ(gDeposit, 25);
    EXPECT_EQ(Box(4).Text(), "25");
    EXPECT_EQ(Box(5).Text(), "82.50");
    EXPECT_EQ(gPage6Texts[4], "25");
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRecalcNeededColor);
    ExpectCopyMirrors();
    Type("0");
    EXPECT_EQ(Box(5).Text(), "-142.50");
    Key(Qt::Key_Return);
    EXPECT_EQ(Box(4).Text(), "250.00");
    EXPECT_EQ(Focused(), &Box(4));
    ExpectCopyMirrors();
}

TEST_F(Page6FieldsTest, ClearingTheDepositSetsItToZeroWithoutRecomputing)
{
    TypeAnAmount();
    Focus(5, 4);
    Type("40");
    EXPECT_EQ(Box(5).Text(), "67.50");
    Box(4).SetSelStart(0);
    Box(4).SetSelLength(2);
    Key(Qt::Key_Delete);
    EXPECT_EQ(gDeposit, 0);
    EXPECT_EQ(Box(5).Text(), "67.50");
    // Leaving a box with totals in place writes the deposit and recomputes.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Box(4).Text(), "0.00");
    EXPECT_EQ(Box(5).Text(), "107.50");
}

TEST_F(Page6FieldsTest, OnlyTheCharactersOfANumberCanBeTypedAndEveryOneShowsInTheCopy)
{
    Focus(5, 4);
    Type("1,250.00x");
    EXPECT_EQ(Box(4).Text(), "1,250.00");
    ExpectCopyMirrors();
    Box(4).SetText("");
    Type("-50abc");
    EXPECT_EQ(Box(4).Text(), "-50");
    EXPECT_DOUBLE_EQ(gDeposit, -50);
    // The start of a number can stand while typing; left so, the box shows
    // the deposit again.
    Box(4).SetText("");
    Type("-");
    EXPECT_EQ(Box(4).Text(), "-");
    EXPECT_EQ(Page6Copy().txt(4).Text(), "-");
    Focus(5, 1);
    EXPECT_EQ(Box(4).Text(), "0.00");
}

TEST_F(Page6FieldsTest, CtrlVPastesOnlyANumberAtTheCaret)
{
    Focus(5, 4);
    Type("15");
    Box(4).SetSelStart(1);
    vb::Clipboard::SetText("abc");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box(4).Text(), "15");
    vb::Clipboard::SetText("125.50");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box(4).Text(), "1125.505");
    ExpectCopyMirrors();
}

TEST_F(Page6FieldsTest, ABoxTurnsRedWhileItRunsOverAndGreyAgainAtOnce)
{
    Focus(5, 4);
    while (Page6().TextWidth(Box(4).Text() + "1") <= Box(4).Width())
        Type("1");
    EXPECT_EQ(Box(4).BackColor(), kAreaColor);
    Type("1");  // wider than the box
    EXPECT_EQ(Box(4).BackColor(), kOverflowColor);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Box(4).BackColor(), kAreaColor);
    // Longer than 20 characters, however narrow.
    Box(0).SetText("1.11111111111111111111");
    EXPECT_EQ(Box(0).BackColor(), kOverflowColor);
    EXPECT_EQ(Page6Copy().txt(0).Text(), "1.11111111111111111111");
}

TEST_F(Page6FieldsTest, ATypedTaxableAmountIsReplacedUnlessTheTotalsAreHidden)
{
    TypeAnAmount();
    Focus(5, 1);
    Box(1).SetSelStart(0);
    Box(1).SetSelLength(Box(1).Text().size());
    Type("5");
    EXPECT_EQ(Box(1).Text(), "100.00");
    EXPECT_DOUBLE_EQ(gTaxableSubTotal, 100);

    gHideTotals = true;
    Box(2).SetFocus();
    Box(2).SetSelStart(0);
    Box(2).SetSelLength(Box(2).Text().size());
    Type("9.75");
    EXPECT_EQ(Box(2).Text(), "9.75");
    EXPECT_DOUBLE_EQ(gSalesTax, 9.75);
    ExpectCopyMirrors();
    gHideTotals = false;
}

TEST_F(Page6FieldsTest, LeavingABoxOfAnEmptyProposalChangesNothing)
{
    Focus(5, 4);
    Focus(5, 1);
    Focus(5, 2);
    Focus(5, 4);
    EXPECT_EQ(Box(4).Text(), "");
    EXPECT_EQ(Box(5).Text(), "");
}

TEST_F(Page6FieldsTest, ADroppedNumberReplacesABoxThatHoldsTextAndTheCalculatorsDragEnds)
{
    TypeAnAmount();
    CalcStub& calc = vb::Instance<CalcStub>();
    Focus(5, 4);
    Type("10");
    gDragText = "42.5";
    Box(4).DispatchDrop(&calc.txtR, QPoint(2, 2));
    EXPECT_EQ(Box(4).Text(), "42.5");
    EXPECT_DOUBLE_EQ(gDeposit, 42.5);
    EXPECT_EQ(Box(5).Text(), "65.00");
    ExpectCopyMirrors();
    // A text that is no number is not taken; an empty box stays empty.
    gDragText = "Centrepiece[35]";
    Box(4).DispatchDrop(&calc.other, QPoint(2, 2));
    EXPECT_EQ(Box(4).Text(), "42.5");
    Box(4).SetText("");
    gDragText = "7";
    Box(4).DispatchDrop(&calc.txtR, QPoint(2, 2));
    EXPECT_EQ(Box(4).Text(), "");
}

TEST_F(Page6FieldsTest, KeysOnTheCopyOnlyScrollIt)
{
    Focus(5, 4);
    UpdatePageButtons(6);
    Page6Copy().txt(1).SetFocus();
    Key(Qt::Key_PageDown);
    EXPECT_GT(Main().VScroll1.Value(), 0);
    EXPECT_EQ(gCurrentPage, 5);
    EXPECT_EQ(gCurrentForm, &Page6());
    Key(Qt::Key_5);
    EXPECT_EQ(Page6Copy().txt(1).Text(), "");
}

}  // namespace
