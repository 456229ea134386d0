// The file browser on the real main window: what it lists, how it moves
// between folders, opening a proposal or a backup copy with OK, and the mode
// it puts back whenever it closes.
#include <gtest/gtest.h>

#include "shared/file_helpers.h"
#include "support/main_window_fixture.h"
#include "platform/files.h"
#include "document/change_check.h"
#include "tools/frmFile.h"
#include "support/list_items.h"

namespace {

using testing_support::ItemsOf;
using testing_support::MainWindowFixture;

// Every test opens the browser from a main-window menu command. The browser closes on OK or
// Cancel, so the helpers below reach it through Browser() each time instead of keeping a
// reference.
class FileBrowserTest : public MainWindowFixture {
protected:
    // vb::Instance is looked up on each call, which keeps the helpers valid after a previous
    // browser was closed and a new one opened.
    static frmFile& Browser() { return vb::Instance<frmFile>(); }


    // Types a proposal and saves it under the client's name.
    void SaveProposal(const QString& client, const QString& itemText)
    {
        // Page 1's txt(2) holds the client's name, which the save uses as the file name, so
        // "Smith" becomes Smith.qef.
        Page1().txt(2).SetText(client);
        ItemPageNumber(2).txt(0).SetText(itemText);
        // The answer is queued before the click because the save reports the saved name in a
        // message box, and the dialog stub answers from this queue.
        dialogs.Answer(vb::vbOK);  // "File was saved as ..."
        Main().mnuFileSaveEvent.DoClick();
        // ASSERT inside a void helper only leaves the helper, so a failed save here stops the
        // calling test's checks only through the recorded fatal failure.
        ASSERT_TRUE(FileExists(gProposalsFolder, client + QStringLiteral(".qef")));
    }

    // Clicks `name` in the file list and OK in the panel.
    void PickAndOpen(const QString& name)
    {
        // indexOf gives -1 for a missing name, and the ASSERT below stops before SetListIndex(-1)
        // can be called with it.
        const int index = static_cast<int>(ItemsOf(Browser().FileList1).indexOf(name));
        ASSERT_GE(index, 0) << name.toStdString() << " is not listed";
        Browser().FileList1.SetListIndex(index);
        // Selecting a file shows the confirmation panel, whose caption is "Open... " followed by
        // the name, for example "Open... Smith.qef".
        EXPECT_EQ(Browser().Caption(), QStringLiteral("Open... ") + name);
        EXPECT_EQ(Browser().lblOpenFileName.Caption(), name);
        EXPECT_TRUE(Browser().cmdOpenOK.Visible());
        Browser().cmdOpenOK.DoClick();
    }

    // Enters a folder listed in Dir1. Passing ".." goes up one level, as the listing test shows.
    void EnterFolder(const QString& entry)
    {
        const int index = static_cast<int>(ItemsOf(Browser().Dir1).indexOf(entry));
        ASSERT_GE(index, 0) << entry.toStdString() << " is not listed";
        Browser().Dir1.SetListIndex(index);
        // The index is set first because the double-click acts on the selected entry.
        Browser().Dir1_DblClick();
    }
};

TEST_F(FileBrowserTest, OpenThroughTheBrowserBringsTheTextsBack)
{
    OpenMainWindow();
    SaveProposal(QStringLiteral("Smith"), QStringLiteral("Centerpieces"));
    Main().mnuFileNew.DoClick();
    // The new file clears the client's name, so the text seen after the open can only have come
    // from the saved file.
    ASSERT_EQ(Page1().txt(2).Text(), QString());

    Main().mnuFileOpenEvent.DoClick();
    EXPECT_EQ(Browser().Caption(), QStringLiteral("Opening Proposal File"));
    PickAndOpen(QStringLiteral("Smith.qef"));

    EXPECT_FALSE(vb::InstanceExists<frmFile>()) << "OK closes the browser";
    EXPECT_EQ(Page1().txt(2).Text(), QStringLiteral("Smith"));
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QStringLiteral("Centerpieces"));
    EXPECT_TRUE(gFileOpen);
    EXPECT_EQ(gSelectedFile, QStringLiteral("Smith.qef"));
    EXPECT_EQ(gCurrentFolder, gProposalsFolder);
    EXPECT_FALSE(gViewingBackup);
    EXPECT_FALSE(Main().mnuFileRestoreFromBackup.Enabled());
    EXPECT_TRUE(Main().mnuFileDelete.Enabled());
    EXPECT_FALSE(ProposalTextChanged()) << "an opened proposal counts as unchanged";
}

