// Delete Contents and Undo Delete on the real pages: what a delete takes away
// and an undo gives back, and when an undo is no longer held.
#include "support/block_fixture.h"

namespace {

using testing_support::BlockFixture;

class BlockUndoTest : public BlockFixture {
protected:
    // Rows 3 and 4 of page 2 with columns and their amounts: row 3 bold,
    // amount 37 tax-exempt; row 6 and amount 39 outside the block.
    void SelectPage2Block()
    {
        ItemPage& p2 = ItemPageNumber(2);
        GiveColumns(1, 3, "10", "4.00");  // 40.00 into amount 36
        p2.txt(3).SetText("Table runners");
        Focus(1, 3);
        Main().mnuEditTextBold.Click();
        GiveColumns(1, 4, "2", "35.00");  // 70.00 into amount 37
        p2.txt(4).SetText("Urns");
        SetNoTaxMark(p2, 37, true);
        gTextProps(1, 37).TaxExempt = true;
        PutAmount(1, 37, "70.00");
        p2.txt(6).SetText("Not in the block");
        PutAmount(1, 39, "15.00");
        BandRows(1, 3, 4);
    }
    static void Delete() { Key(Qt::Key_Delete, Qt::ShiftModifier); }
    static void Undo() { Main().mnuEditTextUndo.DoClick(); }
};

TEST_F(BlockUndoTest, DeleteEmptiesTheBlockAndUndoGivesItAllBack)
{
    SelectPage2Block();
    ItemPage& p2 = ItemPageNumber(2);
    EXPECT_DOUBLE_EQ(gSubTotal, 125.00);
    Delete();
    for (int i : {3, 4, 36, 37})
        EXPECT_EQ(p2.txt(i).Text(), "") << i;
    EXPECT_FALSE(p2.txt(3).FontBold());
    EXPECT_FALSE(p2.txtQty(3).Visible());
    EXPECT_EQ(p2.txtQty(3).Text(), "Qty.");
    EXPECT_EQ(p2.txt(3).Width(), 8640);
    EXPECT_FALSE(p2.imgNoTax(37).Visible());
    EXPECT_EQ(p2.imgNoTax(37).Tag(), "Hide");
    EXPECT_EQ(p2.txt(6).Text(), "Not in the block");
    EXPECT_TRUE(BlueAreas(p2).empty());
    EXPECT_FALSE(gBoxSelectMode);
    EXPECT_EQ(PageTexts(1)[3], "");
    EXPECT_DOUBLE_EQ(gSubTotal, 15.00);
    // The layout records keep what the areas had.
    EXPECT_TRUE(gTextProps(1, 3).FontBold);
    EXPECT_TRUE(gUndoAvailable);

    Focus(1, 10);  // the menu shows the held undo when an area is entered next
    Undo();
    EXPECT_EQ(p2.txt(3).Text(), "Table runners");
    EXPECT_TRUE(p2.txt(3).FontBold());
    ASSERT_TRUE(p2.txtQty(3).Visible());
    EXPECT_EQ(p2.txtQty(3).Text(), "10");
    EXPECT_EQ(p2.txtAmt(3).Text(), "4.00");
    EXPECT_EQ(p2.txt(3).Width(), 6270);
    EXPECT_EQ(p2.txtQty(4).Text(), "2");
    EXPECT_EQ(p2.txt(36).Text(), "40.00");
    EXPECT_EQ(p2.txt(37).Text(), "70.00");
    EXPECT_TRUE(p2.imgNoTax(37).Visible());
    EXPECT_EQ(p2.imgNoTax(37).Tag(), "");
    EXPECT_EQ(PageTexts(1)[3], PackedItemLine("10", "Table runners", "4.00"));
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 125.00);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 55.00);
    EXPECT_DOUBLE_EQ(gSubTotal, 125.00);
    EXPECT_FALSE(gUndoAvailable);
    EXPECT_FALSE(Main().mnuEditTextUndo.Enabled());

    // A second undo changes nothing.
    p2.txt(3).SetText("Changed");
    Main().mnuEditTextUndo.Click();
    EXPECT_EQ(p2.txt(3).Text(), "Changed");
}

