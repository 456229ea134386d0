// The questions a save asks before it replaces a file: the duplicate-name
// question of a first save, Save As's "Overwrite?" and the other computer's
// question. Each is asked with no lock held and judged with the save's locks:
// a Yes holds for the files as they stood when asked, so another computer's
// save that lands while a box is open is asked about again. Save As asks
// about every file of the new name it writes, wherever it lies; a first save
// finds its files by its exact name alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "document/file_name_prompts.h"
#include "document/new_proposal.h"
#include "document/page1_edits.h"
#include "document/proposal_save.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "shared/proposal_state.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::MakePage1RowBold;
using testing_support::OpenedMainWindowFixture;
using testing_support::TypeOnPage1;

const QString kDuplicateTitle = QStringLiteral("Duplicate File Name on Record");
const QString kOverwriteTitle = QStringLiteral("Preparing to Overwrite Existing Event File");

class ReplaceQuestionsTest : public OpenedMainWindowFixture {
protected:
    void TearDown() override
    {
        vb::DialogResponder::SetAskedHook({});
        OpenedMainWindowFixture::TearDown();
    }

    // A new proposal typed as `client`, with row 10 bold (a layout of its own).
    static void TypeNewProposal(const QString& client)
    {
        StartNewFile();
        TypeOnPage1(2, client);
        TypeOnPage1(3, QStringLiteral("typed here"));
        MakePage1RowBold(10);
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (const vb::AskedDialog& d : dialogs.Asked()) titles << d.title;
        return titles;
    }
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const vb::AskedDialog& d : dialogs.Asked()) prompts << d.prompt;
        return prompts;
    }
};

// Another computer saves Jane Smith while the question about the older Jane
// Smith is open. The Yes was given for the older file: the newer one is asked
// about again, and the second answer decides.
TEST_F(ReplaceQuestionsTest, ASaveLandingWhileTheQuestionIsOpenIsAskedAboutAgain)
{
    const QByteArray olderProposal = "the older Jane Smith";
    const QByteArray olderLayout = "frmP1.txt(12).FontBold=True\r\n";
    const QByteArray otherProposal = "another computer's newer save of Jane Smith";
    const QByteArray otherLayout = "frmP1.txt(14).FontBold=True\r\nfrmP1.txt(15).FontBold=True\r\n";
    struct Case {
        const char* name;
        bool saveAs;
        int secondAnswer;
        QString title;
        QString refusal;
    } cases[] = {
        {"first save, No", false, vb::vbNo, kDuplicateTitle, "File not saved."},
        {"first save, Yes", false, vb::vbYes, kDuplicateTitle, ""},
        {"Save As, No", true, vb::vbNo, kOverwriteTitle, "Action Cancelled. File not saved."},
        {"Save As, Cancel", true, vb::vbCancel, kOverwriteTitle, "Action Cancelled. File not saved."},
        {"Save As, Yes", true, vb::vbYes, kOverwriteTitle, ""},
    };
    const QString proposal = PathOf(QStringLiteral("Proposals/Jane Smith.qef"));
    const QString lock = vb::LockPathFor(proposal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::DialogResponder::Clear();
        WriteFile("Proposals/Jane Smith.qef", olderProposal);
        WriteFile("Proposals/Jane Smith.qpf", olderLayout);
        TypeNewProposal(c.saveAs ? QStringLiteral("Ann Lee") : QStringLiteral("Jane Smith"));
        int asked = 0;
        bool lockHeldAtABox = false;
        vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog& d) {
            lockHeldAtABox = lockHeldAtABox || QFileInfo::exists(lock);
            // The other computer's save lands while the first question is open.
            if (d.title == c.title && ++asked == 1) {
                WriteFile("Proposals/Jane Smith.qpf", otherLayout);
                WriteFile("Proposals/Jane Smith.qef", otherProposal);
            }
        });
        if (c.saveAs) dialogs.AnswerInput(QStringLiteral("Jane Smith"));
        dialogs.Answer(vb::vbYes).Answer(c.secondAnswer).Answer(vb::vbOK);
        if (c.saveAs)
            SaveEventFileAs();
        else
            SaveEventFile();
        vb::DialogResponder::SetAskedHook({});

        QStringList expected;
        if (c.saveAs) expected << "Saving File As...";
        expected << c.title << c.title << "Ambrovel";
        EXPECT_EQ(Titles(), expected);
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(lockHeldAtABox);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(Prompts().back(), c.refusal);
            EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), otherProposal);
            EXPECT_EQ(ReadFile("Proposals/Jane Smith.qpf"), otherLayout);
        } else {
            EXPECT_EQ(Prompts().back(), "File was saved as Jane Smith.qef");
            const QByteArray saved = ReadFile("Proposals/Jane Smith.qef");
            EXPECT_EQ(saved.size(), 20630);
            EXPECT_TRUE(saved.contains("typed here"));
            EXPECT_EQ(ReadFile("Proposals/Jane Smith.qpf").contains("frmP1.txt(10).FontBold=True"), true);
        }
    }
}

