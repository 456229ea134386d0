// Where the keys are after a click or a window: a click on an image or a
// label (on a bar or on the page) leaves them in the box that has them, its
// selection too; a message box, an input box, a modal window or a child
// window (a progress window) that closes gives them back to the box that had
// them. The clicks come through the window system, as a user's do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keys_owner.h"
#include "platform/form.h"
#include "support/wait.h"

using testing_support::WaitUntil;
using testing_support::WaitUntilActive;
using testing_support::WaitUntilKeysGoTo;

using namespace vb;

namespace {

// A main window with a bar of pictures, and a page inside it.
class frmDesk : public Form {
public:
    frmDesk() : Form(QStringLiteral("frmDesk"), kMdiParent)
    {
        Move(0, 0, 9000, 7000);
        picBar.Move(0, 0, 9000, 500);
        imgTool.SetContainer(&picBar);
        imgTool.Move(100, 60, 360, 360);
        imgTool.Events.Click = [this](int) { log << "imgTool.Click"; };
        lblBar.SetContainer(&picBar);
        lblBar.SetCaption(QStringLiteral("PAGE"));
        lblBar.Move(700, 60, 900, 360);
        lblBar.Events.Click = [this](int) { log << "lblBar.Click"; };
    }
    PictureBox picBar{this, QStringLiteral("picBar")};
    Image imgTool{this, QStringLiteral("imgTool")};
    Label lblBar{this, QStringLiteral("lblBar")};
    QStringList log;
};

class frmSheet : public Form {
public:
    frmSheet() : Form(QStringLiteral("frmSheet"), kMdiChild)
    {
        Move(0, 0, 8000, 5000);
        txt.Move(600, 300, 4000, 300);
        txt.Events.LostFocus = [this](int) { Desk().log << "txt.LostFocus"; };
        imgMark.Move(100, 300, 300, 300);
        imgMark.Events.Click = [this](int) { Desk().log << "imgMark.Click"; };
    }
    static frmDesk& Desk() { return Instance<frmDesk>(); }
    TextBox txt{this, QStringLiteral("txt")};
    Image imgMark{this, QStringLiteral("imgMark")};
};

// A small child window with a button, shown while something runs.
class frmProgress : public Form {
public:
    frmProgress() : Form(QStringLiteral("frmProgress"), kMdiChild)
    {
        Move(1000, 1000, 4000, 1000);
        cmdStop.Move(1200, 300, 1400, 400);
    }
    CommandButton cmdStop{this, QStringLiteral("cmdStop")};
};

class frmAsk : public Form {
public:
    frmAsk() : Form(QStringLiteral("frmAsk"))
    {
        Move(2000, 2000, 4000, 1500);
        txtAnswer.Move(200, 200, 3000, 300);
    }
    TextBox txtAnswer{this, QStringLiteral("txtAnswer")};
};

class KeysStayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desk = &Instance<frmDesk>();
        desk->Show();
        desk->SetMdiAreaGeometry(0, 500, 9000, 6000);
        sheet = &Instance<frmSheet>();
        sheet->Show();
        for (Control* c : sheet->Controls())
            c->SetVisible(true);
        sheet->txt.SetText(QStringLiteral("white peonies"));
        sheet->txt.SetFocus();
        sheet->txt.SetSelStart(6);
        sheet->txt.SetSelLength(7);
        ASSERT_TRUE(WaitUntilActive(desk->WindowWidget()));
        ASSERT_TRUE(WaitUntilKeysGoTo(sheet->txt.Widget()));
        desk->log.clear();
    }
    void TearDown() override
    {
        SetModalHook(nullptr);
        DialogResponder::Install();
        ResetAllForms();
    }

    // A click through the window system at the middle of `c`.
    static void ClickThroughWindow(Control& c)
    {
        QWidget* w = c.Widget();
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
    }
    // The keys are in the sheet's box, where the next key typed lands.
    void ExpectKeysInTheBox(const std::string& how)
    {
        // On a desktop the window manager hands the activation back after
        // a window goes, some time later.
        EXPECT_TRUE(WaitUntilKeysGoTo(sheet->txt.Widget())) << how;
        EXPECT_EQ(FocusedControl(), &sheet->txt) << how;
        ASSERT_EQ(QApplication::focusWidget(), sheet->txt.Widget()) << how;
        sheet->txt.SetSelStart(0);
        sheet->txt.SetSelLength(0);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_P);
        EXPECT_EQ(sheet->txt.Text(), "pwhite peonies") << how;
        sheet->txt.SetText(QStringLiteral("white peonies"));
    }
    static frmProgress& ShowProgress()
    {
        frmProgress& progress = Instance<frmProgress>();
        progress.Show();
        for (Control* c : progress.Controls())
            c->SetVisible(true);
        // It takes the keys once the window manager has made it active.
        EXPECT_TRUE(WaitUntil([&] { return progress.WindowWidget()->isAncestorOf(QApplication::focusWidget()); }));
        return progress;
    }
    // Answers the real box or dialog that comes up next with Enter.
    static void AnswerTheBoxWithEnter()
    {
        QTimer::singleShot(0, [] {
            QWidget* box = nullptr;
            if (WaitUntil([&] { return (box = QApplication::activeModalWidget()) && box->isVisible(); }))
                QTest::keyClick(box, Qt::Key_Return);
            else
                ADD_FAILURE() << "no box came up to answer";
        });
    }

    frmDesk* desk = nullptr;
    frmSheet* sheet = nullptr;
};

