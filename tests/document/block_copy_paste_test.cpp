// Copy, cut and paste of a selected block with the Text Box menu's keys on
// the real pages: where a block lands, the refusals, the overwrite question,
// and what a cut and a paste carry (columns, amounts, marks, bold, totals).
#include "pages/page_windows.h"
#include "support/block_fixture.h"

namespace {

using testing_support::BlockFixture;

// Fixture for block copy, cut and paste on the item pages; page index 1 is page 2, and on it the
// amount beside row r is area r + 33 (row 3 with amount 36).
class BlockCopyPasteTest : public BlockFixture {
protected:
    // Rows 3 to 5 of page 2: row 4 with columns 6 @ 12.50; amount 36 of
    // 350.00, 37 (the product 75.00) bold, 38 of 40.00 tax-exempt. Selected
    // with the band and copied with F2.
    void CopyPage2Block()
    {
        // The three amounts sum to 350.00 + 75.00 + 40.00 = 465.00, and the taxable part without
        // the exempt 40.00 is 425.00; the checks below expect these sums.
        ItemPage& p2 = ItemPageNumber(2);
        p2.txt(3).SetText("Ceremony arch");
        GiveColumns(1, 4, "6", "12.50");
        p2.txt(4).SetText("Pew bows");
        p2.txt(5).SetText("Aisle petals");
        PutAmount(1, 36, "350.00");
        p2.txt(37).SetFontBold(true);
        PutAmount(1, 38, "40.00", true);
        BandRows(1, 3, 5);
        Key(Qt::Key_F2);
    }
};

TEST_F(BlockCopyPasteTest, TheBlockLandsAtTheCurrentRowWithItsAmountsBesideIt)
{
    CopyPage2Block();
    ASSERT_TRUE(gBoxClipboard);
    struct Case {
        int page, row, firstAmount;
    };
    // Page 3 keeps amounts at row + 33 (10 + 33 = 43), while page 1 (index 0) keeps them at row +
    // 10 (15 + 10 = 25).
    for (const Case& c : {Case{3, 10, 43}, Case{0, 15, 25}}) {
        SCOPED_TRACE(c.page);
        Focus(c.page, c.row);
        Key(Qt::Key_F4);
        PageWindow& w = PageWindowOf(c.page);
        RowPage rows = RowPageOfIndex(c.page);
        EXPECT_EQ(w.txt(c.row).Text(), "Ceremony arch");
        EXPECT_EQ(w.txt(c.row + 1).Text(), "Pew bows");
        EXPECT_EQ(w.txt(c.row + 2).Text(), "Aisle petals");
        // The block is three rows long, so the fourth row from the paste point stays untouched.
        EXPECT_EQ(w.txt(c.row + 3).Text(), "");
        EXPECT_FALSE(rows.ShowsColumns(c.row));
        ASSERT_TRUE(rows.ShowsColumns(c.row + 1));
        EXPECT_EQ(rows.Qty(c.row + 1).Text(), "6");
        EXPECT_EQ(rows.Amt(c.row + 1).Text(), "12.50");
        // The row that carries columns is narrowed from the full 8640 to 6270 to make room for the
        // quantity and amount boxes.
        EXPECT_EQ(w.txt(c.row + 1).Width(), 6270);
        EXPECT_EQ(w.txt(c.firstAmount).Text(), "350.00");
        EXPECT_EQ(w.txt(c.firstAmount + 1).Text(), "75.00");
        EXPECT_TRUE(w.txt(c.firstAmount + 1).FontBold());
        EXPECT_EQ(w.txt(c.firstAmount + 2).Text(), "40.00");
        EXPECT_TRUE(w.imgNoTax(c.firstAmount + 2).Visible());
        // An empty Tag goes with a shown mark; a hidden one carries "Hide", as the cut test shows.
        EXPECT_EQ(w.imgNoTax(c.firstAmount + 2).Tag(), "");
        EXPECT_TRUE(gTextProps(c.page, c.firstAmount + 2).TaxExempt);
        // The page texts and sums took the block in.
        EXPECT_EQ(PageTexts(c.page)[static_cast<size_t>(c.row)], "Ceremony arch");
        EXPECT_EQ(PageTexts(c.page)[static_cast<size_t>(c.row + 1)], PackedItemLine("6", "Pew bows", "12.50"));
        // Each paste adds the block's own sums to its page: 465.00 in all, 425.00 taxable.
        EXPECT_DOUBLE_EQ(gPageSubTotals[static_cast<size_t>(c.page)], 465.00);
        EXPECT_DOUBLE_EQ(gPageTaxable[static_cast<size_t>(c.page)], 425.00);
    }
    // Page 2 and the two pastes: three times the block.
    EXPECT_DOUBLE_EQ(gSubTotal, 1395.00);
    // Likewise 3 × 425.00 = 1275.00 taxable, the exempt 40.00 left out each time.
    EXPECT_DOUBLE_EQ(gTaxableSubTotal, 1275.00);
    // The selection and the memory stay for the next paste.
    EXPECT_EQ(BlueAreas(ItemPageNumber(2)), (std::vector<int>{3, 4, 5, 36, 37, 38}));
    // One memory entry for each copied row.
    EXPECT_EQ(gMemText.size(), 3u);
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(BlockCopyPasteTest, PlacesWithoutRoomRefuseAndWriteNothing)
{
    CopyPage2Block();
    struct Case {
        int page, area;
        const char* message;
    };
    // Page index 2 is page 3, where rows 31 to 33 would run past its last row, 32.
    const Case cases[] = {
        {2, 31, "Cannot paste here. Out of space."},  // three rows from row 31 pass row 32
        {1, 40, "Cannot paste here. Out of space."},  // an amount area
        {0, 5, "Cannot paste here."},                 // a client field of page 1
        {0, 19, "Cannot paste here. Out of space."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // Each refusal shows a message box, so one OK is queued for each case.
        dialogs.Answer(vb::vbOK);
        Focus(c.page, c.area);
        Key(Qt::Key_F4);
        EXPECT_EQ(dialogs.Asked().back().prompt, c.message);
    }
    EXPECT_EQ(ItemPageNumber(3).txt(31).Text(), "");
    EXPECT_EQ(ItemPageNumber(3).txt(32).Text(), "");
    // Area 64 is the amount beside row 31 (31 + 33); no refused paste wrote its amounts either.
    EXPECT_EQ(ItemPageNumber(3).txt(64).Text(), "");
    EXPECT_EQ(Page1().txt(5).Text(), "");
    EXPECT_EQ(Page1().txt(19).Text(), "");
}

TEST_F(BlockCopyPasteTest, TextInTheWayIsOverwrittenOnlyWhenTheUserSaysYes)
{
    CopyPage2Block();
    ItemPage& p5 = ItemPageNumber(5);
    // Columns showing only their placeholders count as empty: no question.
    GiveColumns(4, 20, "Qty.", "Amt.");
    // A paste at row 20 fills rows 20 to 22 of page 5 (index 4).
    Focus(4, 20);
    Key(Qt::Key_F4);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(p5.txt(20).Text(), "Ceremony arch");

    // A quantity of 3 in a destination row is text.
    GiveColumns(4, 8, "3", "Amt.");
    const QString question = "Text is present in destination areas. Over-write this text with that in memory?";
    // No answers the overwrite question and OK closes the "Action Cancelled." notice that follows.
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    Focus(4, 6);
    Key(Qt::Key_F4);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, question);
    EXPECT_EQ(dialogs.Asked()[0].title, "Text areas are not all empty.");
    EXPECT_EQ(dialogs.Asked()[0].buttons, vb::vbYesNo);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "Action Cancelled.");
    EXPECT_EQ(p5.txt(6).Text(), "");
    EXPECT_EQ(p5.txtQty(8).Text(), "3");

    dialogs.Answer(vb::vbYes);
    Focus(4, 6);
    Key(Qt::Key_F4);
    EXPECT_EQ(p5.txt(8).Text(), "Aisle petals");
    // The pasted row 8 takes the third block row, which has no columns, so its quantity box is
    // hidden.
    EXPECT_FALSE(p5.txtQty(8).Visible());
    // Amount 41 (8 + 33) takes the block's third, tax-exempt amount.
    EXPECT_EQ(p5.txt(41).Text(), "40.00");
}

TEST_F(BlockCopyPasteTest, CutAndPasteCarryColumnsAmountsMarksAndBold)
{
    ItemPage& p2 = ItemPageNumber(2);
    // 12 × 8.00 = 96.00 and, below, 2 × 30.00 = 60.00, giving the 156.00 subtotal checked before
    // the cut.
    GiveColumns(1, 3, "12", "8.00");  // 96.00 into amount 36
    p2.txt(3).SetText("Centrepieces");
    GiveColumns(1, 4, "2", "30.00");  // 60.00 into amount 37
    p2.txt(4).SetText("Garlands");
    p2.txt(4).SetFontBold(true);
    // The mark is set both on the image and in the text properties, so the window and the saved
    // properties agree.
    SetNoTaxMark(p2, 36, true);
    gTextProps(1, 36).TaxExempt = true;
    PutAmount(1, 36, "96.00");
    BandRows(1, 3, 4);
    EXPECT_DOUBLE_EQ(gSubTotal, 156.00);

    // F3 cuts: each row goes back to an empty, grey, full-width row with its column boxes hidden
    // and holding their placeholders.
    Key(Qt::Key_F3);
    for (int row : {3, 4}) {
        EXPECT_EQ(p2.txt(row).Text(), "");
        EXPECT_FALSE(p2.txt(row).FontBold());
        EXPECT_EQ(p2.txt(row).Left(), 900);
        EXPECT_EQ(p2.txt(row).Width(), 8640);
        EXPECT_FALSE(p2.txtQty(row).Visible());
        EXPECT_EQ(p2.txtQty(row).Tag(), "Hide");
        EXPECT_EQ(p2.txtQty(row).Text(), "Qty.");
        EXPECT_EQ(p2.txtAmt(row).Text(), "Amt.");
        EXPECT_EQ(p2.txt(row).BackColor(), kAreaColor);
        EXPECT_EQ(PageTexts(1)[static_cast<size_t>(row)], "");
    }
    EXPECT_EQ(p2.txt(36).Text(), "");
    EXPECT_FALSE(p2.imgNoTax(36).Visible());
    EXPECT_EQ(p2.imgNoTax(36).Tag(), "Hide");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 0);
    EXPECT_DOUBLE_EQ(gSubTotal, 0);
    // Select mode stays on after the cut so that the block in memory can still be pasted.
    EXPECT_TRUE(gBoxSelectMode);

