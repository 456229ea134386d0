// The Options and Tools commands with logic of their own, on the real main
// window: the currency symbol, hiding the grand totals, emptying the backup
// folder, aligning page 1 to the snap step and the shortcuts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "document/preference_reading.h"
#include "core/option_commands.h"
#include "document/proposal_save.h"
#include "support/main_window_fixture.h"
#include "platform/files.h"
#include "platform/shell_links.h"
#include "support/full_disk.h"
#include "tools/frmFile.h"

namespace {

using testing_support::MainWindowFixture;

// Each test starts with the main window open.
class OptionCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenMainWindow();
    }
    void TearDown() override
    {
        // Injected write failures and the shortcut folders are reset so they don't carry into
        // later tests.
        vb::SetWriteStepFailureForTesting({});
        vb::SetShortcutFoldersForTesting(QString(), QString());
        MainWindowFixture::TearDown();
    }
    // The shipped preferences, read as the splash reads them.
    void ReadShippedPreferences()
    {
        // The shipped preferences are copied into the program folder and read; entry 24 must be
        // the $ currency line that the currency tests start from.
        QFile shipped(QStringLiteral(AMBROVEL_SOURCE_DIR "/dist/UserPreferences.txt"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        WriteFile(QStringLiteral("UserPreferences.txt"), shipped.readAll());
        GetUserPreferences();
        ASSERT_EQ(gPrefs.value(24), QStringLiteral("Currency Symbol:$"));
    }
};

TEST_F(OptionCommandsTest, CurrencySymbolIsStoredAsTyped)
{
    ReadShippedPreferences();
    // Cancel (an empty answer) changes nothing and says nothing.
    const QByteArray before = ReadFile(QStringLiteral("UserPreferences.txt"));
    // An empty input answer stands for Cancel.
    dialogs.AnswerInput(QString());
    Main().mnuOptCurrencySymbol.DoClick();
    // Two dialogs: the load's and the input prompt; no confirmation follows a cancel.
    EXPECT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt,
              QStringLiteral("The current Currency Symbol is $. Please enter the new Currency Symbol in the text area "
                             "provided and click OK or Cancel to exit."));
    EXPECT_EQ(dialogs.Asked()[1].title, QStringLiteral("Changing Currency Designator"));
    EXPECT_EQ(ReadFile(QStringLiteral("UserPreferences.txt")), before);
    EXPECT_EQ(gCurrencySymbol, QStringLiteral("$"));

    // A euro sign with a trailing space, which is stored and used exactly as typed.
    dialogs.AnswerInput(QStringLiteral("€ ")).Answer(vb::vbOK);
    Main().mnuOptCurrencySymbol.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt,
              QStringLiteral("Changes will be applied in the next \"New\" or \"Open\" session."));
    const QByteArray file = ReadFile(QStringLiteral("UserPreferences.txt"));
    // The file is Windows-1252 with CRLF line ends, so the euro sign is written as the single byte
    // 0x80.
    EXPECT_TRUE(file.contains(QByteArray("\r\nCurrency Symbol:\x80 \r\n"))) << file.toStdString();
    EXPECT_EQ(gCurrencySymbol, QStringLiteral("€ "));
}

// On a full disk the symbol is not stored: the error is shown, nothing
// claims it will be applied, and the symbol stays as it was.
TEST_F(OptionCommandsTest, ACurrencySymbolNotStoredOnAFullDiskIsNotClaimed)
{
    ReadShippedPreferences();
    const QByteArray before = ReadFile(QStringLiteral("UserPreferences.txt"));
    // The disk holding the program folder is filled; when that can't be done, the test is skipped
    // with the reason.
    testing_support::FullDisk disk(ProgramFolder());
    if (!disk.Problem().isEmpty()) GTEST_SKIP() << disk.Problem().toStdString();
    // Cleared so the input prompt is dialog 0 and the error is dialog 1.
    vb::DialogResponder::Clear();
    dialogs.AnswerInput(QStringLiteral("EUR")).Answer(vb::vbOK);
    Main().mnuOptCurrencySymbol.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(
        QStringLiteral("An error occurred in SaveUserPreferences.\r\nError Number: 61\r\n")))
        << dialogs.Asked()[1].prompt.toStdString();
    // The file stays byte for byte as it was, and the symbol in memory is still $.
    EXPECT_EQ(ReadFile(QStringLiteral("UserPreferences.txt")), before);
    EXPECT_EQ(gCurrencySymbol, QStringLiteral("$"));
}

