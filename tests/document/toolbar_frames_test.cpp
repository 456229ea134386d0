// The raised and pressed frames around the toolbar images, driven by the
// images' mouse handlers as the user moves and presses the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "support/main_window_fixture.h"
#include "document/toolbar_frames.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Frame 0 is the raised frame shown while the mouse hovers over an image, and frame 1 is the
// pressed frame. Each frame is four lines: left, right, top and bottom.
class ToolbarFramesTest : public OpenedMainWindowFixture {
protected:

    // Whether frame k is shown, and around which left edge of an image.
    static bool FrameShown(int k)
    {
        frmMain& m = Main();
        // A frame counts as shown only when all four of its lines are visible.
        const bool all = m.lneLeft(k).Visible() && m.lneRight(k).Visible() && m.lneTop(k).Visible()
                         && m.lneBottom(k).Visible();
        const bool none = !m.lneLeft(k).Visible() && !m.lneRight(k).Visible() && !m.lneTop(k).Visible()
                          && !m.lneBottom(k).Visible();
        // A frame with some lines visible and others hidden fails the test here, and the helper
        // still reports it as not shown.
        EXPECT_TRUE(all || none) << "frame " << k << " half shown";
        return all;
    }
    // Checks that the frame's lines sit 30 units outside an image 240 wide starting at its Left,
    // spanning y 30 to 330 whatever the image. For example, Left 600 puts the left line at 570 and
    // the right line at 870, and top and bottom run from 570 to 870.
    static void ExpectFrameAround(int k, const vb::Image& image)
    {
        frmMain& m = Main();
        const double l = image.Left();
        EXPECT_EQ(m.lneLeft(k).X1(), l - 30);
        EXPECT_EQ(m.lneLeft(k).X2(), l - 30);
        EXPECT_EQ(m.lneRight(k).X1(), l + 240 + 30);
        EXPECT_EQ(m.lneRight(k).X2(), l + 240 + 30);
        for (const vb::Line* line : {&m.lneTop(k), &m.lneBottom(k)}) {
            EXPECT_EQ(line->X1(), l - 30);
            EXPECT_EQ(line->X2(), l + 270);
        }
        // Only Y1 is checked for the top and bottom lines, while the left line is checked at both
        // ends.
        EXPECT_EQ(m.lneTop(k).Y1(), 30);
        EXPECT_EQ(m.lneBottom(k).Y1(), 330);
        EXPECT_EQ(m.lneLeft(k).Y1(), 30);
        EXPECT_EQ(m.lneLeft(k).Y2(), 330);
    }
};

// Both frames start hidden; frame 0 has white top and left lines and a black right line, and frame
// 1 has the opposite, so frame 0 looks raised and frame 1 looks pressed.
TEST_F(ToolbarFramesTest, FramesAreHiddenAtStartWithTheirColours)
{
    EXPECT_FALSE(FrameShown(0));
    EXPECT_FALSE(FrameShown(1));
    frmMain& m = Main();
    EXPECT_EQ(m.lneTop(0).BorderColor(), vb::vbWhite);
    EXPECT_EQ(m.lneLeft(0).BorderColor(), vb::vbWhite);
    EXPECT_EQ(m.lneRight(0).BorderColor(), vb::vbBlack);
    EXPECT_EQ(m.lneTop(1).BorderColor(), vb::vbBlack);
    EXPECT_EQ(m.lneLeft(1).BorderColor(), vb::vbBlack);
    EXPECT_EQ(m.lneRight(1).BorderColor(), vb::vbWhite);
    EXPECT_EQ(m.lneBottom(1).BorderColor(), vb::vbWhite);
}

TEST_F(ToolbarFramesTest, TheRaisedFrameFollowsTheMouse)
{
    // The first handler argument is the button: 0 for a plain hover and 1 while a button is held.
    // Hovering another image moves the single raised frame to it.
    Main().imgNew_MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(FrameShown(0));
    ExpectFrameAround(0, Main().imgNew);
    Main().imgSave_MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(FrameShown(0));
    ExpectFrameAround(0, Main().imgSave);
    // An x far to the right lands on bare toolbar, which hides the raised frame.
    Main().picTop_MouseMove(0, 0, 5000, 10);
    EXPECT_FALSE(FrameShown(0));
    // The frame is already hidden here, so these two moves check that neither the search image nor
    // the info picture brings it back.
    Main().imgSearch_MouseMove(0, 0, 10, 10);
    Main().picInfo_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(FrameShown(0));
}