    Focus(1, 20);
    // Pasted at row 20 of the same page, the amounts land at 53 and 54 (20 + 33).
    Key(Qt::Key_F4);
    EXPECT_EQ(p2.txt(20).Text(), "Centrepieces");
    EXPECT_EQ(p2.txtQty(20).Text(), "12");
    EXPECT_EQ(p2.txtAmt(20).Text(), "8.00");
    EXPECT_EQ(p2.txt(21).Text(), "Garlands");
    EXPECT_TRUE(p2.txt(21).FontBold());
    EXPECT_EQ(p2.txtQty(21).Text(), "2");
    EXPECT_EQ(p2.txt(53).Text(), "96.00");
    EXPECT_EQ(p2.txt(54).Text(), "60.00");
    EXPECT_TRUE(p2.imgNoTax(53).Visible());
    EXPECT_EQ(p2.imgNoTax(53).Tag(), "");
    EXPECT_FALSE(p2.imgNoTax(54).Visible());
    EXPECT_EQ(PageTexts(1)[20], PackedItemLine("12", "Centrepieces", "8.00"));
    EXPECT_TRUE(gTextProps(1, 21).FontBold);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 156.00);
    // Only 60.00 is taxable, since the 96.00 amount kept its tax-exempt mark through the cut.
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 60.00);
    EXPECT_DOUBLE_EQ(gSubTotal, SumOfAmounts(1));
}