TEST_F(OptionCommandsTest, CurrencySymbolsTheFileCannotHoldAreRefused)
{
    struct Case {
        QString entry;
        QString message;
    } cases[] = {
        {QStringLiteral("$\nUser"), QStringLiteral("The Currency Symbol cannot contain line breaks or other control characters.")},
        {QStringLiteral("R\t"), QStringLiteral("The Currency Symbol cannot contain line breaks or other control characters.")},
        {QStringLiteral("₹"), QStringLiteral("The Currency Symbol can only contain characters of the Western European "
                                             "(Windows-1252) character set.")},
    };
    ReadShippedPreferences();
    const QByteArray before = ReadFile(QStringLiteral("UserPreferences.txt"));
    // A line break or tab can't sit inside one line of the file, and ₹ has no Windows-1252 byte;
    // each is refused with its own message and leaves both the file and the symbol alone.
    for (const Case& c : cases) {
        dialogs.AnswerInput(c.entry).Answer(vb::vbOK);
        Main().mnuOptCurrencySymbol.DoClick();
        EXPECT_EQ(dialogs.Asked().back().prompt, c.message);
        EXPECT_EQ(ReadFile(QStringLiteral("UserPreferences.txt")), before);
        EXPECT_EQ(gCurrencySymbol, QStringLiteral("$"));
    }
}

TEST_F(OptionCommandsTest, HiddenGrandTotalsEmptyAllButTheDeposit)
{
    // One page subtotal of 100, all of it taxable, and a deposit of 40: the total works out to 100
    // + 7.50 tax = 107.50.
    gPageSubTotals = {100};
    gPageTaxable = {100};
    gDeposit = 40;
    UpdateTotals();
    ASSERT_EQ(Page6().txt(3).Text(), QStringLiteral("107.50"));
    // The deposit is shown on page 6 and on its copy, to check that it survives the hiding.
    Page6().txt(4).SetText(QStringLiteral("40.00"));
    Page6Copy().txt(4).SetText(QStringLiteral("40.00"));
    EXPECT_FALSE(Main().mnuOptHideTotals.Checked());

    Main().mnuOptHideTotals.DoClick();
    EXPECT_TRUE(Main().mnuOptHideTotals.Checked());
    EXPECT_TRUE(gHideTotals);
    EXPECT_FALSE(Main().cmdReCalc.Visible());
    for (PageWindow* page : {static_cast<PageWindow*>(&Page6()), static_cast<PageWindow*>(&Page6Copy())}) {
        // Areas 0 to 3 and 5 are emptied on both pages, while area 4, the deposit, keeps 40.00.
        for (int area : {0, 1, 2, 3, 5})
            EXPECT_EQ(page->txt(area).Text(), QString()) << area;
        EXPECT_EQ(page->txt(4).Text(), QStringLiteral("40.00"));
    }
    // Recalculating does nothing while they are hidden.
    Main().mnuToolsRecalculate.DoClick();
    EXPECT_EQ(Page6().txt(3).Text(), QString());

    // Unhiding shows the button again but leaves the areas empty until the next recalculation.
    Main().mnuOptHideTotals.DoClick();
    EXPECT_FALSE(gHideTotals);
    EXPECT_TRUE(Main().cmdReCalc.Visible());
    EXPECT_EQ(Page6().txt(3).Text(), QString());
}

