// The tool windows on a desktop: where the keys go after a drop, after a
// terms file is picked and after the contract editor closes; Tab between a
// tool window's fields; message boxes and dialogs above the floating
// windows. The keys are typed as the keyboard delivers them, to the focus
// widget of the active window, so a window left active by mistake catches
// them. On xcb with a window manager (the `xcb_wm.tools` test) activation and
// stacking are the window system's own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "pages/item_page.h"
#include "pages/typing_fixture.h"
#include "platform/eventfilter.h"
#include "tools/frmCalc.h"
#include "tools/frmEditor.h"
#include "tools/frmFUT.h"
#include "tools/frmPOffsets.h"

using testing_support::TypingFixture;

namespace {

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class DesktopWindowsTest : public TypingFixture {
protected:
    void SetUp() override
    {
        ResetCalcState();
        TypingFixture::SetUp();
    }
    void TearDown() override
    {
        vb::SetDragHookForTesting(nullptr);
        vb::DialogResponder::Install();
        TypingFixture::TearDown();
        ResetCalcState();
    }
    void BeforeOpening() override
    {
        WriteFile("Proposals/Default Terms.fut", "Arch [80]");
        WriteFile("Proposals/Wedding Terms.fut", "Bouquet");
    }

    // Waits until `window` is the active window (the window system may take
    // its time); false when it never became active.
    static bool BecomesActive(QWidget* window)
    {
        // Keys go to the window system's focus window; the toolkit's active
        // window follows it.
        return QTest::qWaitFor(
            [window] {
                return QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle();
            },
            5000);
    }
    // Keys as the keyboard gives them: to the focus widget of the active window.
    static void TypeOnKeyboard(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
    }
    static void PressOnKeyboard(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // Waits until the window system's activation and focus events have put
    // the keyboard focus in `window`; false when they never did.
    static bool FocusArrivesIn(QWidget* window)
    {
        return QTest::qWaitFor(
            [window] {
                QWidget* focus = QApplication::focusWidget();
                return focus && focus->window() == window;
            },
            5000);
    }
    static frmCalc& OpenCalcWithKeys()
    {
        Main().mnuOptCalc.DoClick();
        frmCalc& calc = vb::Instance<frmCalc>();
        QTest::mouseClick(calc.txtE.Widget(), Qt::LeftButton);
        return calc;
    }
    // Drags `source` with the mouse; the drag hook drops it on `target`.
    static void DragOnto(vb::Control& source, QWidget* from, QPoint at, vb::TextBox& target)
    {
        vb::SetDragHookForTesting([&target](vb::Control* s) { target.DispatchDrop(s, QPoint(3, 3)); });
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(from, at + QPoint(0, 30));
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 30));
        // A later press that starts a drag drops nothing.
        vb::SetDragHookForTesting([](vb::Control*) {});
        (void)source;
    }
    static QPoint RowCentre(vb::ListBox& list, int row)
    {
        auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
        return view->visualRect(view->model()->index(row, 0)).center();
    }
    static QWidget* Viewport(vb::ListBox& list)
    {
        return qobject_cast<QAbstractItemView*>(list.Widget())->viewport();
    }
};

TEST_F(DesktopWindowsTest, AfterADropTheKeysGoToTheRowDroppedOn)
{
    ItemPage& page = ItemPageNumber(2);
    // A calculator result dropped on an amount: the next keys go on in it.
    Focus(1, 0);
    frmCalc& calc = OpenCalcWithKeys();
    ASSERT_TRUE(BecomesActive(calc.WindowWidget()));
    TypeOnKeyboard("3*12.5=");
    ASSERT_EQ(calc.txtR.Text(), "37.5");
    DragOnto(calc.txtR, calc.txtR.Widget(), QPoint(5, 5), page.txt(33));
    EXPECT_TRUE(BecomesActive(Main().WindowWidget()));
    ASSERT_TRUE(FocusArrivesIn(Main().WindowWidget()));
    TypeOnKeyboard("1");
    EXPECT_EQ(page.txt(33).Text(), "37.51");
    EXPECT_EQ(Focused(), &page.txt(33));

    // A term dragged from the terms window onto a row.
    frmFUT& terms = vb::Instance<frmFUT>();
    QTest::mouseClick(Viewport(terms.lstFUT), Qt::LeftButton, Qt::NoModifier, RowCentre(terms.lstFUT, 0));
    ASSERT_TRUE(BecomesActive(terms.WindowWidget()));
    DragOnto(terms.lstFUT, Viewport(terms.lstFUT), RowCentre(terms.lstFUT, 0), page.txt(5));
    EXPECT_TRUE(BecomesActive(Main().WindowWidget()));
    ASSERT_TRUE(FocusArrivesIn(Main().WindowWidget()));
    EXPECT_EQ(page.txt(38).Text(), "80.00");  // the price went in, and was formatted on leaving
    const QString dropped = page.txt(5).Text();
    ASSERT_TRUE(dropped.startsWith("Arch"));
    TypeOnKeyboard("way");
    EXPECT_EQ(page.txt(5).Text(), dropped + "way");
}

