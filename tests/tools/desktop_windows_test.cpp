// The tool windows on a desktop: where the keys go after a drop, after a
// terms file is picked, after the contract editor closes, after a floating
// window is shown again and after New or an open; Tab between a tool
// window's fields; which windows stay on top (the floating ones, and a modal
// box or dialog while it is shown) and which are ordinary windows. The keys are typed as the keyboard delivers them, to the focus
// widget of the active window, so a window left active by mistake catches
// them. On xcb with a window manager (the `xcb_wm.tools` test) activation and
// stacking are the window system's own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QProcess>
#include <functional>

#include "addressbook/frmAddress.h"
#include "output/text_report.h"
#include "pages/item_page.h"
#include "support/typing_fixture.h"
#include "platform/eventfilter.h"
#include "platform/system.h"
#include "support/desktop_session.h"
#include "tools/frmCalc.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmFUT.h"
#include "tools/frmFile.h"
#include "tools/frmNotes.h"
#include "tools/frmPOffsets.h"
#include "tools/frmPref.h"
#include "document/preference_reading.h"
#include "storage/preferences.h"
#include "tools/frmTax.h"
#include "tools/tax_window.h"
#include "support/user_input.h"
#include "support/wait.h"

using testing_support::BecomesWmActive;
using testing_support::ClickOnDesktop;
using testing_support::DragTitleBarOnDesktop;
using testing_support::ExpectKeysLandIn;
using testing_support::HiddenByWm;
using testing_support::OnXcb;
using testing_support::StackedAbove;
using testing_support::TypeOnDesktop;
using testing_support::TypingFixture;
using testing_support::WaitUntil;
using testing_support::WaitUntilExposed;
using testing_support::WaitUntilKeysGoTo;
using testing_support::WmAllowedActions;
using testing_support::WmStates;
using testing_support::PressOnDesktop;
using testing_support::ShownByWm;