TEST_F(OptionCommandsTest, EmptyBackupFolderDeletesOnlyBackupCopies)
{
    WriteFile(QStringLiteral("Proposals/Backup/Jane Smith.qef"), "copy");
    WriteFile(QStringLiteral("Proposals/Backup/Lee.qef.old"), "moved by the dates list");
    WriteFile(QStringLiteral("Proposals/Backup/notes.txt"), "x");
    WriteFile(QStringLiteral("outside.qef"), "not a backup");
    // A link to a file outside the folder, named like a backup copy.
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("outside.qef")), PathOf(QStringLiteral("Proposals/Backup/Link.qef"))));

    // No leaves every copy in place.
    dialogs.Answer(vb::vbNo);
    Main().mnuOptEmptyBackup.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Are you sure you want to delete all the Backup files?"));
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Preparing to Delete Backup Files"));
    EXPECT_EQ(dialogs.Asked().back().buttons, vb::vbYesNo);
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Backup/Jane Smith.qef")), QByteArray("copy"));

    // The link is left where it is, and counted as not deleted.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    Main().mnuOptEmptyBackup.DoClick();
    // Only .qef names are counted: Jane Smith.qef is deleted and the link is counted as not
    // deleted, making 1 of 2; Lee.qef.old and notes.txt are neither counted nor touched.
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("1 of the 2 files in Backup could not be deleted."));
    EXPECT_EQ(QDir(PathOf(QStringLiteral("Proposals/Backup"))).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{QStringLiteral("Lee.qef.old"), QStringLiteral("Link.qef"), QStringLiteral("notes.txt")}));
    // Emptying the folder never reached through the link to its target.
    EXPECT_EQ(ReadFile(QStringLiteral("outside.qef")), QByteArray("not a backup"));

    QFile::remove(PathOf(QStringLiteral("Proposals/Backup/Link.qef")));
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    Main().mnuOptEmptyBackup.DoClick();
    // With no .qef left, nothing is counted and the message says so.
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("No Backup Files Found"));
}

