// The address window as the company-information editor: the firm's data in
// preference lines 2 to 10, its keys, and the next new proposal's page 6.
#include <gtest/gtest.h>

#include "document/preference_reading.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>

#include "address_fixture.h"
#include "pages/page6_builder.h"
#include "platform/files.h"
#include "support/full_disk.h"

namespace {

using testing_support::AddressFixture;

// Each test starts from the fixture's opened main window. The starter files are installed into the
// program folder before the preferences are read, so the company boxes open on the starter data
// the tests check.
class CompanyInfoTest : public AddressFixture {
protected:
    void SetUp() override
    {
        AddressFixture::SetUp();
        InstallStarterFiles(ProgramFolder());
        GetUserPreferences();
    }
    QStringList PrefLines() const
    {
        return vb::ReadLines(PathOf(QStringLiteral("UserPreferences.txt")));
    }
};

TEST_F(CompanyInfoTest, TheEditorShowsTheStoredCompanyDataInItsOwnLayout)
{
    Choose(Main().mnuEditCompInfo);
    frmAddress& w = Window();
    EXPECT_TRUE(gCompanyInfoMode);
    EXPECT_EQ(w.Caption(), "Company Information");
    // The designed 4290 twips: a title wider than that is the window
    // manager's to shorten.
    EXPECT_EQ(w.Width(), 4290);
    EXPECT_EQ(w.Height(), 6300);
    EXPECT_EQ(w.cmdSave.Caption(), "Save and Exit");
    EXPECT_EQ(w.cmdSave.Top(), 4980);
    // Boxes 7 and 10 are hidden in this mode, which leaves nine boxes for the firm: 0 to 6, 8 and
    // 9.
    EXPECT_FALSE(w.txt(7).Visible());
    EXPECT_FALSE(w.txt(10).Visible());
    EXPECT_FALSE(w.mnuTools.Visible());
    EXPECT_FALSE(w.mnuFileSave.Enabled());
    const char* boxes[][2] = {{"Company Name", "Your Company Name"}, {"Address 1", "123 Main Street"},
                              {"Address 2", ""},                    {"City, State Zip", "Anytown, ST 00000"},
                              {"Phone", "(555) 555-0100"},          {"Fax", "(555) 555-0101"},
                              {"Company Website", "www.example.com"}};
    // The loop covers boxes 0 to 6 with their labels. Hidden box 7 is skipped, and boxes 8 and 9
    // are checked one by one after it.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.lblInfo(i).Caption(), QString::fromLatin1(boxes[i][0])) << i;
        EXPECT_EQ(Box(i), QString::fromLatin1(boxes[i][1])) << i;
    }
    EXPECT_EQ(w.lblInfo(8).Caption(), "Company Email Address");
    EXPECT_EQ(Box(8), "info@example.com");
    EXPECT_EQ(w.lblInfo(9).Caption(), "Page 1 Title");
    EXPECT_EQ(Box(9), "Floral and Event Design");
}

TEST_F(CompanyInfoTest, EnterAndArrowsWalkTheNineBoxesSkippingTheHiddenOne)
{
    Choose(Main().mnuEditCompInfo);
    // The window is made active first, so the key presses below move focus among its own boxes.
    QApplication::setActiveWindow(Window().WindowWidget());
    Window().txt(6).SetFocus();
    // Enter from box 6 skips hidden box 7 and lands on 8. Enter on the last box, 9, stays there.
    // Up goes back 9 to 8 to 6, skipping 7 again.
    QTest::keyClick(Window().txt(6).Widget(), Qt::Key_Return);
    EXPECT_TRUE(Window().txt(8).HasFocus());
    QTest::keyClick(Window().txt(8).Widget(), Qt::Key_Down);
    EXPECT_TRUE(Window().txt(9).HasFocus());
    QTest::keyClick(Window().txt(9).Widget(), Qt::Key_Return);
    EXPECT_TRUE(Window().txt(9).HasFocus());
    QTest::keyClick(Window().txt(9).Widget(), Qt::Key_Up);
    QTest::keyClick(Window().txt(8).Widget(), Qt::Key_Up);
    EXPECT_TRUE(Window().txt(6).HasFocus());
}

