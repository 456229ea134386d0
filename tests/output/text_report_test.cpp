// The text report, byte for byte, to its file and through the clipboard, and
// the refusals and messages of the commands that write it.
#include <gtest/gtest.h>

#include <QFile>

#include "support/main_window_fixture.h"
#include "output/text_report.h"
#include "platform/system.h"
#include "tools/frmFUT.h"
#include "pages/page_windows.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Each test starts from the fixture's opened main window and swaps the shell for a recorder, so
// `opened` lists every path the program would hand to another program, in order, without launching
// anything.
class TextReportTest : public OpenedMainWindowFixture {
protected:
    void SetUp() override
    {
        OpenedMainWindowFixture::SetUp();
        vb::SetShellRecorderForTesting([this](const QString& t) { opened << t; });
    }
    void TearDown() override
    {
        // The recorder lambda holds `this`, so it is cleared before the base teardown; a call into
        // it after this fixture is gone would write into freed memory.
        vb::SetShellRecorderForTesting({});
        OpenedMainWindowFixture::TearDown();
    }
    // Indexes every prompt asked since the fixture began, not only new ones, so PromptAt(1) is the
    // second message of the whole test.
    QString PromptAt(size_t i) const { return dialogs.Asked()[i].prompt; }
    size_t NewDialogs() const { return dialogs.Asked().size(); }

    static void Put(PageWindow& page, int area, const QString& text)
    {
        // Sets both the visible box and the stored page text at the same index, so the report
        // comes out the same whichever one it reads.
        page.txt(area).SetText(text);
        PageTexts(page.PageIndex())[static_cast<size_t>(area)] = text;
    }

    // A proposal with every kind of row: plain, bold category, bold with
    // quantity columns, quantity rows with and without a description, a
    // tax-exempt amount, page 2 in use, and a contract page whose captions
    // are all known.
    void FillFixture()
    {
        gProposalSubtitle = "Wedding Proposal";
        NameNewProposal("Jane Smith");
        // Areas 0 to 9 are the client and venue fields in report order; the padded venue in area 8
        // comes out trimmed, as "Location:\t\tRose Garden Hall".
        const char* client[] = {"June 12, 2021", "4:00 PM", "Jane Smith", "12 Elm Street", "Springfield, IL 62701",
                                "555-0101", "555-0102", "555-0103", "  Rose Garden Hall ", "400 Park Avenue"};
        for (int i = 0; i < 10; ++i)
            Put(Page1(), i, client[i]);
        frmP1& p1 = Page1();
        // A bold row with no amount is reported as a category heading: its text, then a 45-dash
        // rule, and no subtotal line.
        Put(p1, 10, "FLOWERS");
        p1.txt(10).SetFontBold(true);
        Put(p1, 11, "Bridal bouquet");
        // On page 1 a row's amount sits at its area plus 10, so row 11's amount is area 21.
        Put(p1, 21, "150.00");
        Put(p1, 12, "Centerpieces");
        // Quantity and unit amount are set on the boxes only; the 250.00 is put into area 22
        // directly, so nothing is computed here.
        p1.txtQty(12).SetText("10");
        p1.txtAmt(12).SetText("25.00");
        Put(p1, 22, "250.00");
        // Marking this amount tax-exempt takes it out of the taxable amount: 520.00 - 250.00 =
        // 270.00 in the totals.
        p1.imgNoTax(22).SetVisible(true);  // tax-exempt
        // Row 13 has columns but no description text, so its block starts at "Qty:" with no
        // "Desc:" line.
        p1.txtQty(13).SetText("4");
        p1.txtAmt(13).SetText("5.00");
        Put(p1, 23, "20.00");
        Put(p1, 14, "LIGHTING");
        p1.txt(14).SetFontBold(true);
        // Bold with quantity columns, the row is reported as a quantity block with its text under
        // "Desc:", not as a heading, so no dashes follow.
        p1.txtQty(14).SetText("2");
        p1.txtAmt(14).SetText("30.00");
        Put(p1, 24, "60.00");
        // A quantity still showing the placeholder "Qty." does not make a quantity row; the row
        // prints as plain text, and with no amount it gets no subtotal.
        p1.txtQty(15).SetText("Qty.");
        Put(p1, 15, "Placeholder quantity row");
        // On item pages a row's amount sits at its area plus 33, so row 0's amount is area 33;
        // this text puts page 2 in use.
        ItemPage& p2 = ItemPageNumber(2);
        Put(p2, 0, "Cake stand");
        Put(p2, 33, "40.00");
        frmP6& p6 = Page6();
        // Clearing every contract label from 13 to 62 first leaves only the captions set below, so
        // the expected report does not depend on default captions.
        for (int i = 13; i <= 62; ++i)
            p6.lbl(i).SetCaption("");
        p6.lbl(13).SetCaption("All flowers are subject to availability.");
        p6.lbl(15).SetCaption("A deposit of 50% reserves the date.");
        // The report orders the signature labels as client signature (48, 49), its date (52, 53),
        // representative (50, 51), then its date (54, 55), not in label order.
        p6.lbl(48).SetCaption("____________________");
        p6.lbl(49).SetCaption("Client's Signature");
        p6.lbl(50).SetCaption("____________________");
        p6.lbl(51).SetCaption("Representative");
        p6.lbl(52).SetCaption("________");
        p6.lbl(53).SetCaption("Date");
        p6.lbl(54).SetCaption("________");
        p6.lbl(55).SetCaption("Date");
        p6.lbl(56).SetCaption("Remit to:");
        p6.lbl(58).SetCaption("Blossom & Vine Events");
        // The page sums as the typing left them; the names as the client's
        // name gave them.
        for (PageWindow* page : AllPageWindows())
            page->CalculateMyTotals();
        gProposalSubtitle = "Wedding Proposal";
        NameNewProposal("Jane Smith");
    }

