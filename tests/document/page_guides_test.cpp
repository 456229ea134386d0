// Guides drawn on a page, the end of a block selection and centring a window.
#include <gtest/gtest.h>

#include <QImage>

#include "support/main_window_fixture.h"
#include "document/block_memory.h"
#include "document/page_guides.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Each case runs with the main window open, after UpdatePageButtons(1) has run.
class PageGuidesTest : public OpenedMainWindowFixture {
protected:
    void SetUp() override
    {
        OpenedMainWindowFixture::SetUp();
        UpdatePageButtons(1);
    }
    // The colour number drawn at a point of the page (twips).
    static long ColourAt(vb::Form& page, double x, double y)
    {
        const QImage& canvas = page.Canvas();
        const int px = vb::TwipsToPixelsX(x);
        const int py = vb::TwipsToPixelsY(y);
        if (canvas.isNull() || px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height())
            return -1;
        const QColor c = canvas.pixelColor(px, py);
        if (c.alpha() == 0)
            return -2;
        return vb::RGB(c.red(), c.green(), c.blue());
    }
};

// The centre lines, at half the width and half the height, are expected red. The lines at the
// eighths are expected green, for example at w/8, 7w/8 and 3h/8.
TEST_F(PageGuidesTest, CentreLinesRedEighthsGreen)
{
    ItemPage& page = ItemPageNumber(2);
    DrawCenterLines(page);
    const double w = page.ScaleWidth();
    const double h = page.ScaleHeight();
    EXPECT_EQ(ColourAt(page, w / 2, h / 3), vb::vbRed);
    EXPECT_EQ(ColourAt(page, w / 3, h / 2), vb::vbRed);
    // The crossing of the two centre lines must be red: no green is expected to be drawn over it.
    EXPECT_EQ(ColourAt(page, w / 2, h / 2), vb::vbRed) << "no green under the crossing";
    EXPECT_EQ(ColourAt(page, w / 8, h / 3), vb::vbGreen);
    EXPECT_EQ(ColourAt(page, 7 * w / 8, h / 3), vb::vbGreen);
    EXPECT_EQ(ColourAt(page, w / 3, 3 * h / 8), vb::vbGreen);
    // Neither w/3 nor h/3 falls on a centre line or an eighth, so nothing green is expected there.
    EXPECT_NE(ColourAt(page, w / 3, h / 3), vb::vbGreen);
}

TEST_F(PageGuidesTest, GridDotsAtEverySnapStep)
{
    ItemPage& page = ItemPageNumber(2);
    // With a step of 180 twips, dots are expected at 180 and 360 on each axis. None are expected
    // at 270, half a step, or at 90, which is before the first step.
    gSnapStep = 180;
    DrawGrid(page);
    // The copy keeps the first drawing, so the second call can be shown to leave exactly the same
    // canvas.
    const QImage once = page.Canvas().copy();
    EXPECT_EQ(ColourAt(page, 180, 180), page.ForeColor());
    EXPECT_EQ(ColourAt(page, 360, 180), page.ForeColor());
    EXPECT_EQ(ColourAt(page, 180, 360), page.ForeColor());
    EXPECT_NE(ColourAt(page, 270, 180), page.ForeColor());
    EXPECT_NE(ColourAt(page, 180, 270), page.ForeColor());
    EXPECT_NE(ColourAt(page, 90, 90), page.ForeColor()) << "rows and columns start at one step";
    DrawGrid(page);
    EXPECT_EQ(page.Canvas(), once) << "drawing twice draws the same dots";
}

