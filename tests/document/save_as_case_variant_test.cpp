// Save As to a name that differs only in letter case ("Jane Smith" to "JANE
// SMITH") on a case-sensitive share: the files of the new name are found by
// that name alone, so every file of the name saved from stays as it was,
// the companions that stand in for it in another letter case included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/new_proposal.h"
#include "document/page1_edits.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::MakePage1RowBold;
using testing_support::OpenedMainWindowFixture;
using testing_support::TypeOnPage1;

const QByteArray kDeposits("Jane Smith\r\nJun 01, 2025\t\t$ 1,500.00\r\nJul 01, 2025\t\t$ 250.00");

class SaveAsCaseVariantTest : public OpenedMainWindowFixture {};

TEST_F(SaveAsCaseVariantTest, SaveAsToAnotherLetterCaseKeepsEveryFileOfTheNameSavedFrom)
{
    // Jane Smith, saved with row 12 bold; her layout and deposits stand in
    // under the spelling "jane smith" (no proposal of that spelling), as a
    // folder copied from a system that ignores letter case may hold them.
    StartNewFile();
    TypeOnPage1(2, QStringLiteral("Jane Smith"));
    MakePage1RowBold(12);
    gProposalBaseName = QStringLiteral("Jane Smith");
    gProposalFileName = QStringLiteral("Jane Smith.qef");
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    ASSERT_TRUE(QFile::rename(PathOf("Proposals/Jane Smith.qpf"), PathOf("Proposals/jane smith.qpf")));
    WriteFile("Proposals/jane smith.dep", kDeposits);
    WriteFile("Proposals/Jane Smith.qxt", "Her notes");
    const QByteArray proposal = ReadFile("Proposals/Jane Smith.qef");
    const QByteArray layout = ReadFile("Proposals/jane smith.qpf");
    ASSERT_TRUE(layout.contains("frmP1.txt(12).FontBold=True"));

    gSelectedFile = QStringLiteral("Jane Smith.qef");
    gCurrentFolder = gProposalsFolder;
    gFileOpen = true;
    StartNewFile();
    OpenEventFile();
    ReadFileProperties();

    vb::DialogResponder::Clear();
    dialogs.AnswerInput(QStringLiteral("JANE SMITH")).Answer(vb::vbOK);
    SaveEventFileAs();
    ASSERT_EQ(gProposalFileName, "JANE SMITH.qef");

    // The name saved from keeps every one of its files.
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), proposal);
    EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), layout);
    EXPECT_EQ(ReadFile("Proposals/jane smith.dep"), kDeposits);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "Her notes");
    // The new name has its own.
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.qef"), proposal);
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/JANE SMITH.qpf")));
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.dep"), kDeposits);
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.qxt"), "Her notes");
    EXPECT_EQ(QDir(gProposalsFolder).entryList({"jane smith.*"}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"JANE SMITH.dep", "JANE SMITH.qef", "JANE SMITH.qpf", "JANE SMITH.qxt", "Jane Smith.qef",
                           "Jane Smith.qxt", "jane smith.dep", "jane smith.qpf"}));
}

}  // namespace
