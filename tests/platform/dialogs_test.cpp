/*
 * Tests the dialog layer under a DialogScript that answers MsgBox and InputBox in the order queued
 * and records each request. Further tests check an unhooked modal window, error numbers and
 * descriptions through both exceptions and TryCatch with Err, and FitTitle widening a message box
 * to its title.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "platform/errors.h"
#include "platform/form.h"
#include "support/dialog_script.h"

using namespace vb;

TEST(Dialogs, ScriptedAnswersAreTakenInOrderAndRecorded)
{
    testing_support::DialogScript script;
    // Answers are consumed in call order: vbNo for the first MsgBox, "typed" for the InputBox,
    // then vbYes.
    script.Answer(vbNo).AnswerInput("typed").Answer(vbYes);
    EXPECT_EQ(MsgBox("First?", vbYesNo, "T1"), vbNo);
    EXPECT_EQ(InputBox("Name?", "", "dflt"), "typed");
    EXPECT_EQ(MsgBox("Second", vbYesNoCancel + vbQuestion), vbYes);
    ASSERT_EQ(script.Asked().size(), 3u);
    EXPECT_EQ(script.Asked()[0].title, "T1");
    EXPECT_EQ(script.Asked()[0].buttons, vbYesNo);
    EXPECT_EQ(script.Asked()[1].kind, AskedDialog::Input);
    EXPECT_EQ(script.Asked()[1].defaultText, "dflt");
    // A request made with an empty title or none is recorded under the default title.
    EXPECT_EQ(script.Asked()[1].title, "Ambrovel");
    EXPECT_EQ(script.Asked()[2].title, "Ambrovel");
    EXPECT_EQ(script.Asked()[2].buttons, vbYesNoCancel + vbQuestion);
}

// A test that shows a modal window and forgot its modal hook is told so by a
// box nobody scripted, and the window never waits for an answer.
TEST(Dialogs, AModalWindowWithoutATestHookIsToldAndNeverWaits)
{
    testing_support::DialogScript script;
    // The one queued answer is for the warning box, so Show returns and Unload is reached.
    script.Answer(vbOK);
    Form window(QStringLiteral("frmLonely"));
    window.SetCaption(QStringLiteral("Lonely"));
    window.Show(vbModal);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].prompt, "Modal window shown without a test hook: frmLonely");
    EXPECT_EQ(script.Asked()[0].title, "Lonely");
    window.Unload();
}

TEST(Dialogs, ErrorsCarryClassicDescriptions)
{
    try {
        Raise(errFileNotFound);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_EQ(e.Description(), "File not found");
    }
    bool handled = false;
    // The handler reads the error through Err(), whose fields hold the raised number and
    // description.
    TryCatch([] { Raise(errPathNotFound); }, [&] {
        handled = true;
        EXPECT_EQ(Err().Number, 76);
        EXPECT_EQ(Err().Description, "Path not found");
    });
    EXPECT_TRUE(handled);
}

TEST(Dialogs, AMessageBoxIsWideEnoughForItsTitle)
{
    const QString title = QStringLiteral("Preparing to Overwrite Existing Event File");
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(QStringLiteral("OK?"));
    box.setStandardButtons(QMessageBox::Ok);
    // The width before fitting must fall short, so the final check shows that FitTitle widened the
    // box.
    const int before = box.sizeHint().width();
    vb::FitTitle(box, title);
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_LT(before, fm.horizontalAdvance(title) + 100);  // the text alone makes a narrow box
    EXPECT_GE(box.sizeHint().width(), fm.horizontalAdvance(title) + 100);
}