    QStringList opened;
};

// Builds the expected bytes with CRLF line ends; labels are padded with tabs so their values line
// up, a shorter label getting one more tab, and each section heading is ruled with 90 dashes.
QByteArray ExpectedFixtureReport()
{
    const QByteArray L90(90, '-'), L45(45, '-');
    QByteArray r;
    r += "Blossom & Vine Events - Wedding Proposal\r\n\r\n";
    r += "General Information\r\n" + L90 + "\r\n";
    r += "Event Date:\t\tJune 12, 2021\r\n";
    r += "Event Time:\t\t4:00 PM\r\n";
    r += "Client's Name:\t\tJane Smith\r\n";
    r += "Street Address:\t\t12 Elm Street\r\n";
    r += "City, State Zip:\tSpringfield, IL 62701\r\n";
    r += "Home Phone #:\t\t555-0101\r\n";
    r += "Work Phone #:\t\t555-0102\r\n";
    r += "Cell Phone #:\t\t555-0103\r\n";
    r += L90 + "\r\n\r\n";
    r += "Venue\r\n" + L90 + "\r\n";
    r += "Location:\t\tRose Garden Hall\r\n";
    r += "Address:\t\t400 Park Avenue\r\n";
    r += L90 + "\r\n\r\n";
    r += "Proposal Specifics\r\n" + L90 + "\r\n\r\n";
    r += "FLOWERS\r\n" + L45 + "\r\n";                              // row 10: bold, no amount
    r += "Bridal bouquet\r\nSubtotal:\t\t$ 150.00\r\n\r\n";          // row 11
    r += "Desc:\t\t\tCenterpieces\r\nQty:\t\t\t10\r\nAmt Each:\t\t$ 25.00\r\nSubtotal:\t\t$ 250.00\r\n\r\n";
    r += "Qty:\t\t\t4\r\nAmt Each:\t\t$ 5.00\r\nSubtotal:\t\t$ 20.00\r\n\r\n";  // row 13: no description
    r += "Desc:\t\t\tLIGHTING\r\nQty:\t\t\t2\r\nAmt Each:\t\t$ 30.00\r\nSubtotal:\t\t$ 60.00\r\n\r\n";  // bold qty row: no dashes
    r += "Placeholder quantity row\r\n";                              // row 15: "Qty." is a plain row
    // Each empty item row still adds two line ends: four pairs for page 1's rows 16 to 19, and 32
    // pairs below for page 2's rows 1 to 32.
    for (int row = 16; row <= 19; ++row)
        r += "\r\n\r\n";
    r += "Cake stand\r\nSubtotal:\t\t$ 40.00\r\n\r\n";
    for (int row = 1; row <= 32; ++row)
        r += "\r\n\r\n";
    r += "\r\nGrand Totals\r\n" + L90 + "\r\n";
    // The totals follow from the fixture's amounts: 150 + 250 + 20 + 60 + 40 = 520.00; 270.00 is
    // taxable, and 20.25 of tax on it is a 7.5% rate; 520.00 + 20.25 = 540.25, and with no deposit
    // the balance equals the total.
    r += "Subtotal:\t\t$ 520.00\r\n";
    r += "Taxable Amount:\t\t$ 270.00\r\n";
    r += "Sales Tax:\t\t$ 20.25\r\n";
    r += "Total:\t\t\t$ 540.25\r\n";
    r += "Deposit Received:\t$ 0.00\r\n";
    r += "Balance Due:\t\t$ 540.25\r\n" + L90 + "\r\n";
    r += "All flowers are subject to availability.\r\n";
    r += "A deposit of 50% reserves the date.\r\n";
    r += "\r\n\r\n\r\n";  // label 47, empty
    r += "____________________\r\nClient's Signature\r\n\r\n\r\n";
    r += "________\r\nDate\r\n\r\n\r\n";
    r += "____________________\r\nRepresentative\r\n\r\n\r\n";
    r += "________\r\nDate\r\n\r\n\r\n";
    r += "Remit to:\r\nBlossom & Vine Events\r\n";
    return r;
}

