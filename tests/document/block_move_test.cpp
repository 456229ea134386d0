// Moving a selected block a row down and up with Shift+Down and Shift+Up and
// with the Text Box menu: what moves with it, when the page takes it in, and
// every refusal.
#include "support/block_fixture.h"

namespace {

using testing_support::BlockFixture;

class BlockMoveTest : public BlockFixture {
protected:
    // Rows 3 to 5 of page 2 with amounts 36 to 38: row 4 with columns
    // 6 @ 12.50, amount 38 tax-exempt; selected with the band.
    void SelectPage2Block(bool amounts = true)
    {
        ItemPage& p2 = ItemPageNumber(2);
        p2.txt(3).SetText("Ceremony arch");
        GiveColumns(1, 4, "6", "12.50");
        p2.txt(4).SetText("Pew bows");
        p2.txt(5).SetText("Aisle petals");
        p2.txt(5).SetFontBold(true);
        PutAmount(1, 36, "350.00");
        PutAmount(1, 38, "40.00", true);
        BandRows(1, 3, 5, amounts);
    }

    // Shift held down and the arrow pressed and released, Shift still held
    // (sent as the keyboard sends them: the test tool would release Shift too).
    static void ShiftArrow(Qt::Key arrow)
    {
        Send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        Send(QEvent::KeyPress, arrow, Qt::ShiftModifier);
        Send(QEvent::KeyRelease, arrow, Qt::ShiftModifier);
    }
    // The window system reports a modifier key with the state before it
    // (Shift still down); the event turns that into the state after it.
    static void ReleaseShift() { Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier); }
    static void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods)
    {
        ASSERT_NE(Focused(), nullptr);
        QKeyEvent e(type, key, mods);
        QApplication::sendEvent(Focused()->Widget(), &e);
    }
};

TEST_F(BlockMoveTest, ShiftDownMovesTheBlockAndThePageTakesItInWhenShiftIsReleased)
{
    SelectPage2Block();
    ItemPage& p2 = ItemPageNumber(2);
    ShiftArrow(Qt::Key_Down);
    EXPECT_EQ(BlueAreas(p2), (std::vector<int>{4, 5, 6, 37, 38, 39}));
    EXPECT_EQ(p2.txt(4).Text(), "Ceremony arch");
    EXPECT_EQ(p2.txt(5).Text(), "Pew bows");
    EXPECT_EQ(p2.txtQty(5).Text(), "6");
    EXPECT_EQ(p2.txtQty(5).BackColor(), kBlockSelectColor);
    EXPECT_EQ(p2.txt(5).Width(), 6270);
    EXPECT_FALSE(p2.txtQty(4).Visible());
    EXPECT_EQ(p2.txt(4).Width(), 8640);
    EXPECT_EQ(p2.txt(6).Text(), "Aisle petals");
    EXPECT_TRUE(p2.txt(6).FontBold());
    EXPECT_EQ(p2.txt(37).Text(), "350.00");
    EXPECT_EQ(p2.txt(38).Text(), "75.00");
    EXPECT_EQ(p2.txt(39).Text(), "40.00");
    EXPECT_TRUE(p2.imgNoTax(39).Visible());
    EXPECT_EQ(p2.imgNoTax(39).Tag(), "");
    // The row left behind is empty, grey and full width; its amount unmarked.
    EXPECT_EQ(p2.txt(3).Text(), "");
    EXPECT_EQ(p2.txt(3).BackColor(), kAreaColor);
    EXPECT_EQ(p2.txt(3).Width(), 8640);
    EXPECT_EQ(p2.txt(36).Text(), "");
    EXPECT_FALSE(p2.imgNoTax(36).Visible());
    EXPECT_EQ(gMovedArea, 6);
    // Until Shift is released the page texts are those before the move.
    EXPECT_TRUE(gMovePending);
    EXPECT_EQ(PageTexts(1)[3], "Ceremony arch");

    ShiftArrow(Qt::Key_Down);
    EXPECT_EQ(BlueAreas(p2), (std::vector<int>{5, 6, 7, 38, 39, 40}));
    ReleaseShift();
    EXPECT_FALSE(gMovePending);
    EXPECT_EQ(PageTexts(1)[3], "");
    EXPECT_EQ(PageTexts(1)[4], "");
    EXPECT_EQ(PageTexts(1)[5], "Ceremony arch");
    EXPECT_EQ(PageTexts(1)[6], PackedItemLine("6", "Pew bows", "12.50"));
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 465.00);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 425.00);
    EXPECT_DOUBLE_EQ(gItemAmounts[1][37], 0);
    EXPECT_DOUBLE_EQ(gItemAmounts[1][40], 40.00);
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(BlockMoveTest, MoveUpFromTheMenuCarriesTheMarkAndCompletesAtOnce)
{
    SelectPage2Block();
    ItemPage& p2 = ItemPageNumber(2);
    Main().mnuEditTextMoveUp.DoClick();
    EXPECT_EQ(BlueAreas(p2), (std::vector<int>{2, 3, 4, 35, 36, 37}));
    EXPECT_TRUE(p2.imgNoTax(37).Visible());
    EXPECT_FALSE(p2.imgNoTax(38).Visible());
    EXPECT_EQ(p2.imgNoTax(38).Tag(), "Hide");
    EXPECT_EQ(p2.txt(5).Text(), "");
    EXPECT_EQ(p2.txt(38).Text(), "");
    EXPECT_EQ(gMovedArea, 2);
    EXPECT_FALSE(gMovePending);
    EXPECT_EQ(PageTexts(1)[2], "Ceremony arch");
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 465.00);
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 425.00);
    // The menu still offers the block commands for the moved block.
    EXPECT_TRUE(Main().mnuEditTextMoveDown.Enabled());
}

