// Switching the shown page with the page buttons and scrolling it with the
// scroll bar and PageUp/PageDown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QMenuBar>
#include <QWidget>

#include "support/main_window_fixture.h"
#include "document/page_switch.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Cases share the main window the fixture opens; helpers below read button pictures, give the
// label menu items their own commands and resize the page area.
class PageSwitchTest : public OpenedMainWindowFixture {
protected:

    // The picture index (0 released, 1 pressed) page button `i` shows.
    static int ButtonLook(int i)
    {
        // Compares the shown image with the pressed picture first, then with the released one. Any
        // other picture gives -1, which fails every check against 0 or 1.
        const QImage shown = Main().imgPage(i).Picture().image;
        if (shown == Main().PageButtonPictures(i)(1).Picture().image)
            return 1;
        if (shown == Main().PageButtonPictures(i)(0).Picture().image)
            return 0;
        return -1;
    }

    // A menu item without a command is never enabled (EnableMenuCommand): the
    // three label items get empty commands, so that what the cases see is the
    // page switch enabling or disabling them, whatever the main window attached.
    static void AttachLabelCommands()
    {
        // Each of the three items gets its own empty lambda, so a later check on Enabled()
        // reflects only what the page switch decided.
        for (vb::Menu* m : {&Main().mnuEditLabelProps, &Main().mnuEditLabelSelectAll, &Main().mnuEditLabelDeselectAll})
            m->Click = [] {};
    }

    // Resizes the main window (normal state) so that the page area is `twips` high.
    static void SetPageAreaHeight(double twips)
    {
        frmMain& main = Main();
        main.SetWindowState(vb::vbNormal);
        QWidget* window = main.WindowWidget();
        // Height outside the client widget (frame and anything above the client area), kept as it
        // is so that only the client area changes size.
        const int extra = window->height() - main.ClientWidget()->height();
        // The client area holds the page area plus the toolbar, info bar and status bar, all in
        // twips, converted to pixels in one step.
        const int clientPixels = vb::TwipsToPixelsY(twips + kToolbarHeight + kInfoBarHeight + kStatusBarHeight);
        window->resize(window->width(), clientPixels + extra);
        // Lets the resize be handled before ScaleHeight is read.
        QApplication::processEvents();
        // Rounding from twips to pixels and back must land exactly on the height asked for. The
        // cases below rely on that value in their scroll arithmetic.
        ASSERT_DOUBLE_EQ(main.ScaleHeight(), twips);
    }
};

// Checks the state right after the fixture's load, with no switch called: page 1 is current, only
// button 0 is pressed, and buttons 0 to 5 are visible while button 6 is hidden.
TEST_F(PageSwitchTest, TheLoadShowsPageOne)
{
    EXPECT_EQ(gCurrentPage, 0);
    EXPECT_EQ(gCurrentForm, &Page1());
    EXPECT_EQ(Main().ActiveForm(), &Page1());
    EXPECT_TRUE(Page1().Visible());
    EXPECT_EQ(gPrintFormName, QStringLiteral("frmP1"));
    EXPECT_EQ(gAreaMax, 29);
    EXPECT_EQ(gLabelMax, 33);
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(ButtonLook(i), i == 0 ? 1 : 0) << "button " << i;
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(Main().imgPage(i).Visible());
    EXPECT_FALSE(Main().imgPage(6).Visible());
}