// The folder emptied is the one the backup copies are written to, whatever
// its letter case; what stays is counted, never reported as deleted.
TEST_F(OptionCommandsTest, EmptyBackupFolderEmptiesTheFolderWrittenToAndCountsWhatStays)
{
    struct Case {
        const char* what;
        const char* folder;
        bool readOnly;     // "Kim.qef" is read-only
        bool folderNamed;  // a folder "Old.qef" lies among the copies
        bool refused;      // removing "Lee.qef" fails
        QString message;
        QStringList left;
    } cases[] = {
        {"lower-case folder", "backup", false, false, false, QStringLiteral("All files have been deleted from Backup"), {}},
        {"upper-case folder", "BACKUP", false, false, false, QStringLiteral("All files have been deleted from Backup"), {}},
        {"read-only copy", "Backup", true, false, false,
         QStringLiteral("1 of the 3 files in Backup could not be deleted."), {QStringLiteral("Kim.qef")}},
        {"folder among the copies", "Backup", false, true, false,
         QStringLiteral("1 of the 4 files in Backup could not be deleted."), {QStringLiteral("Old.qef")}},
        {"removal refused", "backup", true, false, true,
         QStringLiteral("2 of the 3 files in Backup could not be deleted."), {QStringLiteral("Kim.qef"), QStringLiteral("Lee.qef")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no backup folder at all, then makes one in the case's spelling.
        QDir(PathOf(QStringLiteral("Proposals/Backup"))).removeRecursively();
        const QString folder = QStringLiteral("Proposals/") + QString::fromLatin1(c.folder);
        MakeFolder(folder);
        // A backup copy is written where the program keeps them.
        Page1().txt(2).SetText(QStringLiteral("Jane Smith"));
        // Saving a backup copy puts Jane Smith.qef into the folder just made, whatever its case;
        // that is the folder the command must empty.
        ASSERT_TRUE(SaveEventFile(SaveKind::BackupCopy));
        ASSERT_EQ(ReadFile(folder + QStringLiteral("/Jane Smith.qef")).size(), 20630);
        WriteFile(folder + QStringLiteral("/Kim.qef"), "copy");
        WriteFile(folder + QStringLiteral("/Lee.qef"), "copy");
        if (c.readOnly)
            vb::SetAttr(PathOf(folder + QStringLiteral("/Kim.qef")), vb::vbReadOnly);
        if (c.folderNamed)
            MakeFolder(folder + QStringLiteral("/Old.qef"));
        if (c.refused)
            vb::SetWriteStepFailureForTesting([](const QString& path, vb::WriteStep step) {
                // Only removing Lee.qef fails, with EIO; every other step and file goes through.
                return step == vb::WriteStep::Remove && path.endsWith(QStringLiteral("/Lee.qef")) ? EIO : 0;
            });
        // Cleared so dialog 0 is the question and dialog 1 the result.
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
        Main().mnuOptEmptyBackup.DoClick();
        // The failure is removed right after the command, so the cleanup below isn't refused.
        vb::SetWriteStepFailureForTesting({});
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[1].prompt, c.message);
        // Three .qef files make a count of 3; the folder named Old.qef is counted as a fourth and
        // stays; in the refused case, both the read-only Kim.qef and Lee.qef stay, giving 2 of 3.
        EXPECT_EQ(QDir(PathOf(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), c.left);
        if (c.readOnly)
            vb::SetAttr(PathOf(folder + QStringLiteral("/Kim.qef")), vb::vbNormal);
        QDir(PathOf(folder)).removeRecursively();
        // The client's name is cleared so the next case starts unnamed.
        Page1().txt(2).SetText(QString());
    }
}

TEST_F(OptionCommandsTest, AlignFormToSnapRoundsPageOneDown)
{
    struct Case {
        double step, top, expected;
    } cases[] = {
        {180, -1000, -1080}, {180, 0, 0}, {180, -180, -180}, {180, -1, -180}, {0, -1000, -1000}, {-90, -1000, -1000},
    };
    UpdatePageButtons(2);  // page 1 is aligned whichever page is shown
    for (const Case& c : cases) {
        gSnapStep = c.step;
        Page1().SetTop(c.top);
        // Page 1's top is rounded down to a multiple of the step: −1000 / 180 ≈ −5.56 floors to
        // −6, giving −1080; −1 goes to −180; 0 and −180 are already multiples; a step of 0 or
        // below leaves the top alone.
        Main().mnuToolsAlignWithSnap.DoClick();
        EXPECT_EQ(Page1().Top(), c.expected) << c.step << " " << c.top;
    }
}

TEST_F(OptionCommandsTest, ShortcutsAreDesktopEntriesOrAnHonestFailure)
{
    // The desktop and applications folders lie inside the program folder, so no real user folder
    // is touched.
    const QString desktop = ProgramFolder() + QStringLiteral("home/Desktop");
    const QString apps = ProgramFolder() + QStringLiteral("home/applications");
    vb::SetShortcutFoldersForTesting(desktop, apps);
    // One OK for each command's success message; these are dialogs 1 and 2, after the load's.
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Main().mnuToolsCreateShorcut.DoClick();
    Main().mnuToolsCreateShortcutKV.DoClick();
    EXPECT_EQ(dialogs.Asked()[1].prompt, QStringLiteral("A Shortcut has been successfully added to your Desktop."));
    EXPECT_EQ(dialogs.Asked()[2].prompt,
              QStringLiteral("A Shortcut has been successfully added to your Desktop named AMBV Kestrove."));
    // ProgramFolder ends in a separator; chopped(1) drops it, giving the folder as Path and Exec
    // write it.
    const QString folder = ProgramFolder().chopped(1);
    for (const QString& where : {desktop, apps}) {
        // ReadFile takes a path relative to the program folder, hence the mid; each shortcut must
        // land in both folders.
        EXPECT_EQ(ReadFile(where.mid(ProgramFolder().size()) + QStringLiteral("/Ambrovel.desktop")),
                  QStringLiteral("[Desktop Entry]\nType=Application\nName=Ambrovel\nExec=\"%1/ambrovel\"\nPath=%1\n"
                                 "Terminal=false\n").arg(folder).toUtf8());
        EXPECT_TRUE(QFile::exists(where + QStringLiteral("/AMBV Kestrove.desktop")));
    }

    // A desktop that cannot be written: the failure, not the success.
    WriteFile(QStringLiteral("blocked"), "a file where the folder should be");
    // A plain file stands where a folder should be, so the desktop folder can't be made and the
    // command must report the failure.
    vb::SetShortcutFoldersForTesting(PathOf(QStringLiteral("blocked")) + QStringLiteral("/Desktop"), apps);
    dialogs.Answer(vb::vbOK);
    Main().mnuToolsCreateShorcut.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Unable to Create Shortcut : Path/File access error : 75"));
}

TEST_F(OptionCommandsTest, DesktopEntryQuotesTheProgramPath)
{
    // In Exec the path is quoted: each quote, dollar sign and backslash gets a backslash, then
    // every backslash is doubled again for the file's own escaping, and % becomes %%; Path is
    // unquoted and only has its backslash doubled.
    EXPECT_EQ(vb::DesktopEntryText(QStringLiteral("Ambrovel"), QStringLiteral("/opt/My \"Apps\" $HOME\\100%/ambrovel")),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Ambrovel\n"
                             "Exec=\"/opt/My \\\\\"Apps\\\\\" \\\\$HOME\\\\\\\\100%%/ambrovel\"\n"
                             "Path=/opt/My \"Apps\" $HOME\\\\100%\nTerminal=false\n"));
}

TEST_F(OptionCommandsTest, OptionTogglesFollowTheirCheckMarks)
{
    EXPECT_TRUE(Main().mnuOptEnableOverwriteFmtTextBoxes.Checked());
    // Each click flips both the check mark and gOverwriteFormatText, which the load set on.
    Main().mnuOptEnableOverwriteFmtTextBoxes.DoClick();
    EXPECT_FALSE(gOverwriteFormatText);
    EXPECT_FALSE(Main().mnuOptEnableOverwriteFmtTextBoxes.Checked());
    Main().mnuOptEnableOverwriteFmtTextBoxes.DoClick();
    EXPECT_TRUE(gOverwriteFormatText);
}

TEST_F(OptionCommandsTest, LogonWithoutAPasswordSettingEnablesNothing)
{
    // An empty password answer leaves the Administrator items disabled.
    dialogs.AnswerInput(QString());
    Main().mnuAdminLogon.DoClick();
    EXPECT_FALSE(Main().mnuAdminRecalc.Enabled());
    EXPECT_FALSE(Main().mnuAdminPrintAll.Enabled());
}

}  // namespace

