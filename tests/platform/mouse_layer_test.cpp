// The mouse between a window and the controls on it: a label, image or
// picture box that handles the mouse keeps its press, move and release from
// the window beneath; one without handlers lets them through; a right press
// keeps a text box's selection; disabling the focused box keeps the focus;
// pop-up menus are handed to the test's recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/controls.h"
#include "platform/keys_owner.h"
#include "platform/form.h"
#include "platform/menu.h"

using namespace vb;

namespace {

// A window whose controls log fixed strings from their handlers, beside its own press, move and
// release overrides, so that a test reads from `log` whether the window or the control received an
// event. lblQuiet has no handlers and is the case whose events should reach the window.
class frmMouse : public Form {
public:
    frmMouse() : Form(QStringLiteral("frmMouse"))
    {
        Move(0, 0, 6000, 4000);
        lblQuiet.Move(100, 100, 1500, 300);
        lblBusy.Move(100, 600, 1500, 300);
        // Only a press handler is set, yet the expected log for this label holds this entry alone,
        // so its move and release must not reach the window either.
        lblBusy.Events.MouseDown = [this](int, int, int, double, double) { log << "lblBusy.MouseDown"; };
        img.Move(100, 1100, 300, 300);
        img.Events.Click = [this](int) { log << "img.Click"; };
        pic.Move(100, 1600, 600, 600);
        pic.Events.MouseMove = [this](int, int, int, double, double) { log << "pic.MouseMove"; };
        txt.Move(2000, 100, 2000, 300);
        txt.Events.GotFocus = [this](int) { log << "txt.GotFocus"; };
        txt.Events.LostFocus = [this](int) { log << "txt.LostFocus"; };
        other.Move(2000, 600, 2000, 300);
        other.Events.GotFocus = [this](int) { log << "other.GotFocus"; };
    }
    void Form_MouseDown(int, int, double, double) override { log << "Form_MouseDown"; }
    void Form_MouseMove(int, int, double, double) override { log << "Form_MouseMove"; }
    void Form_MouseUp(int, int, double, double) override { log << "Form_MouseUp"; }
    Label lblQuiet{this, QStringLiteral("lblQuiet")};
    Label lblBusy{this, QStringLiteral("lblBusy")};
    Image img{this, QStringLiteral("img")};
    PictureBox pic{this, QStringLiteral("pic")};
    TextBox txt{this, QStringLiteral("txt")};
    TextBox other{this, QStringLiteral("other")};
    // Giving mnuPopItem the menu as parent puts one item under mnuPop for PopupMenu to pop up.
    Menu mnuPop{this, QStringLiteral("mnuPop"), QStringLiteral("Pop")};
    Menu mnuPopItem{&mnuPop, QStringLiteral("mnuPopItem"), QStringLiteral("Item")};
    QStringList log;
};

class MouseLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = &Instance<frmMouse>();
        // Each control is made visible before the window is shown, and `log` is cleared
        // afterwards, so that entries raised while loading and showing never count in a test.
        form->Load();
        for (Control* c : form->Controls())
            c->SetVisible(true);
        form->Show();
        form->log.clear();
    }
    void TearDown() override
    {
        // The recorder in PopUpMenusGoToTheRecorder captures a local list by reference; it is
        // cleared here so that no later pop-up writes through it once that test has ended.
        SetPopupRecorderForTesting({});
        ResetAllForms();
    }
    frmMouse* form = nullptr;
};

TEST_F(MouseLayerTest, AControlThatHandlesTheMouseKeepsItFromTheWindow)
{
    struct Case {
        const char* what;
        Control* control;
        QStringList logged;
    };
    const Case cases[] = {
        {"label without handlers", &form->lblQuiet, {"Form_MouseDown", "Form_MouseMove", "Form_MouseUp"}},
        {"label with a press handler", &form->lblBusy, {"lblBusy.MouseDown"}},
        {"image with a click handler", &form->img, {"img.Click"}},
        {"picture box with a move handler", &form->pic, {"pic.MouseMove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->log.clear();
        QWidget* w = c.control->Widget();
        // Press at (2,2), move and release at (4,4), all inside the control's widget, so any Form_
        // entry can only come from an event passed on to the window.
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(w, QPoint(4, 4));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(form->log, c.logged);
    }
}

TEST_F(MouseLayerTest, ARightPressKeepsTheSelectedTextOfATextBox)
{
    form->txt.SetText(QStringLiteral("white peonies"));
    form->txt.SetFocus();
    // In "white peonies" the space is at 5, so start 6 and length 7 select "peonies".
    form->txt.SetSelStart(6);
    form->txt.SetSelLength(7);
    QTest::mouseClick(form->txt.Widget(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(form->txt.SelText(), "peonies");
    // A left press places the caret as usual.
    QTest::mouseClick(form->txt.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form->txt.SelLength(), 0);
}

TEST_F(MouseLayerTest, DisablingTheFocusedBoxKeepsTheFocusWithIt)
{
    form->txt.SetFocus();
    form->log.clear();
    // Disabling and enabling again must raise neither txt's LostFocus and GotFocus nor other's
    // GotFocus, which the cleared `log` would show.
    form->txt.SetEnabled(false);
    form->txt.SetEnabled(true);
    EXPECT_TRUE(form->log.isEmpty()) << form->log.join(", ").toStdString();
    EXPECT_EQ(FocusedControl(), &form->txt);
    // The program's focused control and Qt's focus widget of the window are both checked, as they
    // could disagree.
    EXPECT_EQ(form->txt.Widget()->window()->focusWidget(), form->txt.Widget());
}

TEST_F(MouseLayerTest, PopUpMenusGoToTheRecorder)
{
    QStringList popped;
    SetPopupRecorderForTesting([&popped](const Menu& m) { popped << m.Name(); });
    form->PopupMenu(form->mnuPop);
    EXPECT_EQ(popped, QStringList{"mnuPop"});
}

}  // namespace

namespace {

TEST_F(MouseLayerTest, ATextBoxShowsTheColoursItWasGiven)
{
    struct Case {
        long back, fore;
    };
    for (const Case& c : {Case{0xFF0000, 0xFFFFFF}, Case{0xC0C0C0, 0x000000}, Case{0x00FFFF, 0x000000}}) {
        // Empty text leaves no glyph at the centre, so the sampled pixel is background.
        form->txt.SetText(QString());
        form->txt.SetColors(c.back, c.fore);
        const QImage shot = form->txt.Widget()->grab().toImage();
        // &HBBGGRR: blue &HFF0000 is RGB (0, 0, 255).
        const QColor expected(static_cast<int>(c.back & 0xFF), static_cast<int>((c.back >> 8) & 0xFF),
                              static_cast<int>((c.back >> 16) & 0xFF));
        // Comparing names (#rrggbb) ignores alpha in the grabbed pixel.
        EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)).name(), expected.name());
    }
}

}  // namespace
