// The deposits manager typed as a user does: the list lines, the total, the
// file written and page 6's deposit; editing, removing, the refusals and the
// closing question.
#include <gtest/gtest.h>

#include "document/change_check.h"
#include "shared/proposal_state.h"
#include "tools/companion_fixture.h"
#include "tools/frmDeposits.h"
#include "tools/frmFile.h"
#include "support/list_items.h"

namespace {

using testing_support::ItemsOf;
using testing_support::OpenedCompanionFixture;

class DepositsWindowTest : public OpenedCompanionFixture {
protected:
    frmDeposits& Open()
    {
        Main().mnuManageDeposits.DoClick();
        return Activated<frmDeposits>();
    }
    // One deposit typed: the date, Enter, the amount, Enter.
    void TypeDeposit(frmDeposits& d, const QString& date, const QString& amount)
    {
        Into(d.txtDate);
        Type(date);
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(), &d.txtAmount);
        Into(d.txtAmount);
        Type(amount);
        Key(Qt::Key_Return);
    }
    // Jane Smith's proposal with one deposit typed, a printer available.
    frmDeposits& OpenWithOneDeposit()
    {
        NameNewProposal("Jane Smith");
        gPrinterAvailable = true;
        frmDeposits& d = Open();
        Into(d.txtName);
        Type("Jane Smith");
        TypeDeposit(d, "1/21/08", "1500");
        return d;
    }
    static QStringList Lines(const frmDeposits& d)
    {
        return ItemsOf(d.lst);
    }
};

TEST_F(DepositsWindowTest, TypedDepositsAreListedTotalledSavedAndReachPageSix)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    EXPECT_EQ(d.Caption(), "Deposits Received");
    EXPECT_EQ(d.txtDate.Text(), "Mar 10, 2021");  // today
    EXPECT_EQ(d.lblTotal.Caption(), "Deposit Total =");
    Into(d.txtName);
    Type("Jane Smith");
    TypeDeposit(d, "1/21/08", "1500");
    TypeDeposit(d, "Feb 2, 2008", "250.5");
    EXPECT_EQ(Lines(d), QStringList({"Jan 21, 2008\t\t$ 1,500.00", "Feb 02, 2008\t\t$ 250.50"}));
    EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 1750.5");
    EXPECT_TRUE(gDepositsChanged);

    d.mnuFileSave.DoClick();
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.dep"),
              QByteArray("Jane Smith\r\nJan 21, 2008\t\t$ 1,500.00\r\nFeb 02, 2008\t\t$ 250.50"));
    EXPECT_FALSE(gDepositsChanged);
    EXPECT_EQ(Page6().txt(4).Text(), "1750.5");
    EXPECT_EQ(Page6Copy().txt(4).Text(), "1750.5");
    EXPECT_EQ(gDeposit, 1750.5);
    EXPECT_EQ(gBalance, -1750.5);  // nothing priced yet: the balance follows the deposit
    EXPECT_TRUE(dialogs.NewPrompts().isEmpty()) << dialogs.NewPrompts().join('|').toStdString();

    // Closed and opened again: the saved list comes back.
    d.mnuFileExit.DoClick();
    EXPECT_FALSE(d.IsLoaded());
    frmDeposits& again = Open();
    EXPECT_EQ(Lines(again), QStringList({"Jan 21, 2008\t\t$ 1,500.00", "Feb 02, 2008\t\t$ 250.50"}));
    EXPECT_EQ(again.txtName.Text(), "Jane Smith");
    EXPECT_EQ(again.lblTotal.Caption(), "Total Deposit = $ 1750.5");
}

TEST_F(DepositsWindowTest, EditReplacesTheLineChosenAtEditTime)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    TypeDeposit(d, "1/21/08", "1500");
    TypeDeposit(d, "2/2/08", "250");
    d.lst.SetListIndex(0);
    dialogs.Answer(vb::vbOK);  // "The selected item has been placed ..."
    d.mnuEditItem.DoClick();
    EXPECT_EQ(d.txtDate.Text(), "Jan 21, 2008");
    EXPECT_EQ(d.txtAmount.Text(), "1,500.00");
    // The user looks at another line before adding the edited one.
    d.lst.SetListIndex(1);
    Into(d.txtAmount);
    Type("1200");
    d.cmdSave.DoClick();
    EXPECT_EQ(Lines(d), QStringList({"Jan 21, 2008\t\t$ 1,200.00", "Feb 02, 2008\t\t$ 250.00"}));
    EXPECT_FALSE(gDepositEditing);
    EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 1450");
    // Back in adding mode: the next line is appended.
    TypeDeposit(d, "3/1/08", "5");
    EXPECT_EQ(Lines(d).size(), 3);
}