TEST_F(BlockMoveTest, MovesThatCannotBeMadeAreRefusedAndTypingGoesOn)
{
    const QString countMessage = "Cannot move text. The number of right-hand boxes\r\nmust match the number of left-hand boxes.";
    struct Case {
        const char* what;
        std::function<void()> arrange;  // fills page 2 and selects
        Qt::Key arrow;
        QString message;
    };
    const Case cases[] = {
        {"bottom row", [] { ItemPageNumber(2).txt(32).SetText("Last"); BandRows(1, 31, 32); }, Qt::Key_Down,
         "Cannot move contents down. Out of space."},
        {"top row", [] { ItemPageNumber(2).txt(0).SetText("First"); BandRows(1, 0, 1); }, Qt::Key_Up,
         "Cannot move contents up any higher."},
        {"text below", [] {
             ItemPageNumber(2).txt(3).SetText("A");
             ItemPageNumber(2).txt(5).SetText("In the way");
             BandRows(1, 3, 4);
         }, Qt::Key_Down, "Cannot move contents down. Text exists in destination."},
        {"amount above", [] {
             ItemPageNumber(2).txt(3).SetText("A");
             PutAmount(1, 35, "9.00");
             BandRows(1, 3, 4);
         }, Qt::Key_Up, "Cannot move contents up. Text exists in destination."},
        {"quantity below", [] {
             ItemPageNumber(2).txt(3).SetText("A");
             GiveColumns(1, 5, "4", "Amt.");
             BandRows(1, 3, 4);
         }, Qt::Key_Down, "Cannot move contents down. Text exists in destination."},
        {"priced row without its amount", [] {
             GiveColumns(1, 3, "2", "5.00");
             BandRows(1, 3, 3, false);
         }, Qt::Key_Down, countMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        SetUpPreferences();
        vb::DialogResponder::Clear();
        OpenMainWindow();
        QApplication::setActiveWindow(Main().WindowWidget());
        c.arrange();
        ItemPage& p2 = ItemPageNumber(2);
        const std::vector<int> before = BlueAreas(p2);
        std::vector<QString> texts;
        for (int i = 0; i <= 65; ++i)
            texts.push_back(p2.txt(i).Text());
        dialogs.Answer(vb::vbOK);
        ShiftArrow(c.arrow);
        ASSERT_FALSE(dialogs.Asked().empty());
        EXPECT_EQ(dialogs.Asked().back().prompt, c.message);
        EXPECT_EQ(BlueAreas(p2), before);
        for (int i = 0; i <= 65; ++i)
            EXPECT_EQ(p2.txt(i).Text(), texts[static_cast<size_t>(i)]) << i;
        // The Shift release went to the message box: typing must not wait for it.
        EXPECT_FALSE(gMovePending);
    }
}

TEST_F(BlockMoveTest, ShiftDownOnAPageWithoutABlockChangesNothing)
{
    ItemPageNumber(3).txt(4).SetText("Votives");
    Focus(2, 4);
    ShiftArrow(Qt::Key_Down);
    ReleaseShift();
    EXPECT_EQ(ItemPageNumber(3).txt(4).Text(), "Votives");
    EXPECT_EQ(ItemPageNumber(3).txt(5).Text(), "");
    EXPECT_TRUE(dialogs.Asked().empty());
}

}  // namespace