// Save As of a backup copy on view: a name given with Save As is a new
// proposal, saved among the proposals with its layout and footnotes, the
// copy's deposits (kept beside it) copied along; nothing of the new name goes
// into the backup folder. Any one file of the new name already there is
// asked about, once, and No leaves every file of that name as it was.
TEST_F(ReplaceQuestionsTest, SaveAsAsksBeforeReplacingAnyFileOfTheNewNameWhereverItLies)
{
    TypeNewProposal(QStringLiteral("Ann Lee"));
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    WriteFile("Proposals/Ann Lee.qxt", "Ann's notes\r\n");
    ASSERT_TRUE(QFile::copy(PathOf("Proposals/Ann Lee.qef"), PathOf("Proposals/Backup/Ann Lee.qef")));
    WriteFile("Proposals/Backup/Ann Lee.dep", "Ann Lee\r\nJun 1\t\t$ 10.00");

    const char* const boFiles[] = {"Proposals/Bo Park.qef",        "Proposals/Bo Park.qpf",
                                   "Proposals/Bo Park.qxt",        "Proposals/Bo Park.dep",
                                   "Proposals/Backup/Bo Park.qef", "Proposals/Backup/Bo Park.dep"};
    // Each case leaves one of the files Save As would write in place.
    for (const char* there :
         {"Proposals/Bo Park.qef", "Proposals/Bo Park.qpf", "Proposals/Bo Park.qxt", "Proposals/Bo Park.dep"}) {
        SCOPED_TRACE(there);
        for (const char* file : boFiles) QFile::remove(PathOf(file));
        WriteFile(there, "Bo Park's own");
        OpenAsTheFileBrowserDoes(PathOf("Proposals/Backup/"), QStringLiteral("Ann Lee.qef"));
        ASSERT_TRUE(gViewingBackup);
        vb::DialogResponder::Clear();
        dialogs.AnswerInput(QStringLiteral("Bo Park")).Answer(vb::vbNo).Answer(vb::vbOK);
        SaveEventFileAs();
        EXPECT_EQ(Titles(), QStringList({"Saving File As...", kOverwriteTitle, "Ambrovel"}));
        EXPECT_EQ(Prompts()[1], "A file with the name Bo Park already exists. Overwrite?");
        EXPECT_EQ(Prompts()[2], "Action Cancelled. File not saved.");
        for (const char* file : boFiles) {
            const bool kept = QByteArray(file) == there;
            EXPECT_EQ(QFileInfo::exists(PathOf(file)), kept) << file;
            if (kept) {
                EXPECT_EQ(ReadFile(file), "Bo Park's own") << file;
            }
        }
        // Still the backup copy on view, to put back or save where it is.
        EXPECT_EQ(gProposalFileName, "Ann Lee.qef");
        EXPECT_TRUE(gViewingBackup);
        EXPECT_EQ(Main().lblDir.Caption(), "Current Folder = " + PathOf("Proposals/Backup/"));
    }

    // Yes writes them all, among the proposals; the status bar names that
    // folder, and the proposal on view is no backup copy.
    vb::DialogResponder::Clear();
    dialogs.AnswerInput(QStringLiteral("Bo Park")).Answer(vb::vbYes).Answer(vb::vbOK);
    SaveEventFileAs();
    EXPECT_EQ(Titles(), QStringList({"Saving File As...", kOverwriteTitle, "Ambrovel"}));
    EXPECT_EQ(Prompts().back(), "File was saved as Bo Park.qef");
    EXPECT_EQ(ReadFile("Proposals/Bo Park.qef"), ReadFile("Proposals/Backup/Ann Lee.qef"));
    EXPECT_EQ(ReadFile("Proposals/Bo Park.qxt"), "Ann's notes\r\n");
    EXPECT_EQ(ReadFile("Proposals/Bo Park.dep"), "Ann Lee\r\nJun 1\t\t$ 10.00");
    EXPECT_TRUE(ReadFile("Proposals/Bo Park.qpf").contains("frmP1.txt(10).FontBold=True"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Backup/Bo Park.qef")));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Backup/Bo Park.dep")));
    EXPECT_FALSE(gViewingBackup);
    EXPECT_EQ(gCurrentFolder, PathOf("Proposals/"));
    EXPECT_EQ(Main().lblDir.Caption(), "Current Folder = " + PathOf("Proposals/"));
}

