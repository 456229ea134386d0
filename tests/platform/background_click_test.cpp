// Where the keys stay when the user clicks beside the controls: a window
// that holds a control able to take the keys never takes them itself, so a
// click on its background, on a frame or on the main window's empty work
// area leaves them in the box that has them (a window with no such control
// takes them, for its own key handlers). A box with the keys that is hidden
// and shown again, and a window that opens, follow the same owner of the
// keys: the hidden box hands them to no other control, and a window opens
// with them in its first control in tab order. Clicks and keys come through
// the window system, as a user's do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "platform/controls.h"
#include "platform/keys_owner.h"
#include "platform/form.h"
#include "support/desktop_session.h"
#include "support/wait.h"

using testing_support::BecomesWmActive;
using testing_support::ClickOnDesktop;
using testing_support::OnXcb;
using testing_support::WaitUntil;
using testing_support::WaitUntilActive;

using namespace vb;

namespace {

QStringList g_log;

class frmWork : public Form {
public:
    frmWork() : Form(QStringLiteral("frmWork"), kMdiParent) { Move(0, 0, 9000, 7000); }
};

// A page inside the main window, with rows.
class frmPage : public Form {
public:
    frmPage() : Form(QStringLiteral("frmPage"), kMdiChild)
    {
        Move(0, 0, 6000, 3000);
        txtRow.Move(300, 300, 3000, 300);
        txtNext.Move(300, 700, 3000, 300);
        txtNext.Events.GotFocus = [](int) { g_log << "txtNext.GotFocus"; };
    }
    void Form_MouseDown(int, int, double, double) override { g_log << "frmPage.MouseDown"; }
    TextBox txtRow{this, QStringLiteral("txtRow")};
    TextBox txtNext{this, QStringLiteral("txtNext")};
};

// A dialog with a box in a frame and buttons.
class frmRate : public Form {
public:
    frmRate() : Form(QStringLiteral("frmRate"))
    {
        SetBorderStyle(3);
        Move(6000, 1000, 4500, 3000);
        fraRate.Move(120, 120, 4000, 1500);
        txtRate.SetContainer(&fraRate);
        txtRate.Move(300, 400, 1500, 300);
        txtRate.Events.LostFocus = [](int) { g_log << "txtRate.LostFocus"; };
        cmdOK.Move(120, 1900, 1200, 400);
        cmdOK.SetCaption(QStringLiteral("OK"));
    }
    void Form_MouseDown(int, int, double, double) override { g_log << "frmRate.MouseDown"; }
    Frame fraRate{this, QStringLiteral("fraRate")};
    TextBox txtRate{this, QStringLiteral("txtRate")};
    CommandButton cmdOK{this, QStringLiteral("cmdOK")};
};

// A window with nothing that takes the keys: its own key handlers get them.
class frmBoard : public Form {
public:
    frmBoard() : Form(QStringLiteral("frmBoard"))
    {
        // Its right part beside the main window, where a click reaches it.
        Move(7500, 4500, 3000, 2000);
        lblNote.Move(100, 100, 2000, 300);
        lblNote.SetCaption(QStringLiteral("Press a key"));
    }
    void Form_KeyPress(int& keyAscii) override { g_log << QStringLiteral("frmBoard.KeyPress %1").arg(keyAscii); }
    Label lblNote{this, QStringLiteral("lblNote")};
};

// A dialog whose controls come up in another order than their tab order.
class frmInfo : public Form {
public:
    frmInfo() : Form(QStringLiteral("frmInfo")) { Move(2000, 2000, 4000, 2500); }
    void Form_Load() override
    {
        txtAddress.Move(200, 800, 3000, 300);
        txtAddress.SetVisible(true);
        txtName.Move(200, 300, 3000, 300);
        txtName.SetVisible(true);
    }
    TextBox txtName{this, QStringLiteral("txtName")};
    TextBox txtAddress{this, QStringLiteral("txtAddress")};
};

void ShowWithControls(Form& form)
{
    form.Load();
    for (Control* c : form.Controls())
        c->SetVisible(true);
    form.Show();
}

// A press and release through the window system at `at` of `w`.
void ClickThroughWindow(QWidget* w, QPoint at)
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at));
}

// A point of `w` with no child widget under it.
QPoint EmptySpot(QWidget* w)
{
    for (int y = w->height() - 5; y > 3; y -= 6)
        for (int x = w->width() - 5; x > 3; x -= 6)
            if (!w->childAt(x, y))
                return {x, y};
    ADD_FAILURE() << "no empty spot";
    return {};
}

// Waits until `window` is the active window for the toolkit and for the
// window manager alike. The toolkit puts the focus where it asked at once,
// while the window manager may still have an earlier activation to carry
// out: done in the middle of a case, it would take the keys away.
[[nodiscard]] bool ActiveEverywhere(QWidget* window)
{
    return WaitUntilActive(window) && BecomesWmActive(window);
}

class BackgroundClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        main = &Instance<frmWork>();
        main->Show();
        main->SetMdiAreaGeometry(0, 0, 9000, 6500);
        page = &Instance<frmPage>();
        ShowWithControls(*page);
        ASSERT_TRUE(ActiveEverywhere(main->WindowWidget()));
    }
    void TearDown() override { ResetAllForms(); }

    // A key typed on the keyboard lands in `box` at its end.
    static void ExpectKeysIn(TextBox& box, const std::string& how)
    {
        EXPECT_EQ(FocusedControl(), &box) << how;
        ASSERT_EQ(QApplication::focusWidget(), box.Widget()) << how;
        const QString before = box.Text();
        box.SetSelStart(before.size());
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_K);
        EXPECT_EQ(box.Text(), before + "k") << how;
    }

    frmWork* main = nullptr;
    frmPage* page = nullptr;
};

TEST_F(BackgroundClickTest, AClickBesideTheControlsLeavesTheKeysInTheBox)
{
    frmRate& rate = Instance<frmRate>();
    ShowWithControls(rate);
    ASSERT_TRUE(ActiveEverywhere(rate.WindowWidget()));
    struct ClickCase {
        const char* what;
        TextBox& box;
        std::function<void()> click;
        const char* logged;  // the window's own press handler still runs
    };
    const ClickCase cases[] = {
        {"page background", page->txtRow,
         [this] { ClickThroughWindow(page->ClientWidget(), EmptySpot(page->ClientWidget())); }, "frmPage.MouseDown"},
        {"main window's empty work area", page->txtRow,
         [this] { ClickThroughWindow(main->WindowWidget(), main->WindowWidget()->rect().bottomRight() - QPoint(20, 20)); },
         nullptr},
        {"dialog background", rate.txtRate,
         [&rate] { ClickThroughWindow(rate.ClientWidget(), EmptySpot(rate.ClientWidget())); }, "frmRate.MouseDown"},
        {"inside the dialog's frame", rate.txtRate,
         [&rate] { ClickThroughWindow(rate.fraRate.Widget(), EmptySpot(rate.fraRate.Widget())); }, nullptr},
    };
    for (const ClickCase& c : cases) {
        c.box.SetFocus();
        ASSERT_TRUE(ActiveEverywhere(c.box.Widget()->window())) << c.what;
        g_log.clear();
        c.click();
        c.click();  // twice in a row: the second finds nothing left over from the first
        if (c.logged) {
            EXPECT_TRUE(g_log.contains(c.logged)) << c.what;
        }
        EXPECT_FALSE(g_log.contains("txtRate.LostFocus")) << c.what;
        EXPECT_FALSE(g_log.contains("txtNext.GotFocus")) << c.what;
        ExpectKeysIn(c.box, c.what);
    }
}

TEST_F(BackgroundClickTest, AWindowWithNothingToTakeTheKeysTakesThemOnAClick)
{
    frmBoard& board = Instance<frmBoard>();
    ShowWithControls(board);
    ASSERT_TRUE(ActiveEverywhere(board.WindowWidget()));
    // Only a window manager activates a window clicked into (here with a real
    // click through the X server): there the keys are in the page first.
    if (OnXcb()) {
        page->txtRow.SetFocus();
        ASSERT_TRUE(ActiveEverywhere(main->WindowWidget()));
    }
    ClickOnDesktop(board.ClientWidget(), EmptySpot(board.ClientWidget()));
    ASSERT_TRUE(ActiveEverywhere(board.WindowWidget()));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Q);
    EXPECT_TRUE(g_log.contains("frmBoard.KeyPress 113")) << g_log.join(", ").toStdString();
    EXPECT_EQ(page->txtRow.Text(), "");
}

TEST_F(BackgroundClickTest, ABoxHiddenWithTheKeysGivesThemToNoOtherControl)
{
    page->txtRow.SetText(QStringLiteral("Tables"));
    page->txtRow.SetFocus();
    g_log.clear();
    page->txtRow.SetVisible(false);
    page->txtNext.SetVisible(false);
    EXPECT_EQ(FocusedControl(), nullptr);
    page->txtNext.SetVisible(true);
    EXPECT_TRUE(g_log.isEmpty()) << g_log.join(", ").toStdString();
    // Typed while the box is away, a key goes into no box.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_7);
    EXPECT_EQ(page->txtNext.Text(), "");
    page->txtRow.SetVisible(true);
    page->SetFocus();
    ExpectKeysIn(page->txtRow, "shown again");
    EXPECT_EQ(page->txtRow.Text(), "Tablesk");
}

TEST_F(BackgroundClickTest, AWindowOpensWithTheKeysInItsFirstControl)
{
    frmInfo& info = Instance<frmInfo>();
    info.Show();
    ASSERT_TRUE(ActiveEverywhere(info.WindowWidget()));
    ASSERT_TRUE(WaitUntil([&] { return FocusedControl() == &info.txtName; }));
    ExpectKeysIn(info.txtName, "opened");
    EXPECT_EQ(info.txtAddress.Text(), "");
}

}  // namespace
