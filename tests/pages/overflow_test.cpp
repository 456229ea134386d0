// Overflow marks: the change handling and focus paint single areas, a right
// click repaints the whole page in front; a row is marked as soon as its text
// or its stored form with the quantity columns would not fit its field.
#include <gtest/gtest.h>

#include "pages/columns.h"
#include "pages/item_page.h"
#include "pages/overflow.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

class OverflowTest : public TypingFixture {
protected:
    ItemPage& Page2() { return ItemPageNumber(2); }
    // Writes a text as opening a proposal does: no change handling.
    void Put(vb::TextBox& box, const QString& text)
    {
        gSuppressPageEvents = true;
        box.SetText(text);
        gSuppressPageEvents = false;
    }
    QString Wide(int index)
    {
        QString w;
        while (Page2().TextWidth(w) <= Page2().txt(index).Width())
            w += "W";
        return w;
    }
    void RightClick(vb::TextBox& box)
    {
        QTest::mouseClick(box.Widget(), Qt::RightButton);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

TEST_F(OverflowTest, TypingTurnsARowRedByLengthOrWidthAndFocusRepaintsIt)
{
    ItemPage& page = Page2();
    Focus(1, 1);
    Type(QString(120, 'i'));
    EXPECT_EQ(page.txt(1).BackColor(), kFocusColor);
    Type("i");  // the 121st character, in a narrow text
    EXPECT_EQ(page.txt(1).BackColor(), kOverflowColor);
    Key(Qt::Key_Down);
    EXPECT_EQ(page.txt(1).BackColor(), kAreaColor);  // leaving paints it grey
    Key(Qt::Key_Up);
    EXPECT_EQ(page.txt(1).BackColor(), kOverflowColor);

    // Wider than the row with few characters: red as well, and never pushed
    // on the last row of the page.
    Focus(1, 32);
    Type(Wide(32).left(60));
    EXPECT_EQ(page.txt(32).BackColor(), kOverflowColor);
    Type(" WW ");
    EXPECT_EQ(page.txt(65).Text(), "");
    EXPECT_EQ(Focused(), &page.txt(32));
}

TEST_F(OverflowTest, ARightClickRepaintsEveryAreaAndShownColumnOfThePage)
{
    ItemPage& page = Page2();
    Focus(1, 3);
    Key(Qt::Key_F8);  // row 3 shows its columns
    Put(page.txt(1), QString(121, 'i'));
    Put(page.txt(2), Wide(2));
    Put(page.txt(4), "Roses");
    page.txt(4).SetBackColor(kOverflowColor);  // stale mark
    Put(page.txt(40), "1234567890.12345678901");
    Put(page.txtQty(3), "888888888");
    Put(page.txtAmt(3), "5");
    page.txtAmt(3).SetBackColor(kOverflowColor);
    page.txtQty(8).SetBackColor(kFocusColor);  // a row without columns: left alone
    Focus(1, 6);
    EXPECT_EQ(page.txt(6).BackColor(), kFocusColor);
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 2, Text Area 7");

    RightClick(page.txt(6));
    EXPECT_EQ(page.txt(1).BackColor(), kOverflowColor);
    EXPECT_EQ(page.txt(2).BackColor(), kOverflowColor);
    EXPECT_EQ(page.txt(4).BackColor(), kAreaColor);
    EXPECT_EQ(page.txt(6).BackColor(), kAreaColor);  // the focused area loses its cyan
    EXPECT_EQ(page.txt(40).BackColor(), kOverflowColor);
    EXPECT_EQ(page.txtQty(3).BackColor(), kOverflowColor);
    EXPECT_EQ(page.txtAmt(3).BackColor(), kColumnColor);
    EXPECT_EQ(page.txtQty(8).BackColor(), kFocusColor);
    EXPECT_EQ(gCaseArea, 6);
    EXPECT_EQ(gFocusArea, 6);
    EXPECT_TRUE(page.txt(6).Enabled());
    // The status line keeps the area number it showed.
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 2, Text Area 7");
}

TEST_F(OverflowTest, WithABlockSelectedARightClickLeavesEveryColourAlone)
{
    ItemPage& page = Page2();
    Focus(1, 6);
    Put(page.txt(1), QString(121, 'i'));
    page.txt(2).SetBackColor(kBlockSelectColor);
    gBoxSelectMode = true;
    RightClick(page.txt(2));
    EXPECT_EQ(page.txt(1).BackColor(), kAreaColor);
    EXPECT_EQ(page.txt(2).BackColor(), kBlockSelectColor);
    gBoxSelectMode = false;
}

TEST_F(OverflowTest, TheProgramsOwnEditsDuringABlockSelectionUpdateDataButNoColours)
{
    ItemPage& page = Page2();
    page.txt(36).SetBackColor(kBlockSelectColor);
    gBoxSelectMode = true;
    page.txt(36).SetText("25");
    EXPECT_EQ(gItemAmounts[1][36], 0);  // the user's edits are ignored now
    gLineComputing = true;
    page.txt(36).SetText("30");
    gLineComputing = false;
    EXPECT_DOUBLE_EQ(gItemAmounts[1][36], 30);
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 30);
    EXPECT_EQ(page.txt(36).BackColor(), kBlockSelectColor);
    gBoxSelectMode = false;
}

TEST_F(OverflowTest, ARowIsRedWhileItsPackedFormWouldNotFitItsField)
{
    ItemPage& page = Page2();
    const QString text(110, 'i');  // narrow enough for the row with columns
    Focus(1, 9);
    Type(text);
    EXPECT_EQ(page.txt(9).BackColor(), kFocusColor);
    // With the placeholders the stored form is 1+4+1+110+1+4 = 121
    // characters. The row was just left for its quantity box (grey, as every
    // row that is left); entered again it shows red.
    Key(Qt::Key_F8);
    EXPECT_EQ(page.txt(9).BackColor(), kAreaColor);
    page.txt(9).SetFocus();
    EXPECT_EQ(page.txt(9).BackColor(), kOverflowColor);
    page.txtQty(9).SetFocus();
    Type("2");  // 118
    EXPECT_EQ(page.txt(9).BackColor(), kAreaColor);
    page.txtAmt(9).SetFocus();
    Type("125.50");  // 120
    EXPECT_EQ(page.txt(9).BackColor(), kAreaColor);
    EXPECT_EQ(page.txt(42).Text(), "251.00");
    Key(Qt::Key_Home);
    Type("1");  // 1125.50: 121
    EXPECT_EQ(page.txt(9).BackColor(), kOverflowColor);
    page.txt(9).SetFocus();
    EXPECT_EQ(page.txt(9).BackColor(), kOverflowColor);
    ShowTextOverflow();
    EXPECT_EQ(page.txt(9).BackColor(), kOverflowColor);
    // Typing into the row itself measures the packed form too.
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(page.txt(9).BackColor(), kFocusColor);
    Type("i");
    EXPECT_EQ(page.txt(9).BackColor(), kOverflowColor);
}

}  // namespace