// Visits pages 2 to 6 and ends on page 1. The return to page 1 is then a real switch rather than
// the load state.
TEST_F(PageSwitchTest, EachIndexShowsItsPage)
{
    AttachLabelCommands();
    const struct {
        int index;
        PageWindow* window;
        const char* printName;
        int areaMax;
        int labelMax;
    } pages[] = {
        {1, &ItemPageNumber(2), "frmP2", 65, 36}, {2, &ItemPageNumber(3), "frmP3", 65, 36},
        {3, &ItemPageNumber(4), "frmP4", 65, 36}, {4, &ItemPageNumber(5), "frmP5", 65, 36},
        {5, &Page6(), "frmP6", 5, 64},           {0, &Page1(), "frmP1", 29, 33},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.printName);
        // Goes through the button's click handler rather than calling UpdatePageButtons directly.
        Main().imgPage_Click(p.index);
        EXPECT_EQ(gCurrentPage, p.index);
        EXPECT_EQ(gCurrentForm, p.window);
        EXPECT_EQ(Main().ActiveForm(), p.window);
        EXPECT_TRUE(p.window->Visible());
        EXPECT_EQ(p.window->Top(), 0);
        EXPECT_EQ(p.window->Width(), 12240);
        EXPECT_EQ(p.window->Height(), 15840);
        EXPECT_EQ(gPrintFormName, QString::fromLatin1(p.printName));
        EXPECT_EQ(gAreaMax, p.areaMax);
        EXPECT_EQ(gLabelMax, p.labelMax);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(ButtonLook(i), i == p.index ? 1 : 0) << "button " << i;
        // These hold only because AttachLabelCommands gave the items commands; a real page enables
        // all three.
        EXPECT_TRUE(Main().mnuEditLabelProps.Enabled());
        EXPECT_TRUE(Main().mnuEditLabelSelectAll.Enabled());
        EXPECT_TRUE(Main().mnuEditLabelDeselectAll.Enabled());
        // The page's controls were shown by its show routine.
        EXPECT_TRUE(p.window->txt(0).Visible());
    }
}

// Index 6 shows the client copy over page 4. The active window, the print name and the limits
// follow the copy. gCurrentPage and gCurrentForm keep page 4 (index 3), and the label items are
// disabled.
TEST_F(PageSwitchTest, TheClientCopyIsShownButNotCurrent)
{
    AttachLabelCommands();
    UpdatePageButtons(3);
    UpdatePageButtons(6);
    EXPECT_EQ(gCurrentPage, 3);
    EXPECT_EQ(gCurrentForm, &ItemPageNumber(4));
    EXPECT_EQ(Main().ActiveForm(), &Page6Copy());
    EXPECT_TRUE(Page6Copy().Visible());
    EXPECT_EQ(gPrintFormName, QStringLiteral("frmP6_1"));
    EXPECT_EQ(gAreaMax, 5);
    EXPECT_EQ(gLabelMax, 64);
    EXPECT_EQ(ButtonLook(6), 1);
    EXPECT_FALSE(Main().mnuEditLabelProps.Enabled());
    EXPECT_FALSE(Main().mnuEditLabelSelectAll.Enabled());
    EXPECT_FALSE(Main().mnuEditLabelDeselectAll.Enabled());
    // Switching back to a real page enables the label items again.
    UpdatePageButtons(0);
    EXPECT_TRUE(Main().mnuEditLabelProps.Enabled());
}

// Runs without AttachLabelCommands, so it checks the items with the commands the main window
// itself attached. They are enabled on pages 1, 3 and 6 (indexes 0, 2, 5) and disabled on the copy
// (index 6).
TEST_F(PageSwitchTest, LabelCommandsAreEnabledOnThePagesAndDisabledOnTheClientCopy)
{
    for (int page : {0, 2, 5, 6}) {
        UpdatePageButtons(page);
        for (vb::Menu* item : {&Main().mnuEditLabelProps, &Main().mnuEditLabelSelectAll, &Main().mnuEditLabelDeselectAll})
            EXPECT_EQ(item->Enabled(), page != 6) << page << " " << item->Name().toStdString();
    }
}

// Starts from page 3 scrolled down with Resume enabled. Both 7 and -1 release every button, scroll
// to the top and disable Resume, but leave the current page and the active window unchanged.
TEST_F(PageSwitchTest, AnIndexOutsideTheRangeOnlyResets)
{
    UpdatePageButtons(2);
    Main().VScroll1.SetValue(1000);
    Main().mnuFileResume.SetEnabled(true);
    for (int index : {7, -1}) {
        UpdatePageButtons(index);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(ButtonLook(i), 0);
        EXPECT_EQ(Main().VScroll1.Value(), 0);
        EXPECT_FALSE(Main().mnuFileResume.Enabled());
        EXPECT_EQ(gCurrentPage, 2);
        EXPECT_EQ(Main().ActiveForm(), &ItemPageNumber(3));
    }
}

