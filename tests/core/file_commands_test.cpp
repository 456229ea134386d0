// The File and File Format commands on the real main window: the save
// question before New and Exit, Save naming the file after the client,
// deleting the displayed proposal, and the format round trip.
#include <gtest/gtest.h>

#include "core/file_commands.h"
#include "shared/file_helpers.h"
#include "support/main_window_fixture.h"
#include "platform/files.h"
#include "document/change_check.h"
#include "tools/frmDates.h"
#include "tools/frmFile.h"

namespace {

using testing_support::MainWindowFixture;

// Each test opens the main window with the fixture's OpenMainWindow, queues the answers for the
// boxes a command will show (Answer, AnswerInput) before running it, and then checks the globals
// the commands set, the files on disk and the boxes that dialogs recorded, in the order they were
// asked.
class FileCommandsTest : public MainWindowFixture {
protected:
    // Types the client's name and saves the proposal under it.
    void SaveProposalOf(const QString& client)
    {
        // Save names the file after this text box of page 1. The OK queued here answers the
        // confirmation box Save shows once it has written the file.
        Page1().txt(2).SetText(client);
        dialogs.Answer(vb::vbOK);  // "File was saved as ..."
        Main().mnuFileSaveEvent.DoClick();
    }

    // Returns an empty string when no box has been asked yet, so a test can compare prompts
    // without indexing an empty list.
    QString LastPrompt() const { return dialogs.Asked().empty() ? QString() : dialogs.Asked().back().prompt; }
};

TEST_F(FileCommandsTest, CommandsAreEnabledOnceAttached)
{
    OpenMainWindow();
    for (vb::Menu* item : {&Main().mnuFileNew, &Main().mnuFileOpenEvent, &Main().mnuFileSaveEvent, &Main().mnuFileSaveAs,
                           &Main().mnuFileExit, &Main().mnuFileFormatNew, &Main().mnuFileFormatOpen,
                           &Main().mnuFileFormatSave, &Main().mnuFileFormatSaveAs, &Main().mnuFileFormatDefault,
                           &Main().mnuFileFormatDelete}) {
        EXPECT_TRUE(item->Enabled()) << item->Name().toStdString();
        // Each menu must be enabled and also have a Click handler, so a command that is enabled
        // but has no handler fails here.
        EXPECT_TRUE(static_cast<bool>(item->Click)) << item->Name().toStdString();
    }
    // These two follow the displayed proposal.
    EXPECT_FALSE(Main().mnuFileRestoreFromBackup.Enabled());
    // Both stay disabled while no proposal file is displayed. Saving a file later enables Delete,
    // as the Save test checks.
    EXPECT_FALSE(Main().mnuFileDelete.Enabled());
}

// An opened proposal nobody touched asks nothing before New, however it was
// opened, and New leaves no file name behind: Save then asks for the
// client's name instead of offering to replace the opened file.
TEST_F(FileCommandsTest, NewAfterOpeningAnUntouchedProposalAsksNothingAndKeepsNoName)
{
    // A single proposal, so both the event dates list and the file browser show exactly one entry,
    // at index 0.
    WriteProposal(QStringLiteral("Jane Smith.qef"), "June 12, 2027");
    // The original bytes are kept to show, at the end, that the refused Save left this file
    // unchanged.
    const QByteArray original = ReadFile(QStringLiteral("Proposals/Jane Smith.qef"));
    OpenMainWindow(false);
    // Both ways of opening run on the same window. The second pass starts from the blank proposal
    // that the first pass's New left behind.
    for (const bool fromDatesList : {false, true}) {
        SCOPED_TRACE(fromDatesList ? "event dates list" : "file browser");
        if (fromDatesList) {
            Main().mnuViewEventDates.DoClick();
            frmDates& list = vb::Instance<frmDates>();
            ASSERT_EQ(list.lstDates.ListCount(), 1);
            list.lstDates.SetSelected(0, true);
            list.mnuFileOpen.Click();
            list.Unload();
        } else {
            Main().mnuFileOpenEvent.DoClick();
            frmFile& browser = vb::Instance<frmFile>();
            ASSERT_EQ(browser.FileList1.ListCount(), 1);
            browser.FileList1.SetListIndex(0);
            browser.cmdOpenOK.DoClick();
        }
        ASSERT_EQ(gProposalFileName, QStringLiteral("Jane Smith.qef"));
        ASSERT_EQ(Main().Caption(), QStringLiteral("Ambrovel - File Name = Jane Smith.qef"));
        EXPECT_FALSE(ProposalPropsChanged());
        EXPECT_FALSE(ProposalTextChanged());
        // The number of boxes asked so far. New asking no question shows up as this count staying
        // the same.
        const size_t asked = dialogs.Asked().size();

        Main().mnuFileNew.DoClick();
        EXPECT_EQ(dialogs.Asked().size(), asked) << "no save question";
        EXPECT_EQ(gProposalFileName, QString());
        EXPECT_EQ(gProposalBaseName, QString());
        EXPECT_FALSE(gFileOpen);
        EXPECT_EQ(Main().Caption(), QStringLiteral("Ambrovel"));
        // The untouched blank proposal asks nothing either.
        Main().mnuFileNew.DoClick();
        EXPECT_EQ(dialogs.Asked().size(), asked);
    }
    // New cleared the file name, so Save finds no client name on page 1 and refuses. The queued OK
    // answers that refusal.
    dialogs.Answer(vb::vbOK);
    Main().mnuFileSaveEvent.DoClick();
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please enter the client's name in the appropriate area and save again."));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Jane Smith.qef")), original);
}

TEST_F(FileCommandsTest, NewAfterAChangeAsksAndCancelKeepsTheText)
{
    OpenMainWindow();
    // Typing a client name counts as a change, so the next New asks whether to save.
    Page1().txt(2).SetText(QStringLiteral("Smith"));

    dialogs.Answer(vb::vbCancel);
    Main().mnuFileNew.DoClick();
    const vb::AskedDialog asked = dialogs.Asked().back();
    EXPECT_EQ(asked.prompt, QStringLiteral("Some text has been changed. Do you want to save the changes?"));
    EXPECT_EQ(asked.title, QStringLiteral("File Properties have been Changed"));
    // Only the low three bits of the style are compared, because they hold the button set. Icon or
    // default-button flags in the higher bits do not affect the check.
    EXPECT_EQ(asked.buttons & 7, vb::vbYesNoCancel);
    EXPECT_EQ(Page1().txt(2).Text(), QStringLiteral("Smith"));
    // Cancel stops New, but by the time the command returns it has cleared gNewCancelled again.
    EXPECT_FALSE(gNewCancelled) << "the command clears the mark for the next one";
    EXPECT_FALSE(FileExists(gProposalsFolder, QStringLiteral("Smith.qef")));

    // No drops the text and starts an empty proposal with the company's title.
    dialogs.Answer(vb::vbNo);
    // No discards the typed name without saving, so no Smith.qef is written.
    Main().mnuFileNew.DoClick();
    EXPECT_EQ(Page1().txt(2).Text(), QString());
    // New rebuilds the page title from the company name in the preferences.
    EXPECT_EQ(gPageTitle, QStringLiteral("Blossom & Vine Events - Contract Proposal - "));
    EXPECT_EQ(Page1().lbl(10).Left(), 10080);
    EXPECT_FALSE(FileExists(gProposalsFolder, QStringLiteral("Smith.qef")));
}

TEST_F(FileCommandsTest, NewWithoutAChangeAsksNothing)
{
    OpenMainWindow();
    const size_t before = dialogs.Asked().size();
    Main().mnuFileNew.DoClick();
    EXPECT_EQ(dialogs.Asked().size(), before);
}

TEST_F(FileCommandsTest, SaveWritesTheFileNamedAfterTheClient)
{
    OpenMainWindow();
    SaveProposalOf(QStringLiteral("Harper Wedding"));
    EXPECT_EQ(LastPrompt(), QStringLiteral("File was saved as Harper Wedding.qef"));
    ASSERT_TRUE(FileExists(gProposalsFolder, QStringLiteral("Harper Wedding.qef")));
    // 20630 bytes is the fixed proposal size; the other tests write proposals of the same length.
    EXPECT_EQ(vb::FileLen(gProposalsFolder + QStringLiteral("Harper Wedding.qef")), 20630);
    EXPECT_TRUE(gFileOpen);
    EXPECT_TRUE(Main().mnuFileDelete.Enabled());
    EXPECT_FALSE(ProposalTextChanged());

    // The toolbar's Save image runs the same command: nothing changed, same file.
    dialogs.Answer(vb::vbOK);
    // The toolbar image calls the same save. The file name is already held, so it saves to Harper
    // Wedding.qef again and does not ask for a name.
    Main().imgSave_Click();
    EXPECT_EQ(LastPrompt(), QStringLiteral("File was saved as Harper Wedding.qef"));
}

TEST_F(FileCommandsTest, ExitAfterAChangeAsksAndCancelKeepsTheProgram)
{
    OpenMainWindow();
    Page1().txt(2).SetText(QStringLiteral("Smith"));
    dialogs.Answer(vb::vbCancel);
    // Cancel at the save question keeps the window loaded and the typed text in place.
    Main().mnuFileExit.DoClick();
    EXPECT_EQ(LastPrompt(), QStringLiteral("The file has been changed. Do you want to save it?"));
    EXPECT_TRUE(Main().IsLoaded());
    EXPECT_EQ(Page1().txt(2).Text(), QStringLiteral("Smith"));

    // No ends the program.
    dialogs.Answer(vb::vbNo);
    // Ending the program surfaces as a vb::ProgramEnded exception, which the test catches so its
    // own process keeps running.
    EXPECT_THROW(Main().mnuFileExit.DoClick(), vb::ProgramEnded);
}

TEST_F(FileCommandsTest, DeleteAsksFirstAndDeletesTheProposalWithItsCompanions)
{
    OpenMainWindow();
    // No file yet: the question comes first, then the refusal, whatever the answer.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    DeleteDisplayedProposal();
    ASSERT_GE(dialogs.Asked().size(), 2u);
    // The second-to-last box is the confirmation, since the refusal came after it.
    EXPECT_EQ(dialogs.Asked()[dialogs.Asked().size() - 2].prompt, QStringLiteral("Are you sure you want to delete this file?"));
    EXPECT_EQ(dialogs.Asked()[dialogs.Asked().size() - 2].title, QStringLiteral("Preparing to Delete File."));
    EXPECT_EQ(LastPrompt(), QStringLiteral("No such file exists. Select New to start a new proposal (Ctrl + N)."));

    SaveProposalOf(QStringLiteral("Smith"));
    // Files around Smith.qef: one with the same base name and a different extension, one differing
    // only in letter case, and one whose name merely starts with Smith. Only Smith.dep should be
    // deleted along with the proposal.
    WriteFile(QStringLiteral("Proposals/Smith.dep"), "x");
    WriteFile(QStringLiteral("Proposals/smith.txt"), "another file in another letter case");
    WriteFile(QStringLiteral("Proposals/Smithson.qef"), "other proposal");

    dialogs.Answer(vb::vbNo);
    Main().mnuFileDelete.DoClick();
    EXPECT_TRUE(FileExists(gProposalsFolder, QStringLiteral("Smith.qef"))) << "No deletes nothing";

    dialogs.Answer(vb::vbYes);
    Main().mnuFileDelete.DoClick();
    const QStringList left = vb::Dir(gProposalsFolder, QStringLiteral("*"));
    EXPECT_FALSE(left.contains(QStringLiteral("Smith.qef")));
    EXPECT_FALSE(left.contains(QStringLiteral("Smith.dep")));
    // The name match is case-sensitive, so smith.txt survives.
    EXPECT_TRUE(left.contains(QStringLiteral("smith.txt"))) << "only the exact name is deleted";
    EXPECT_TRUE(left.contains(QStringLiteral("Smithson.qef")));
    EXPECT_FALSE(gFileOpen);
    EXPECT_FALSE(Main().mnuFileDelete.Enabled());
    EXPECT_EQ(Page1().txt(2).Text(), QString());
}

TEST_F(FileCommandsTest, FormatSaveAsThenOpenBringsTheTemplateTextBack)
{
    OpenMainWindow();
    // The text in row 0 of page 2 is what the format file carries, and it is checked again after
    // the reopen.
    ItemPageNumber(2).txt(0).SetText(QStringLiteral("Linens and Chair Covers"));
    // Supplies the name typed into the input box that Save As shows.
    dialogs.AnswerInput(QStringLiteral("Garden Party"));
    Main().mnuFileFormatSaveAs.DoClick();
    ASSERT_TRUE(FileExists(gFormatFolder, QStringLiteral("Garden Party.fmt")))
        << LastPrompt().toStdString();
    EXPECT_EQ(gFormatFile, QStringLiteral("Garden Party.fmt"));
    EXPECT_TRUE(gFormatOpen);

    // Clear the format: the proposal holds changes, so it asks first; No keeps all.
    dialogs.Answer(vb::vbNo);
    Main().mnuFileFormatNew.DoClick();
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Beginning New File Format"));
    EXPECT_TRUE(gFormatOpen);
    dialogs.Answer(vb::vbYes);
    Main().mnuFileFormatNew.DoClick();
    EXPECT_FALSE(gFormatOpen);
    EXPECT_EQ(gFormatFile, QString());
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QString());

