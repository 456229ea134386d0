// The terms window's caption when another terms file is chosen and reading
// it fails: the caption names the file once it is there to be read, so a
// failed read leaves the window named for the current file (gFUTFile), and a
// file that could not even be made leaves the caption as it was.
#include <gtest/gtest.h>

#include <cerrno>

#include "document/terms_reading.h"
#include "platform/files.h"
#include "support/typing_fixture.h"
#include "tools/frmFUT.h"

using testing_support::TypingFixture;

namespace {

class TermsCaptionTest : public TypingFixture {
protected:
    void BeforeOpening() override
    {
        WriteFile("Proposals/Default Terms.fut", "Roses [12.50]");
        WriteFile("Proposals/Wedding Terms.fut", "Arch\r\nVeil");
    }
    void TearDown() override
    {
        vb::SetReadFailureForTesting({});
        vb::SetWriteFailureForTesting({});
        TypingFixture::TearDown();
    }
    static frmFUT& Terms() { return vb::Instance<frmFUT>(); }
    void ExpectReported()
    {
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in ReadFrequentlyUsedTerms."));
    }
};

TEST_F(TermsCaptionTest, AFileChosenFromTheListNamesTheWindowEvenWhenItCannotBeRead)
{
    ASSERT_EQ(Terms().Caption(), "Default Terms");
    vb::SetReadFailureForTesting([](const QString& path) { return path.endsWith("/Wedding Terms.fut") ? EIO : 0; });
    Focus(1, 4);
    Key(Qt::Key_F5);
    ASSERT_TRUE(Terms().lstMoreFUT.Visible());
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_EQ(Terms().lstMoreFUT.Text(), "Wedding Terms.fut");
    dialogs.Answer(vb::vbOK);
    Key(Qt::Key_Return);
    ExpectReported();
    EXPECT_EQ(gFUTFile, "Wedding Terms.fut");
    EXPECT_EQ(Terms().Caption(), "Wedding Terms");
    EXPECT_EQ(gTermCount, 0);  // set before the read, and left so
}

TEST_F(TermsCaptionTest, AFileThatCannotBeMadeLeavesTheCaptionAsItWas)
{
    ASSERT_EQ(Terms().Caption(), "Default Terms");
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith("Garden.fut"); });
    gFUTFile = "Garden.fut";
    dialogs.Answer(vb::vbOK);
    ReadFrequentlyUsedTerms();
    ExpectReported();
    EXPECT_EQ(Terms().Caption(), "Default Terms");
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Garden.fut")));
}

}  // namespace
