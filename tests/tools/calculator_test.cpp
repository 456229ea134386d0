// The calculator typed and clicked as a user does: results, chaining, the
// error box and its numbers, memory and ANS, the floating window that leaves
// the focus on the page, and a result dragged onto a page's amount.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "pages/item_page.h"
#include "support/typing_fixture.h"
#include "platform/eventfilter.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "tools/calc_equation.h"
#include "tools/frmCalc.h"

using testing_support::TypingFixture;

namespace {

// The opening text of the error box for a wrong equation; each test appends the error number, so
// "2+3+7=" is expected to show this text followed by "13". The lines end in CR LF, and the
// comparison covers them.
const QString kErrorLines = QStringLiteral(
    "Error: Please check equation again. This error\r\n"
    "can be caused by placing more than 1 operator\r\n"
    "within the equation, i.e; 2 + 3 + 7 =.\r\n"
    "Error Number: ");

class CalculatorTest : public TypingFixture {
protected:
    // The drag test installs a hook that captures references to that test's calculator and page,
    // so the hook is cleared before the base fixture tears the windows down.
    void TearDown() override
    {
        vb::SetDragHookForTesting(nullptr);
        TypingFixture::TearDown();
    }
    // Shows the calculator as Options > Show Calculator does and clicks into
    // its equation box.
    frmCalc& OpenCalc()
    {
        // Opens the calculator through the menu command, the way a user does, rather than showing
        // the form directly; vb::Instance then returns the form that the command showed.
        Main().mnuOptCalc.DoClick();
        frmCalc& calc = vb::Instance<frmCalc>();
        QTest::mouseClick(calc.txtE.Widget(), Qt::LeftButton);
        return calc;
    }
    // Keys typed into the equation box (each press and release).
    static void TypeInto(frmCalc& calc, const QString& keys)
    {
        // Each character goes straight to the equation box as its Latin-1 key, so the keys reach
        // that box even when another control holds the focus.
        for (QChar c : keys)
            QTest::keyClick(calc.txtE.Widget(), c.toLatin1());
    }
    // With no position given, QTest clicks at the centre of the button's widget.
    static void Click(vb::CommandButton& b) { QTest::mouseClick(b.Widget(), Qt::LeftButton); }
};

// Holds the keys typed, the text expected in the result box, and the caption expected in the
// label, which shows the equation as the calculator rewrote it: "2x3=" is labelled "2*3=6".
struct EquationCase {
    const char* keys;
    const char* result;
    const char* label;
};

TEST_F(CalculatorTest, TypedEquationsShowTheirResultAndTheLabelShowsTheEquationWithIt)
{
    // "5--3=" subtracts a negative (5 - (-3) = 8), and 1000000*1000000 still shows all thirteen
    // digits rather than exponent form.
    const EquationCase cases[] = {
        {"2*3=", "6", "2*3=6"},
        {".5*4=", "2", ".5*4=2"},
        {"5*-3=", "-15", "5*-3=-15"},
        {"5--3=", "8", "5--3=8"},
        {"2x3=", "6", "2*3=6"},
        {"7/2=", "3.5", "7/2=3.5"},
        {"0.1+0.2=", "0.3", "0.1+0.2=0.3"},
        {"1000000*1000000=", "1000000000000", "1000000*1000000=1000000000000"},
    };
    frmCalc& calc = OpenCalc();
    for (const auto& c : cases) {
        // A finished equation moves the focus to the result box, so every case first puts the
        // focus back into the equation box.
        calc.txtE.SetFocus();
        TypeInto(calc, QString::fromLatin1(c.keys));
        EXPECT_EQ(calc.txtR.Text(), c.result) << c.keys;
        EXPECT_EQ(calc.lblE.Caption(), c.label) << c.keys;
        EXPECT_EQ(calc.txtE.Text(), "") << c.keys;
        // The result is selected in the result box, which has the focus.
        EXPECT_EQ(calc.txtR.SelLength(), static_cast<int>(strlen(c.result))) << c.keys;
        EXPECT_EQ(Focused(), &calc.txtR) << c.keys;
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(CalculatorTest, AWrongEquationShowsTheErrorBoxWithItsNumberAndStaysForCorrection)
{
    const struct {
        const char* keys;
        int number;
    } cases[] = {{"5-3*2=", 13}, {"2+3+7=", 13}, {"5/0=", 11}, {"0/0=", 11}};
    frmCalc& calc = OpenCalc();
    // A good result of 6 comes first, so each failure can be shown to leave the result box and
    // gCalcLastResult untouched.
    TypeInto(calc, "2*3=");
    for (const auto& c : cases) {
        calc.txtE.SetFocus();
        calc.txtE.SetText(QString());
        dialogs.Answer(vb::vbOK);
        TypeInto(calc, QString::fromLatin1(c.keys));
        ASSERT_EQ(dialogs.Asked().size(), 1u) << c.keys;
        EXPECT_EQ(dialogs.Asked()[0].prompt, kErrorLines + QString::number(c.number)) << c.keys;
        // The wrong equation stays in the box as typed, so the user can correct it.
        EXPECT_EQ(calc.txtE.Text(), c.keys);
        EXPECT_EQ(calc.txtR.Text(), "6") << c.keys;
        EXPECT_DOUBLE_EQ(gCalcLastResult, 6) << c.keys;
        // Forgets the recorded boxes, so the next case's check for exactly one box counts only its
        // own.
        vb::DialogResponder::Clear();
    }
}

TEST_F(CalculatorTest, OverflowIsErrorSixAndNumbersBeyondReachReadBack)
{
    // 200 nines times 200 nines overflows, which is reported as Failed with error number 6,
    // without any box.
    const QString huge(200, u'9');
    EquationResult r = EvaluateEquation(huge + "*" + huge + "=");
    EXPECT_EQ(r.kind, EquationKind::Failed);
    EXPECT_EQ(r.errorNumber, 6);
    // An equation with no operator is NoOperator; a single digit followed by "=" is the separate
    // kind NotEvaluated.
    r = EvaluateEquation("12=");
    EXPECT_EQ(r.kind, EquationKind::NoOperator);
    r = EvaluateEquation("1=");
    EXPECT_EQ(r.kind, EquationKind::NotEvaluated);
    // A very large result is written in exponent form that reads back.
    r = EvaluateEquation(QString(20, u'9') + "*10=");
    ASSERT_EQ(r.kind, EquationKind::Computed);
    EXPECT_EQ(ResultText(r.value), "1E+21");
    EXPECT_DOUBLE_EQ(vb::CDbl(ResultText(r.value)), 1e21);
}

TEST_F(CalculatorTest, PercentIsRefusedAndLeavesTheEquation)
{
    frmCalc& calc = OpenCalc();
    TypeInto(calc, "2*3=");
    calc.txtE.SetFocus();
    dialogs.Answer(vb::vbOK);
    TypeInto(calc, "50%=");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Percent not functional yet.");
    EXPECT_EQ(calc.txtE.Text(), "50%=");
    EXPECT_EQ(calc.txtR.Text(), "6");
    // A key that changes nothing does not repeat the message.
    QTest::keyClick(calc.txtE.Widget(), Qt::Key_Left);
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

// A paste with Shift+Insert is released as two keys; the refused equation is
// told once, and so is a wrong one.
TEST_F(CalculatorTest, APastedEquationIsToldOnce)
{
    const struct {
        const char* pasted;
        QString message;
    } cases[] = {
        {"50%=", QStringLiteral("Percent not functional yet.")},
        {"2+3+7=", kErrorLines + QStringLiteral("13")},
    };
    frmCalc& calc = OpenCalc();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        calc.txtE.SetFocus();
        calc.txtE.SetText(QString());
        // Shift+Insert pastes from the clipboard, so the clipboard holds the case's equation
        // before the keys are sent.
        vb::Clipboard::SetText(QString::fromLatin1(c.pasted));
        dialogs.Answer(vb::vbOK);
        QWidget* box = calc.txtE.Widget();
        // Shift and Insert are pressed and released as separate events, which yields two key
        // releases; the message is still expected only once.
        QTest::keyPress(box, Qt::Key_Shift);
        QTest::keyPress(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyRelease(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyRelease(box, Qt::Key_Shift);
        EXPECT_EQ(calc.txtE.Text(), QString::fromLatin1(c.pasted));
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, c.message);
        vb::DialogResponder::Clear();
    }
}

TEST_F(CalculatorTest, AnOperatorTypedFirstChainsOnTheLastResultAlsoANegativeOne)
{
    frmCalc& calc = OpenCalc();
    TypeInto(calc, "2*3=");
    calc.txtE.SetFocus();
    // An operator typed into an empty equation right after a result is prefixed with that result:
    // 6 and "+" give "6+".
    TypeInto(calc, "+");
    EXPECT_EQ(calc.txtE.Text(), "6+");
    TypeInto(calc, "4");
    // Return finishes the equation the way "=" does: 6+4 gives 10.
    QTest::keyClick(calc.txtE.Widget(), Qt::Key_Return);
    EXPECT_EQ(calc.txtR.Text(), "10");
    EXPECT_EQ(calc.lblE.Caption(), "6+4=10");

    calc.txtE.SetFocus();
    TypeInto(calc, "2-8=");
    EXPECT_EQ(calc.txtR.Text(), "-6");
    calc.txtE.SetFocus();
    TypeInto(calc, "*");
    // The rewrite does not chain a second time on its own minus.
    EXPECT_EQ(calc.txtE.Text(), "-6*");
    TypeInto(calc, "2");
    EXPECT_EQ(calc.txtE.Text(), "-6*2");
    TypeInto(calc, "=");
    EXPECT_EQ(calc.txtR.Text(), "-12");
    calc.txtE.SetFocus();
    // A leading minus also chains on the last result: -6 and "-2=" give -6-2 = -14.
    TypeInto(calc, "-2=");
    EXPECT_EQ(calc.txtR.Text(), "-14");
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(CalculatorTest, KeysOtherThanTheEquationsAreDroppedAndTheFirstKeyAfterAResultStartsAfresh)
{
    frmCalc& calc = OpenCalc();
    // In "1a2b ", the letters and the space are dropped, leaving "12".
    TypeInto(calc, "1a2b ");
    EXPECT_EQ(calc.txtE.Text(), "12");
    TypeInto(calc, "*2=");
    EXPECT_EQ(calc.txtR.Text(), "24");
    // Back in the equation box: a letter is dropped but empties the equation.
    calc.txtE.SetFocus();
    calc.txtE.SetText("99");
    TypeInto(calc, "q");
    EXPECT_EQ(calc.txtE.Text(), "");
    // After the letter emptied the box, a new equation computes normally: 7*2 gives 14.
    TypeInto(calc, "7*2=");
    EXPECT_EQ(calc.txtR.Text(), "14");
}

TEST_F(CalculatorTest, ButtonsBuildTheEquationAndEnterOnAButtonFinishesIt)
{
    frmCalc& calc = OpenCalc();
    Click(calc.cmd(1));
    Click(calc.cmdDec);
    Click(calc.cmd(5));
    // cmdOp(0) is "*", as the expected "1.5*4" shows; cmdOp(1) is "/", since 9 and 3 give 3.
    Click(calc.cmdOp(0));
    Click(calc.cmd(4));
    EXPECT_EQ(calc.txtE.Text(), "1.5*4");
    // The label follows the equation while it is being built, before any result exists.
    EXPECT_EQ(calc.lblE.Caption(), "1.5*4");
    Click(calc.cmdEquals);
    EXPECT_EQ(calc.txtR.Text(), "6");
    Click(calc.cmd(9));
    Click(calc.cmdOp(1));
    Click(calc.cmd(3));
    calc.cmd(3).SetFocus();
    // Return on a focused digit button finishes the equation instead of pressing the digit: the
    // result is 9/3 = 3, not 9/33.
    QTest::keyClick(calc.cmd(3).Widget(), Qt::Key_Return);
    EXPECT_EQ(calc.txtR.Text(), "3");
    // "C" takes the last character; on an empty equation it does nothing.
    Click(calc.cmd(8));
    Click(calc.cmd(7));
    // C removes the "7", leaving "8"; the next C empties the box, and a third C on an empty box
    // changes nothing.
    Click(calc.cmdClear);
    EXPECT_EQ(calc.txtE.Text(), "8");
    Click(calc.cmdClear);
    Click(calc.cmdClear);
    EXPECT_EQ(calc.txtE.Text(), "");
    // The right button clears the equation, the result and the label.
    Click(calc.cmd(2));
    // A right-button release on C clears everything, but gCalcLastResult keeps 3.
    QTest::mousePress(calc.cmdClear.Widget(), Qt::RightButton);
    QTest::mouseRelease(calc.cmdClear.Widget(), Qt::RightButton);
    EXPECT_EQ(calc.txtE.Text(), "");
    EXPECT_EQ(calc.txtR.Text(), "");
    EXPECT_EQ(calc.lblE.Caption(), "Equation");
    EXPECT_DOUBLE_EQ(gCalcLastResult, 3);
}

TEST_F(CalculatorTest, MemoryAndAnsReuseResultsAndOutliveTheWindow)
{
    frmCalc& calc = OpenCalc();
    TypeInto(calc, "2*3=");
    // M+ stores the last result as text in gCalcMemory.
    Click(calc.cmdMem(1));  // M+
    EXPECT_EQ(gCalcMemory, "6");
    Click(calc.cmdMem(2));  // MR
    EXPECT_EQ(calc.txtE.Text(), "6");
    // ANS appends the last result to the equation: "6" followed by "6" gives "66".
    Click(calc.cmdAns);
    EXPECT_EQ(calc.txtE.Text(), "66");
    Click(calc.cmdEquals);  // "66=" is no operation: nothing computed
    EXPECT_EQ(calc.lblE.Caption(), "66=6");
    calc.txtE.SetText("5=");
    Click(calc.cmdAns);  // after "=" ANS adds nothing
    EXPECT_EQ(calc.txtE.Text(), "5=");
    calc.txtE.SetText(QString());
    // MC empties the memory, so MR then inserts nothing.
    Click(calc.cmdMem(0));  // MC
    Click(calc.cmdMem(2));
    EXPECT_EQ(calc.txtE.Text(), "");
    Click(calc.cmdCopy);
    EXPECT_EQ(vb::Clipboard::GetText(), "6");

    // Memory is stored again before the unload, so the reopened window can show that it survived.
    Click(calc.cmdMem(1));
    calc.Unload();
    EXPECT_FALSE(gCalcOpen);
    frmCalc& again = OpenCalc();
    EXPECT_TRUE(gCalcOpen);
    EXPECT_EQ(again.lblE.Caption(), "Equation");
    // MR, "+" and ANS give "6+6": both the memory and the last result outlive the window.
    Click(again.cmdMem(2));
    Click(again.cmdOp(2));
    Click(again.cmdAns);
    EXPECT_EQ(again.txtE.Text(), "6+6");
}

TEST_F(CalculatorTest, OnAWideScreenItFloatsAtItsPlaceAndLeavesTheFocusInThePage)
{
    // The focus is put into a page box before the calculator is shown, to check that showing the
    // calculator does not take the focus.
    Focus(1, 3);
    Main().mnuOptCalc.DoClick();
    frmCalc& calc = vb::Instance<frmCalc>();
    EXPECT_TRUE(calc.Visible());
    EXPECT_TRUE(calc.TopMost());
    // The position uses 15 units per pixel, as the narrow-screen test's 1000 * 15 shows.
    EXPECT_EQ(calc.Left(), 12525);
    EXPECT_EQ(calc.Top(), 7035);
    EXPECT_EQ(calc.Caption(), "  Calculator");
    EXPECT_EQ(Focused(), &ItemPageNumber(2).txt(3));
    Type("Ivy");
    EXPECT_EQ(ItemPageNumber(2).txt(3).Text(), "Ivy");
    // A click into the calculator takes the focus there, and keys follow it.
    QTest::mouseClick(calc.txtE.Widget(), Qt::LeftButton);
    EXPECT_EQ(Focused(), &calc.txtE);
    // The program's focused control and Qt's focus widget must agree, or typed keys would go to a
    // different box.
    EXPECT_EQ(QApplication::focusWidget(), calc.txtE.Widget());
    Type("4*4=");
    EXPECT_EQ(calc.txtR.Text(), "16");
}

TEST_F(CalculatorTest, ADoubleClickOnTheStatusLabelTellsWhereTheCalculatorStands)
{
    // The calculator is not yet open, so the double-click itself must open it.
    ASSERT_FALSE(gCalcOpen);
    QTest::mouseDClick(Main().lblTextNum.Widget(), Qt::LeftButton);
    EXPECT_TRUE(gCalcOpen);
    // The position written matches the Left and Top of the wide-screen test.
    EXPECT_EQ(Main().lblTextNum.Caption(), "X= 12525 Y= 7035");
}

TEST_F(CalculatorTest, OnANarrowScreenItIsCentred)
{
    // On a screen 1000 pixels wide the calculator is not kept on top and is centred horizontally:
    // Left = (15000 - Width) / 2.
    vb::Screen::SetSizeForTesting(1000, 740);
    Main().mnuOptCalc.DoClick();
    frmCalc& calc = vb::Instance<frmCalc>();
    EXPECT_FALSE(calc.TopMost());
    EXPECT_EQ(calc.Left(), (1000 * 15 - calc.Width()) / 2);
}

TEST_F(CalculatorTest, AResultDraggedOntoAnAmountLandsThereAndCountsInTheTotals)
{
    frmCalc& calc = OpenCalc();
    TypeInto(calc, "3*12.5=");
    ASSERT_EQ(calc.txtR.Text(), "37.5");
    ItemPage& page = ItemPageNumber(2);
    Focus(1, 0);
    Type("Arch");
    // The hook stands in for the platform drag: it receives the source control and drops it on the
    // page's amount box 33 at (3, 3).
    vb::SetDragHookForTesting([&](vb::Control* source) {
        EXPECT_EQ(source, &calc.txtR);
        page.txt(33).DispatchDrop(source, QPoint(3, 3));
    });
    QWidget* box = calc.txtR.Widget();
    // Press, a move of 15 pixels, then release; the move between press and release is the mouse
    // motion of a drag.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(box, QPoint(20, 6));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
    // gDragText carries the dragged result text into the drop.
    EXPECT_EQ(gDragText, "37.5");
    EXPECT_EQ(page.txt(33).Text(), "37.5");
    EXPECT_EQ(Focused(), &page.txt(33));
    Key(Qt::Key_Return);  // leaving the amount formats it and totals the page
    // Leaving the box writes the amount with two decimals and adds 37.5 to gPageSubTotals[1]; the
    // total box on page 6 then shows "37.50".
    EXPECT_EQ(page.txt(33).Text(), "37.50");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 37.5);
    EXPECT_EQ(Page6().txt(0).Text(), "37.50");
}

}  // namespace
