// The layout of a backup copy on view is its proposal's: a save of the copy
// writes the proposal's layout file (under the proposal's lock), Restore
// copies the copy's ".qef" alone, and the automatic copy has no layout file.
#include <gtest/gtest.h>

#include <QFile>

#include "document/change_check.h"
#include "document/new_proposal.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "platform/background_writes.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "storage/save_journal.h"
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
    // A save of Lee's proposal killed between its renames (on any computer):
    // its new layout beside the old proposal file, the old layout kept under
    // the name this returns, and the journal left.
    QString LeaveASaveCutShort() const
    {
        const QString kept = vb::TemporaryPathFor(gProposalsFolder + "Lee.qpf");
        vb::KeepSecondName(gProposalsFolder + "Lee.qpf", kept);
        {
            SaveJournal journal(gProposalsFolder + "Lee.qef", gProposalsFolder + "Lee.qpf", kept, "never written",
                                "cut short layout");
            journal.Keep();
        }
        // Written as a save writes: a new file in the old one's place.
        QFile::remove(gProposalsFolder + "Lee.qpf");
        WriteFile("Proposals/Lee.qpf", "cut short layout");
        return kept;
    }
    // Lee's proposal saved with row 12 bold.
    void SaveLee()
    {
        TypeOnPage1(2, "Lee");
        MakeBold(12);
        Save();
        ASSERT_TRUE(ReadFile("Proposals/Lee.qpf").contains("frmP1.txt(12).FontBold=True"));
    }
};

// The layout saved on a copy is its proposal's: restoring the copy (its
// ".qef" alone) and opening the proposal shows it.
TEST_F(BackupCopyLayoutTest, ALayoutSavedOnACopyIsTheProposalsAndStaysThroughRestore)
{
    SaveLee();
    CopyAfterTyping("copied");
    Open(Backup());
    ASSERT_TRUE(gViewingBackup);
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    MakeBold(14);
    Save();
    const QByteArray layout = ReadFile("Proposals/Lee.qpf");
    EXPECT_TRUE(layout.contains("frmP1.txt(12).FontBold=True"));
    EXPECT_TRUE(layout.contains("frmP1.txt(14).FontBold=True"));
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Backup/Lee.qpf")));

    // Typed on, the copy is written over itself; it keeps the shared layout.
    CopyAfterTyping("typed on the copy");
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Backup/Lee.qpf")));
    Open(Backup());
    EXPECT_TRUE(gTextProps(0, 14).FontBold);

    dialogs.Answer(vb::vbYes);
    RestoreOriginalFromBackup();
    EXPECT_EQ(ReadFile("Proposals/Lee.qef"), ReadFile("Proposals/Backup/Lee.qef"));
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), layout);
    Open(gProposalsFolder);
    EXPECT_EQ(gPage1Texts[3], "typed on the copy");
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    EXPECT_TRUE(gTextProps(0, 14).FontBold);
    EXPECT_TRUE(Page1().txt(14).FontBold());
}

// The automatic copy writes and removes no layout file in the backup folder,
// and one there (left by an earlier build) is never read.
TEST_F(BackupCopyLayoutTest, AnAutomaticCopyHasNoLayoutOfItsOwn)
{
    SaveLee();
    MakeFolder("Proposals/Backup");
    const QByteArray left = "frmP1.txt(14).FontBold=True\r\n";
    WriteFile("Proposals/Backup/Lee.qpf", left);
    CopyAfterTyping("copied");
    EXPECT_EQ(ReadFile("Proposals/Backup/Lee.qpf"), left);
    Open(Backup());
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    EXPECT_FALSE(gTextProps(0, 14).FontBold);
    CopyAfterTyping("typed on the copy");
    EXPECT_EQ(ReadFile("Proposals/Backup/Lee.qpf"), left);
}

// Another computer saved the copy (its text and the shared layout); this
// one saves its text only and answers Yes to replacing that save: the Yes
// answers for the copy's file alone, and the shared layout, which this save
// has no change of its own for, stays the other computer's.
TEST_F(BackupCopyLayoutTest, ATextOnlySaveOverAnotherComputersSaveOfTheCopyLeavesTheSharedLayout)
{
    SaveLee();
    CopyAfterTyping("copied");
    Open(Backup());
    // The other computer's save: another text and row 16 bold alone.
    const QByteArray theirs = "frmP1.txt(16).FontBold=True\r\n";
    WriteFile("Proposals/Backup/Lee.qef", ReadFile("Proposals/Lee.qef"));
    WriteFile("Proposals/Lee.qpf", theirs);
    TypeOnPage1(3, "mine");
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked().front().title, "Proposal Changed on Another Computer");
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), theirs);
    Open(Backup());
    EXPECT_EQ(gPage1Texts[3], "mine");
    EXPECT_FALSE(gTextProps(0, 12).FontBold);
    EXPECT_TRUE(gTextProps(0, 16).FontBold);
}

// A save of the proposal cut short (its journal left) is settled before a
// copy's save writes the shared layout, under the proposal's lock: no later
// settling puts the older layout back over the copy's.
TEST_F(BackupCopyLayoutTest, ACopysLayoutIsNotUndoneByAProposalsSaveCutShort)
{
    SaveLee();
    CopyAfterTyping("copied");
    Open(Backup());
    const QString proposal = gProposalsFolder + "Lee.qef";
    const QString kept = LeaveASaveCutShort();
    MakeBold(14);
    Save();
    const QByteArray saved = ReadFile("Proposals/Lee.qpf");
    EXPECT_TRUE(saved.contains("frmP1.txt(14).FontBold=True"));
    EXPECT_FALSE(QFile::exists(SaveJournalPathFor(proposal)));
    EXPECT_FALSE(QFile::exists(kept));
    Open(gProposalsFolder);
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), saved);
    EXPECT_TRUE(gTextProps(0, 14).FontBold);
}