TEST_F(TextReportTest, SavedReportIsByteExactAndOpenedAfterItWasWritten)
{
    FillFixture();
    // The current folder points elsewhere to show the report still goes to the proposals folder
    // and that saving leaves gCurrentFolder as it was.
    gCurrentFolder = ProgramFolder() + "Elsewhere/";  // proposals opened from another folder
    MakeFolder("Elsewhere");
    dialogs.Answer(vb::vbOK);
    SaveProposalAsSimpleTextFile();
    EXPECT_EQ(PromptAt(0), "File was saved as Jane Smith.txt");
    const QByteArray report = ReadFile("Proposals/Jane Smith.txt");
    const QByteArray expected = ExpectedFixtureReport();
    // Comparing as text first gives a readable difference on failure; the byte comparison after it
    // is the exact check.
    EXPECT_EQ(QString::fromLatin1(report).toStdString(), QString::fromLatin1(expected).toStdString());
    EXPECT_EQ(report, expected);
    EXPECT_EQ(gCurrentFolder, ProgramFolder() + "Elsewhere/");  // the save folder did not move
    // Exactly one path is opened, the full path of the written report.
    EXPECT_EQ(opened, QStringList{gProposalsFolder + "Jane Smith.txt"});
}

TEST_F(TextReportTest, TheReportOpensWithTheTermsWindowMinimisedFirst)
{
    // The terms window must be open for the program to have something to minimise; the assert
    // stops the test if showing it did not set gFUTOpen.
    vb::Instance<frmFUT>().Show();
    ASSERT_TRUE(gFUTOpen);
    FillFixture();
    int stateWhenOpened = -1;
    // This recorder reads the window state at the moment the shell is called, proving the window
    // is minimised before the report is handed over.
    vb::SetShellRecorderForTesting([&](const QString& t) {
        opened << t;
        stateWhenOpened = vb::Instance<frmFUT>().WindowState();
    });
    dialogs.Answer(vb::vbOK);
    Main().mnuFileSaveAsText.DoClick();
    ASSERT_EQ(opened, QStringList{gProposalsFolder + "Jane Smith.txt"});
    EXPECT_EQ(stateWhenOpened, vb::vbMinimized);

    // No program to show it: a message names the report, the window comes back.
    vb::Instance<frmFUT>().SetWindowState(vb::vbNormal);
    // Removing the report first keeps the save from asking about replacing it, which would take
    // one of the two queued answers.
    QFile::remove(PathOf("Proposals/Jane Smith.txt"));
    vb::SetShellFailureForTesting(true);
    // One answer for the saved message, one for the failure message.
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Main().mnuFileSaveAsText.DoClick();
    vb::SetShellFailureForTesting(false);
    EXPECT_EQ(dialogs.Asked().back().prompt, "Could not open " + gProposalsFolder
                                                 + "Jane Smith.txt\r\nNo program on this computer is set up to open it.");
    EXPECT_EQ(vb::Instance<frmFUT>().WindowState(), vb::vbNormal);
}

