// The window-and-control model the program relies on: key order with key
// preview, KeyAscii swallowed or replaced, Change nested inside a Text write,
// control arrays loaded from element 0, the stored Visible, colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/keys_owner.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/beep.h"
#include "platform/system.h"

using namespace vb;

namespace {

class frmProbe : public Form {
public:
    frmProbe() : Form(QStringLiteral("frmProbe"))
    {
        SetKeyPreview(true);
        Move(0, 0, 6000, 4000);
        txt.Design().Move(100, 100, 3000, 300);
        txt.Design().Events.KeyDown = [this](int i, int& k, int s) { log << QStringLiteral("KeyDown(%1,%2)").arg(i).arg(k); };
        txt.Design().Events.KeyPress = [this](int i, int& a) {
            log << QStringLiteral("KeyPress(%1,%2)").arg(i).arg(a);
            if (a == 'x') a = 0;          // swallowed
            else if (a == 'a') a = 'A';   // replaced
        };
        txt.Design().Events.Change = [this](int i) {
            log << QStringLiteral("Change(%1)=%2").arg(i).arg(txt(i).Text());
            // A write into the next element from inside Change runs its Change nested.
            if (i == 0 && txt.Exists(1) && txt(0).Text().endsWith(QLatin1Char('!')))
                txt(1).SetText(QStringLiteral("pushed"));
        };
        txt.Design().Events.KeyUp = [this](int i, int& k, int s) { log << QStringLiteral("KeyUp(%1,%2)").arg(i).arg(k); };
        txt.Design().Events.GotFocus = [this](int i) { log << QStringLiteral("GotFocus(%1)").arg(i); };
        txt.Design().Events.LostFocus = [this](int i) { log << QStringLiteral("LostFocus(%1)").arg(i); };
    }
    void Form_KeyDown(int& keyCode, int shift) override { log << QStringLiteral("FormKeyDown(%1)").arg(keyCode); }
    ControlArray<TextBox> txt{this, QStringLiteral("txt")};
    Label lblCaption{this, QStringLiteral("lblCaption")};
    QStringList log;
};

// A window whose QueryUnload refuses the unload while told to.
class frmRefusing : public Form {
public:
    frmRefusing() : Form(QStringLiteral("frmRefusing")) {}
    void Form_QueryUnload(int& cancel, int) override { cancel = refuse ? 1 : 0; }
    bool refuse = true;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = &Instance<frmProbe>();
        form->Load();
        form->txt.Load(1);
        form->txt(1).Move(100, 500, 3000, 300);
        form->txt(0).SetVisible(true);
        form->txt(1).SetVisible(true);
        form->Show();
        QApplication::setActiveWindow(form->WindowWidget());
        form->txt(0).SetFocus();
        form->log.clear();
    }
    void TearDown() override { ResetAllForms(); }
    frmProbe* form = nullptr;
};

}  // namespace

TEST_F(ControlsTest, KeyEventsRunInOrderWithKeyPreviewAndNestedChange)
{
    QWidget* w = form->txt(0).Widget();
    QTest::keyClick(w, Qt::Key_B);
    EXPECT_EQ(form->log, (QStringList{"FormKeyDown(66)", "KeyDown(0,66)", "KeyPress(0,98)", "Change(0)=b", "KeyUp(0,66)"}));
    form->log.clear();
    QTest::keyClick(w, Qt::Key_X);  // swallowed: no Change
    EXPECT_EQ(form->log, (QStringList{"FormKeyDown(88)", "KeyDown(0,88)", "KeyPress(0,120)", "KeyUp(0,88)"}));
    form->log.clear();
    QTest::keyClick(w, Qt::Key_A);  // replaced by "A"
    EXPECT_EQ(form->txt(0).Text(), "bA");
    form->log.clear();
    QTest::keyClick(w, Qt::Key_Exclam, Qt::ShiftModifier);
    // The Change of element 1 runs inside the Change of element 0.
    const auto at = form->log.indexOf("Change(0)=bA!");
    ASSERT_GE(at, 0) << form->log.join(' ').toStdString();
    ASSERT_LT(at + 1, form->log.size());
    EXPECT_EQ(form->log[at + 1], "Change(1)=pushed");
    EXPECT_EQ(form->txt(1).Text(), "pushed");
}