// Another computer saved the proposal's layout after this one opened the
// copy: a layout save of the copy asks before replacing it, keeps it on No
// (the layout change still pending), and writes over it on Yes.
TEST_F(BackupCopyLayoutTest, ACopysLayoutSaveAsksBeforeReplacingAnotherComputersLayout)
{
    SaveLee();
    CopyAfterTyping("copied");
    Open(Backup());
    const QByteArray theirs = "frmP1.txt(16).FontBold=True\r\n";
    WriteFile("Proposals/Lee.qpf", theirs);
    MakeBold(14);
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Proposal Changed on Another Computer");
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File not saved.");
    EXPECT_EQ(ReadFile("Proposals/Lee.qpf"), theirs);
    EXPECT_TRUE(ProposalPropsChanged());

    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked().size(), 2u);
    const QByteArray ours = ReadFile("Proposals/Lee.qpf");
    EXPECT_TRUE(ours.contains("frmP1.txt(12).FontBold=True"));
    EXPECT_TRUE(ours.contains("frmP1.txt(14).FontBold=True"));
    EXPECT_FALSE(ours.contains("frmP1.txt(16)"));
    // Saved here, the layout is this computer's again: no question.
    MakeBold(15);
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

// A save that asks before replacing another computer's save asks with no
// lock held; once the user answers, every check is made again with the locks
// held: another save that came in while the box was open is asked about
// again, and a save cut short meanwhile is settled before the write.
TEST_F(BackupCopyLayoutTest, WhatChangesWhileTheQuestionIsOpenIsJudgedAgainUnderTheLocks)
{
    struct Case {
        const char* name;
        bool viewCopy;       // a backup copy on view, else the proposal
        bool layoutChange;   // the save has a layout change of its own (row 14)
        const char* before;  // the file another computer saved before the save ("qef" or "qpf")
        const char* during;  // what comes in while the question is open
        int questions;
    };
    const Case cases[] = {
        {"the layout saved again", false, true, "qpf", "qpf", 2},
        {"the copy saved again", true, false, "qef", "qef", 2},
        // A Yes about the proposal's text makes its save write the whole pair:
        // the layout another computer wrote meanwhile is asked about too.
        {"the layout saved after a question about the text", false, false, "qef", "qpf", 2},
        {"a save of the proposal cut short", false, true, "qpf", "cut", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* file : {"Proposals/Lee.qef", "Proposals/Lee.qpf", "Proposals/Backup/Lee.qef"})
            QFile::remove(PathOf(file));
        StartNewFile();
        gCurrentFolder = gProposalsFolder;
        SaveLee();
        CopyAfterTyping("copied");
        Open(c.viewCopy ? Backup() : gProposalsFolder);
        const QString ownFile = c.viewCopy ? "Proposals/Backup/Lee.qef" : "Proposals/Lee.qef";
        const QString other = QString(c.before) == "qpf" ? "Proposals/Lee.qpf" : ownFile;
        WriteFile(other, QString(c.before) == "qpf" ? QByteArray("frmP1.txt(16).FontBold=True\r\n")
                                                    : ReadFile("Proposals/Lee.qef") + " ");
        TypeOnPage1(3, "mine");
        if (c.layoutChange) MakeBold(14);
        int asked = 0;
        vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog& d) {
            if (d.title != "Proposal Changed on Another Computer" || ++asked > 1) return;
            const QString during = c.during;
            if (during == "qpf") {
                WriteFile("Proposals/Lee.qpf", "frmP1.txt(17).FontBold=True\r\nfrmP1.txt(18).FontBold=True\r\n");
            } else if (during == "qef") {
                WriteFile(ownFile, ReadFile("Proposals/Lee.qef") + "  ");
            } else {
                LeaveASaveCutShort();
            }
        });
        vb::DialogResponder::Clear();
        for (int i = 0; i < c.questions; ++i) dialogs.Answer(vb::vbYes);
        dialogs.Answer(vb::vbOK);
        const bool saved = SaveEventFile();
        vb::DialogResponder::SetAskedHook({});
        EXPECT_TRUE(saved);
        EXPECT_EQ(asked, c.questions);
        EXPECT_FALSE(QFile::exists(SaveJournalPathFor(gProposalsFolder + "Lee.qef")));
        Open(c.viewCopy ? Backup() : gProposalsFolder);
        EXPECT_EQ(gPage1Texts[3], "mine");
        // The layout is this save's whenever it wrote one.
        const QByteArray layout = ReadFile("Proposals/Lee.qpf");
        if (c.layoutChange || !c.viewCopy) {
            EXPECT_TRUE(layout.contains("frmP1.txt(12).FontBold=True")) << layout.toStdString();
            EXPECT_EQ(layout.contains("frmP1.txt(14).FontBold=True"), c.layoutChange);
            EXPECT_FALSE(layout.contains("frmP1.txt(17)"));
        }
        vb::DialogResponder::Clear();
    }
}

}  // namespace
