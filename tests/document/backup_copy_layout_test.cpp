// The layout of a backup copy on view: it is its proposal's until a save of
// the copy gives it one of its own beside it; that save leaves the
// proposal's files alone, typing on the copy keeps it, and the next
// automatic copy of the proposal itself makes the copy share the
// proposal's layout again (unless that copy could not be written).
#include <gtest/gtest.h>

#include <QFile>

#include "document/new_proposal.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "platform/background_writes.h"
#include "support/main_window_fixture.h"
#include "support/storage_fixture.h"

namespace {

using testing_support::OpenedMainWindowFixture;

class BackupCopyLayoutTest : public OpenedMainWindowFixture {
protected:
    static void TypeOnPage1(int area, const QString& text)
    {
        Page1().txt(area).SetText(text);
        gPage1Texts[area] = text;
    }
    // Makes row `area` of page 1 bold, as the Make Bold command does.
    static void MakeBold(int area)
    {
        Page1().txt(area).SetFontBold(true);
        gTextProps(0, area).FontBold = true;
        gTextProps(0, area).Changed = true;
    }
    static void Open(const QString& folder)
    {
        gSelectedFile = "Lee.qef";
        gCurrentFolder = folder;
        gFileOpen = true;
        StartNewFile();
        OpenEventFile();
        ReadFileProperties();
    }
    void Save()
    {
        dialogs.Answer(vb::vbOK);
        ASSERT_TRUE(SaveEventFile());
    }
    static void CopyAfterTyping(const QString& text)
    {
        TypeOnPage1(3, text);
        BackupThisFile();
        vb::FinishBackgroundWrites();
    }
    QString Backup() const { return gProposalsFolder + "Backup/"; }
};

TEST_F(BackupCopyLayoutTest, ACopysSaveKeepsItsLayoutBesideItUntilTheProposalsNextCopy)
{
    TypeOnPage1(2, "Lee");
    gProposalBaseName = "Lee";
    gProposalFileName = "Lee.qef";
    MakeBold(12);
    Save();
    const QByteArray proposalLayout = ReadFile("Proposals/Lee.qpf");
    ASSERT_TRUE(proposalLayout.contains("frmP1.txt(12).FontBold=True"));
    CopyAfterTyping("copied");

    Open(Backup());
    ASSERT_TRUE(gViewingBackup);
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    MakeBold(14);
    Save();
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), proposalLayout);
    EXPECT_TRUE(ReadFile("Proposals/Backup/Lee.qpf").contains("frmP1.txt(14).FontBold=True"));

    // Typed on, the copy is written over itself and keeps its layout.
    CopyAfterTyping("typed on the copy");
    Open(Backup());
    EXPECT_TRUE(gTextProps(0, 14).FontBold);
    EXPECT_EQ(gPage1Texts[3], "typed on the copy");

    // The proposal typed on: its copy takes the copy's place, with the proposal's layout.
    Open(gProposalsFolder);
    EXPECT_FALSE(gTextProps(0, 14).FontBold);
    CopyAfterTyping("typed on the proposal");
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Backup/Lee.qpf")));
    Open(Backup());
    EXPECT_EQ(gPage1Texts[3], "typed on the proposal");
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    EXPECT_FALSE(gTextProps(0, 14).FontBold);
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), proposalLayout);
}

// A copy of the proposal that cannot be written leaves the copy there with
// its own layout: the pair in the backup folder stays whole.
TEST_F(BackupCopyLayoutTest, ACopyThatCannotBeWrittenLeavesTheCopysLayout)
{
    TypeOnPage1(2, "Lee");
    gProposalBaseName = "Lee";
    gProposalFileName = "Lee.qef";
    Save();
    CopyAfterTyping("copied");
    Open(Backup());
    MakeBold(14);
    Save();
    const QByteArray copy = ReadFile("Proposals/Backup/Lee.qef");
    const QByteArray copyLayout = ReadFile("Proposals/Backup/Lee.qpf");
    ASSERT_TRUE(copyLayout.contains("frmP1.txt(14).FontBold=True"));

    Open(gProposalsFolder);
    testing_support::FailStorageWrites("Proposals/Backup/");
    dialogs.MarkAsked();
    dialogs.Answer(vb::vbOK);  // the failed copy is reported
    CopyAfterTyping("typed on the proposal");
    testing_support::FailStorageWrites(QString());
    ASSERT_EQ(dialogs.NewPrompts().size(), 1);
    EXPECT_EQ(dialogs.Asked().back().title, "Program Error");
    EXPECT_EQ(ReadFile("Proposals/Backup/Lee.qef"), copy);
    EXPECT_EQ(ReadFile("Proposals/Backup/Lee.qpf"), copyLayout);
}

}  // namespace