TEST_F(DepositsWindowTest, RefusedEntriesAddNothing)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    // A lone point passes the key filter but is no amount.
    Into(d.txtDate);
    Type("1/21/08");
    Key(Qt::Key_Return);
    Into(d.txtAmount);
    Type(".");
    dialogs.Answer(vb::vbOK);
    d.cmdSave.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({"Please enter the amount as a number, for example 250.50."}));
    // Keys other than digits and the point are not typed.
    Into(d.txtAmount);
    Type("-1,2a5");
    EXPECT_EQ(d.txtAmount.Text(), "125");
    // An empty amount adds nothing, and says nothing.
    Into(d.txtAmount);
    Key(Qt::Key_Backspace);
    d.cmdSave.DoClick();
    EXPECT_EQ(d.lst.ListCount(), 0);
    EXPECT_FALSE(gDepositsChanged);
}

TEST_F(DepositsWindowTest, AnUnrecognisedDateIsToldAndRefused)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    Into(d.txtDate);
    Type("next tuesday");
    dialogs.Answer(vb::vbOK);
    Key(Qt::Key_Return);  // the focus leaves the date box
    ASSERT_EQ(dialogs.NewPrompts().size(), 1);
    EXPECT_EQ(dialogs.Asked().back().title, "Date Format not Recognized");
    EXPECT_TRUE(dialogs.Asked().back().prompt.startsWith("Text entered cannot be recognized as a valid date.\r\n\r\n"
                                                         "Proper date format examples follow:\r\nJanuary 15, 2008."));
    EXPECT_EQ(d.txtDate.Text(), "next tuesday");
    Type("100");
    Key(Qt::Key_Return);
    EXPECT_EQ(d.lst.ListCount(), 0);

    // With formatting off a typed date stays as typed.
    d.mnuOptFormat.DoClick();
    EXPECT_EQ(d.mnuOptFormat.Caption(), "Apply Date Formatting");
    TypeDeposit(d, "1/21/08", "100");
    EXPECT_EQ(Lines(d), QStringList({"1/21/08\t\t$ 100.00"}));
}

TEST_F(DepositsWindowTest, RemovingAndTheClosingQuestion)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    dialogs.Answer(vb::vbOK);
    d.mnuEditRemove.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({"Nothing selected to remove."}));
    TypeDeposit(d, "1/21/08", "100");
    TypeDeposit(d, "1/22/08", "200");
    d.lst.SetListIndex(0);
    d.mnuEditRemove.DoClick();
    EXPECT_EQ(Lines(d), QStringList({"Jan 22, 2008\t\t$ 200.00"}));
    EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 200");

    // Cancel keeps the window and its list; No discards.
    dialogs.Answer(vb::vbCancel);
    EXPECT_FALSE(d.Unload(vb::vbFormControlMenu));
    EXPECT_EQ(dialogs.Asked().back().prompt, "The deposit list has changed. Save changes?");
    EXPECT_EQ(dialogs.Asked().back().title, "Deposit List Modified");
    EXPECT_EQ(d.lst.ListCount(), 1);
    dialogs.Answer(vb::vbNo);
    EXPECT_TRUE(d.Unload(vb::vbFormControlMenu));
    EXPECT_FALSE(gDepositsChanged);
    EXPECT_FALSE(FileExists(gProposalsFolder, "Jane Smith.dep"));
}

TEST_F(DepositsWindowTest, WithoutAProposalNameSaveSaysSoAndWritesNothing)
{
    frmDeposits& d = Open();
    TypeDeposit(d, "1/21/08", "100");
    dialogs.Answer(vb::vbOK);
    d.mnuFileSave.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(),
              QStringList({"Please enter the client's name in the appropriate area and save the proposal first."}));
    EXPECT_TRUE(vb::Dir(gProposalsFolder, "*.dep").isEmpty());
    EXPECT_TRUE(gDepositsChanged);
    // Yes at closing: the save is refused again, so the window stays.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_FALSE(d.Unload(vb::vbFormControlMenu));
    EXPECT_TRUE(d.IsLoaded());
}

TEST_F(DepositsWindowTest, APrintThatFailsIsToldAndWritesNoFile)
{
    frmDeposits& d = OpenWithOneDeposit();
    ExpectPrintFailuresTold([&] { d.mnuFilePrint.DoClick(); });
}