TEST_F(DesktopWindowsTest, PickingATermsFileGivesTheKeysToTheAreaBeingEdited)
{
    frmFUT& terms = vb::Instance<frmFUT>();
    ItemPage& page = ItemPageNumber(2);
    struct PickCase {
        const char* how;
        std::function<void()> pick;
    };
    const PickCase cases[] = {
        {"Enter", [] { PressOnKeyboard(Qt::Key_Down); PressOnKeyboard(Qt::Key_Down); PressOnKeyboard(Qt::Key_Return); }},
        {"click", [&] { QTest::mouseClick(Viewport(terms.lstMoreFUT), Qt::LeftButton, Qt::NoModifier,
                                          RowCentre(terms.lstMoreFUT, 1)); }},
    };
    int row = 4;
    for (const PickCase& c : cases) {
        Focus(1, row);
        ASSERT_TRUE(BecomesActive(Main().WindowWidget())) << c.how;
        Key(Qt::Key_F5);
        ASSERT_TRUE(terms.lstMoreFUT.Visible()) << c.how;
        ASSERT_TRUE(BecomesActive(terms.WindowWidget())) << c.how;
        c.pick();
        EXPECT_EQ(gFUTFile, "Wedding Terms.fut") << c.how;
        EXPECT_TRUE(BecomesActive(Main().WindowWidget())) << c.how;
        ASSERT_TRUE(FocusArrivesIn(Main().WindowWidget())) << c.how;
        EXPECT_EQ(Focused(), &page.txt(row)) << c.how;
        TypeOnKeyboard("Oak");
        EXPECT_EQ(page.txt(row).Text(), "Oak") << c.how;
        gFUTFile = "Default Terms.fut";
        ++row;
    }
}

TEST_F(DesktopWindowsTest, AfterExportAndExitTheKeysGoToTheMainWindow)
{
    Focus(1, 2);
    Main().mnuManageEditor.DoClick();
    frmEditor& editor = vb::Instance<frmEditor>();
    ASSERT_TRUE(editor.Visible());
    QTest::mouseClick(editor.txtCharCount.Widget(), Qt::LeftButton);
    ASSERT_TRUE(BecomesActive(editor.WindowWidget()));
    // The terms window steps aside for the editor, and comes back after it.
    EXPECT_EQ(vb::Instance<frmFUT>().WindowState(), vb::vbMinimized);
    editor.mnuFileExportAndExit.DoClick();
    EXPECT_EQ(vb::Instance<frmFUT>().WindowState(), vb::vbNormal);
    EXPECT_TRUE(BecomesActive(Main().WindowWidget()));
    ASSERT_TRUE(FocusArrivesIn(Main().WindowWidget()));
    EXPECT_EQ(QApplication::activeWindow(), Main().WindowWidget());
}

TEST_F(DesktopWindowsTest, TabMovesBetweenAToolWindowsFieldsInItsOrder)
{
    // The printer offsets: X, Tab, Y.
    Main().mnuToolsPrinterOffsets.DoClick();
    frmPOffsets& offsets = vb::Instance<frmPOffsets>();
    ASSERT_TRUE(offsets.Visible());
    offsets.txtX.SetFocus();
    ASSERT_TRUE(BecomesActive(offsets.WindowWidget()));
    offsets.txtX.SetText("");
    offsets.txtY.SetText("");
    TypeOnKeyboard("0.1");
    PressOnKeyboard(Qt::Key_Tab);
    TypeOnKeyboard("0.2");
    EXPECT_EQ(offsets.txtX.Text(), "0.1");
    EXPECT_EQ(offsets.txtY.Text(), "0.2");
    // Shift+Tab goes back.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), &offsets.txtX);
}

// Shows a real message box (no script) and reports whether, with the
// calculator moved over its button, the box is still what the mouse reaches
// there; the box is then answered with a click.
bool MessageBoxStaysAboveTheCalculator(frmCalc& calc)
{
    bool above = false;
    bool flagged = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            box = QApplication::activeModalWidget();
            return box && box->isVisible();
        }, 5000);
        if (!shown)
            return;
        if (!QTest::qWaitForWindowExposed(box)) {
            box->close();
            return;
        }
        auto* button = box->findChild<QAbstractButton*>();
        const QPoint at = button->mapToGlobal(button->rect().center());
        calc.WindowWidget()->move(at - QPoint(20, 20));
        flagged = box->windowFlags() & Qt::WindowStaysOnTopHint;
        if (OnXcb())
            above = QTest::qWaitFor([&] { return QApplication::topLevelAt(at) == box; }, 3000);
        else
            above = flagged;
        QTest::mouseClick(button, Qt::LeftButton);
    });
    vb::DialogResponder::Uninstall();
    vb::MsgBox(QStringLiteral("The totals differ."), vb::vbOKOnly, QStringLiteral("Discrepancy"));
    vb::DialogResponder::Install();
    return above;
}

TEST_F(DesktopWindowsTest, MessageBoxesAndDialogsComeUpAboveTheFloatingWindows)
{
    frmCalc& calc = OpenCalcWithKeys();
    ASSERT_TRUE(calc.TopMost());
    EXPECT_TRUE(MessageBoxStaysAboveTheCalculator(calc));

    // A window the main window opens: the calculator moved over its button
    // leaves the button reachable.
    Main().mnuToolsPrinterOffsets.DoClick();
    frmPOffsets& offsets = vb::Instance<frmPOffsets>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(offsets.WindowWidget()));
    const QPoint at = offsets.cmdOK.Widget()->mapToGlobal(offsets.cmdOK.Widget()->rect().center());
    calc.WindowWidget()->move(at - QPoint(20, 20));
    if (OnXcb())
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::topLevelAt(at) == offsets.WindowWidget(); }, 3000));
    else
        EXPECT_TRUE(offsets.WindowWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