// A block whose last row is a quantity row: its amount is computed while the
// undo writes the page, and the amounts written after it still count. The
// page sum, the grand totals, the status bar and the saved file all agree.
TEST_F(BlockUndoTest, UndoGivesEveryRestoredAmountBackToTheTotals)
{
    ItemPage& p2 = ItemPageNumber(2);
    GiveColumns(1, 6, "2", "45.00");  // 90.00 into amount 39
    p2.txt(6).SetText("Table linens");
    const char* const texts[] = {"Centerpieces", "Bridal bouquet", "Boutonnieres"};
    const char* const amounts[] = {"350.00", "175.00", "40.00"};
    for (int k = 0; k < 3; ++k) {
        p2.txt(3 + k).SetText(texts[k]);
        PutAmount(1, 36 + k, amounts[k]);
    }
    PutAmount(0, 20, "4,297.00");
    ASSERT_DOUBLE_EQ(gSubTotal, 4952.00);

    BandRows(1, 3, 6);
    Delete();
    EXPECT_DOUBLE_EQ(gSubTotal, 4297.00);
    EXPECT_EQ(Page6().txt(0).Text(), "4,297.00");

    Undo();
    EXPECT_EQ(p2.txt(39).Text(), "90.00");
    EXPECT_EQ(p2.txt(36).Text(), "350.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 655.00);
    EXPECT_DOUBLE_EQ(gSubTotal, 4952.00);
    EXPECT_EQ(Page6().txt(0).Text(), "4,952.00");
    EXPECT_EQ(Page6().txt(3).Text(), "5,323.40");
    EXPECT_EQ(Main().lblTotal.Caption(), "Running Sub-Total = $ 4,952.00");
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);
    EXPECT_FALSE(gLineComputing);

    // The save finds both computations equal: no discrepancy, and the file
    // holds the sub-total and total of every amount.
    Page1().txt(2).SetText("Jane Smith");
    dialogs.Answer(vb::vbOK);
    Main().mnuFileSaveEvent.Click();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "File was saved as Jane Smith.qef");
    const QByteArray saved = ReadFile("Proposals/Jane Smith.qef");
    ASSERT_EQ(saved.size(), 20630);
    EXPECT_EQ(saved.mid(20410, 20), QByteArray("4,952.00            "));
    EXPECT_EQ(saved.mid(20470, 20), QByteArray("5,323.40            "));
}

TEST_F(BlockUndoTest, UndoNeverWritesOverTextTypedSinceTheDelete)
{
    SelectPage2Block();
    ItemPage& p2 = ItemPageNumber(2);
    Delete();
    Focus(1, 3);
    Type("Bud vases");
    Focus(1, 7);
    Type("Ribbon");
    Undo();
    EXPECT_EQ(p2.txt(3).Text(), "Bud vases");
    EXPECT_FALSE(p2.txtQty(3).Visible());
    EXPECT_EQ(p2.txt(7).Text(), "Ribbon");
    EXPECT_EQ(p2.txt(4).Text(), "Urns");  // emptied and untouched: back
    EXPECT_EQ(p2.txt(6).Text(), "Not in the block");
}

TEST_F(BlockUndoTest, UndoRestoresItsOwnPageWhateverPageIsShown)
{
    SelectPage2Block();
    Delete();
    ItemPageNumber(3).txt(3).SetText("Page three");
    Focus(2, 3);
    Undo();
    EXPECT_EQ(ItemPageNumber(2).txt(3).Text(), "Table runners");
    EXPECT_EQ(ItemPageNumber(3).txt(3).Text(), "Page three");
}

TEST_F(BlockUndoTest, ADeleteWithoutSelectedAreasKeepsTheHeldUndo)
{
    SelectPage2Block();
    Delete();
    // Nothing is blue now; a further delete (from the menu) has nothing to take.
    Focus(1, 10);
    Main().mnuEditTextDelete.Click();
    EXPECT_TRUE(gUndoAvailable);
    Undo();
    EXPECT_EQ(ItemPageNumber(2).txt(4).Text(), "Urns");
}

TEST_F(BlockUndoTest, ANewProposalDropsTheUndoAndTheSelection)
{
    struct Case {
        const char* what;
        bool deleteFirst;
    };
    for (const Case& c : {Case{"undo held", true}, Case{"block selected", false}}) {
        SCOPED_TRACE(c.what);
        SelectPage2Block();
        if (c.deleteFirst)
            Delete();
        dialogs.Answer(vb::vbNo);  // not saved
        Main().mnuFileNew.Click();
        EXPECT_FALSE(gUndoAvailable);
        EXPECT_FALSE(gBoxSelectMode);
        EXPECT_FALSE(gBoxClipboard);
        EXPECT_TRUE(BlueAreas(ItemPageNumber(2)).empty());
        EXPECT_FALSE(Main().mnuEditTextUndo.Enabled());
        EXPECT_FALSE(Main().mnuEditTextDeselect.Enabled());
        Main().mnuEditTextUndo.Click();
        EXPECT_EQ(ItemPageNumber(2).txt(4).Text(), "");
        // Typing is taken again.
        Focus(1, 4);
        Type("Lanterns");
        EXPECT_EQ(PageTexts(1)[4], "Lanterns");
        ItemPageNumber(2).txt(4).SetText("");
    }
}

}  // namespace