TEST_F(TextReportTest, CopyToMemoryPutsTheSameReportOnTheClipboard)
{
    FillFixture();
    vb::Clipboard::SetText("old");
    dialogs.Answer(vb::vbOK);
    CopyProposalToMemory();
    EXPECT_EQ(PromptAt(0), "Proposal copied to memory.");
    EXPECT_EQ(vb::Clipboard::GetText(), QString::fromLatin1(ExpectedFixtureReport()));
    // The copy goes through a temporary file in the proposals folder holding the same bytes as the
    // saved report; afterwards gCopyToClipboard is false again and nothing is opened.
    EXPECT_EQ(ReadFile("Proposals/TempClipboardInfo.txt"), ExpectedFixtureReport());
    EXPECT_FALSE(gCopyToClipboard);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TextReportTest, WithoutAClientNameSaveRefusesButCopyWrites)
{
    // With no file name the save is refused and nothing is written or opened, while the copy needs
    // no name and still writes its temporary file.
    gTextFileName = "";
    dialogs.Answer(vb::vbOK);
    SaveProposalAsSimpleTextFile();
    EXPECT_EQ(PromptAt(0), "Please enter the client's name in the appropriate area and save again.");
    EXPECT_TRUE(opened.isEmpty());  // nothing was written, nothing is opened

    dialogs.Answer(vb::vbOK);
    CopyProposalToMemory();
    EXPECT_EQ(PromptAt(1), "Proposal copied to memory.");
    EXPECT_FALSE(ReadFile("Proposals/TempClipboardInfo.txt").isEmpty());
}

TEST_F(TextReportTest, RefusedReplacementKeepsTheOldReportAndOpensNothing)
{
    FillFixture();
    WriteFile("Proposals/Jane Smith.txt", "an earlier, much longer report that stays");
    // No to the replace question, then OK to "File not saved."; declining is not a cancelled save,
    // so gSaveCancelled stays false.
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    SaveProposalAsSimpleTextFile();
    EXPECT_TRUE(PromptAt(0).startsWith("A file with this name (Jane Smith.txt)"));
    EXPECT_EQ(PromptAt(1), "File not saved.");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.txt"), "an earlier, much longer report that stays");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(gSaveCancelled);

    // Replacing it leaves nothing of the longer file behind.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    SaveProposalAsSimpleTextFile();
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.txt"), ExpectedFixtureReport());
}

TEST_F(TextReportTest, ReportWritesPageTwoOnlyWhenItIsInUse)
{
    FillFixture();
    // Emptying page 2's only row and its amount takes the page out of use, so none of its rows
    // appear and Grand Totals follows page 1's rows directly.
    Put(ItemPageNumber(2), 0, "");
    Put(ItemPageNumber(2), 33, "");
    const QString report = TextReport();
    EXPECT_FALSE(report.contains("Cake stand"));
    EXPECT_TRUE(report.contains("\r\n\r\n\r\nGrand Totals"));
    // Rows of page 1 end right before the totals: 4 empty rows after row 15.
    EXPECT_TRUE(report.contains("Placeholder quantity row\r\n" + QString("\r\n\r\n").repeated(4) + "\r\nGrand Totals"));
}

}  // namespace