// Another computer saves the original while Restore's question is open. The
// Yes was given for the original as it stood then: the question is asked
// again, with no lock held, and the second answer decides.
TEST_F(ReplaceQuestionsTest, ASaveOfTheOriginalLandingWhileRestoreAsksIsAskedAboutAgain)
{
    TypeNewProposal(QStringLiteral("Ann Lee"));
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    ASSERT_TRUE(QFile::copy(PathOf("Proposals/Ann Lee.qef"), PathOf("Proposals/Backup/Ann Lee.qef")));
    const QByteArray copy = ReadFile("Proposals/Backup/Ann Lee.qef");
    const QByteArray otherSave = "another computer's save of Ann Lee";
    const QString lock = vb::LockPathFor(PathOf("Proposals/Ann Lee.qef"));
    const QString restoreTitle = QStringLiteral("Replace Original Proposal");
    struct Case {
        const char* name;
        int secondAnswer;
        QByteArray original;  // afterwards
        bool copyOnView;      // afterwards
    } cases[] = {
        {"No keeps the other computer's save", vb::vbNo, otherSave, true},
        {"Yes puts the copy back over it", vb::vbYes, copy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("Proposals/Ann Lee.qef", "the original as it was");
        OpenAsTheFileBrowserDoes(PathOf("Proposals/Backup/"), QStringLiteral("Ann Lee.qef"));
        ASSERT_TRUE(gViewingBackup);
        vb::DialogResponder::Clear();
        int asked = 0;
        bool lockHeldAtABox = false;
        vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog& d) {
            lockHeldAtABox = lockHeldAtABox || QFileInfo::exists(lock);
            if (d.title == restoreTitle && ++asked == 1) WriteFile("Proposals/Ann Lee.qef", otherSave);
        });
        dialogs.Answer(vb::vbYes).Answer(c.secondAnswer);
        RestoreOriginalFromBackup();
        vb::DialogResponder::SetAskedHook({});
        EXPECT_EQ(Titles(), QStringList({restoreTitle, restoreTitle}));
        EXPECT_TRUE(Prompts().back().endsWith("Replace the original proposal with it?"));
        EXPECT_FALSE(lockHeldAtABox);
        EXPECT_EQ(ReadFile("Proposals/Ann Lee.qef"), c.original);
        EXPECT_EQ(ReadFile("Proposals/Backup/Ann Lee.qef"), copy);
        EXPECT_EQ(gViewingBackup, c.copyOnView);
        EXPECT_EQ(Main().lblDir.Caption(),
                  "Current Folder = " + PathOf(c.copyOnView ? "Proposals/Backup/" : "Proposals/"));
    }
}

// A first save writes a new name: a layout file in another letter case
// beside another spelling's proposal is that proposal's, never taken.
TEST_F(ReplaceQuestionsTest, AFirstSaveOfAnotherSpellingLeavesThatSpellingsLayout)
{
    WriteFile("Proposals/Jane Smith.qef", "Jane Smith's proposal");
    WriteFile("Proposals/jane smith.qpf", "frmP1.txt(12).FontBold=True\r\n");
    for (const bool layoutChange : {false, true}) {
        SCOPED_TRACE(layoutChange ? "with a layout change" : "text only");
        QFile::remove(PathOf("Proposals/JANE SMITH.qef"));
        QFile::remove(PathOf("Proposals/JANE SMITH.qpf"));
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("JANE SMITH"));
        if (layoutChange) MakePage1RowBold(10);
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        ASSERT_TRUE(SaveEventFile());
        EXPECT_EQ(Prompts(), QStringList({"File was saved as JANE SMITH.qef"}));
        EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), "Jane Smith's proposal");
        EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), "frmP1.txt(12).FontBold=True\r\n");
        EXPECT_EQ(ReadFile("Proposals/JANE SMITH.qef").size(), 20630);
        if (layoutChange) {
            EXPECT_TRUE(ReadFile("Proposals/JANE SMITH.qpf").contains("frmP1.txt(10).FontBold=True"));
        }
    }
}

// The duplicate-name question changes nothing on disk: a Yes leaves a
// read-only file read-only (the save's write replaces it all the same), and
// an error inside the question refuses as No does.
TEST_F(ReplaceQuestionsTest, TheDuplicateNameQuestionChangesNothingAndItsErrorRefuses)
{
    WriteFile("Proposals/Pat Sample.txt", "Pat's report");
    vb::SetAttr(PathOf("Proposals/Pat Sample.txt"), vb::vbReadOnly);
    dialogs.Answer(vb::vbYes);
    ShowDuplicateFileOptions(PathOf("Proposals/"), QStringLiteral("Pat Sample.txt"));
    EXPECT_FALSE(gSaveCancelled);
    EXPECT_EQ(Titles(), QStringList({kDuplicateTitle}));
    EXPECT_NE(vb::GetAttr(PathOf("Proposals/Pat Sample.txt")) & vb::vbReadOnly, 0);

    // The file went before its date could be read.
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    ShowDuplicateFileOptions(PathOf("Proposals/"), QStringLiteral("Gone.txt"));
    EXPECT_TRUE(gSaveCancelled);
    gSaveCancelled = false;
    ASSERT_EQ(Titles(), QStringList({"Program Error"}));
    EXPECT_TRUE(Prompts()[0].contains("An error occurred in ShowDuplicateFileOptions.")) << Prompts()[0].toStdString();

    // A read-only proposal of the name is replaced after Yes.
    WriteFile("Proposals/Pat Sample.qef", "the old proposal");
    vb::SetAttr(PathOf("Proposals/Pat Sample.qef"), vb::vbReadOnly);
    TypeNewProposal(QStringLiteral("Pat Sample"));
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    EXPECT_EQ(Titles(), QStringList({kDuplicateTitle, "Ambrovel"}));
    EXPECT_EQ(ReadFile("Proposals/Pat Sample.qef").size(), 20630);
}

}  // namespace
