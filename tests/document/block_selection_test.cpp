// The rubber band on the item pages: what it selects, the ranges and block
// memory it fills, the Text Box menu it leaves, and the selections refused.
#include "support/block_fixture.h"

namespace {

using testing_support::BlockFixture;

class BlockSelectionTest : public BlockFixture {
protected:
    // Rows 3 to 5 of page 2 with their amounts: row 4 with columns, amount
    // 37 bold, amount 38 tax-exempt.
    void FillPage2()
    {
        ItemPage& p2 = ItemPageNumber(2);
        p2.txt(3).SetText("Ceremony arch");
        GiveColumns(1, 4, "6", "12.50");  // writes 75.00 into amount 37
        p2.txt(4).SetText("Pew bows");
        p2.txt(5).SetText("Aisle petals");
        PutAmount(1, 36, "350.00");
        p2.txt(37).SetFontBold(true);
        PutAmount(1, 38, "40.00", true);
    }
};

TEST_F(BlockSelectionTest, BandOverThreeRowsAndTheirAmountsSelectsExactlyThoseAreas)
{
    FillPage2();
    BandRows(1, 3, 5);
    ItemPage& p2 = ItemPageNumber(2);
    EXPECT_EQ(BlueAreas(p2), (std::vector<int>{3, 4, 5, 36, 37, 38}));
    EXPECT_EQ(p2.txt(4).ForeColor(), vb::vbWhite);
    EXPECT_EQ(p2.txtQty(4).BackColor(), kBlockSelectColor);
    EXPECT_EQ(p2.txtAmt(4).BackColor(), kBlockSelectColor);
    EXPECT_FALSE(p2.shpSelect.Visible());
    EXPECT_EQ(gSelectedCount, 6);
    EXPECT_TRUE(gBoxSelectMode);

    EXPECT_EQ(gSelFirst[0], 3);
    EXPECT_EQ(gSelLast[0], 5);
    EXPECT_EQ(gSelRightFirst[0], 36);
    EXPECT_EQ(gSelRightLast[0], 38);
    EXPECT_TRUE(gRightRunSelected);
    EXPECT_FALSE(gSelAtTop);
    EXPECT_FALSE(gSelAtBottom);

    EXPECT_EQ(gMemText, (std::vector<QString>{"Ceremony arch", "Pew bows", "Aisle petals"}));
    EXPECT_EQ(gMemQty, (std::vector<QString>{"Hide", "6", "Hide"}));
    EXPECT_EQ(gMemAmt, (std::vector<QString>{"", "12.50", ""}));
    EXPECT_EQ(gMemRightText, (std::vector<QString>{"350.00", "75.00", "40.00"}));
    EXPECT_EQ(gMemRightBold, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(gMemRightNoTax, (std::vector<bool>{false, false, true}));

    // The focus went to the block's first area; the menu allows the block commands.
    EXPECT_EQ(Focused(), &p2.txt(3));
    EXPECT_EQ(EnabledTextBoxItems(), (std::vector<std::string>{"mnuEditTextDelete", "mnuEditTextCopy",
                                                                "mnuEditTextCut", "mnuEditTextMoveDown",
                                                                "mnuEditTextMoveUp", "mnuEditTextDeselect"}));
    // The status bar and the Clear Selected button show the selection.
    EXPECT_EQ(Main().lblTotal.ForeColor(), kBlockSelectColor);
    EXPECT_EQ(Main().cmdClearMem.BackColor(), kBlockSelectColor);
    EXPECT_TRUE(Main().cmdClearMem.FontBold());
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(BlockSelectionTest, AnAreaOneTwipOutsideTheBandIsNotSelected)
{
    ItemPage& p2 = ItemPageNumber(2);
    Show(1);
    // The band's edges lie exactly on row 7's edges, then one twip inside them.
    const vb::TextBox& row = p2.txt(7);
    for (int inset : {0, 1}) {
        gBandOriginX = row.Left() + inset;
        gBandOriginY = row.Top();
        p2.BandArmed = true;
        p2.Form_MouseMove(vb::vbLeftButton, 0, row.Left() + row.Width(), row.Top() + row.Height());
        p2.Form_MouseUp(vb::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(BlueAreas(p2), inset == 0 ? std::vector<int>{7} : std::vector<int>{});
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(BlockSelectionTest, EveryRowAndAmountOfAPageIsOneBlockTouchingTopAndBottom)
{
    struct Case {
        int page, firstRow, lastRow, firstAmount, lastAmount;
    };
    for (const Case& c : {Case{1, 0, 32, 33, 65}, Case{0, 10, 19, 20, 29}}) {
        PageWindow& w = Show(c.page);
        Band(w, Around(w, c.firstRow, c.lastAmount, 3));
        EXPECT_EQ(gSelFirst[0], c.firstRow) << c.page;
        EXPECT_EQ(gSelLast[0], c.lastRow);
        EXPECT_EQ(gSelRightFirst[0], c.firstAmount);
        EXPECT_EQ(gSelRightLast[0], c.lastAmount);
        EXPECT_TRUE(gSelAtTop);
        EXPECT_TRUE(gSelAtBottom);
        EXPECT_EQ(gMemLeftLast, c.lastRow - c.firstRow);
    }
    // Page 1's client fields are never part of a block.
    EXPECT_FALSE(Blue(Page1(), 9));
    EXPECT_FALSE(Blue(Page1(), 2));
}

TEST_F(BlockSelectionTest, RowsWithoutAmountsLeaveTheRightRunEmpty)
{
    ItemPageNumber(3).txt(8).SetText("Boutonnieres");
    BandRows(2, 8, 9, false);
    EXPECT_EQ(gSelFirst[0], 8);
    EXPECT_EQ(gSelLast[0], 9);
    EXPECT_EQ(gSelRightFirst[0], -1);
    EXPECT_FALSE(gRightRunSelected);
    EXPECT_EQ(gMemRightLast, 0);
    EXPECT_EQ(gMemRightText, std::vector<QString>{""});
    EXPECT_EQ(gMemText, (std::vector<QString>{"Boutonnieres", ""}));
}

TEST_F(BlockSelectionTest, RefusedSelectionsLeaveNothingSelected)
{
    struct Case {
        const char* what;
        std::function<void(BlockSelectionTest&)> band;
        QString message;
    };
    const Case cases[] = {
        {"amounts only", [](BlockSelectionTest&) { Band(Show(1), Around(ItemPageNumber(2), 36, 38)); },
         "Cannot select Amount Areas only. Please copy Description Areas also."},
        // Rows 3 and 5 show their columns (narrower, starting further right)
        // and row 4 does not: a band whose left edge lies between the two
        // starts selects rows 3 and 5 but not row 4.
        {"rows with a gap",
         [](BlockSelectionTest&) {
             GiveColumns(1, 3, "1", "5.00");
             GiveColumns(1, 5, "2", "5.00");
             ItemPage& p2 = ItemPageNumber(2);
             QRect r = Around(p2, 3, 38);
             r.setLeft(static_cast<int>(1200 / vb::TwipsPerPixelX()));
             Band(Show(1), r);
         },
         kBlockGapMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t asked = dialogs.Asked().size();
        dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
        c.band(*this);
        ASSERT_EQ(dialogs.Asked().size(), asked + 2);
        EXPECT_EQ(dialogs.Asked()[asked].prompt, c.message);
        EXPECT_EQ(dialogs.Asked()[asked + 1].prompt, "Nothing Selected");
        EXPECT_TRUE(BlueAreas(ItemPageNumber(2)).empty());
        EXPECT_FALSE(gBoxSelectMode);
        EXPECT_EQ(gSelFirst[0], -1);
        EXPECT_EQ(Main().cmdClearMem.BackColor(), kButtonFaceColor);
        // The refusal leaves no block command enabled in the Text Box menu.
        for (vb::Menu* item : {&Main().mnuEditTextDelete, &Main().mnuEditTextCopy, &Main().mnuEditTextCut,
                               &Main().mnuEditTextMoveDown, &Main().mnuEditTextMoveUp,
                               &Main().mnuEditTextDeselect, &Main().mnuEditTextPaste})
            EXPECT_FALSE(item->Enabled()) << item->Name().toStdString();
    }
    // Nothing can be cut from the refused block: the rows keep their texts.
    EXPECT_EQ(ItemPageNumber(2).txtQty(3).Text(), "1");
}

TEST_F(BlockSelectionTest, ABandOverClientFieldsSelectsNothingButEmptiesTheMemory)
{
    ItemPageNumber(2).txt(3).SetText("Arch");
    BandRows(1, 3, 5);
    Key(Qt::Key_F2);
    ASSERT_TRUE(gBoxClipboard);
    Band(Show(0), Around(Page1(), 2, 5, 3));
    EXPECT_TRUE(BlueAreas(Page1()).empty());
    EXPECT_FALSE(gBoxClipboard);
    EXPECT_FALSE(gMemHeld);
    // Paste with nothing in memory writes nothing.
    Focus(3, 4);
    Main().mnuEditTextPaste.Click();
    EXPECT_EQ(ItemPageNumber(4).txt(4).Text(), "");
}

}  // namespace