namespace {

using testing_support::MainWindowFixture;

class DeleteOldFilesTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // Injected write failures are cleared after each test.
        vb::SetWriteStepFailureForTesting({});
        MainWindowFixture::TearDown();
    }

    // The browser in delete mode with `name` picked in the file list.
    frmFile& PickForDeletion(const QString& name)
    {
        // Opens the file browser in delete mode, then selects the list entry equal to name; if no
        // entry matches, it selects nothing.
        Main().mnuAdminDelete.DoClick();
        frmFile& browser = vb::Instance<frmFile>();
        for (int i = 0; i < browser.FileList1.ListCount(); ++i)
            if (browser.FileList1.List(i) == name)
                browser.FileList1.SetListIndex(i);
        return browser;
    }

    QStringList ProposalsFolderFiles() const
    {
        // Hidden files are listed too, so any temporary file that a delete left behind would show
        // in the comparisons.
        return QDir(PathOf(QStringLiteral("Proposals"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(DeleteOldFilesTest, ThePickedProposalGoesWithItsCompanionsAndTheBrowserStays)
{
    for (const char* name : {"Jane Smith.qef", "Jane Smith.qpf", "Jane Smith.txt", "Jane Smith.qxt", "Jane Smith.dep",
                             "Jane Smithers.qef", "Lee.qef"})
        WriteFile(QStringLiteral("Proposals/") + QString::fromLatin1(name), "x");
    // Jane Smith.qef is rewritten as a dated proposal, so it is a real proposal that owns the
    // companions.
    WriteProposal(QStringLiteral("Jane Smith.qef"), "June 12, 2027");
    OpenMainWindow(false);
    Main().mnuAdminDelete.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    EXPECT_EQ(browser.Caption(), QStringLiteral("Selecting Files to Delete"));
    EXPECT_EQ(browser.lblHelp.Caption(),
              QStringLiteral("Double-Click on the Drive or Folder category to find the file you wish to delete."));
    EXPECT_EQ(browser.lblPointOpen.Caption(), QStringLiteral("Delete"));

    const auto pick = [&](const QString& name) {
        for (int i = 0; i < browser.FileList1.ListCount(); ++i)
            if (browser.FileList1.List(i) == name)
                browser.FileList1.SetListIndex(i);
    };
    pick(QStringLiteral("Jane Smith.qef"));
    // No deletes nothing, and the browser keeps its OK button.
    dialogs.Answer(vb::vbNo);
    browser.cmdOpenOK.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Are you sure you want to delete this file?"));
    EXPECT_EQ(dialogs.Asked().back().title, QStringLiteral("Preparing to Delete File."));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Jane Smith.qpf")), QByteArray("x"));
    EXPECT_TRUE(browser.cmdOpenOK.Visible());

    dialogs.Answer(vb::vbYes);
    browser.cmdOpenOK.DoClick();
    // Yes removes the proposal and each file sharing its base name with the extension .qpf, .txt,
    // .qxt or .dep; Jane Smithers.qef shares only a prefix and stays.
    for (const char* gone : {"Jane Smith.qef", "Jane Smith.qpf", "Jane Smith.txt", "Jane Smith.qxt", "Jane Smith.dep"})
        EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("Proposals/") + QString::fromLatin1(gone)))) << gone;
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("Proposals/Jane Smithers.qef"))));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("Proposals/Lee.qef"))));
    // The browser stays open after a delete, retitled and without its OK button.
    EXPECT_TRUE(vb::InstanceExists<frmFile>());
    EXPECT_EQ(browser.Caption(), QStringLiteral("Delete File..."));
    EXPECT_FALSE(browser.cmdOpenOK.Visible());

    // Cancel closes the browser and clears delete mode.
    browser.cmdOpenCancel.DoClick();
    EXPECT_FALSE(gFileDeleteMode);
}