TEST_F(KeysStayTest, AClickOnAnImageOrALabelLeavesTheKeysWhereTheyAre)
{
    struct ClickCase {
        const char* what;
        Control& control;
        const char* logged;
    };
    const ClickCase cases[] = {
        {"image on the bar", desk->imgTool, "imgTool.Click"},
        {"label on the bar", desk->lblBar, "lblBar.Click"},
        {"image on the page", sheet->imgMark, "imgMark.Click"},
    };
    for (const ClickCase& c : cases) {
        desk->log.clear();
        ClickThroughWindow(c.control);
        EXPECT_EQ(desk->log, QStringList{c.logged}) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), sheet->txt.Widget()) << c.what;
        EXPECT_EQ(FocusedControl(), &sheet->txt) << c.what;
        EXPECT_EQ(sheet->txt.SelText(), "peonies") << c.what;
        // Twice in a row, and a double-click.
        QWidget* w = c.control.Widget();
        QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
        EXPECT_EQ(QApplication::focusWidget(), sheet->txt.Widget()) << c.what;
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << c.what;
    }
    ExpectKeysInTheBox("after the clicks");
}

TEST_F(KeysStayTest, ABoxADialogOrAChildWindowThatClosesGivesTheKeysBack)
{
    struct CloseCase {
        const char* what;
        std::function<void()> run;
    };
    const CloseCase cases[] = {
        {"message box", [] {
             AnswerTheBoxWithEnter();
             EXPECT_EQ(MsgBox(QStringLiteral("File was saved as Smith.qef")), vbOK);
         }},
        {"input box", [] {
             AnswerTheBoxWithEnter();
             EXPECT_EQ(InputBox(QStringLiteral("Please input the File Name below."), {}, QStringLiteral("Smith")),
                       "Smith");
         }},
        {"modal window", [] {
             SetModalHook([](Form& dialog) {
                 auto& ask = static_cast<frmAsk&>(dialog);
                 ASSERT_TRUE(WaitUntilActive(ask.WindowWidget()));
                 ask.txtAnswer.SetFocus();
                 QTest::keyClick(ask.txtAnswer.Widget(), Qt::Key_A);
                 EXPECT_EQ(ask.txtAnswer.Text(), "a");
                 ask.Unload();
             });
             Instance<frmAsk>().Show(vbModal);
             SetModalHook(nullptr);
             QApplication::processEvents();
         }},
        // A progress window that comes up over the page and takes the
        // toolkit's focus, then goes.
        {"progress window", [] {
             frmProgress& progress = ShowProgress();
             ASSERT_TRUE(progress.WindowWidget()->isAncestorOf(QApplication::focusWidget()));
             progress.Unload();
         }},
        // The user clicks into it, a box comes while it is up, then it goes.
        {"progress window clicked", [] {
             frmProgress& progress = ShowProgress();
             ClickThroughWindow(progress.cmdStop);
             ASSERT_EQ(FocusedControl(), &progress.cmdStop);
             AnswerTheBoxWithEnter();
             MsgBox(QStringLiteral("Printer Error 482. Printer not found."));
             EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == progress.cmdStop.Widget(); }))
                 << "after the box";
             progress.Unload();
         }},
    };
    DialogResponder::Uninstall();
    for (const CloseCase& c : cases) {
        c.run();
        QApplication::processEvents();
        ExpectKeysInTheBox(c.what);
    }
}

}  // namespace