    // Open Existing Format through the browser.
    Main().mnuFileFormatOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    EXPECT_EQ(browser.Caption(), QStringLiteral("Opening Format File"));
    EXPECT_EQ(gFileDialogPattern, QStringLiteral("*.fmt"));
    const int index = browser.FileList1.ListCount() > 0 ? 0 : -1;
    ASSERT_EQ(browser.FileList1.ListCount(), 1);
    browser.FileList1.SetListIndex(index);
    browser.cmdOpenOK.DoClick();
    EXPECT_TRUE(gFormatOpen);
    EXPECT_EQ(gFormatFile, QStringLiteral("Garden Party.fmt"));
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QStringLiteral("Linens and Chair Covers"));
    // Closing the browser restores the proposal pattern and clears gFileDialogOther, so the next
    // file command lists proposals again.
    EXPECT_EQ(gFileDialogPattern, QStringLiteral("*.qef")) << "the browser's close puts the pattern back";
    EXPECT_FALSE(gFileDialogOther);

    // Delete This Format asks, removes the file and drops the format.
    dialogs.Answer(vb::vbYes);
    Main().mnuFileFormatDelete.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Are you sure you want to delete the shown Format?"));
    EXPECT_FALSE(FileExists(gFormatFolder, QStringLiteral("Garden Party.fmt")));
    EXPECT_FALSE(gFormatOpen);
    // With no format left open, a second Delete only shows a message, which this OK answers.
    dialogs.Answer(vb::vbOK);
    Main().mnuFileFormatDelete.DoClick();
    EXPECT_EQ(LastPrompt(), QStringLiteral("There's no Format File open."));
}

