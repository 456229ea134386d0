// The mouse on the page labels and on page 1's logo, with real mouse events:
// dragging in snap steps, the place tooltip, what a release commits, picking
// by double-click and the Label menu on a right press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "pages/page_windows.h"
#include "core/label_commands.h"
#include "document/label_edit.h"
#include "pages/label_links.h"
#include "document/change_check.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

// A pixel position for a place in twips (the events carry whole pixels).
QPoint Px(double x, double y) { return QPoint(vb::TwipsToPixelsX(x), vb::TwipsToPixelsY(y)); }

class LabelDragTest : public TypingFixture {
protected:
    void SetUp() override
    {
        TypingFixture::SetUp();
        // A 180-twip step: the pointer must be a full 180 twips past the grab point before the
        // label moves.
        gSnapStep = 180;
    }

    // Shows `page` (0 to 5) and puts its label `index` at left, top.
    vb::Label& PlaceLabel(int page, int index, double left, double top)
    {
        // Shows the page; the mouse events below go to the label's widget, so it must be showing.
        UpdatePageButtons(page);
        vb::Label& label = PageWindowOf(page).lbl(index);
        label.Move(left, top);
        EXPECT_TRUE(label.Widget()->isVisible());
        return label;
    }

    static void Press(vb::Label& label, double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        // x and y are twips inside the label, turned into whole pixels.
        QTest::mousePress(label.Widget(), b, {}, Px(x, y));
    }
    // Moves the pointer to x, y twips from where the label was when pressed.
    // (The events go to the label's widget at the pointer's place relative
    // to where the label is now, as the pointer stays put while it moves.)
    static QPoint Pointer(vb::Label& label, double startLeft, double startTop, double x, double y)
    {
        // E.g. a label that started at 1440 and now sits at 1620 gets x = 280 sent as Px(1720) -
        // Px(1620), about 100 twips into the label.
        return Px(startLeft + x, startTop + y) - Px(label.Left(), label.Top());
    }
    static void MoveTo(vb::Label& label, double startLeft, double startTop, double x, double y)
    {
        QTest::mouseMove(label.Widget(), Pointer(label, startLeft, startTop, x, y));
    }
    static void Release(vb::Label& label, double startLeft, double startTop, double x, double y)
    {
        QTest::mouseRelease(label.Widget(), Qt::LeftButton, {}, Pointer(label, startLeft, startTop, x, y));
    }
};

TEST_F(LabelDragTest, ALabelFollowsThePointerInSnapStepsAndTheReleaseCommitsIt)
{
    vb::Label& label = PlaceLabel(1, 36, 1440, 1440);
    // Grabs the label 100 twips in from its left edge.
    Press(label, 100, 50);
    // The pointer is 200 - 100 = 100 twips past the grab point, short of a 180 step, so the label
    // stays put.
    MoveTo(label, 1440, 1440, 200, 50);
    EXPECT_EQ(label.Left(), 1440) << "less than a step from the grab point";
    EXPECT_EQ(label.Top(), 1440);
    // 280 - 100 = 180, one full step: the label moves right to 1620.
    MoveTo(label, 1440, 1440, 280, 50);
    EXPECT_EQ(label.Left(), 1620);
    EXPECT_EQ(label.Top(), 1440);
    EXPECT_FALSE(gLabelProps(1, 36).Changed) << "nothing is committed before the release";
    Release(label, 1440, 1440, 280, 50);

    // The place is shown in inches at 1440 twips to the inch: 1620 / 1440 = 1.125, 1440 / 1440 =
    // 1.
    EXPECT_EQ(label.ToolTipText(), "Left = 1.125, Top = 1");
    // The release records the new place in both the proposal's and the open format's label tables.
    for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps}) {
        const LabelProps& rec = (*table)(1, 36);
        EXPECT_TRUE(rec.Changed);
        EXPECT_FALSE(rec.Listed);
        EXPECT_EQ(rec.Left, 1620);
        EXPECT_EQ(rec.Top, 1440);
        EXPECT_EQ(rec.Caption, "Proposal for (Client's Name)");
    }
    // The saved look keeps its place: only the look is recorded there.
    EXPECT_EQ(gLabelPropsSaved(1, 36).Left, 1440);
    EXPECT_EQ(gLabelPropsSaved(1, 36).Caption, "Proposal for (Client's Name)");
    EXPECT_TRUE(ProposalPropsChanged());
    // The dragged label becomes the current one on its page.
    EXPECT_EQ(gCurrentPage, 1);
    EXPECT_EQ(gCurrentLabel, 36);
}

