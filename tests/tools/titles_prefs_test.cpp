// The page titles and the user preferences dialogs: what they show, the
// preference lines they write, and the titles they put on the pages.
#include <gtest/gtest.h>

#include "document/preference_reading.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "support/folder_files.h"
#include "support/full_disk.h"
#include "tools/companion_fixture.h"
#include "tools/frmPref.h"
#include "tools/frmTitle.h"

namespace {

using testing_support::BytesOf;
using testing_support::ChangedFiles;
using testing_support::FileNames;
using testing_support::FilesUnder;
using testing_support::FolderFiles;
using testing_support::OpenedCompanionFixture;

class TitlesPrefsTest : public OpenedCompanionFixture {
protected:
    void BeforeOpening() override { WriteFile("UserPreferences.txt", PrefsFile("")); }
    void SetUp() override
    {
        OpenedCompanionFixture::SetUp();
        GetUserPreferences();
    }
    QStringList PrefLines() const { return QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n"); }
    // The fixture's preferences file, line by line.
    static QStringList FixturePrefs() { return QString::fromLatin1(PrefsFile("")).split("\r\n"); }
    // A preferences file as the program writes one: every line ends in CR LF.
    static QByteArray Written(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }
};

TEST_F(TitlesPrefsTest, TitleDialogPutsTitleAndSubtitleOnThePages)
{
    NameNewProposal("Jane Smith");
    gPageTitle = "Blossom & Vine Events - Contract Proposal - ";
    gProposalType = "Wedding";
    Main().mnuEditTitles.DoClick();
    frmTitle& t = Activated<frmTitle>();
    EXPECT_EQ(t.Caption(), "Proposal Page Titles");
    EXPECT_EQ(t.txtTitle.Text(), "Blossom & Vine Events - Contract Proposal - ");
    EXPECT_EQ(t.txtTitle.SelLength(), 44);
    Into(t.txtTitle);
    Type("Spring Gala - ");
    EXPECT_TRUE(gTitleChanged);
    t.cmdClear(1).DoClick();
    EXPECT_EQ(t.txtSubTitle.Text(), "");
    t.cmdOK.DoClick();
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_EQ(gPageTitle, "Spring Gala - ");
    EXPECT_EQ(gProposalType, "Event");
    EXPECT_EQ(gProposalSubtitle, "Proposal for Jane Smith");
    EXPECT_EQ(Page1().lbl(33).Caption(), "Proposal for Jane Smith");
    EXPECT_EQ(Page6().lbl(0).Caption(), "Spring Gala - Page 6");
    EXPECT_EQ(ItemPageNumber(3).lbl(0).Caption(), "Spring Gala - Page 3");
    // The preferences are not touched by a save of the dialog.
    EXPECT_EQ(PrefLines()[27], "Page Titles:");
}

TEST_F(TitlesPrefsTest, MakeThisTitleDefaultWritesLineTwentySeven)
{
    Main().mnuEditTitles.DoClick();
    frmTitle& t = Activated<frmTitle>();
    Into(t.txtTitle);
    Type("Events by Vine - ");
    t.cmdDefault.DoClick();
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_FALSE(gTitleChanged);
    const QStringList lines = PrefLines();
    ASSERT_EQ(lines.size(), 35);  // 34 lines, each ending in CR LF
    EXPECT_EQ(lines[34], "");
    EXPECT_EQ(lines[27], "Page Titles:Events by Vine - ");
    EXPECT_EQ(gDefaultPageTitle, "Events by Vine - ");
    EXPECT_EQ(gPageTitle, "Events by Vine - ");
    // An empty default writes the bare key and leaves the current title.
    t.cmdClear(0).DoClick();
    t.cmdDefault.DoClick();
    EXPECT_EQ(PrefLines()[27], "Page Titles:");
    EXPECT_EQ(gPageTitle, "Events by Vine - ");
}

TEST_F(TitlesPrefsTest, PreferencesDialogShowsAndWritesItsSevenLines)
{
    gAutoCompleteStart = 4;
    Main().mnuOptUserPref.DoClick();
    frmPref& p = Activated<frmPref>();
    EXPECT_EQ(p.Caption(), "User Preferences");
    // Read from the file: Show Calc False, Load Default Format True, start 3.
    EXPECT_EQ(p.chkShowCalc.Value(), 1);
    EXPECT_EQ(p.chkShowFUT.Value(), 0);
    EXPECT_EQ(p.chkACEnable.Value(), 0);
    EXPECT_EQ(p.chkACStart.Value(), 1);
    EXPECT_EQ(p.chkLoadDefaultFormat.Value(), 0);
    EXPECT_EQ(p.chkMinimizeFUT.Value(), 0);
    EXPECT_EQ(p.chkLoadFUT.Value(), 0);
    Click(p.chkShowFUT);
    Click(p.chkMinimizeFUT);
    Click(p.chkLoadFUT);
    Click(p.chkLoadDefaultFormat);
    dialogs.Answer(vb::vbOK);
    p.cmdSave.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "These changes will take effect on your next start.");
    EXPECT_FALSE(p.IsLoaded());
    const QStringList lines = PrefLines();
    ASSERT_EQ(lines.size(), 35);
    const QStringList expected = {"Auto Complete Word:True", "Auto Start Position:4", "Show FUT:False",
                                  "Minimize FUT:True",       "Show Calc:False",       "Load Default Format:False",
                                  "Load FUT:True"};
    EXPECT_EQ(QStringList({lines[14], lines[15], lines[16], lines[17], lines[18], lines[20], lines[26]}), expected);
    EXPECT_TRUE(gUsePrefFUTFile);
    EXPECT_FALSE(gPrefShowFUT);
    // Every other line is as it was.
    EXPECT_EQ(lines[19], "Default File Format:");
    EXPECT_EQ(lines[2], "Company Name:Blossom & Vine Events");
}

// On a full disk the preferences are not written: the error is shown and
// nothing claims the changes will apply; the window stays with the user's
// choices, and once there is room again the same click saves them.
TEST_F(TitlesPrefsTest, AFailedWriteOnAFullDiskKeepsTheChoicesAndClaimsNothing)
{
    const QByteArray before = ReadFile("UserPreferences.txt");
    Main().mnuOptUserPref.DoClick();
    frmPref& p = Activated<frmPref>();
    Click(p.chkShowCalc);
    Click(p.chkLoadFUT);
    testing_support::FullDisk disk(ProgramFolder());
    if (!disk.Problem().isEmpty()) GTEST_SKIP() << disk.Problem().toStdString();

    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(p.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
        "An error occurred in SaveUserPreferences.\r\nError Number: 61\r\nError Description: Disk full\r\n"))
        << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(p.chkShowCalc.Value(), 0);
    EXPECT_EQ(p.chkLoadFUT.Value(), 1);
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);
    // The settings are the file's, as before the click.
    EXPECT_FALSE(gPrefShowCalc);
    EXPECT_FALSE(gPrefLoadFUT);

    disk.Release();
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(p.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "These changes will take effect on your next start.");
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_EQ(PrefLines()[18], "Show Calc:True");
    EXPECT_EQ(PrefLines()[26], "Load FUT:True");
}