TEST_F(ControlsTest, WritingTextRaisesChangeOnlyWhenItDiffers)
{
    form->txt(1).SetText(QStringLiteral("same"));
    form->txt(1).SetText(QStringLiteral("same"));
    EXPECT_EQ(form->log, (QStringList{"Change(1)=same"}));
}

TEST_F(ControlsTest, EnterReachesKeyDownAndTabMovesToTheNextFieldOfAWindowOfItsOwn)
{
    QTest::keyClick(form->txt(0).Widget(), Qt::Key_Return);
    EXPECT_TRUE(form->log.contains("KeyDown(0,13)"));
    EXPECT_EQ(FocusedControl(), &form->txt(0));
    // In a window of its own Tab moves the focus, as on any desktop (a page
    // acts on Tab in its key handlers instead).
    QTest::keyClick(form->txt(0).Widget(), Qt::Key_Tab);
    EXPECT_FALSE(form->log.contains("KeyDown(0,9)"));
    EXPECT_EQ(FocusedControl(), &form->txt(1));
    QTest::keyClick(form->txt(1).Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), &form->txt(0));
}

TEST_F(ControlsTest, FocusMovesWithLostFocusBeforeGotFocus)
{
    form->txt(1).SetFocus();
    EXPECT_EQ(form->log, (QStringList{"LostFocus(0)", "GotFocus(1)"}));
}

TEST_F(ControlsTest, LoadedElementsCopyElementZeroAndStartHidden)
{
    TextBox& design = form->txt(0);
    design.SetBackColor(0xC0C0C0);
    design.SetTag(QStringLiteral("Push.120"));
    design.SetFontName(QStringLiteral("Arial"));
    form->txt.Load(5);
    EXPECT_EQ(form->txt.UBound(), 5);
    EXPECT_FALSE(form->txt.Exists(3));
    EXPECT_FALSE(form->txt(5).Visible());
    EXPECT_EQ(form->txt(5).Tag(), "Push.120");
    EXPECT_EQ(form->txt(5).BackColor(), 0xC0C0C0);
    EXPECT_EQ(form->txt(5).FontName(), "Arial");
    EXPECT_EQ(form->txt(5).Index(), 5);
    EXPECT_THROW(form->txt.Load(5), Error);
    try {
        form->txt(3);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 340);
    }
}

TEST_F(ControlsTest, VisibleIsTheStoredPropertyAlsoOnAHiddenWindowAndColoursReadBack)
{
    form->Hide();
    form->lblCaption.SetVisible(true);
    EXPECT_TRUE(form->lblCaption.Visible());
    const long colours[] = {0xFFFF00, 0xFF, 0xFF0000, 0xE0E0E0, vbButtonFace, vbWindowBackground, 0};
    for (long c : colours) {
        form->txt(0).SetBackColor(c);
        EXPECT_EQ(form->txt(0).BackColor(), c);
    }
    EXPECT_THROW(form->txt(0).SetFocus(), Error);  // hidden window
}

TEST_F(ControlsTest, GeometryIsKeptInExactTwips)
{
    form->txt(1).Move(1083, 2577, 4321, 255);
    EXPECT_EQ(form->txt(1).Left(), 1083);
    EXPECT_EQ(form->txt(1).Top(), 2577);
    EXPECT_EQ(form->txt(1).Width(), 4321);
    EXPECT_EQ(form->txt(1).Height(), 255);
}

