// The Text Box menu on the real pages: which items a right click leaves
// enabled for each kind of area, and the commands that act on one area
// (bold, case, tax marks), also when chosen from the menu bar.
#include "pages/page_windows.h"
#include "support/block_fixture.h"
#include "document/terms_reading.h"

#include <tuple>

namespace {

using testing_support::BlockFixture;

// Drives the Text Box popup menu by real mouse clicks on the page windows.
class TextBoxMenuTest : public BlockFixture {
protected:
    // page is a zero-based index (0 is page 1). The page is shown first so the area's widget can
    // take the click; the click lands 3 pixels inside its corner.
    void RightClick(int page, int area)
    {
        Show(page);
        QTest::mouseClick(PageWindowOf(page).txt(area).Widget(), Qt::RightButton, {}, QPoint(3, 3));
    }
};

TEST_F(TextBoxMenuTest, ARightClickEnablesTheItemsOfItsKindOfArea)
{
    using Names = std::vector<std::string>;
    // enabled lists the enabled item names in menu order. An empty columnsCaption means the
    // Columns caption must stay as it was before the click.
    struct Case {
        const char* what;
        int page, area;
        std::function<void()> arrange;
        Names enabled;
        QString columnsCaption;
    };
    // The cases run in order on one document and are not reset, so the columns given to row 5 and
    // the bolding of row 6 stay for the cases after them.
    const Case cases[] = {
        {"empty row of page 2", 1, 4, [] {}, {"mnuEditTextColumns", "mnuEditTextBold"}, "Add Columns"},
        {"row with columns", 1, 5, [] { GiveColumns(1, 5, "Qty.", "Amt."); },
         {"mnuEditTextColumns", "mnuEditTextBold"}, "Remove Columns"},
        {"bold row", 1, 6,
         [] {
             Focus(1, 6);
             // Bold is set from the menu bar on the focused area, so the right click then finds a
             // bold row and offers Normal instead of Bold.
             Main().mnuEditTextBold.Click();
         },
         {"mnuEditTextColumns", "mnuEditTextNormal"}, "Add Columns"},
        {"page 1 area 8", 0, 8, [] {}, {"mnuEditTextBold"}, "Add Columns"},
        {"page 1 area 9", 0, 9, [] {}, {"mnuEditTextColumns", "mnuEditTextBold"}, "Add Columns"},
        {"amount of page 1", 0, 20, [] {}, {"mnuEditTextBold", "mnuEditTextTaxExempt", "mnuEditTextTaxable"}, ""},
        {"amount of page 2", 1, 40, [] {}, {"mnuEditTextBold", "mnuEditTextTaxExempt", "mnuEditTextTaxable"}, ""},
        {"text selected in an amount", 0, 21,
         [] {
             // Selects "125", the first three characters, so the case commands and the term items
             // become available.
             Page1().txt(21).SetText("125.00");
             Page1().txt(21).SetSelStart(0);
             Page1().txt(21).SetSelLength(3);
         },
         // The terms window is open (it opens with the main window on a wide screen).
         {"mnuEditTextSelLCase", "mnuEditTextSelPCase", "mnuEditTextSelUCase", "mnuEditTextAddFUT",
          "mnuEditTextEditFUT", "mnuEditTextDeleteFUT"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Read before the click, so a case whose Columns item is disabled can check that its
        // caption did not change.
        const QString captionBefore = Main().mnuEditTextColumns.Caption();
        // Cleared so that only the popup of this right click is recorded.
        popups.clear();
        RightClick(c.page, c.area);
        EXPECT_EQ(popups, std::vector<QString>{"mnuEditTextBox"});
        EXPECT_EQ(EnabledTextBoxItems(), c.enabled);
        // A disabled Columns item keeps its caption.
        EXPECT_EQ(Main().mnuEditTextColumns.Caption(), c.columnsCaption.isEmpty() ? captionBefore : c.columnsCaption);
    }
}

TEST_F(TextBoxMenuTest, TheTermItemsNeedTheTermsWindowOpen)
{
    // The real check is saved and put back after the loop, because each pass replaces it with a
    // stub that returns a fixed answer.
    const auto isOpen = gTermsWindow.isOpen;
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        // The stub makes the result depend only on the loop value, whatever the screen width.
        gTermsWindow.isOpen = [open] { return open; };
        Page1().txt(21).SetText("125.00");
        Focus(0, 21);
        Page1().txt(21).SetSelStart(0);
        Page1().txt(21).SetSelLength(3);
        RightClick(0, 21);
        // The three term items follow the window's state, while the case items stay enabled either
        // way.
        EXPECT_EQ(Main().mnuEditTextAddFUT.Enabled(), open);
        EXPECT_EQ(Main().mnuEditTextEditFUT.Enabled(), open);
        EXPECT_EQ(Main().mnuEditTextDeleteFUT.Enabled(), open);
        EXPECT_TRUE(Main().mnuEditTextSelUCase.Enabled());
    }
    gTermsWindow.isOpen = isOpen;
}

TEST_F(TextBoxMenuTest, AHeldUndoIsOfferedInEveryMode)
{
    // ItemPageNumber takes the page number (2), while BandRows and RightClick take the zero-based
    // index (1) of the same page.
    ItemPageNumber(2).txt(3).SetText("Arch");
    BandRows(1, 3, 3);
    // Shift+Delete on the banded row 3 leaves an undo held, which every later menu state must
    // offer.
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    RightClick(1, 4);
    EXPECT_EQ(EnabledTextBoxItems(), (std::vector<std::string>{"mnuEditTextColumns", "mnuEditTextBold", "mnuEditTextUndo"}));
    // Banding row 8 switches to the items for a banded selection; the held undo is still among
    // them.
    BandRows(1, 8, 8);
    EXPECT_EQ(EnabledTextBoxItems(),
              (std::vector<std::string>{"mnuEditTextDelete", "mnuEditTextUndo", "mnuEditTextCopy", "mnuEditTextCut",
                                        "mnuEditTextMoveDown", "mnuEditTextMoveUp", "mnuEditTextDeselect"}));
    // After F2 the items go back to the single-area set, with the undo still there and paste and
    // deselect added.
    Key(Qt::Key_F2);
    EXPECT_EQ(EnabledTextBoxItems(), (std::vector<std::string>{"mnuEditTextColumns", "mnuEditTextBold", "mnuEditTextUndo",
                                                                "mnuEditTextPaste", "mnuEditTextDeselect"}));
}

// Index 5 is page six; focusing area 4 there and refreshing the menu state must leave only Bold
// enabled.
TEST_F(TextBoxMenuTest, OnPageSixOnlyBoldIsOffered)
{
    Focus(5, 4);
    QString mode;
    // The mode name is returned through the reference.
    UpdateEditMenuState(mode);
    EXPECT_EQ(mode, "NothingSelected");
    EXPECT_EQ(EnabledTextBoxItems(), std::vector<std::string>{"mnuEditTextBold"});
}

TEST_F(TextBoxMenuTest, CaseCommandsConvertTheSelectedTextOfTheRightClickedArea)
{
    // Each case gives the item, the text before, the selection start and length, and the text
    // after. For example, start 4 with length 6 on "red garden roses" picks "garden" and gives
    // "red GARDEN roses".
    const std::tuple<const char*, QString, int, int, QString> cases[] = {
        {"mnuEditTextSelUCase", "red garden roses", 4, 6, "red GARDEN roses"},
        {"mnuEditTextSelLCase", "RED GARDEN ROSES", 0, 3, "red GARDEN ROSES"},
        {"mnuEditTextSelPCase", "RED GARDEN ROSES", 4, 12, "RED Garden Roses"},
    };
    for (const auto& [item, before, start, length, after] : cases) {
        SCOPED_TRACE(item);
        // Page number 3 is the page that Focus and RightClick address by index 2.
        vb::TextBox& area = ItemPageNumber(3).txt(7);
        area.SetText(before);
        Focus(2, 7);
        area.SetSelStart(start);
        area.SetSelLength(length);
        RightClick(2, 7);
        // The item is found by name among the popup's items and clicked.
        for (vb::Menu* m : Main().mnuEditTextBox.Items())
            if (m->Name() == item)
                m->DoClick();
        EXPECT_EQ(area.Text(), after);
        // The stored page text must change along with the widget.
        EXPECT_EQ(PageTexts(2)[7], after);
    }
}

// The right click is on page index 1 and the focus then moves to page index 2, so Bold must act on
// the focused area, not on the right-clicked one.
TEST_F(TextBoxMenuTest, AMenuBarCommandActsOnTheCurrentAreaWhenTheRightClickWasOnAnotherPage)
{
    RightClick(1, 5);
    Focus(2, 7);
    Main().mnuEditTextBold.Click();
    EXPECT_TRUE(ItemPageNumber(3).txt(7).FontBold());
    EXPECT_TRUE(gTextProps(2, 7).FontBold);
    EXPECT_TRUE(gTextProps(2, 7).Changed);
    EXPECT_FALSE(ItemPageNumber(2).txt(5).FontBold());
    EXPECT_EQ(Focused(), &ItemPageNumber(3).txt(7));
}

TEST_F(TextBoxMenuTest, TaxCommandsShowAndHideTheMarkAndItsPrintTag)
{
    ItemPage& p2 = ItemPageNumber(2);
    p2.txt(40).SetText("80.00");
    RightClick(1, 40);
    // The command acts on the area that was just right-clicked.
    Main().mnuEditTextTaxExempt.DoClick();
    EXPECT_TRUE(p2.imgNoTax(40).Visible());
    // While the mark is shown its tag is empty; hiding it sets the tag to "Hide".
    EXPECT_EQ(p2.imgNoTax(40).Tag(), "");
    EXPECT_TRUE(gTextProps(1, 40).TaxExempt);
    EXPECT_TRUE(gFormatTextProps(1, 40).TaxExempt);
    EXPECT_TRUE(gTextProps(1, 40).Changed);
    // Changing a tax flag marks the totals as needing a recalculation.
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRecalcNeededColor);
    EXPECT_EQ(Focused(), &p2.txt(40));

    RightClick(1, 40);
    Main().mnuEditTextTaxable.DoClick();
    EXPECT_FALSE(p2.imgNoTax(40).Visible());
    EXPECT_EQ(p2.imgNoTax(40).Tag(), "Hide");
    EXPECT_FALSE(gTextProps(1, 40).TaxExempt);
}

TEST_F(TextBoxMenuTest, ClickingATaxMarkMakesTheAmountTaxableAndDrawsNoBand)
{
    ItemPage& p2 = ItemPageNumber(2);
    // Typing 50 into amount 41 gives the amount that later counts as taxable.
    Focus(1, 41);
    Type("50");
    // The keys in a row: leaving it recomputes no totals.
    Focus(1, 8);
    // The mark and both tax flags are set directly, so this test needs no right click on the menu.
    SetNoTaxMark(p2, 41, true);
    gTextProps(1, 41).TaxExempt = true;
    gFormatTextProps(1, 41).TaxExempt = true;
    // Disarmed and the button color reset, so the checks after the click show what the click
    // itself changed.
    p2.BandArmed = false;
    Main().cmdReCalc.SetBackColor(kButtonFaceColor);

    // A left click on the mark itself, 4 pixels inside it.
    QTest::mouseClick(p2.imgNoTax(41).Widget(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(p2.imgNoTax(41).Visible());
    EXPECT_EQ(p2.imgNoTax(41).Tag(), "Hide");
    EXPECT_FALSE(gTextProps(1, 41).TaxExempt);
    EXPECT_TRUE(gTextProps(1, 41).Changed);
    EXPECT_FALSE(gFormatTextProps(1, 41).TaxExempt);
    EXPECT_EQ(Main().cmdReCalc.BackColor(), kRecalcNeededColor);
    EXPECT_EQ(Focused(), &p2.txt(41));
    // The press stayed with the mark: the page beneath did not arm a band.
    EXPECT_FALSE(p2.BandArmed);
    // Leaving the amount counts it as taxable again.
    Focus(1, 42);
    // Leaving the amount adds the typed 50 to page index 1's taxable total.
    EXPECT_DOUBLE_EQ(gPageTaxable[1], 50.00);
}

TEST_F(TextBoxMenuTest, APressOnThePageBackgroundArmsTheBandAndAClickAloneDrawsNone)
{
    ItemPage& p2 = ItemPageNumber(2);
    Show(1);
    // A press and release at the same point arms the band but draws no frame and selects no area.
    QTest::mouseClick(p2.ClientWidget(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(p2.BandArmed);
    EXPECT_FALSE(p2.shpSelect.Visible());
    EXPECT_TRUE(BlueAreas(p2).empty());
    // While the band is drawn it is a dash-dot frame from the press to the pointer.
    QTest::mousePress(p2.ClientWidget(), Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseMove(p2.ClientWidget(), QPoint(20, 50));
    EXPECT_TRUE(p2.shpSelect.Visible());
    EXPECT_EQ(p2.shpSelect.BorderStyle(), 4);
    EXPECT_EQ(p2.shpSelect.Left(), 20 * vb::TwipsPerPixelX());
    EXPECT_EQ(p2.shpSelect.Top(), 30 * vb::TwipsPerPixelY());
    EXPECT_EQ(p2.shpSelect.Width(), 20 * vb::TwipsPerPixelX());
    EXPECT_EQ(p2.shpSelect.Height(), 20 * vb::TwipsPerPixelY());
    // Releasing hides the frame and disarms the band.
    QTest::mouseRelease(p2.ClientWidget(), Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_FALSE(p2.shpSelect.Visible());
    EXPECT_FALSE(p2.BandArmed);
}

}  // namespace