TEST_F(TitlesPrefsTest, ExitWithoutSavingChangesNothing)
{
    const QByteArray before = ReadFile("UserPreferences.txt");
    Main().mnuOptUserPref.DoClick();
    frmPref& p = Activated<frmPref>();
    Click(p.chkShowCalc);
    Click(p.chkACStart);
    p.cmdExit.DoClick();
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);
    EXPECT_FALSE(gPrefShowCalc);
    EXPECT_EQ(gPrefAutoStartPos, 3);
}

// The preferences window left open while File Format > Set Current Format
// as Default turns the default format on: its save writes the box the user
// ticked and keeps the default format on, as the file holds it by then.
TEST_F(TitlesPrefsTest, APreferencesWindowLeftOpenKeepsTheDefaultFormatSetMeanwhile)
{
    QStringList prefs = FixturePrefs();
    prefs[18] = "Show Calc:True";
    prefs[20] = "Load Default Format:False";
    WriteFile("UserPreferences.txt", prefs.join("\r\n").toLatin1());
    GetUserPreferences();
    ASSERT_FALSE(gLoadDefaultFormat);
    const FolderFiles start = FilesUnder(ProgramFolder());

    Main().mnuOptUserPref.DoClick();
    frmPref& p = Activated<frmPref>();
    ASSERT_EQ(p.chkLoadDefaultFormat.Value(), 1);
    ASSERT_EQ(p.chkShowCalc.Value(), 0);
    dialogs.AnswerInput("House Style");
    Main().mnuFileFormatDefault.DoClick();
    ASSERT_EQ(PrefLines()[20], "Load Default Format:True");

    Click(p.chkShowCalc);  // "Do Not Show Calculator at Start Up"
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(p.cmdSave.Widget(), Qt::LeftButton);
    EXPECT_EQ(dialogs.Asked().back().prompt, "These changes will take effect on your next start.");
    EXPECT_FALSE(p.IsLoaded());

    const FolderFiles end = FilesUnder(ProgramFolder());
    EXPECT_EQ(ChangedFiles(start, end), FileNames({"Proposals/House Style.fmt", "UserPreferences.txt"}));
    QStringList expected = prefs;
    expected[18] = "Show Calc:False";
    expected[19] = "Default File Format:" + ProgramFolder() + "Proposals/House Style.fmt";
    expected[20] = "Load Default Format:True";
    EXPECT_EQ(BytesOf(end, "UserPreferences.txt").toStdString(), Written(expected).toStdString());
    EXPECT_TRUE(gLoadDefaultFormat);
    EXPECT_FALSE(gPrefShowCalc);
}