TEST_F(PageGuidesTest, AStepThatIsNotPositiveDrawsNothing)
{
    ItemPage& page = ItemPageNumber(2);
    // Cls makes the baseline an empty page, so any dot a step of 0 or less drew would show as a
    // change.
    page.Cls();
    const QImage before = page.Canvas().copy();
    for (double step : {0.0, -180.0}) {
        gSnapStep = step;
        DrawGrid(page);
        EXPECT_EQ(page.Canvas(), before);
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

// Three areas are shown as selected (block colour, white text) along with the Qty and Amt column
// designs. Deselecting is expected to give the areas the area colour with black text, the columns
// the column colour, and a count of zero.
TEST_F(PageGuidesTest, DeselectingRestoresSelectedAreasAndTheirColumns)
{
    ItemPage& page = ItemPageNumber(2);
    for (int i : {3, 4, 5}) {
        page.txt(i).SetBackColor(kBlockSelectColor);
        page.txt(i).SetForeColor(vb::vbWhite);
    }
    page.txtQty.Design().SetBackColor(kBlockSelectColor);
    page.txtAmt.Design().SetBackColor(kBlockSelectColor);
    gSelectedCount = 3;

    DeSelectAllControls(page);

    for (int i : {3, 4, 5}) {
        EXPECT_EQ(page.txt(i).BackColor(), kAreaColor);
        EXPECT_EQ(page.txt(i).ForeColor(), vb::vbBlack);
    }
    EXPECT_EQ(page.txtQty.Design().BackColor(), kColumnColor);
    EXPECT_EQ(page.txtAmt.Design().BackColor(), kColumnColor);
    EXPECT_EQ(gSelectedCount, 0);
}

TEST_F(PageGuidesTest, DeselectingStopsWhenTheCountReachesZero)
{
    ItemPage& page = ItemPageNumber(2);
    page.txt(3).SetBackColor(kBlockSelectColor);
    page.txt(9).SetBackColor(kBlockSelectColor);
    // The count is one less than the areas marked, so the walk stops after one of them.
    gSelectedCount = 1;
    DeSelectAllControls(page);
    EXPECT_EQ(page.txt(3).BackColor(), kAreaColor);
    // The count stops the walk at 0 (not -1); the clearing of the block
    // memory that follows the walk greys what the walk left.
    EXPECT_EQ(gSelectedCount, 0);
    EXPECT_EQ(page.txt(9).BackColor(), kAreaColor);
    // The same clearing is expected to end box-select mode.
    EXPECT_FALSE(gBoxSelectMode);
}

TEST_F(PageGuidesTest, ClearSelectedButtonDeselectsTheShownPage)
{
    ItemPage& page = ItemPageNumber(2);
    page.txt(7).SetBackColor(kBlockSelectColor);
    gSelectedCount = 1;
    // The button is only called on the main window, yet page 2 is expected to be deselected.
    Main().cmdClearMem_Click();
    EXPECT_EQ(page.txt(7).BackColor(), kAreaColor);
}

class CenterFormTest : public ::testing::Test {
protected:
    // The screen size set for testing is cleared with 0, 0, and all forms are reset, so the test
    // window and size stay within the case.
    void TearDown() override
    {
        vb::Screen::SetSizeForTesting(0, 0);
        vb::ResetAllForms();
    }
};

TEST_F(CenterFormTest, CentresWindowsThatAreNotMinimised)
{
    vb::Screen::SetSizeForTesting(1024, 768);
    vb::Form window(QStringLiteral("frmTest"));
    window.Move(0, 0, 3000, 2000);
    CenterForm(window);
    // Left is half the screen width less half the window width (3000 / 2 = 1500), and Top is half
    // the screen height less half the height (2000 / 2 = 1000).
    EXPECT_EQ(window.Left(), vb::Screen::Width() / 2 - 1500);
    EXPECT_EQ(window.Top(), vb::Screen::Height() / 2 - 1000);

    window.Move(0, 0, vb::Screen::Width() + 3000, 2000);
    CenterForm(window);
    // Here the window's half width is Screen::Width() / 2 + 1500, so Left comes out at -1500.
    EXPECT_EQ(window.Left(), -1500) << "a window wider than the screen gets a negative Left";

    window.Move(100, 200, 3000, 2000);
    // A minimised window is expected to keep its place at 100, 200.
    window.SetWindowState(vb::vbMinimized);
    CenterForm(window);
    EXPECT_EQ(window.Left(), 100);
    EXPECT_EQ(window.Top(), 200);
}

}  // namespace