TEST_F(LabelDragTest, TheLabelMovesOneStepPerMoveTowardsThePointerOnBothAxes)
{
    vb::Label& label = PlaceLabel(1, 36, 2880, 2880);
    Press(label, 100, 100);
    // Far up and to the left: one step per event and axis.
    MoveTo(label, 2880, 2880, -900, -900);
    EXPECT_EQ(label.Left(), 2700);
    EXPECT_EQ(label.Top(), 2700);
    // Relative to the label at top 2700, the pointer is at 280; 280 - 100 = 180 moves it one step
    // down, back to 2880.
    MoveTo(label, 2880, 2880, -900, 100);
    EXPECT_EQ(label.Left(), 2520);
    EXPECT_EQ(label.Top(), 2880) << "the grab point rose with the label: the pointer is a step below it";
    Release(label, 2880, 2880, -900, 100);
    EXPECT_EQ(gLabelProps(1, 36).Left, 2520);
    EXPECT_EQ(gLabelProps(1, 36).Top, 2880);
}

TEST_F(LabelDragTest, APlainClickShowsThePlaceAndCommitsNothing)
{
    // After a new proposal the label tables hold no places at all.
    dialogs.Answer(vb::vbOK);
    Main().mnuFileNew.DoClick();
    vb::DialogResponder::Clear();
    vb::Label& label = PlaceLabel(1, 36, 1800, 15120);
    Press(label, 60, 60);
    Release(label, 1800, 15120, 60, 60);
    // 1800 / 1440 = 1.25 and 15120 / 1440 = 10.5 inches.
    EXPECT_EQ(label.ToolTipText(), "Left = 1.25, Top = 10.5");
    EXPECT_FALSE(gLabelProps(1, 36).Changed);
    EXPECT_FALSE(gFormatLabelProps(1, 36).Changed);
    EXPECT_FALSE(ProposalPropsChanged());
    // New asks no save question (an unexpected question fails the test).
    Main().mnuFileNew.DoClick();
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(LabelDragTest, PuttingTheLabelBackWhereThePressFoundItCommitsNothing)
{
    vb::Label& label = PlaceLabel(1, 36, 1440, 1440);
    Press(label, 90, 90);
    // 300 - 90 = 210 reaches a step: the label moves to 1620.
    MoveTo(label, 1440, 1440, 300, 90);
    ASSERT_EQ(label.Left(), 1620);
    // The grab point moved with the label: back to the left.
    MoveTo(label, 1440, 1440, -90, 90);
    EXPECT_EQ(label.Left(), 1440);
    Release(label, 1440, 1440, -90, 90);
    // Releasing at the place the press found commits nothing.
    EXPECT_FALSE(gLabelProps(1, 36).Changed);
    EXPECT_FALSE(ProposalPropsChanged());
}

TEST_F(LabelDragTest, WithoutAPositiveSnapStepNothingMoves)
{
    // A zero and a negative step both must keep the label still.
    for (double step : {0.0, -180.0}) {
        gSnapStep = step;
        // The label is put back at 1440 on every pass, so each step value starts from the same
        // place.
        vb::Label& label = PlaceLabel(1, 36, 1440, 1440);
        Press(label, 100, 50);
        MoveTo(label, 1440, 1440, 2000, 2000);
        Release(label, 1440, 1440, 2000, 2000);
        EXPECT_EQ(label.Left(), 1440) << step;
        EXPECT_EQ(label.Top(), 1440) << step;
        EXPECT_FALSE(gLabelProps(1, 36).Changed) << step;
    }
}

TEST_F(LabelDragTest, SnapStepArithmetic)
{
    struct Case { double position, grab, pointer, step, expected; };
    // The position moves one step once pointer minus grab reaches the step in either direction:
    // 279 - 100 = 179 and -79 - 100 = -179 fall short; with 0 and 0, a pointer of 45 just reaches
    // a step of 45.
    const Case cases[] = {
        {1440, 100, 280, 180, 1620}, {1440, 100, 279, 180, 1440}, {1440, 100, -80, 180, 1260},
        {1440, 100, -79, 180, 1440}, {1440, 100, 5000, 0, 1440},  {1440, 100, 5000, -45, 1440},
        {0, 0, 45, 45, 45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapDragStep(c.position, c.grab, c.pointer, c.step), c.expected)
            << c.position << " " << c.grab << " " << c.pointer << " " << c.step;
}

TEST_F(LabelDragTest, ADraggedLabelOfPageSixMovesOnTheClientCopyToo)
{
    // Page slot 5 is page 6, whose labels also have a client copy.
    vb::Label& label = PlaceLabel(5, 10, 1440, 1440);
    // The client copy starts at the same place as the label.
    Page6Copy().lbl(10).Move(1440, 1440);
    const QString caption = label.Caption();
    Press(label, 100, 50);
    // 300 - 50 = 250 reaches a step: the label and its client copy both move down to 1620.
    MoveTo(label, 1440, 1440, 100, 300);
    Release(label, 1440, 1440, 100, 300);
    EXPECT_EQ(label.Top(), 1620);
    EXPECT_EQ(Page6Copy().lbl(10).Left(), 1440);
    EXPECT_EQ(Page6Copy().lbl(10).Top(), 1620);
    EXPECT_EQ(Page6Copy().lbl(10).Caption(), caption);
    EXPECT_TRUE(gLabelProps(5, 10).Changed);
}

TEST_F(LabelDragTest, PageOneDragsOnlyTheLabelPressedLast)
{
    vb::Label& label = PlaceLabel(0, 5, 1440, 1440);
    Press(label, 100, 50);
    const double other = Page1().lbl(6).Left();
    // A left-button move on label 6, far past a step, must not drag it: label 5 was pressed last.
    Page1().lbl_MouseMove(6, vb::vbLeftButton, 0, 900, 50);
    EXPECT_EQ(Page1().lbl(6).Left(), other);
    // 400 - 100 = 300 reaches a step, so only label 5 moves, to 1620.
    MoveTo(label, 1440, 1440, 400, 50);
    EXPECT_EQ(label.Left(), 1620);
    Release(label, 1440, 1440, 400, 50);
    EXPECT_TRUE(gLabelProps(0, 5).Changed);
}

TEST_F(LabelDragTest, ADoubleClickPicksTheLabelAndASecondOneReleasesIt)
{
    vb::Label& label = PlaceLabel(1, 36, 1440, 1440);
    label.SetForeColor(0xFF);
    // The first double-click picks the label: it turns opaque with back colour 0xFFFF00, and the
    // saved record keeps the look it had when picked.
    QTest::mouseDClick(label.Widget(), Qt::LeftButton, {}, Px(60, 60));
    EXPECT_EQ(label.BackStyle(), 1);
    EXPECT_EQ(label.BackColor(), 0xFFFF00);
    EXPECT_EQ(gLabelPropsSaved(1, 36).ForeColor, 0xFF);
    EXPECT_EQ(gLabelPropsSaved(1, 36).Caption, "Proposal for (Client's Name)");
    // The colour changes while picked; the release restores the recorded one.
    label.SetForeColor(0xFF0000);
    QTest::mouseDClick(label.Widget(), Qt::LeftButton, {}, Px(60, 60));
    EXPECT_EQ(label.BackStyle(), 0);
    EXPECT_EQ(label.BackColor(), static_cast<long>(static_cast<int>(0x8000000F)));
    // The second double-click puts the fore colour recorded at pick time back, not the 0xFF0000
    // set while picked.
    EXPECT_EQ(label.ForeColor(), 0xFF);
    EXPECT_EQ(label.Left(), 1440);
    // Neither picking nor releasing records a change.
    EXPECT_FALSE(gLabelProps(1, 36).Changed);
}

TEST_F(LabelDragTest, ARightPressMakesTheLabelCurrentAndPopsUpTheLabelMenuWithoutADrag)
{
    vb::Label& label = PlaceLabel(1, 34, 1440, 1440);
    Press(label, 60, 60, Qt::RightButton);
    EXPECT_EQ(gCurrentLabel, 34);
    EXPECT_EQ(gCurrentPage, 1);
    EXPECT_EQ(gLabelCaption, label.Caption());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({"Label &Properties", "&Select All", "&DeSelect All"}));
    menu->close();
    // A later move with no button pressed leaves the label where it was: the right press began no
    // drag.
    PageWindowOf(1).lbl_MouseMove(34, 0, 0, 2000, 2000);
    EXPECT_EQ(label.Left(), 1440);
}

TEST_F(LabelDragTest, TheLogoIsDraggedInSnapStepsAndEveryReleaseRecordsIt)
{
    UpdatePageButtons(0);
    frmP1& page = Page1();
    page.pic.SetVisible(true);
    page.pic.Move(1080, 1080, 1440, 720);
    QWidget* logo = page.pic.Widget();
    gLogoChanged = false;
    // A click without a move still counts as a change of the logo.
    QTest::mouseClick(logo, Qt::LeftButton, {}, Px(100, 100));
    EXPECT_TRUE(gLogoChanged);
    EXPECT_EQ(gFormatLogoLeft, 1080);
    EXPECT_EQ(gFormatLogoTop, 1080);

    QTest::mousePress(logo, Qt::LeftButton, {}, Px(100, 100));
    QTest::mouseMove(logo, Px(100 + 400, 100));
    // The move shifts the logo one step to 1260; because the widget moved 180 twips with it, the
    // release is sent 180 twips further left so it lands on the same page point as the move.
    QTest::mouseRelease(logo, Qt::LeftButton, {}, Px(100 + 400 - 180, 100));
    EXPECT_EQ(page.pic.Left(), 1260);
    EXPECT_EQ(page.pic.Top(), 1080);
    EXPECT_EQ(gFormatLogoLeft, 1260);
    EXPECT_EQ(gFormatLogoTop, 1080);

    gFormatLogoFile = "/pictures/shop.png";
    QTest::mouseDClick(page.pic.Widget(), Qt::LeftButton, {}, Px(100, 100));
    // The double-click tooltip shows the logo file followed by its place in twips, unlike a
    // label's place in inches.
    EXPECT_EQ(page.pic.ToolTipText(), "/pictures/shop.png Left = 1260, Top = 1080");
}

TEST_F(LabelDragTest, ARightPressOnTheLogoPopsUpTheLogoMenu)
{
    UpdatePageButtons(0);
    Page1().pic.SetVisible(true);
    Page1().pic.Move(1080, 1080, 1440, 720);
    QTest::mousePress(Page1().pic.Widget(), Qt::RightButton, {}, Px(100, 100));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({"Select Different Logo", "Save this Logo as Default", "Show Logo",
                                  "Show Logo with Border"}));
    menu->close();
    // A move with no button pressed after the menu closes leaves the logo at 1080.
    Page1().pic_MouseMove(0, 0, 2000, 2000);
    EXPECT_EQ(Page1().pic.Left(), 1080);
}

}  // namespace
