// Keys pressed in page 6's client copy go to the open proposal's scroll hook
// with the copy and the key's code. Where the pages run without what fills
// that hook (as in these tests, without start-up), a key skips the scroll,
// raises no error, and the copy's locked boxes still only move their caret.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <utility>
#include <vector>

#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/page_links.h"
#include "platform/errors.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

using ScrollCall = std::pair<const vb::Form*, int>;

class Page6CopyKeysTest : public TypingFixture {
protected:
    void SetUp() override
    {
        TypingFixture::SetUp();
        vb::SetUnhandledErrorReporter([this](const QString& where) { unhandled << where; });
        // A deposit that the copy shows; then the copy in front as its page
        // button brings it (a box of a hidden window cannot take the focus).
        Focus(5, 4);
        Type("12.50");
        UpdatePageButtons(6);
        CopyBox().SetFocus();
        ASSERT_EQ(CopyBox().Text(), "12.50");
        ASSERT_EQ(unhandled, QStringList());
        vb::Err().Clear();
    }

    void TearDown() override
    {
        gPageDocument.scrollByKey = kept_;
        TypingFixture::TearDown();
    }

    static vb::TextBox& CopyBox() { return Page6Copy().txt(4); }
    // A key pressed and released in the copy's deposit box.
    static void Press(Qt::Key key) { QTest::keyClick(CopyBox().Widget(), key); }

    QStringList unhandled;
    std::vector<ScrollCall> calls;

private:
    const StartUpSeam<void(vb::Form&, int)> kept_ = gPageDocument.scrollByKey;
};

TEST_F(Page6CopyKeysTest, WithoutTheScrollHookAKeyScrollsNothingAndRaisesNoError)
{
    gPageDocument.scrollByKey = nullptr;
    const int top = Main().VScroll1.Value();
    EXPECT_NO_THROW(Press(Qt::Key_Home));
    EXPECT_EQ(CopyBox().SelStart(), 0);
    EXPECT_NO_THROW(Press(Qt::Key_End));
    EXPECT_EQ(CopyBox().SelStart(), 5);
    EXPECT_NO_THROW(Press(Qt::Key_5));
    EXPECT_NO_THROW(Press(Qt::Key_PageDown));
    EXPECT_EQ(CopyBox().Text(), "12.50");
    EXPECT_EQ(Main().VScroll1.Value(), top);
    EXPECT_EQ(unhandled, QStringList());
    EXPECT_EQ(vb::Err().Number, 0) << vb::Err().Description.toStdString();
}

TEST_F(Page6CopyKeysTest, TheScrollHookGetsTheCopyAndTheCodeOfEveryKey)
{
    gPageDocument.scrollByKey = [this](vb::Form& window, int keyCode) { calls.emplace_back(&window, keyCode); };
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageUp);
    Press(Qt::Key_5);
    const std::vector<ScrollCall> expected = {{&Page6Copy(), 34}, {&Page6Copy(), 33}, {&Page6Copy(), 53}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(CopyBox().Text(), "12.50");
    EXPECT_EQ(unhandled, QStringList());
}

}  // namespace