// A client whose name differs only in letter case is another proposal:
// deleting Jane Smith leaves every file of jane smith; a companion in
// another case that no proposal owns goes with Jane Smith.
TEST_F(DeleteOldFilesTest, AProposalOfAnotherCaseKeepsItsCompanions)
{
    // The five lower-case files belong to jane smith.qef and must stay; JANE SMITH.dep has no
    // proposal of its own, so it goes with Jane Smith.
    for (const char* name : {"jane smith.qef", "jane smith.qpf", "jane smith.txt", "jane smith.qxt", "jane smith.dep",
                             "JANE SMITH.dep"})
        WriteFile(QStringLiteral("Proposals/") + QString::fromLatin1(name), "hers");
    WriteProposal(QStringLiteral("Jane Smith.qef"), "June 12, 2027");
    WriteFile(QStringLiteral("Proposals/Jane Smith.qpf"), "x");
    OpenMainWindow(false);
    vb::DialogResponder::Clear();
    frmFile& browser = PickForDeletion(QStringLiteral("Jane Smith.qef"));
    dialogs.Answer(vb::vbYes);
    browser.cmdOpenOK.DoClick();
    QStringList janes;
    for (const QString& name : ProposalsFolderFiles())
        if (name.startsWith(QStringLiteral("jane smith"), Qt::CaseInsensitive)) janes << name;
    EXPECT_EQ(janes, (QStringList{QStringLiteral("jane smith.dep"), QStringLiteral("jane smith.qef"),
                                  QStringLiteral("jane smith.qpf"), QStringLiteral("jane smith.qxt"),
                                  QStringLiteral("jane smith.txt")}));
    // Each survivor still holds its own text, so none was overwritten.
    for (const QString& name : janes)
        EXPECT_EQ(ReadFile(QStringLiteral("Proposals/") + name), QByteArray("hers")) << name.toStdString();
    browser.cmdOpenCancel.DoClick();
}

