// The page titles and the user preferences dialogs: what they show, the
// preference lines they write, and the titles they put on the pages.
#include <gtest/gtest.h>

#include "document/preference_reading.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "support/full_disk.h"
#include "tools/companion_fixture.h"
#include "tools/frmPref.h"
#include "tools/frmTitle.h"

namespace {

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
};

TEST_F(TitlesPrefsTest, TitleDialogPutsTitleAndSubtitleOnThePages)
{
    NameProposal("Jane Smith");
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

}  // namespace