namespace {

using testing_support::BecomesActive;
using testing_support::TypeOnKeyboard;

// The values of a window's _MOTIF_WM_HINTS as xprop prints them ("0x3", ...).
QStringList MotifHints(QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_MOTIF_WM_HINTS")});
    if (!xprop.waitForFinished())
        return {};
    const QString text = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    QStringList values;
    for (const QString& v : text.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << v.trimmed();
    return values;
}

// Counts the times a window was seen maximised or minimised.
class StateWatch : public QObject {
public:
    StateWatch(QWidget* window, int& maximised, int& minimised)
        : window_(window), maximised_(maximised), minimised_(minimised)
    {
        window->installEventFilter(this);
    }
    ~StateWatch() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange && window_) {
            maximised_ += window_->isMaximized() ? 1 : 0;
            minimised_ += window_->isMinimized() ? 1 : 0;
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    int& maximised_;
    int& minimised_;
};

const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");

class DesktopWindowsTest : public TypingFixture {
protected:
    void TearDown() override
    {
        vb::SetDragHookForTesting(nullptr);
        vb::DialogResponder::Install();
        TypingFixture::TearDown();
    }
    void BeforeOpening() override
    {
        WriteFile("Proposals/Default Terms.fut", "Arch [80]");
        WriteFile("Proposals/Wedding Terms.fut", "Bouquet");
    }

    static void PressOnKeyboard(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // Waits until the window system's activation and focus events have put
    // the keyboard focus in `window`; false when they never did.
    static bool FocusArrivesIn(QWidget* window)
    {
        return WaitUntil(
            [window] {
                QWidget* focus = QApplication::focusWidget();
                return focus && focus->window() == window;
            });
    }
    static frmCalc& OpenCalcWithKeys()
    {
        Main().mnuOptCalc.DoClick();
        frmCalc& calc = vb::Instance<frmCalc>();
        QTest::mouseClick(calc.txtE.Widget(), Qt::LeftButton);
        // The window manager carries out the activation the click asked
        // for; until then it may still take the keys from a window the test
        // activates next.
        EXPECT_TRUE(BecomesWmActive(calc.WindowWidget()));
        return calc;
    }
    // Drags `source` with the mouse; the drag hook drops it on `target`,
    // where the button is let go (the drag has the mouse until then).
    static void DragOnto(vb::Control& source, QWidget* from, QPoint at, vb::TextBox& target)
    {
        vb::SetDragHookForTesting([&target](vb::Control* s) { target.DispatchDrop(s, QPoint(3, 3)); });
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(from, at + QPoint(0, 30));
        QTest::mouseRelease(target.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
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
    ASSERT_TRUE(WaitUntilKeysGoTo(calc.txtE.Widget()));
    TypeOnKeyboard("3*12.5=");
    ASSERT_EQ(calc.txtR.Text(), "37.5");
    DragOnto(calc.txtR, calc.txtR.Widget(), QPoint(5, 5), page.txt(33));
    EXPECT_TRUE(BecomesActive(Main().WindowWidget()));
    ASSERT_TRUE(WaitUntilKeysGoTo(page.txt(33).Widget()));
    EXPECT_TRUE(BecomesWmActive(Main().WindowWidget()));
    TypeOnKeyboard("1");
    EXPECT_EQ(page.txt(33).Text(), "37.51");
    EXPECT_EQ(Focused(), &page.txt(33));

    // A term dragged from the terms window onto a row.
    frmFUT& terms = vb::Instance<frmFUT>();
    QTest::mouseClick(Viewport(terms.lstFUT), Qt::LeftButton, Qt::NoModifier, RowCentre(terms.lstFUT, 0));
    ASSERT_TRUE(BecomesActive(terms.WindowWidget()));
    DragOnto(terms.lstFUT, Viewport(terms.lstFUT), RowCentre(terms.lstFUT, 0), page.txt(5));
    EXPECT_TRUE(BecomesActive(Main().WindowWidget()));
    ASSERT_TRUE(WaitUntilKeysGoTo(page.txt(5).Widget()));
    EXPECT_TRUE(BecomesWmActive(Main().WindowWidget()));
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
        ASSERT_TRUE(WaitUntilKeysGoTo(terms.lstMoreFUT.Widget())) << c.how;
        c.pick();
        EXPECT_EQ(gFUTFile, "Wedding Terms.fut") << c.how;
        EXPECT_TRUE(BecomesActive(Main().WindowWidget())) << c.how;
        ASSERT_TRUE(WaitUntilKeysGoTo(page.txt(row).Widget())) << c.how;
        EXPECT_TRUE(BecomesWmActive(Main().WindowWidget())) << c.how;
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
    EXPECT_TRUE(BecomesWmActive(Main().WindowWidget()));
    EXPECT_EQ(QApplication::activeWindow(), Main().WindowWidget());
}

TEST_F(DesktopWindowsTest, TabMovesBetweenAToolWindowsFieldsInItsOrder)
{
    // The printer offsets: X, Tab, Y. The main window is up and active when
    // the user opens them, and they are typed once the window manager has
    // activated the tool window.
    ASSERT_TRUE(BecomesWmActive(Main().WindowWidget()));
    Main().mnuToolsPrinterOffsets.DoClick();
    frmPOffsets& offsets = vb::Instance<frmPOffsets>();
    ASSERT_TRUE(offsets.Visible());
    offsets.txtX.SetFocus();
    ASSERT_TRUE(BecomesWmActive(offsets.WindowWidget()));
    ASSERT_TRUE(WaitUntilKeysGoTo(offsets.txtX.Widget()));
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
        const bool shown = WaitUntil([&] {
            box = QApplication::activeModalWidget();
            return box && box->isVisible();
        });
        if (!shown)
            return;
        if (!WaitUntilExposed(box)) {
            box->close();
            return;
        }
        auto* button = box->findChild<QAbstractButton*>();
        const QPoint at = button->mapToGlobal(button->rect().center());
        calc.WindowWidget()->move(at - QPoint(20, 20));
        flagged = box->windowFlags() & Qt::WindowStaysOnTopHint;
        if (OnXcb())
            above = WaitUntil([&] { return QApplication::topLevelAt(at) == box; });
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

    // A modal dialog (the sales tax rate asked for at start-up): the
    // calculator moved over its button leaves the button reachable while it
    // waits for the answer.
    bool checked = false;
    vb::SetModalHook([&](vb::Form& dialog) {
        checked = true;
        QWidget* window = dialog.WindowWidget();
        ASSERT_TRUE(WaitUntilExposed(window));
        frmTax& tax = static_cast<frmTax&>(dialog);
        QWidget* button = tax.cmdOK.Widget();
        const QPoint at = button->mapToGlobal(button->rect().center());
        calc.WindowWidget()->move(at - QPoint(20, 20));
        if (OnXcb()) {
            EXPECT_TRUE(WaitUntil([&] { return QApplication::topLevelAt(at) == window; }));
            EXPECT_TRUE(WmStates(window).contains(kAbove)) << WmStates(window).join(' ').toStdString();
            EXPECT_TRUE(WaitUntil([&] { return StackedAbove(window, calc.WindowWidget()); }));
        } else {
            EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
        }
        dialog.Unload();
    });
    ShowTaxWindow(true);
    vb::SetModalHook(nullptr);
    EXPECT_TRUE(checked);

    // Shown again as the ordinary window of the Options menu, it no longer
    // stays on top.
    Main().mnuOptSalesTax.DoClick();
    frmTax& tax = vb::Instance<frmTax>();
    ASSERT_TRUE(WaitUntilExposed(tax.WindowWidget()));
    EXPECT_FALSE(tax.WindowWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    if (OnXcb()) {
        EXPECT_FALSE(WmStates(tax.WindowWidget()).contains(kAbove));
    }
}

// Only the floating windows stay above the others; a window that is not
// modal is an ordinary window: the main window can be brought above it and
// it covers no other program.
TEST_F(DesktopWindowsTest, OnlyTheFloatingWindowsStayOnTop)
{
    frmCalc& calc = OpenCalcWithKeys();
    frmFUT& terms = vb::Instance<frmFUT>();
    struct OrdinaryCase {
        const char* window;
        vb::Menu& command;
        std::function<vb::Form&()> form;
    };
    const OrdinaryCase cases[] = {
        {"address book", Main().mnuFileOpenAddressBook, [] () -> vb::Form& { return vb::Instance<frmAddress>(); }},
        {"footnotes", Main().mnuFileOpenFootnotes, [] () -> vb::Form& { return vb::Instance<frmNotes>(); }},
        {"deposits", Main().mnuManageDeposits, [] () -> vb::Form& { return vb::Instance<frmDeposits>(); }},
        {"preferences", Main().mnuOptUserPref, [] () -> vb::Form& { return vb::Instance<frmPref>(); }},
        {"printer offsets", Main().mnuToolsPrinterOffsets, [] () -> vb::Form& { return vb::Instance<frmPOffsets>(); }},
        {"file browser", Main().mnuFileOpenEvent, [] () -> vb::Form& { return vb::Instance<frmFile>(); }},
        {"contract editor", Main().mnuManageEditor, [] () -> vb::Form& { return vb::Instance<frmEditor>(); }},
    };
    for (const OrdinaryCase& c : cases) {
        SCOPED_TRACE(c.window);
        c.command.DoClick();
        vb::Form& form = c.form();
        QWidget* window = form.WindowWidget();
        ASSERT_TRUE(form.Visible());
        ASSERT_TRUE(WaitUntilExposed(window));
        EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
        if (OnXcb()) {
            EXPECT_FALSE(WmStates(window).contains(kAbove)) << WmStates(window).join(' ').toStdString();
            EXPECT_TRUE(WmStates(calc.WindowWidget()).contains(kAbove));
            if (terms.WindowState() == vb::vbNormal) {
                EXPECT_TRUE(WmStates(terms.WindowWidget()).contains(kAbove));
            }
            // The user activates the main window: it comes above.
            Main().WindowWidget()->activateWindow();
            EXPECT_TRUE(BecomesWmActive(Main().WindowWidget()));
            EXPECT_TRUE(WaitUntil([&] { return StackedAbove(Main().WindowWidget(), window); }));
            EXPECT_TRUE(StackedAbove(calc.WindowWidget(), Main().WindowWidget()));
        }
        form.Unload();
    }
}

// A floating window that the user had clicked into and minimised comes back
// from the Options menu, or after a help page or the text report could not
// open, without taking the keyboard: the keys go on into the page.
TEST_F(DesktopWindowsTest, FloatingWindowsComeBackWithoutTakingTheKeys)
{
    frmCalc& calc = OpenCalcWithKeys();
    frmFUT& terms = vb::Instance<frmFUT>();
    WriteFile("Help/tutorial.htm", "<html></html>");
    WriteFile("Proposals/Report.txt", "A report");
    struct BackCase {
        const char* how;
        vb::Form& window;
        bool minimisedByUser;  // else the command minimises it for the page it opens
        std::function<void()> bringBack;
    };
    const BackCase cases[] = {
        {"Show Calculator", calc, true, [] { Main().mnuOptCalc.DoClick(); }},
        {"Show Frequently Used Terms", terms, true, [] { Main().mnuOptFUT.DoClick(); }},
        {"help page", calc, false, [this] {
             dialogs.Answer(vb::vbOK);
             Main().mnuHelpTutorial.DoClick();
         }},
        {"text report", terms, false, [this] {
             dialogs.Answer(vb::vbOK);
             gTextFileName = QStringLiteral("Report.txt");
             ReadTextFile(gProposalsFolder);
         }},
    };
    vb::SetShellRecorderForTesting([](const QString&) {});
    vb::SetShellFailureForTesting(true);  // nothing here opens pages or reports
    ItemPage& page = ItemPageNumber(2);
    int row = 2;
    for (const BackCase& c : cases) {
        // The user has clicked into the floating window (it took the keys
        // then), minimised it or not, and goes on typing in the page.
        if (&c.window == &calc)
            ClickOnDesktop(calc.txtE.Widget(), calc.txtE.Widget()->rect().center());
        else
            ClickOnDesktop(Viewport(terms.lstFUT), RowCentre(terms.lstFUT, 0));
        ASSERT_TRUE(BecomesWmActive(c.window.WindowWidget())) << c.how;
        if (c.minimisedByUser) {
            c.window.SetWindowState(vb::vbMinimized);
            ASSERT_TRUE(HiddenByWm(c.window.WindowWidget())) << c.how;
        }
        Focus(1, row);
        ExpectKeysLandIn(page.txt(row), QStringLiteral("Fern"), c.how);
        c.bringBack();
        EXPECT_EQ(c.window.WindowState(), vb::vbNormal) << c.how;
        ASSERT_TRUE(WaitUntil([&] { return !c.window.WindowWidget()->isMinimized(); })) << c.how;
        ASSERT_TRUE(ShownByWm(c.window.WindowWidget())) << c.how;
        ExpectKeysLandIn(page.txt(row), QStringLiteral(" Moss"), c.how);
        ++row;
    }
    vb::SetShellFailureForTesting(false);
    vb::SetShellRecorderForTesting(nullptr);
}

// A floating window that the window manager activates (its title bar
// dragged) takes the keys in its box: a key typed next never goes nowhere.
TEST_F(DesktopWindowsTest, ACalculatorMovedByItsTitleBarTakesTheKeysInItsBox)
{
    if (!OnXcb())
        GTEST_SKIP() << "the title bar is the window manager's";
    vb::TextBox& city = PageWindowOf(0).txt(4);
    Focus(0, 4);
    ExpectKeysLandIn(city, QStringLiteral("Ely"), "before the calculator");
    Main().mnuOptCalc.DoClick();
    frmCalc& calc = vb::Instance<frmCalc>();
    ASSERT_TRUE(testing_support::WaitUntilExposed(calc.WindowWidget()));
    // It came up without the keys.
    ExpectKeysLandIn(city, QStringLiteral(" NV"), "with the calculator shown");

    for (const QPoint by : {QPoint(6, 4), QPoint(-40, -30)}) {
        ASSERT_TRUE(DragTitleBarOnDesktop(calc.WindowWidget(), by));
        ASSERT_TRUE(BecomesWmActive(calc.WindowWidget()));
        ExpectKeysLandIn(calc.txtE, QStringLiteral("5"), "after the calculator's title bar was dragged");
    }
    EXPECT_EQ(city.Text(), "Ely NV");

    // Back in the page by a click: the calculator keeps what it had.
    ClickOnDesktop(city.Widget(), city.Widget()->rect().center());
    ExpectKeysLandIn(city, QStringLiteral("!"), "after a click back in the page");
    ASSERT_TRUE(DragTitleBarOnDesktop(calc.WindowWidget(), QPoint(5, 5)));
    ExpectKeysLandIn(calc.txtE, QStringLiteral("1"), "dragged again");
}

// The contract editor closing while the calculator is the active window
// leaves the calculator active: a key typed next goes into its box, never
// nowhere (the terms window the editor had set aside comes back without
// taking it), however the calculator was activated and the editor closed.
TEST_F(DesktopWindowsTest, TheContractEditorClosingBehindTheCalculatorLeavesTheKeysInItsBox)
{
    if (!OnXcb())
        GTEST_SKIP() << "the title bar is the window manager's";
    enum class Closing { kTitleBarButton, kWindowManagerRequest, kExitCommand };
    struct CloseCase {
        const char* how;
        bool byTitleBar;  // else a click into its box activates the calculator
        Closing closing;
    };
    const CloseCase cases[] = {
        {"title bar dragged, close button", true, Closing::kTitleBarButton},
        {"box clicked, close button", false, Closing::kTitleBarButton},
        {"title bar dragged, closed by request", true, Closing::kWindowManagerRequest},
        {"box clicked, closed by request", false, Closing::kWindowManagerRequest},
        {"title bar dragged, File > Exit", true, Closing::kExitCommand},
    };
    Main().mnuOptCalc.DoClick();
    frmCalc& calc = vb::Instance<frmCalc>();
    ASSERT_TRUE(WaitUntilExposed(calc.WindowWidget()));
    for (const CloseCase& c : cases) {
        Focus(0, 4);
        Main().mnuManageEditor.DoClick();
        frmEditor& editor = vb::Instance<frmEditor>();
        ASSERT_TRUE(BecomesWmActive(editor.WindowWidget())) << c.how;
        if (c.byTitleBar)
            ASSERT_TRUE(DragTitleBarOnDesktop(calc.WindowWidget(), QPoint(6, 4))) << c.how;
        else
            ClickOnDesktop(calc.txtE.Widget(), calc.txtE.Widget()->rect().center());
        ASSERT_TRUE(BecomesWmActive(calc.WindowWidget())) << c.how;

        switch (c.closing) {
        case Closing::kTitleBarButton:
            ASSERT_TRUE(testing_support::CloseByTitleBarButton(editor.WindowWidget())) << c.how;
            break;
        case Closing::kWindowManagerRequest:
            editor.WindowWidget()->close();
            break;
        case Closing::kExitCommand:
            editor.mnuFileExit.DoClick();
            break;
        }
        ASSERT_TRUE(WaitUntil([&] { return !editor.Visible(); })) << c.how;
        EXPECT_EQ(vb::Instance<frmFUT>().WindowState(), vb::vbNormal) << c.how;
        ExpectKeysLandIn(calc.txtE, QStringLiteral("2"), c.how);
        EXPECT_EQ(PageWindowOf(0).txt(4).Text(), "") << c.how;
    }
}

// After File > New Proposal File or an open, the keys go to page 1's first
// area, Event Date, as at start-up.
TEST_F(DesktopWindowsTest, AfterNewOrAnOpenTheKeysGoToTheEventDate)
{
    WriteProposal(QStringLiteral("Jane Smith.qef"), "June 12, 2027");
    struct ReplaceCase {
        const char* how;
        std::function<void()> replace;
        const char* eventDate;
        const char* typed;
    };
    const ReplaceCase cases[] = {
        {"File > New Proposal File", [] { Main().mnuFileNew.DoClick(); }, "", "6/12/27"},
        {"File > Open Proposal File", [this] {
             Main().mnuFileOpenEvent.DoClick();
             frmFile& browser = vb::Instance<frmFile>();
             ASSERT_TRUE(WaitUntilExposed(browser.WindowWidget()));
             ASSERT_EQ(browser.FileList1.ListCount(), 1);
             QTest::mouseClick(Viewport(browser.FileList1), Qt::LeftButton, Qt::NoModifier,
                               RowCentre(browser.FileList1, 0));
             QTest::mouseClick(browser.cmdOpenOK.Widget(), Qt::LeftButton);
         }, "June 12, 2027", "Sat "},
    };
    ItemPage& page = ItemPageNumber(2);
    for (const ReplaceCase& c : cases) {
        // Typing on page 2 first: the proposal has changes, and New or Open
        // asks whether to save them (No).
        Focus(1, 4);
        ExpectKeysLandIn(page.txt(4), QStringLiteral("Tulle"), c.how);
        dialogs.Answer(vb::vbNo);
        c.replace();
        ASSERT_EQ(Page1().txt(0).Text(), c.eventDate) << c.how;
        ExpectKeysLandIn(Page1().txt(0), QString::fromLatin1(c.typed), c.how);
    }
}

// After a drag from the terms window the dragged term is the selected one:
// a following Remove Selected Term removes what the user picked.
TEST_F(DesktopWindowsTest, AfterADragTheDraggedTermIsSelected)
{
    WriteFile("Proposals/Default Terms.fut", "Arch [80]\r\nEasel Spray\r\nLinens, White\r\nTable Runner");
    frmFUT& terms = vb::Instance<frmFUT>();
    terms.Unload();
    Main().mnuOptFUT.DoClick();
    frmFUT& shown = vb::Instance<frmFUT>();
    ASSERT_EQ(shown.lstFUT.ListCount(), 4);
    ASSERT_EQ(shown.lstFUT.List(1), "Easel Spray");
    ItemPage& page = ItemPageNumber(2);
    Focus(1, 6);
    DragOnto(shown.lstFUT, Viewport(shown.lstFUT), RowCentre(shown.lstFUT, 1), page.txt(6));
    EXPECT_EQ(page.txt(6).Text(), "Easel Spray");
    EXPECT_EQ(shown.lstFUT.ListIndex(), 1);
    EXPECT_EQ(shown.lstFUT.Text(), "Easel Spray");
}

// Preferences of every line's key alone, and the terms window closed, to be
// opened at 9000,1200 (600,80 px) and 2685 x 4620.
void PlaceTermsWindowInFreshPreferences()
{
    gPrefs.clear();
    for (int i = 0; i < kPrefLineCount; ++i)
        gPrefs << PreferenceKey(i);
    gPrefLast = kPrefLineCount - 1;
    vb::Instance<frmFUT>().Unload();
    gFUTLeft = 9000;
    gFUTTop = 1200;
    gFUTWidth = 2685;
    gFUTHeight = 4620;
}

// The terms window placed at its stored place and stored again, with no move
// by the user, stores the same four numbers however often it is done: on a
// desktop the window manager's frame is not the one the size was given with.
TEST_F(DesktopWindowsTest, TheTermsWindowsStoredPlaceStaysTheSameRoundAfterRound)
{
    PlaceTermsWindowInFreshPreferences();
    const QString stored = QStringLiteral("Left=9000:Top=1200:Width=2685:Height=4620");  // 600,80 179x308 px
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        Main().mnuOptFUT.DoClick();
        frmFUT& terms = vb::Instance<frmFUT>();
        QWidget* window = terms.WindowWidget();
        ASSERT_TRUE(testing_support::WaitUntilExposed(window));
        if (OnXcb()) {
            ASSERT_TRUE(testing_support::WaitUntil([window] { return window->frameGeometry() != window->geometry(); }));
        }
        const QSize inside = window->size();
        terms.mnuWindowSavePosition.DoClick();
        EXPECT_EQ(gFUTPositionText, stored);
        EXPECT_EQ(ReadFile("UserPreferences.txt").split('\n').value(28), "FUT Position:" + stored.toLatin1() + "\r");
        // The inside stays what the designed frame (4 pixels each side, a
        // title and a menu bar of 19) leaves of the size, under its menu bar.
        EXPECT_EQ(inside, QSize(179 - 8, 308 - 46 + terms.MenuBar()->sizeHint().height()));
        terms.Unload();
        // The next start reads the place back from the preferences.
        gFUTLeft = gFUTTop = gFUTWidth = gFUTHeight = 0;
        GetUserPreferences();
        ASSERT_EQ(gFUTWidth, 2685);
    }
}

// The terms window dragged by its title bar to another place: Save Window
// Position stores where it now stands, and the next opening puts it there.
TEST_F(DesktopWindowsTest, TheTermsWindowDraggedByItsTitleStoresItsNewPlace)
{
    if (!OnXcb())
        GTEST_SKIP() << "a drag by the title bar is the window manager's (xcb_wm.tools)";
    PlaceTermsWindowInFreshPreferences();
    Main().mnuOptFUT.DoClick();
    frmFUT& terms = vb::Instance<frmFUT>();
    QWidget* window = terms.WindowWidget();
    ASSERT_TRUE(WaitUntilExposed(window));
    ASSERT_TRUE(WaitUntil([window] { return window->frameGeometry() != window->geometry(); }));
    const QPoint before = window->pos();
    ASSERT_EQ(before, QPoint(600, 80));
    ASSERT_TRUE(DragTitleBarOnDesktop(window, QPoint(-120, 60)));
    ASSERT_TRUE(WaitUntil([window] { return window->pos() == QPoint(480, 140); }));
    terms.mnuWindowSavePosition.DoClick();
    // 480 and 140 pixels at 15 twips a pixel; the size is as it was.
    EXPECT_EQ(gFUTPositionText, "Left=7200:Top=2100:Width=2685:Height=4620");
    terms.Unload();
    GetUserPreferences();
    EXPECT_EQ(gFUTLeft, 7200);
    EXPECT_EQ(gFUTTop, 2100);
}

// What a window's design says of its buttons reaches the window manager: the
// address book has neither a minimise nor a maximise button and a fixed
// border, the calculator and the terms window have no maximise button. The
// Motif hints say so; openbox honours the fixed size (no resizing, no
// maximising) but offers minimise and maximise whatever the hints say, so a
// window without the button puts itself back when the window manager
// maximises it (a double-click on its title) or minimises it.
TEST_F(DesktopWindowsTest, WindowsOfferAndKeepOnlyTheButtonsTheirDesignGives)
{
    if (!OnXcb())
        GTEST_SKIP() << "the window manager's hints and actions exist on xcb (xcb_wm.tools)";
    constexpr unsigned kFuncMinimise = 0x8, kFuncMaximise = 0x10, kDecorMinimise = 0x20, kDecorMaximise = 0x40;
    struct Case {
        const char* what;
        std::function<vb::Form&()> open;
        bool minimisable, resizable;
    };
    const Case cases[] = {
        {"address book", [] () -> vb::Form& { Main().mnuFileOpenAddressBook.DoClick(); return vb::Instance<frmAddress>(); },
         false, false},
        {"calculator", [] () -> vb::Form& { Main().mnuOptCalc.DoClick(); return vb::Instance<frmCalc>(); }, true, true},
        {"terms window", [] () -> vb::Form& { Main().mnuOptFUT.DoClick(); return vb::Instance<frmFUT>(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb::Form& form = c.open();
        QWidget* window = form.WindowWidget();
        ASSERT_TRUE(testing_support::WaitUntilExposed(window));
        ASSERT_TRUE(testing_support::WaitUntil(
            [window] { return WmAllowedActions(window).contains(QStringLiteral("_NET_WM_ACTION_CLOSE")); }));
        // _MOTIF_WM_HINTS: flags, functions, decorations, ...
        const QStringList motif = MotifHints(window);
        ASSERT_GE(motif.size(), 3) << motif.join(' ').toStdString();
        const unsigned functions = motif[1].toUInt(nullptr, 16), decorations = motif[2].toUInt(nullptr, 16);
        EXPECT_EQ((functions & kFuncMinimise) != 0, c.minimisable) << functions;
        EXPECT_EQ((decorations & kDecorMinimise) != 0, c.minimisable) << decorations;
        EXPECT_EQ(functions & kFuncMaximise, 0u) << functions;
        EXPECT_EQ(decorations & kDecorMaximise, 0u) << decorations;
        const QStringList allowed = WmAllowedActions(window);
        EXPECT_EQ(allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), c.resizable)
            << allowed.join(' ').toStdString();
        if (!c.resizable) {
            EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")))
                << allowed.join(' ').toStdString();
        }

        // A double-click on the title: the window stays at its size.
        const QRect before = window->frameGeometry();
        const QSize inside = window->size();
        int maximisedSeen = 0, minimisedSeen = 0;
        StateWatch watch(window, maximisedSeen, minimisedSeen);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(before.center().x()),
                           QString::number(before.top() + (window->geometry().top() - before.top()) / 2)});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                                      QStringLiteral("2"), QStringLiteral("--delay"),
                                                      QStringLiteral("80"), QStringLiteral("1")});
        if (c.resizable) {  // a fixed window the window manager does not maximise at all
            ASSERT_TRUE(testing_support::WaitUntil([&] { return maximisedSeen > 0; }));
        }
        EXPECT_TRUE(testing_support::WaitUntil([&] { return !window->isMaximized() && window->size() == inside; }))
            << window->width() << "x" << window->height();
        EXPECT_FALSE(WmStates(window).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")));
        EXPECT_EQ(form.WindowState(), vb::vbNormal);
        if (!c.minimisable) {
            // The window manager asked to minimise it (as its key would).
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowminimize"), QString::number(window->winId())});
            ASSERT_TRUE(testing_support::WaitUntil([&] { return minimisedSeen > 0; }));
            EXPECT_TRUE(testing_support::WaitUntil(
                [&] {
                    return !window->isMinimized() && window->isVisible() &&
                           !WmStates(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
                }));
            EXPECT_EQ(window->size(), inside);
        }
        form.Unload();
    }
}

// A window minimised (by the window system: the address book offers no
// button for it) comes back when its command shows it, at its own size,
// however often that happens.
TEST_F(DesktopWindowsTest, AMinimisedAddressBookComesBackByItsCommandAtTheSameSize)
{
    Main().mnuFileOpenAddressBook.DoClick();
    frmAddress& book = vb::Instance<frmAddress>();
    QWidget* window = book.WindowWidget();
    ASSERT_TRUE(testing_support::WaitUntilExposed(window));
    if (OnXcb()) {
        ASSERT_TRUE(testing_support::WaitUntil([window] { return window->frameGeometry() != window->geometry(); }));
    }
    const QSize size = window->size();
    const double width = book.Width(), height = book.Height();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // Minimised by the program (the window has no button for it).
        book.SetWindowState(vb::vbMinimized);
        ASSERT_TRUE(testing_support::WaitUntil([window] { return window->isMinimized(); }));
        if (OnXcb()) {
            ASSERT_TRUE(testing_support::WaitUntil([window] { return WmStates(window).contains("_NET_WM_STATE_HIDDEN"); }));
            ASSERT_TRUE(BecomesWmActive(Main().WindowWidget()));
            ASSERT_TRUE(PressOnDesktop(Qt::Key_B, Qt::ControlModifier));
        } else {
            Main().mnuFileOpenAddressBook.DoClick();
        }
        ASSERT_TRUE(testing_support::WaitUntil([window] { return !window->isMinimized() && window->isVisible(); }));
        if (OnXcb()) {
            ASSERT_TRUE(testing_support::WaitUntil([window] { return !WmStates(window).contains("_NET_WM_STATE_HIDDEN"); }));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(window->minimumSize(), size);
        EXPECT_EQ(window->maximumSize(), size);
        EXPECT_EQ(book.Width(), width);
        EXPECT_EQ(book.Height(), height);
        EXPECT_NE(book.WindowState(), vb::vbMinimized);
    }
}

}  // namespace