TEST_F(DepositsWindowTest, PrintWritesTheListToThePrinter)
{
    frmDeposits& d = OpenWithOneDeposit();
    d.mnuFilePrint.DoClick();
    ASSERT_EQ(Written().size(), 1);
    const QString text = PdfText(Written()[0]);
    EXPECT_TRUE(text.contains("Rec'd From:")) << text.toStdString();
    EXPECT_TRUE(text.contains("Jane Smith"));
    EXPECT_TRUE(text.contains("Jan 21, 2008"));
    EXPECT_TRUE(text.contains("$ 1,500.00"));
    EXPECT_TRUE(text.contains("Total Deposit:"));
    EXPECT_TRUE(text.contains("$ 1500"));

    gPrinterAvailable = false;
    dialogs.Answer(vb::vbOK);
    d.mnuFilePrint.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Could not find Printer.");
    EXPECT_EQ(Written().size(), 1);
}

}  // namespace

namespace {

TEST_F(DepositsWindowTest, OpeningTellsADepositThatDiffersFromTheProposal)
{
    NameNewProposal("Jane Smith");
    WriteFile("Proposals/Jane Smith.dep", "Jane Smith\r\nJan 21, 2008\t\t$ 1,500.00");
    dialogs.Answer(vb::vbOK);
    frmDeposits& d = Open();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({"This deposit does not match with the one in the proposal."}));
    EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 1500");
    dialogs.Answer(vb::vbOK);
    d.mnuEditItem.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Nothing selected to edit.");
    EXPECT_FALSE(gDepositEditing);
    // Saved, the proposal's deposit agrees: the next opening says nothing.
    d.mnuFileSave.DoClick();
    d.mnuFileExit.DoClick();
    const size_t asked = dialogs.Asked().size();
    Open();
    EXPECT_EQ(dialogs.Asked().size(), asked);
}

}  // namespace

namespace {

// Saving deposits that did not change leaves an opened proposal unchanged:
// the plain number page 6 then shows is the program's own rewrite of the
// same amount. A deposit that did change is a change of the proposal.
TEST_F(DepositsWindowTest, SavingUnchangedDepositsLeavesTheOpenedProposalUnchanged)
{
    QByteArray proposal = QByteArray("June 12, 2027").leftJustified(20630, ' ');
    proposal.replace(20490, 6, "500.00");
    WriteFile("Proposals/Jane Smith.qef", proposal);
    WriteFile("Proposals/Jane Smith.dep", "Jane Smith\r\nJan 21, 2008\t\t$ 500.00");
    const auto openProposal = [&] {
        Main().mnuFileOpenEvent.DoClick();
        frmFile& browser = vb::Instance<frmFile>();
        ASSERT_EQ(browser.FileList1.ListCount(), 1);
        browser.FileList1.SetListIndex(0);
        browser.cmdOpenOK.DoClick();
        ASSERT_EQ(Page6().txt(4).Text(), "500.00");
    };
    openProposal();
    frmDeposits& d = Open();
    EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 500");
    d.mnuFileSave.DoClick();
    d.mnuFileExit.DoClick();
    EXPECT_EQ(Page6().txt(4).Text(), "500");
    EXPECT_FALSE(ProposalTextChanged());
    Main().mnuFileNew.DoClick();
    EXPECT_TRUE(dialogs.NewPrompts().isEmpty()) << dialogs.NewPrompts().join('|').toStdString();

    openProposal();
    frmDeposits& again = Open();
    TypeDeposit(again, "2/2/08", "250");
    again.mnuFileSave.DoClick();
    again.mnuFileExit.DoClick();
    EXPECT_EQ(Page6().txt(4).Text(), "750");
    EXPECT_TRUE(ProposalTextChanged());
}

TEST_F(DepositsWindowTest, CtrlSInTheWindowSavesTheDepositsNotTheProposal)
{
    NameNewProposal("Jane Smith");
    frmDeposits& d = Open();
    TypeDeposit(d, "1/21/08", "75");
    d.txtName.SetFocus();
    QTest::keyClick(d.txtName.Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.dep"), QByteArray("Jane Smith\r\nJan 21, 2008\t\t$ 75.00"));
    EXPECT_FALSE(FileExists(gProposalsFolder, "Jane Smith.qef"));
    EXPECT_TRUE(dialogs.NewPrompts().isEmpty());
}

}  // namespace