// The scroll bar value moves the shown page's Top by the negative amount, so 3000 puts page 2 at
// -3000. The switch to page 3 resets the bar to 0 without moving page 2, and a later value of 500
// scrolls page 3.
TEST_F(PageSwitchTest, SwitchingScrollsToTheTopWithoutMovingThePageLeft)
{
    UpdatePageButtons(1);
    Main().VScroll1.SetValue(3000);
    EXPECT_EQ(ItemPageNumber(2).Top(), -3000) << "the bar's Change scrolls the shown page";
    UpdatePageButtons(2);
    EXPECT_EQ(Main().VScroll1.Value(), 0);
    EXPECT_FALSE(gScrollIgnoreOnce) << "the reset's Change consumed the flag";
    EXPECT_EQ(ItemPageNumber(2).Top(), -3000) << "the page left is not moved by the reset";
    EXPECT_EQ(ItemPageNumber(3).Top(), 0);
    Main().VScroll1.SetValue(500);
    EXPECT_EQ(ItemPageNumber(3).Top(), -500) << "the next Change scrolls again";
}

// Page 5 starts at the top, so the value stays 0. The flag must not be left set here, or it would
// swallow the next real scroll.
TEST_F(PageSwitchTest, SwitchingAtTheTopLeavesTheIgnoreFlagUnset)
{
    UpdatePageButtons(4);
    EXPECT_FALSE(gScrollIgnoreOnce);
    EXPECT_EQ(Main().VScroll1.Value(), 0);
}

// Max is 15870 minus the view height: 15870 - 6870 = 9000. LargeChange is the whole view, 6870,
// and SmallChange is half of it, 3435.
TEST_F(PageSwitchTest, ScrollBarFitsTheVisibleHeight)
{
    SetPageAreaHeight(6870);
    UpdatePageButtons(1);
    EXPECT_EQ(Main().VScroll1.Min(), 0);
    EXPECT_EQ(Main().VScroll1.Max(), 9000);
    EXPECT_EQ(Main().VScroll1.LargeChange(), 6870);
    EXPECT_EQ(Main().VScroll1.SmallChange(), 3435);
    EXPECT_FALSE(Main().VScroll1.TabStop());
}

// Key 34 acts as PageDown and 33 as PageUp, as the results show. PageDown adds half a view while
// value + 2 x view stays below 15870 (0 + 13740, so 0 becomes 3435); otherwise it jumps to Max
// (3435 + 13740 ≥ 15870, so 9000). PageUp subtracts a whole view when the value exceeds it (9000
// becomes 2130), else it goes to 0. Key 65 changes nothing.
TEST_F(PageSwitchTest, PageDownHalfAViewPageUpAWholeOne)
{
    SetPageAreaHeight(6870);
    UpdatePageButtons(1);
    ItemPage& page = ItemPageNumber(2);
    const struct {
        int key;
        int value;
    } steps[] = {{34, 3435}, {34, 9000}, {34, 9000}, {33, 2130}, {33, 0}, {33, 0}, {65, 0}};
    for (const auto& s : steps) {
        ScrollByKey(page, s.key);
        EXPECT_EQ(Main().VScroll1.Value(), s.value) << "key " << s.key;
        EXPECT_EQ(page.Top(), -s.value);
    }
    EXPECT_EQ(Main().VScroll1.LargeChange(), 6870);
}

// A real key press in a focused text box still reaches the page's scrolling: it moves down half a
// view, 3435, and back up to 0 because 3435 is not greater than the 6870 view.
TEST_F(PageSwitchTest, PageDownTypedInATextAreaScrollsThePage)
{
    SetPageAreaHeight(6870);
    UpdatePageButtons(0);
    Page1().txt(2).SetFocus();
    QTest::keyClick(Page1().txt(2).Widget(), Qt::Key_PageDown);
    EXPECT_EQ(Main().VScroll1.Value(), 3435);
    EXPECT_EQ(Page1().Top(), -3435);
    QTest::keyClick(Page1().txt(2).Widget(), Qt::Key_PageUp);
    EXPECT_EQ(Main().VScroll1.Value(), 0);
    EXPECT_EQ(Page1().Top(), 0);
}