// The proposal goes first: one that stays keeps its companions, and the
// browser names every file that could not be deleted, with the reason.
TEST_F(DeleteOldFilesTest, WhatCouldNotBeDeletedIsNamedAndAProposalThatStaysKeepsItsCompanions)
{
    // The folder's full sorted contents; Default Terms.fut and SalesTax.txt belong to no proposal
    // here and stay in every case.
    const QStringList all{QStringLiteral("Default Terms.fut"), QStringLiteral("Jane Smith.dep"), QStringLiteral("Jane Smith.qef"),
                          QStringLiteral("Jane Smith.qpf"), QStringLiteral("Jane Smith.qxt"), QStringLiteral("Jane Smith.txt"),
                          QStringLiteral("SalesTax.txt")};
    struct Case {
        const char* what;
        const char* failing;  // the file whose removal fails
        bool readOnly;        // ... by its read-only mark instead of the injected failure
        QString message;
        QStringList left;
    } cases[] = {
        {"proposal refused", "Jane Smith.qef", false,
         QStringLiteral("The following could not be deleted:\r\n\r\nJane Smith.qef: Permission denied"), all},
        {"proposal read-only", "Jane Smith.qef", true,
         QStringLiteral("The following could not be deleted:\r\n\r\nJane Smith.qef: Path/File access error"), all},
        {"companion refused", "Jane Smith.qxt", false,
         QStringLiteral("The following could not be deleted:\r\n\r\nJane Smith.qxt: Permission denied"),
         {QStringLiteral("Default Terms.fut"), QStringLiteral("Jane Smith.qxt"), QStringLiteral("SalesTax.txt")}},
    };
    OpenMainWindow();
    vb::DialogResponder::Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Jane Smith files are rewritten for each case, since the previous case deleted some
        // of them.
        for (const QString& name : all)
            if (name.startsWith(QStringLiteral("Jane Smith")))
                WriteFile(QStringLiteral("Proposals/") + name, "x");
        const QString failing = QString::fromLatin1(c.failing);
        if (c.readOnly) {
            vb::SetAttr(PathOf(QStringLiteral("Proposals/") + failing), vb::vbReadOnly);
        } else {
            // Only removing the failing file fails, with EACCES, which the message reports as
            // Permission denied.
            vb::SetWriteStepFailureForTesting([failing](const QString& path, vb::WriteStep step) {
                return step == vb::WriteStep::Remove && path.endsWith(u'/' + failing) ? EACCES : 0;
            });
        }
        frmFile& browser = PickForDeletion(QStringLiteral("Jane Smith.qef"));
        dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
        // When the proposal can't go, every companion stays; when a companion fails, the others go
        // and only it is left.
        browser.cmdOpenOK.DoClick();
        // The failure is removed before the cleanup below.
        vb::SetWriteStepFailureForTesting({});
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[1].prompt, c.message);
        EXPECT_EQ(dialogs.Asked()[1].title, QStringLiteral("Deleting File"));
        EXPECT_EQ(ProposalsFolderFiles(), c.left);
        browser.cmdOpenCancel.DoClick();
        // Clears the read-only mark, if any, before the next case rewrites the files.
        vb::SetAttr(PathOf(QStringLiteral("Proposals/") + failing), vb::vbNormal);
        vb::DialogResponder::Clear();
    }
}

// A name that is no file of the browsed folder deletes nothing and is named.
TEST_F(DeleteOldFilesTest, ANameLeadingOutOfTheFolderIsRefusedWithTheMessage)
{
    OpenMainWindow();
    vb::DialogResponder::Clear();
    WriteFile(QStringLiteral("Lee.qef"), "outside the proposals folder");
    WriteFile(QStringLiteral("Lee.qpf"), "its layout");
    WriteFile(QStringLiteral("Proposals/Lee.qef"), "inside");
    frmFile& browser = PickForDeletion(QStringLiteral("Lee.qef"));
    // After the browser picked the Lee.qef inside the folder, the selection is overwritten with a
    // name leading up out of the proposals folder.
    gSelectedFile = QStringLiteral("../Lee.qef");
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    browser.cmdOpenOK.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    // The outside Lee.qef, its Lee.qpf and the inside Lee.qef all keep their text.
    EXPECT_EQ(dialogs.Asked()[1].prompt,
              QStringLiteral("The following could not be deleted:\r\n\r\n../Lee.qef: not a file of this folder"));
    EXPECT_EQ(ReadFile(QStringLiteral("Lee.qef")), QByteArray("outside the proposals folder"));
    EXPECT_EQ(ReadFile(QStringLiteral("Lee.qpf")), QByteArray("its layout"));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Lee.qef")), QByteArray("inside"));
}

}  // namespace