TEST_F(FileCommandsTest, SetAsDefaultTurnsTheDefaultOnWhetherOrNotTheFormatWasSaved)
{
    const QStringList prefs = QStringLiteral(
        "App First Instance:False|Shared Directory:|Company Name:Blossom & Vine Events|Company Address 1:|"
        "Company Address 2:|Company City, State Zip:|Company Phone:|Company Fax:|"
        "Company Website:|Company Email:|Page Title:|Logo File:|Logo Left:0|Logo Top:0|"
        "Auto Complete Word:True|Auto Start Position:3|Show FUT:False|Minimize FUT:False|Show Calc:False|"
        "Default File Format:|Load Default Format:False|Software Install Date:|Default Printer:|Reserved:|"
        "Currency Symbol:$|Frequent Terms File:Default Terms.fut|Load FUT:False|Page Titles:|FUT Position:|"
        "Font Name:Arial|Font Size:10|Font Color:0|Font Italic:False|Logo Visible:False").split(u'|');
    // Stops the test before writing the file if the list has more or fewer lines than the program
    // expects.
    ASSERT_EQ(prefs.size(), kPrefLineCount);
    // Each line ends in CRLF and the file is written in Latin-1, the same way prefLine reads it
    // back.
    WriteFile(QStringLiteral("UserPreferences.txt"), (prefs.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    // The in-memory preferences are set to match the file before the window opens.
    gPrefs = prefs;
    gPrefLast = kPrefLineCount - 1;

    OpenMainWindow();
    ItemPageNumber(2).txt(0).SetText(QStringLiteral("Linens"));
    // The file is read again on every call, so each check sees what the last command wrote.
    // value() returns an empty string for a line that is missing.
    const auto prefLine = [this](int line) {
        return QString::fromLatin1(ReadFile(QStringLiteral("UserPreferences.txt"))).split(QStringLiteral("\r\n")).value(line);
    };
    ASSERT_EQ(prefLine(20), QStringLiteral("Load Default Format:False"));

    // An empty name saves no format; the switch is turned on all the same,
    // and the default format stays the one named before.
    dialogs.AnswerInput(QString()).Answer(vb::vbOK);
    Main().mnuFileFormatDefault.DoClick();
    EXPECT_EQ(LastPrompt(), QStringLiteral("No name entered. File not saved."));
    EXPECT_TRUE(gLoadDefaultFormat);
    EXPECT_EQ(prefLine(19), QStringLiteral("Default File Format:"));
    EXPECT_EQ(prefLine(20), QStringLiteral("Load Default Format:True"));
    EXPECT_TRUE(vb::Dir(gProposalsFolder, QStringLiteral("*.fmt")).isEmpty());

    dialogs.AnswerInput(QStringLiteral("House Style"));
    Main().mnuFileFormatDefault.DoClick();
    ASSERT_TRUE(FileExists(gProposalsFolder, QStringLiteral("House Style.fmt")));
    // The default format is stored as a full path: the proposals folder followed by the file name.
    EXPECT_EQ(prefLine(19), QStringLiteral("Default File Format:") + gProposalsFolder + QStringLiteral("House Style.fmt"));
    EXPECT_EQ(prefLine(20), QStringLiteral("Load Default Format:True"));
    EXPECT_TRUE(gLoadDefaultFormat) << "read back from the preferences";
}

TEST_F(FileCommandsTest, FormatSaveAsRefusesAnIllegalName)
{
    OpenMainWindow();
    ItemPageNumber(2).txt(0).SetText(QStringLiteral("Linens"));
    // The name climbs out of its folder with "../". The queued OK answers the validator's refusal.
    dialogs.AnswerInput(QStringLiteral("../Escape"));
    dialogs.Answer(vb::vbOK);  // the validator's message
    Main().mnuFileFormatSaveAs.DoClick();
    // A new format file appears neither in the proposals folder nor in the program folder that
    // "../" could reach.
    EXPECT_TRUE(vb::Dir(gProposalsFolder, QStringLiteral("*.fmt")).isEmpty());
    EXPECT_TRUE(vb::Dir(ProgramFolder(), QStringLiteral("*.fmt")).isEmpty());
    EXPECT_FALSE(gFormatOpen);
}

TEST_F(FileCommandsTest, CancelAtOpenFormatsQuestionShowsNoBrowser)
{
    OpenMainWindow();
    Page1().txt(2).SetText(QStringLiteral("Smith"));
    // Cancel at the save question ends the command before any browser is created. The file pattern
    // and gNewCancelled are left as they were before the command.
    dialogs.Answer(vb::vbCancel);
    Main().mnuFileFormatOpen.DoClick();
    EXPECT_FALSE(vb::InstanceExists<frmFile>());
    EXPECT_EQ(gFileDialogPattern, QStringLiteral("*.qef"));
    EXPECT_FALSE(gNewCancelled);
}

}  // namespace