// The window's save writes the boxes the user changed; every other line stays
// as the file holds it when the window saves, whatever the window showed. A
// ticked "Remember Current Auto Word Complete Start Position" stores the
// start in effect now, as it says. A file that cannot serve (cut short
// meanwhile) leaves the lines as last read, so that nothing is lost.
TEST_F(TitlesPrefsTest, ThePreferencesWindowWritesOnlyTheBoxesChangedInIt)
{
    // What the file holds when the window saves, stored since it opened.
    QStringList meanwhile = FixturePrefs();
    meanwhile[14] = "Auto Complete Word:False";
    meanwhile[15] = "Auto Start Position:0";
    meanwhile[16] = "Show FUT:False";
    meanwhile[17] = "Minimize FUT:True";
    meanwhile[18] = "Show Calc:True";
    meanwhile[20] = "Load Default Format:False";
    meanwhile[24] = "Currency Symbol:EUR";
    meanwhile[26] = "Load FUT:True";
    QStringList ownStart = meanwhile;
    ownStart[15] = "Auto Start Position:4";
    QStringList lastRead = FixturePrefs();
    lastRead[15] = "Auto Start Position:4";
    lastRead[18] = "Show Calc:True";

    const struct {
        const char* how;
        QByteArray fileMeanwhile;
        int clicks;         // on every box
        bool showCalcOnly;  // one click on "Do Not Show Calculator" alone
        QStringList expected;
    } cases[] = {
        {"no box touched", meanwhile.join("\r\n").toLatin1(), 0, false, ownStart},
        {"every box ticked and unticked again", meanwhile.join("\r\n").toLatin1(), 2, false, ownStart},
        {"a file cut short meanwhile", FixturePrefs().mid(0, 10).join("\r\n").toLatin1(), 0, true, lastRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        OpenAgain();
        GetUserPreferences();
        gAutoCompleteStart = 4;
        Main().mnuOptUserPref.DoClick();
        frmPref& p = Activated<frmPref>();
        ASSERT_EQ(p.chkACStart.Value(), 1);
        WriteFile("UserPreferences.txt", c.fileMeanwhile);
        const FolderFiles before = FilesUnder(ProgramFolder());

        for (int i = 0; i < c.clicks; ++i)
            for (vb::CheckBox* box : {&p.chkShowFUT, &p.chkLoadFUT, &p.chkMinimizeFUT, &p.chkShowCalc, &p.chkACEnable,
                                      &p.chkACStart, &p.chkLoadDefaultFormat})
                Click(*box);
        if (c.showCalcOnly)
            Click(p.chkShowCalc);
        dialogs.Answer(vb::vbOK);
        QTest::mouseClick(p.cmdSave.Widget(), Qt::LeftButton);
        EXPECT_EQ(dialogs.Asked().back().prompt, "These changes will take effect on your next start.");

        const FolderFiles after = FilesUnder(ProgramFolder());
        EXPECT_EQ(ChangedFiles(before, after), FileNames({"UserPreferences.txt"}));
        EXPECT_EQ(BytesOf(after, "UserPreferences.txt").toStdString(), Written(c.expected).toStdString());
    }
}

// The title window left open while the preferences file changed: "Make This
// Title Default" writes the title line into the file as it is now.
TEST_F(TitlesPrefsTest, MakeThisTitleDefaultKeepsTheLinesStoredMeanwhile)
{
    Main().mnuEditTitles.DoClick();
    frmTitle& t = Activated<frmTitle>();
    QStringList meanwhile = FixturePrefs();
    meanwhile[20] = "Load Default Format:False";
    meanwhile[22] = "Default Printer:Office Laser";
    WriteFile("UserPreferences.txt", meanwhile.join("\r\n").toLatin1());
    const FolderFiles before = FilesUnder(ProgramFolder());

    Into(t.txtTitle);
    Type("Events by Vine - ");
    t.cmdDefault.DoClick();

    const FolderFiles after = FilesUnder(ProgramFolder());
    EXPECT_EQ(ChangedFiles(before, after), FileNames({"UserPreferences.txt"}));
    QStringList expected = meanwhile;
    expected[27] = "Page Titles:Events by Vine - ";
    EXPECT_EQ(BytesOf(after, "UserPreferences.txt").toStdString(), Written(expected).toStdString());
    EXPECT_FALSE(gLoadDefaultFormat);
    EXPECT_EQ(gPageTitle, "Events by Vine - ");
}

}  // namespace
