// A text box has exactly the editing keys of the classic edit boxes: the
// toolkit's own extra bindings (X11's Ctrl+U, Ctrl+K, the word deletes)
// never change a box, and text dropped from another program passes the
// same KeyPress filter as typed text. These cases also run on the xcb
// platform under Xvfb, where the X11 key bindings are in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/system.h"

using namespace vb;

namespace {

class frmEditKeys : public Form {
public:
    frmEditKeys() : Form(QStringLiteral("frmEditKeys"))
    {
        Move(0, 0, 6000, 3000);
        txtLine.Move(100, 100, 4000, 300);
        txtLines.Move(100, 600, 4000, 1200);
        txtLines.SetMultiLine(true);
        // Only digits go into the line box when the filter is on.
        txtLine.Events.KeyPress = [this](int, int& a) {
            if (digitsOnly && a >= 32 && (a < '0' || a > '9')) a = 0;
        };
    }
    TextBox txtLine{this, QStringLiteral("txtLine")};
    TextBox txtLines{this, QStringLiteral("txtLines")};
    bool digitsOnly = false;
};

struct KeyCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* expected;  // the text after the keys and a typed "X"
};

class EditKeysTest : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override
    {
        form = &Instance<frmEditKeys>();
        form->Load();
        form->Show();
        QApplication::setActiveWindow(form->WindowWidget());
    }
    void TearDown() override { ResetAllForms(); }
    frmEditKeys* form = nullptr;
};

constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

// "abc def" with the caret after "abc"; each case presses its keys, then types X.
const KeyCase kLineCases[] = {
    {"CtrlU", {{Qt::Key_U, kCtrl}}, "abcX def"},
    {"CtrlK", {{Qt::Key_K, kCtrl}}, "abcX def"},
    {"CtrlA", {{Qt::Key_A, kCtrl}}, "abcX def"},
    {"CtrlE", {{Qt::Key_E, kCtrl}}, "abcX def"},
    {"CtrlH", {{Qt::Key_H, kCtrl}}, "abcX def"},
    {"CtrlW", {{Qt::Key_W, kCtrl}}, "abcX def"},
    {"CtrlY", {{Qt::Key_Y, kCtrl}}, "abcX def"},
    {"CtrlBackspace", {{Qt::Key_Backspace, kCtrl}}, "abcX def"},
    {"CtrlDelete", {{Qt::Key_Delete, kCtrl}}, "abcX def"},
    {"AltB", {{Qt::Key_B, Qt::AltModifier}}, "abcX def"},
    {"Backspace", {{Qt::Key_Backspace, kNone}}, "abX def"},
    {"Delete", {{Qt::Key_Delete, kNone}}, "abcXdef"},
    {"Home", {{Qt::Key_Home, kNone}}, "Xabc def"},
    {"End", {{Qt::Key_End, kNone}}, "abc defX"},
    {"Left", {{Qt::Key_Left, kNone}}, "abXc def"},
    {"Right", {{Qt::Key_Right, kNone}}, "abc Xdef"},
    {"CtrlRightByWord", {{Qt::Key_Right, kCtrl}}, "abc Xdef"},
    {"ShiftHomeSelects", {{Qt::Key_Home, kShift}}, "X def"},
    {"ShiftDeleteCutsAndShiftInsertPastes",
     {{Qt::Key_Left, kShift}, {Qt::Key_Delete, kShift}, {Qt::Key_End, kNone}, {Qt::Key_Insert, kShift}},
     "ab defcX"},
    {"CtrlInsertCopiesAndCtrlVPastes",
     {{Qt::Key_Home, kShift}, {Qt::Key_Insert, kCtrl}, {Qt::Key_End, kNone}, {Qt::Key_V, kCtrl}},
     "abc defabcX"},
    {"CtrlXCutsAndCtrlZUndoes",
     {{Qt::Key_Home, kShift}, {Qt::Key_X, kCtrl}, {Qt::Key_Z, kCtrl}, {Qt::Key_End, kNone}},
     "abc defX"},
};

TEST_P(EditKeysTest, OnlyTheClassicEditKeysChangeALineBox)
{
    TextBox& box = form->txtLine;
    box.SetText(QStringLiteral("abc def"));
    box.SetFocus();
    box.SetSelStart(3);
    Clipboard::Clear();
    for (const auto& [key, mods] : GetParam().keys)
        QTest::keyClick(box.Widget(), key, mods);
    QTest::keyClick(box.Widget(), 'X');
    EXPECT_EQ(box.Text().toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditKeysTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditKeysTest, AMultiLineBoxTakesEnterButNoToolkitShortcut)
{
    TextBox& box = form->txtLines;
    box.SetText(QStringLiteral("abc def"));
    box.SetFocus();
    box.SetSelStart(3);
    QTest::keyClick(box.Widget(), Qt::Key_U, kCtrl);
    QTest::keyClick(box.Widget(), Qt::Key_K, kCtrl);
    QTest::keyClick(box.Widget(), Qt::Key_Return);
    QTest::keyClick(box.Widget(), 'X');
    EXPECT_EQ(box.Text(), "abc\r\nX def");
}

// A drop from another program: a text/plain drop event at the box.
void DropText(QWidget* w, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at(w->width() - 2, 3);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

TEST_F(EditKeysTest, TextDroppedFromAnotherProgramPassesTheTypingFilter)
{
    TextBox& box = form->txtLine;
    box.SetText(QStringLiteral("12"));
    box.SetFocus();
    form->digitsOnly = true;
    DropText(box.Widget(), QStringLiteral("3a4 b5"));
    EXPECT_EQ(box.Text(), "12345");
    form->digitsOnly = false;
    DropText(box.Widget(), QStringLiteral(" ok"));
    EXPECT_EQ(box.Text(), "12345 ok");
}

}  // namespace