TEST_F(FileBrowserTest, TheListsFollowTheHelpTextAndThePanelCoversNoCaption)
{
    OpenMainWindow();
    // Only the .qef name matters for the listing. The layout checks below need one file to select
    // so that the panel can be shown.
    WriteFile(QStringLiteral("Proposals/Smith.qef"), QByteArray(20630, ' '));
    Main().mnuFileOpenEvent.DoClick();
    frmFile& b = Browser();
    // No empty band between the help text and the lists, none below them.
    EXPECT_EQ(b.lblFolder.Top(), 660);
    EXPECT_EQ(b.Dir1.Top(), 900);
    EXPECT_EQ(b.FileList1.Top(), 900);
    EXPECT_EQ(b.ScaleHeight(), 3630);

    // Whatever shows, no two shown controls overlap.
    const auto noOverlaps = [&b](const char* when) {
        std::vector<vb::Control*> shown;
        for (vb::Control* c : b.Controls())
            if (c->Visible())
                shown.push_back(c);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const vb::Control& p = *shown[i];
                const vb::Control& q = *shown[j];
                // Two rectangles are apart when one ends at or before the other starts, either
                // across or down. Touching edges count as apart: with p at left 0 and width 100,
                // and q at left 100, 0+100 <= 100 holds.
                const bool apart = p.Left() + p.Width() <= q.Left() || q.Left() + q.Width() <= p.Left()
                                   || p.Top() + p.Height() <= q.Top() || q.Top() + q.Height() <= p.Top();
                EXPECT_TRUE(apart) << when << ": " << p.Name().toStdString() << " and " << q.Name().toStdString();
            }
    };
    noOverlaps("the lists");
    // Selecting the first file brings up the panel, which hides the folder and file-name labels it
    // would otherwise cover.
    b.FileList1.SetListIndex(0);
    ASSERT_TRUE(b.cmdOpenOK.Visible());
    EXPECT_FALSE(b.lblFolder.Visible());
    EXPECT_FALSE(b.lblFileName.Visible());
    noOverlaps("the confirmation panel");
    b.cmdOpenCancel.DoClick();
}

TEST_F(FileBrowserTest, ListsOnlyTheModesFilesIgnoringCaseInEveryFolder)
{
    OpenMainWindow();
    WriteFile(QStringLiteral("Proposals/Smith.qef"), QByteArray(20630, ' '));
    WriteFile(QStringLiteral("Proposals/JONES.QEF"), QByteArray(20630, ' '));
    WriteFile(QStringLiteral("Proposals/Smith.qpf"), "props");
    WriteFile(QStringLiteral("Proposals/Smith.txt"), "report");
    WriteFile(QStringLiteral("Proposals/Backup/Smith.qef"), QByteArray(20630, ' '));
    WriteFile(QStringLiteral("Proposals/Backup/Notes.txt"), "notes");

    Main().mnuFileOpenEvent.DoClick();
    // The extension matches whatever its case, so JONES.QEF is listed, while .qpf and .txt files
    // in the same folder are not.
    EXPECT_EQ(ItemsOf(Browser().FileList1), (QStringList{QStringLiteral("JONES.QEF"), QStringLiteral("Smith.qef")}));
    EXPECT_TRUE(ItemsOf(Browser().Dir1).contains(QStringLiteral("Backup")));

    EnterFolder(QStringLiteral("Backup"));
    // BrowsedFolder ends in a slash, the same form as gProposalsFolder with "Backup/" added.
    EXPECT_EQ(Browser().BrowsedFolder(), gProposalsFolder + QStringLiteral("Backup/"));
    EXPECT_EQ(ItemsOf(Browser().FileList1), QStringList{QStringLiteral("Smith.qef")});

    EnterFolder(QStringLiteral(".."));
    EXPECT_EQ(Browser().BrowsedFolder(), gProposalsFolder);
    // A count of 2 shows that ".." led back to the proposals folder and not to the backup folder's
    // single file.
    EXPECT_EQ(Browser().FileList1.ListCount(), 2);

    // "Return to List" hides the panel again.
    Browser().FileList1.SetListIndex(0);
    Browser().cmdOpenBack.DoClick();
    EXPECT_FALSE(Browser().cmdOpenOK.Visible());
    // After "Return to List" the caption is "Open File From...", not the "Opening Proposal File"
    // caption the browser opened with.
    EXPECT_EQ(Browser().Caption(), QStringLiteral("Open File From..."));

    // Browsing alone does not move where the displayed proposal is saved.
    EnterFolder(QStringLiteral("Backup"));
    Browser().cmdOpenCancel.DoClick();
    // gCurrentFolder changes only when a file is actually opened, so Cancel inside Backup leaves
    // it as it was.
    EXPECT_EQ(gCurrentFolder, gProposalsFolder);
}