TEST_F(BlockCopyPasteTest, CutLeavesAPageThatDoesNotHoldTheBlockAlone)
{
    CopyPage2Block();
    ItemPageNumber(3).txt(3).SetText("Candles");
    Focus(2, 3);
    // The focus is on page 3 while the block is on page 2, so this cut changes neither page.
    Main().mnuEditTextCut.Click();
    EXPECT_EQ(ItemPageNumber(3).txt(3).Text(), "Candles");
    EXPECT_EQ(ItemPageNumber(2).txt(3).Text(), "Ceremony arch");
    EXPECT_EQ(ItemPageNumber(2).txt(36).Text(), "350.00");
}

TEST_F(BlockCopyPasteTest, EveryBlockCommandLeavesTheMenuInItsNewState)
{
    CopyPage2Block();
    // The copy itself switches the menu to pasting.
    EXPECT_TRUE(Main().mnuEditTextPaste.Enabled());
    EXPECT_FALSE(Main().mnuEditTextCopy.Enabled());
    // Ctrl+D ends the selection and the menu follows at once.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(BlueAreas(ItemPageNumber(2)).empty());
    EXPECT_FALSE(Main().mnuEditTextPaste.Enabled());
    EXPECT_FALSE(Main().mnuEditTextDeselect.Enabled());
    EXPECT_EQ(Main().cmdClearMem.BackColor(), kButtonFaceColor);
    EXPECT_EQ(Main().lblTotal.ForeColor(), vb::vbBlack);

    // The Clear Selected button is the same command: the menu follows too.
    ItemPageNumber(2).txt(8).SetText("Candles");
    PutAmount(1, 41, "20.00");
    // A one-row block, row 8 with its amount 41, to fill the memory again before the button clears
    // it.
    BandRows(1, 8, 8);
    Key(Qt::Key_F2);
    ASSERT_TRUE(Main().mnuEditTextPaste.Enabled());
    QTest::mouseClick(Main().cmdClearMem.Widget(), Qt::LeftButton);
    EXPECT_TRUE(BlueAreas(ItemPageNumber(2)).empty());
    EXPECT_FALSE(Main().mnuEditTextPaste.Enabled());
    EXPECT_FALSE(Main().mnuEditTextDeselect.Enabled());
    // With no selection left, Copy stays disabled as well.
    EXPECT_FALSE(Main().mnuEditTextCopy.Enabled());
}

}  // namespace
