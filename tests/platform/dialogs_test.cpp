#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/dialog_script.h"

using namespace vb;

TEST(Dialogs, ScriptedAnswersAreTakenInOrderAndRecorded)
{
    testing_support::DialogScript script;
    script.Answer(vbNo).AnswerInput("typed").Answer(vbYes);
    EXPECT_EQ(MsgBox("First?", vbYesNo, "T1"), vbNo);
    EXPECT_EQ(InputBox("Name?", "", "dflt"), "typed");
    EXPECT_EQ(MsgBox("Second", vbYesNoCancel + vbQuestion), vbYes);
    ASSERT_EQ(script.Asked().size(), 3u);
    EXPECT_EQ(script.Asked()[0].title, "T1");
    EXPECT_EQ(script.Asked()[0].buttons, vbYesNo);
    EXPECT_EQ(script.Asked()[1].kind, AskedDialog::Input);
    EXPECT_EQ(script.Asked()[1].defaultText, "dflt");
    EXPECT_EQ(script.Asked()[1].title, "Ambrovel");
    EXPECT_EQ(script.Asked()[2].title, "Ambrovel");
    EXPECT_EQ(script.Asked()[2].buttons, vbYesNoCancel + vbQuestion);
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
    TryCatch([] { Raise(errPathNotFound); }, [&] {
        handled = true;
        EXPECT_EQ(Err().Number, 76);
        EXPECT_EQ(Err().Description, "Path not found");
    });
    EXPECT_TRUE(handled);
}