TEST_F(FileBrowserTest, PatternListsMatchEachPartIgnoringCase)
{
    WriteFile(QStringLiteral("Proposals/logo.JPG"), "j");
    WriteFile(QStringLiteral("Proposals/b.bmp"), "b");
    WriteFile(QStringLiteral("Proposals/c.png"), "c");
    // The pattern is split at ';' and each part matches ignoring case, so logo.JPG matches *.jpg.
    // c.png matches no part, and no .gif file exists.
    EXPECT_EQ(MatchingFiles(gProposalsFolder, QStringLiteral("*.jpg;*.bmp;*.gif")),
              (QStringList{QStringLiteral("b.bmp"), QStringLiteral("logo.JPG")}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(MatchingFiles(gProposalsFolder + QStringLiteral("Missing/"), QStringLiteral("*.qef")).isEmpty());
}

TEST_F(FileBrowserTest, CancelPutsTheProposalModeBack)
{
    OpenMainWindow();
    WriteFile(QStringLiteral("Proposals/Garden.fmt"), "format");
    // The format command switches the browser to .fmt files, which the Cancel below must undo.
    Main().mnuFileFormatOpen.DoClick();
    EXPECT_EQ(ItemsOf(Browser().FileList1), QStringList{QStringLiteral("Garden.fmt")});
    Browser().FileList1.SetListIndex(0);
    EXPECT_FALSE(Browser().chkProp.Visible()) << "no properties box for a format";
    Browser().cmdOpenCancel.DoClick();
    EXPECT_FALSE(vb::InstanceExists<frmFile>());
    // Closing resets the pattern and both mode flags, so the next plain Open lists proposals
    // again.
    EXPECT_EQ(gFileDialogPattern, QStringLiteral("*.qef"));
    EXPECT_FALSE(gFileDialogOther);
    EXPECT_FALSE(gFormatOpen);

    // The next Open Proposal File lists proposals again.
    WriteFile(QStringLiteral("Proposals/Smith.qef"), QByteArray(20630, ' '));
    Main().mnuFileOpenEvent.DoClick();
    EXPECT_EQ(ItemsOf(Browser().FileList1), QStringList{QStringLiteral("Smith.qef")});
}

TEST_F(FileBrowserTest, BackupCopyOpensWithTheRestoreCommandWhichPutsItInPlace)
{
    OpenMainWindow();
    SaveProposal(QStringLiteral("Smith"), QStringLiteral("Old centerpieces"));
    // The backup copy takes the bytes of the first save. The second save then changes the
    // original, so the restore can be checked against these bytes.
    const QByteArray backup = ReadFile(QStringLiteral("Proposals/Smith.qef"));
    WriteFile(QStringLiteral("Proposals/Backup/Smith.qef"), backup);
    ItemPageNumber(2).txt(0).SetText(QStringLiteral("New centerpieces"));
    dialogs.Answer(vb::vbOK);
    Main().mnuFileSaveEvent.DoClick();
    ASSERT_NE(ReadFile(QStringLiteral("Proposals/Smith.qef")), backup);

    Main().mnuFileOpenEvent.DoClick();
    EnterFolder(QStringLiteral("Backup"));
    PickAndOpen(QStringLiteral("Smith.qef"));
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QStringLiteral("Old centerpieces"));
    EXPECT_TRUE(gViewingBackup);
    EXPECT_TRUE(Main().mnuFileRestoreFromBackup.Enabled());

    // Yes is queued for the "Replace Original Proposal" question that the restore asks.
    dialogs.Answer(vb::vbYes);
    Main().mnuFileRestoreFromBackup.DoClick();
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Replace Original Proposal"));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Smith.qef")), backup);
    EXPECT_FALSE(gViewingBackup);
    // After the restore, the displayed proposal counts as the original one in the proposals folder
    // again.
    EXPECT_EQ(gCurrentFolder, gProposalsFolder);

    // Opening from the proposals folder takes the command away again.
    Main().mnuFileOpenEvent.DoClick();
    PickAndOpen(QStringLiteral("Smith.qef"));
    EXPECT_FALSE(Main().mnuFileRestoreFromBackup.Enabled());
    EXPECT_FALSE(gViewingBackup);
}

TEST_F(FileBrowserTest, IgnoreAssociatedPropertiesFollowsTheBoxAndResetsAtLoad)
{
    OpenMainWindow();
    WriteFile(QStringLiteral("Proposals/Smith.qef"), QByteArray(20630, ' '));
    Main().mnuFileOpenEvent.DoClick();
    Browser().FileList1.SetListIndex(0);
    EXPECT_TRUE(Browser().chkProp.Visible());
    // Ticking the box sets gIgnoreProperties at once, not only when OK is clicked.
    Browser().chkProp.SetValue(1);
    EXPECT_TRUE(gIgnoreProperties);
    Browser().cmdOpenCancel.DoClick();
    EXPECT_TRUE(gIgnoreProperties) << "kept after the close";
    Main().mnuFileOpenEvent.DoClick();
    // Opening the browser again clears the flag, so the tick does not carry over to the next load.
    EXPECT_FALSE(gIgnoreProperties) << "each load starts unchecked";
}

}  // namespace