TEST_F(CompanyInfoTest, SaveRewritesLinesTwoToTenAndTheNextNewShowsTheNewRemitLines)
{
    EXPECT_EQ(Page6().lne(14).Y1(), 14490);  // no second address line yet
    Choose(Main().mnuEditCompInfo);
    frmAddress& w = Window();
    w.txt(0).SetText("Blossom & Vine Events");
    w.txt(1).SetText("12 Oak St");
    w.txt(2).SetText("Suite 9");
    w.txt(3).SetText("Troy, OH 45373");
    // Box 5 is the fax. Clearing it must store an empty "Company Fax:" line rather than keep the
    // old number.
    w.txt(5).SetText("");
    // Setting the text in code is enough to mark the company data changed, without any key press.
    EXPECT_TRUE(gCompanyInfoChanged);
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(w.cmdSave.Widget(), Qt::LeftButton);
    // The only box asked is the notice that the changes apply later. After it, the window unloads
    // and company mode ends.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Changes will be applied in the next \"New\" or \"Open\" session.");
    EXPECT_FALSE(AddressWindowLoaded());
    EXPECT_FALSE(gCompanyInfoMode);

    const QStringList lines = PrefLines();
    ASSERT_GE(lines.size(), 34);
    EXPECT_EQ(lines.mid(2, 9), QStringList({"Company Name:Blossom & Vine Events", "Company Address 1:12 Oak St",
                                            "Company Address 2:Suite 9", "Company City, State Zip:Troy, OH 45373",
                                            "Company Phone:(555) 555-0100", "Company Fax:",
                                            "Company Website:www.example.com", "Company Email:info@example.com",
                                            "Page Title:Floral and Event Design"}));
    // A line outside the company range keeps the value it had.
    EXPECT_EQ(lines[0], "App First Instance:False");
    EXPECT_EQ(gCompanyAddress2, "Suite 9");

    // Page 6 keeps its old lines until the next new proposal.
    EXPECT_NE(Page6().lbl(58).Caption(), "12 Oak St");
    Choose(Main().mnuFileNew);
    // New rebuilds page 6 from the saved data and clears the changed flag.
    EXPECT_FALSE(gCompanyInfoChanged);
    EXPECT_EQ(Page6().lbl(57).Caption(), "Blossom & Vine Events");
    EXPECT_EQ(Page6().lbl(58).Caption(), "12 Oak St");
    EXPECT_EQ(Page6().lbl(59).Caption(), "Suite 9");
    EXPECT_EQ(Page6().lbl(60).Caption(), "Troy, OH 45373");
    EXPECT_EQ(Page6().lbl(60).Top(), 13860);
    EXPECT_EQ(Page6().lne(14).Y1(), 14760);
    EXPECT_EQ(Page6Copy().lne(14).Y1(), 14760);
}