TEST_F(ToolbarFramesTest, TheMouseOverAnImageWithoutAButtonShowsTheRaisedFrame)
{
    QWidget* image = Main().imgSave.Widget();
    // Moves with no button held reach a widget only when mouse tracking is on.
    ASSERT_TRUE(image->hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    EXPECT_TRUE(FrameShown(0));
    ExpectFrameAround(0, Main().imgSave);
    QWidget* bar = Main().picTop.Widget();
    ASSERT_TRUE(bar->hasMouseTracking());
    QMouseEvent away(QEvent::MouseMove, QPointF(170, 2), QPointF(170, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &away);
    EXPECT_FALSE(FrameShown(0));
}

TEST_F(ToolbarFramesTest, HoldingTheOpenImageKeepsItPressedUntilRelease)
{
    Main().imgOpen_MouseMove(0, 0, 10, 10);
    // Pressing sets gHoverSuppressed and swaps the raised frame for the pressed one.
    Main().imgOpen_MouseDown(1, 0, 10, 10);
    EXPECT_TRUE(gHoverSuppressed);
    EXPECT_TRUE(FrameShown(1));
    EXPECT_FALSE(FrameShown(0));
    ExpectFrameAround(1, Main().imgOpen);
    Main().imgOpen_MouseMove(1, 0, 12, 10);
    EXPECT_FALSE(FrameShown(0)) << "no raised frame while the button is held";
    // With the button still held, bare toolbar leaves the pressed frame in place instead of hiding
    // it.
    Main().picTop_MouseMove(1, 0, 5000, 10);
    EXPECT_TRUE(FrameShown(1)) << "moving onto the bare toolbar leaves the pressed frame";
    // Release hides both frames and clears the suppression flag.
    Main().imgOpen_MouseUp(1, 0, 10, 10);
    EXPECT_FALSE(FrameShown(0));
    EXPECT_FALSE(FrameShown(1));
    EXPECT_FALSE(gHoverSuppressed);
}

TEST_F(ToolbarFramesTest, NewAndFootnotesBehaveAsOpen)
{
    // Each tuple pairs the image's three handlers, as member-function pointers, with that image,
    // so both images run the same press, move and release sequence.
    for (auto [down, move, up, image] :
         {std::tuple{&frmMain::imgNew_MouseDown, &frmMain::imgNew_MouseMove, &frmMain::imgNew_MouseUp, &Main().imgNew},
          std::tuple{&frmMain::imgFootNotes_MouseDown, &frmMain::imgFootNotes_MouseMove, &frmMain::imgFootNotes_MouseUp,
                     &Main().imgFootNotes}}) {
        (Main().*down)(1, 0, 1, 1);
        ExpectFrameAround(1, *image);
        (Main().*move)(1, 0, 2, 2);
        EXPECT_FALSE(FrameShown(0));
        (Main().*up)(1, 0, 2, 2);
        EXPECT_FALSE(FrameShown(1));
    }
}

TEST_F(ToolbarFramesTest, ThePrintImageReplacesAPressedFrameWithItsRaisedOne)
{
    Main().imgOpen_MouseDown(1, 0, 10, 10);
    // A plain hover over the print image clears another image's pressed frame and the suppression
    // flag.
    Main().imgPrint_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(FrameShown(1));
    EXPECT_TRUE(FrameShown(0));
    ExpectFrameAround(0, Main().imgPrint);
    EXPECT_FALSE(gHoverSuppressed);
}

TEST_F(ToolbarFramesTest, ThePrintImageStaysPressedAfterItsClick)
{
    // The printing itself ends with the borders cleared; here the print
    // command does nothing, so only the image's own part is seen.
    Main().mnuFilePrintAll.Click = [] {};
    Main().imgPrint_Click();
    EXPECT_TRUE(FrameShown(1));
    ExpectFrameAround(1, Main().imgPrint);
    EXPECT_TRUE(gHoverSuppressed);
    HideToolbarButtonFrames();
    EXPECT_FALSE(FrameShown(1));
    EXPECT_TRUE(gHoverSuppressed) << "clearing the borders keeps the suppression";
    // The flag left set by the click keeps a later hover from showing the raised frame.
    Main().imgNew_MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(FrameShown(0));
}

TEST_F(ToolbarFramesTest, HidingBothFramesLeavesTheFlag)
{
    // The pressed frame sets the flag, and hiding the frames leaves it set; only ShowHoverFrame
    // clears it.
    ShowPressedFrame(Main().imgSearch);
    HideToolbarButtonFrames();
    EXPECT_FALSE(FrameShown(1));
    EXPECT_TRUE(gHoverSuppressed);
    ShowHoverFrame(Main().imgSearch);
    EXPECT_FALSE(gHoverSuppressed);
}

}  // namespace