TEST_F(ControlsTest, AnEnabledMenuShortcutTakesItsKeyBeforeTheTextBox)
{
    Menu top(form, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    Menu paste(&top, QStringLiteral("mnuEditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+B"));
    int clicks = 0;
    paste.Click = [&] { ++clicks; };
    QKeyEvent ev(QEvent::ShortcutOverride, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(IsMenuShortcut(&ev));
    paste.SetEnabled(false);
    EXPECT_FALSE(IsMenuShortcut(&ev));
    paste.SetEnabled(true);
    paste.DoClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, UnloadRunsQueryUnloadAndTheDefaultInstanceIsCreatedAnew)
{
    frmProbe* first = &Instance<frmProbe>();
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(first->Unload());
    EXPECT_FALSE(InstanceExists<frmProbe>());
    frmProbe* second = &Instance<frmProbe>();
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->IsLoaded());
}

// Each load of a window gets a number no other load has had, whatever
// window it is and wherever its object lies: a window closed and opened
// again is told from the one before it. A load asked for again, or an
// unload the window refuses, keeps the number.
TEST_F(ControlsTest, EachLoadOfAWindowGetsANumberOfItsOwn)
{
    frmProbe& first = Instance<frmProbe>();
    const long long firstLoad = first.LoadNumber();
    EXPECT_GT(firstLoad, 0);
    first.Load();
    EXPECT_EQ(first.LoadNumber(), firstLoad);

    frmRefusing& refusing = Instance<frmRefusing>();
    EXPECT_EQ(refusing.LoadNumber(), 0);
    refusing.Load();
    const long long refusingLoad = refusing.LoadNumber();
    EXPECT_GT(refusingLoad, firstLoad);
    EXPECT_FALSE(refusing.Unload());
    EXPECT_EQ(refusing.LoadNumber(), refusingLoad);
    refusing.refuse = false;
    EXPECT_TRUE(refusing.Unload());

    ASSERT_TRUE(first.Unload());
    frmProbe& second = Instance<frmProbe>();
    EXPECT_EQ(second.LoadNumber(), 0);
    second.Load();
    EXPECT_GT(second.LoadNumber(), refusingLoad);
}

TEST_F(ControlsTest, ShiftedDigitsCarryTheirDigitKeyAndKeysTheBoxIgnoresReachTheWindowOnce)
{
    QWidget* w = form->txt(0).Widget();
    QTest::keyClick(w, Qt::Key_ParenLeft, Qt::ShiftModifier);
    EXPECT_EQ(form->txt(0).Text(), "(");
    EXPECT_TRUE(form->log.contains("KeyDown(0,57)")) << form->log.join(' ').toStdString();
    form->log.clear();
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(form->log.count("FormKeyDown(34)"), 1) << form->log.join(' ').toStdString();
}

// The files hold Windows-1252 only, so a box takes in nothing else: a typed
// character outside it is refused (no KeyPress, no Change, a beep), and what
// a paste brings is kept only as far as the files can hold it.
TEST_F(ControlsTest, ABoxKeepsOnlyWhatTheFilesCanHold)
{
    QWidget* w = form->txt(0).Widget();
    QTest::keyClicks(w, "Cod");
    const struct {
        QString typed;
        bool taken;
    } keys[] = {
        {QString::fromUtf8("\u00E9"), true},   // é is in the code page
        {QString::fromUtf8("\u20AC"), true},   // so is the euro sign
        {QString::fromUtf8("\u5F20"), false},  // a Chinese character is not
        {QString::fromUtf8("\U0001F389"), false},
        {QString::fromUtf8("\u0394"), false},  // nor a Greek capital
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.typed.toStdString());
        form->log.clear();
        const QString before = form->txt(0).Text();
        const int beeps = BeepCount();
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, key.typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, key.typed, Qt::NoModifier);
        EXPECT_EQ(form->txt(0).Text(), key.taken ? before + key.typed : before);
        EXPECT_EQ(BeepCount(), key.taken ? beeps : beeps + 1);
        EXPECT_EQ(form->log.filter("KeyPress").size(), key.taken ? 1 : 0);
    }
    EXPECT_EQ(form->txt(0).Text(), QString::fromUtf8("Cod\u00E9\u20AC"));

    // A paste keeps what the files can hold, in its order, with the caret after it.
    Clipboard::SetText(QString::fromUtf8("\u5F20\u4E09 & \U0001F389 Party\u00AE"));
    form->log.clear();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->txt(0).Text(), QString::fromUtf8("Cod\u00E9\u20AC &  Party\u00AE"));
    EXPECT_EQ(form->log.filter("Change").size(), 1);
    QTest::keyClick(w, Qt::Key_B);
    EXPECT_EQ(form->txt(0).Text(), QString::fromUtf8("Cod\u00E9\u20AC &  Party\u00AEb"));

    // A paste of nothing the files can hold changes nothing at all.
    Clipboard::SetText(QString::fromUtf8("\u5F20\u4E09"));
    form->log.clear();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->txt(0).Text(), QString::fromUtf8("Cod\u00E9\u20AC &  Party\u00AEb"));
    EXPECT_TRUE(form->log.filter("Change").isEmpty());
}
