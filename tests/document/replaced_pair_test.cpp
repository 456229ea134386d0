// A new proposal saved over an existing pair of its name (the user said Yes
// to replacing it) replaces the layout file too: the old proposal's layout
// never lies over the new text.
#include <gtest/gtest.h>

#include <QFile>

#include "document/new_proposal.h"
#include "document/page1_edits.h"
#include "document/proposal_open.h"
#include "document/property_file.h"
#include "document/proposal_save.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::MainWindowFixture;
using testing_support::MakePage1RowBold;
using testing_support::TypeOnPage1;

class ReplacedPairTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenMainWindow();
        vb::DialogResponder::Clear();
    }

    static void NewProposal(const QString& row10)
    {
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("Jane Smith"));
        TypeOnPage1(10, row10);
        gProposalBaseName = QStringLiteral("Jane Smith");
        gProposalFileName = QStringLiteral("Jane Smith.qef");
    }
};

TEST_F(ReplacedPairTest, ANewProposalOverAnOldPairReplacesItsLayout)
{
    // The old proposal, row 10 bold.
    NewProposal(QStringLiteral("Old centerpieces"));
    MakePage1RowBold(10);
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    ASSERT_FALSE(ReadFile("Proposals/Jane Smith.qpf").isEmpty());

    // A new one of the same name, its layout untouched, saved over it.
    vb::DialogResponder::Clear();
    NewProposal(QStringLiteral("New centerpieces"));
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Duplicate File Name on Record");
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as Jane Smith.qef");

    gSelectedFile = QStringLiteral("Jane Smith.qef");
    gCurrentFolder = gProposalsFolder;
    gFileOpen = true;
    StartNewFile();
    OpenEventFile();
    ReadFileProperties();
    EXPECT_EQ(gPage1Texts[10].trimmed(), "New centerpieces");
    EXPECT_FALSE(gTextProps(0, 10).FontBold);
    EXPECT_FALSE(Page1().txt(10).FontBold());
}

}  // namespace