// The company window left open while other commands set preferences writes
// what it shows into the preferences file it read, keeping what those
// commands stored meanwhile; nothing goes into the shared folder set up
// meanwhile.
TEST_F(CompanyInfoTest, SaveKeepsPreferencesSetWhileTheWindowWasOpen)
{
    // A shared folder with a Proposals subfolder is created under the program folder before the
    // network command points the proposals folder at it.
    const QString share = PathOf(QStringLiteral("share/"));
    QDir().mkpath(share + QStringLiteral("Proposals"));
    Choose(Main().mnuEditCompInfo);
    frmAddress& w = Window();
    ASSERT_EQ(w.txt(0).Text(), "Your Company Name");

    // The currency command takes an input answer and then OK, and the network command takes the
    // share path as its input.
    dialogs.AnswerInput(QString::fromLatin1("\xa3")).Answer(vb::vbOK);
    Main().mnuOptCurrencySymbol.DoClick();
    dialogs.AnswerInput(share);
    Main().mnuOptNetwork.DoClick();
    ASSERT_EQ(gProposalsFolder, share + QStringLiteral("Proposals/"));
    // The responder is cleared, so Asked() below counts only the box raised by the save.
    vb::DialogResponder::Clear();

    // Box 1 is fully selected before typing, so the keys replace its text as a user's would.
    w.txt(1).SetFocus();
    w.txt(1).SetSelStart(0);
    w.txt(1).SetSelLength(static_cast<int>(w.txt(1).Text().size()));
    QTest::keyClicks(w.txt(1).Widget(), "12 Oak St");
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(w.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_FALSE(AddressWindowLoaded());

    const QStringList lines = PrefLines();
    ASSERT_GE(lines.size(), 34);
    // The shared directory and currency symbol set while the window was open survive the save. No
    // preferences file appears in the share or its Proposals folder, so the save rewrites the file
    // that was read.
    EXPECT_EQ(lines[1], "Shared Directory:" + share);
    EXPECT_EQ(lines.mid(2, 9), QStringList({"Company Name:Your Company Name", "Company Address 1:12 Oak St",
                                            "Company Address 2:", "Company City, State Zip:Anytown, ST 00000",
                                            "Company Phone:(555) 555-0100", "Company Fax:(555) 555-0101",
                                            "Company Website:www.example.com", "Company Email:info@example.com",
                                            "Page Title:Floral and Event Design"}));
    EXPECT_EQ(lines[24], QString::fromLatin1("Currency Symbol:\xa3"));
    EXPECT_FALSE(QFile::exists(share + QStringLiteral("UserPreferences.txt")));
    EXPECT_FALSE(QFile::exists(share + QStringLiteral("Proposals/UserPreferences.txt")));
}

// On a full disk the company data are not written: the error is shown and
// nothing claims they will be applied; the window stays with what the user
// typed, and once there is room again the same click saves it.
TEST_F(CompanyInfoTest, AFailedWriteOnAFullDiskKeepsWhatWasTypedAndClaimsNothing)
{
    const QByteArray before = ReadFile("UserPreferences.txt");
    Choose(Main().mnuEditCompInfo);
    frmAddress& w = Window();
    w.txt(0).SetText("");
    QTest::keyClicks(w.txt(0).Widget(), "Blossom & Vine");
    // The disk under the program folder is filled. If that cannot be arranged, the test is skipped
    // with the reason.
    testing_support::FullDisk disk(ProgramFolder());
    if (!disk.Problem().isEmpty()) GTEST_SKIP() << disk.Problem().toStdString();

    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(w.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    // The failed write reports error 61 from SaveUserPreferences, and no "applied" notice follows.
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
        "An error occurred in SaveUserPreferences.\r\nError Number: 61\r\nError Description: Disk full\r\n"))
        << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_TRUE(AddressWindowLoaded());
    EXPECT_TRUE(gCompanyInfoMode);
    EXPECT_EQ(Box(0), "Blossom & Vine");
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);
    // The company name in memory still holds the old value, so nothing takes effect from the
    // failed write.
    EXPECT_EQ(gCompanyName, "Your Company Name");

    // Once room is freed, the same Save click succeeds. Its notice is the second box asked
    // overall.
    disk.Release();
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(w.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "Changes will be applied in the next \"New\" or \"Open\" session.");
    EXPECT_FALSE(AddressWindowLoaded());
    EXPECT_EQ(PrefLines()[2], "Company Name:Blossom & Vine");
}

// Exit discards the typed name. Reopening the editor reloads the boxes from the unchanged
// preferences.
TEST_F(CompanyInfoTest, ExitWithoutSavingWritesNothing)
{
    const QByteArray before = ReadFile("UserPreferences.txt");
    Choose(Main().mnuEditCompInfo);
    Window().txt(0).SetText("Someone Else");
    QTest::mouseClick(Window().cmdExit.Widget(), Qt::LeftButton);
    EXPECT_FALSE(gCompanyInfoMode);
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);
    Choose(Main().mnuEditCompInfo);
    EXPECT_EQ(Box(0), "Your Company Name");
}

}  // namespace