// Traces the steps below: one notch down from 0 gives one view, 6870. The next notch is capped at
// Max, 9000. Two notches up still move only one view, from 9000 to 2130. One more notch reaches 0.
TEST_F(PageSwitchTest, TheMouseWheelOverAPageScrollsItAsItsScrollBarDoes)
{
    SetPageAreaHeight(6870);
    UpdatePageButtons(1);
    ItemPage& page = ItemPageNumber(2);
    const auto wheel = [](QWidget* w, int notches) {
        // A point inside the widget, given in both local and global coordinates as QWheelEvent
        // needs.
        const QPointF at(5, 5);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // As the window system delivers it: the widget under the mouse first,
        // then its parents while none takes it.
        QSpontaneKeyEvent::setSpontaneous(&e);
        // Delivered through the application so the spontaneous event can travel to the parents.
        qApp->notify(w, &e);
    };
    // Over a row and over the bare page: down by at most a view, then to the end, then back.
    const struct {
        QWidget* over;
        int notches;
        int value;
    } steps[] = {{page.txt(5).Widget(), -1, 6870}, {page.ClientWidget(), -1, 9000}, {page.txt(40).Widget(), 2, 2130}, {page.txt(0).Widget(), 1, 0}};
    for (const auto& s : steps) {
        wheel(s.over, s.notches);
        EXPECT_EQ(Main().VScroll1.Value(), s.value);
        EXPECT_EQ(page.Top(), -s.value);
    }
}

// View of 6000, so Max = 15870 - 6000 = 9870. At 3869, 12000 + 3869 = 15869 < 15870, so PageDown
// adds 3000. At 3870 the sum reaches 15870, so it goes to Max. At 6000 the value is not greater
// than the view, so PageUp goes to 0.
TEST_F(PageSwitchTest, PageDownNearTheEndStopsAtTheEnd)
{
    SetPageAreaHeight(6000);
    UpdatePageButtons(0);
    Main().VScroll1.SetValue(3869);  // 2 x 6000 + 3869 stays below 15870: half a view
    ScrollByKey(Page1(), 34);
    EXPECT_EQ(Main().VScroll1.Value(), 6869);
    Main().VScroll1.SetValue(3870);  // reaches 15870: the end
    ScrollByKey(Page1(), 34);
    EXPECT_EQ(Main().VScroll1.Value(), 15870 - 6000);
    EXPECT_EQ(Main().VScroll1.Value(), Main().VScroll1.Max());
    Main().VScroll1.SetValue(6000);  // not greater than the view: PageUp goes to the top
    ScrollByKey(Page1(), 33);
    EXPECT_EQ(Main().VScroll1.Value(), 0);
}

// Refit after a resize: 15870 - 7500 = 8370, and LargeChange follows the new view height.
TEST_F(PageSwitchTest, ResizingRefitsTheScrollBar)
{
    SetPageAreaHeight(6870);
    EXPECT_EQ(Main().VScroll1.Max(), 9000);
    SetPageAreaHeight(7500);
    EXPECT_EQ(Main().VScroll1.Max(), 8370);
    EXPECT_EQ(Main().VScroll1.LargeChange(), 7500);
}

// Leaving a page during print preview ends the preview: the caption and menus are restored and the
// page left shows its text boxes again. While gMainLoading is set, the switch leaves the preview
// caption as it is.
TEST_F(PageSwitchTest, SwitchingEndsAPrintPreviewExceptDuringTheLoad)
{
    UpdatePageButtons(1);
    Main().cmdPreview_Click();
    ASSERT_EQ(Main().cmdPreview.Caption(), QStringLiteral("Resume Editing"));
    EXPECT_FALSE(Main().mnuFilePrintPreview.Enabled());
    UpdatePageButtons(2);
    EXPECT_EQ(Main().cmdPreview.Caption(), QStringLiteral("Print Preview"));
    EXPECT_TRUE(Main().mnuFilePrintPreview.Enabled());
    EXPECT_FALSE(Main().mnuFileResume.Enabled());
    EXPECT_TRUE(ItemPageNumber(2).txt(0).Visible()) << "the page left is editable again";

    gMainLoading = true;
    // Set by hand so that only the switch's effect on the caption is tested during the load.
    Main().cmdPreview.SetCaption(QStringLiteral("Resume Editing"));
    UpdatePageButtons(3);
    EXPECT_EQ(Main().cmdPreview.Caption(), QStringLiteral("Resume Editing"));
    // Cleared so the next cases see the flag off.
    gMainLoading = false;
}

TEST_F(PageSwitchTest, APageButtonClickSwitches)
{
    QWidget* button = Main().imgPage(5).Widget();
    ASSERT_NE(button, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // A press and a release sent straight to button 6's widget, which is enough for it to switch
    // pages.
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    EXPECT_EQ(gCurrentPage, 5);
    EXPECT_EQ(Main().ActiveForm(), &Page6());
}

}  // namespace
