// The windows loaded from one proposal (deposits, page titles, contract
// language, common text font, label properties) left open while another
// proposal is opened or a new one started: they close, asking only where they
// hold work not yet applied, and nothing of the first client reaches the
// second one's pages or files.
#include <gtest/gtest.h>

#include <QMap>
#include <functional>

#include "document/page_switch.h"
#include "pages/page_windows.h"
#include "storage/layout_props.h"
#include "tools/companion_fixture.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmFile.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"

namespace {

using testing_support::OpenedCompanionFixture;

const QString kAnnContract = QStringLiteral("Ann Lee only: no refunds after March 1.");
const QString kBoContract = QStringLiteral("Bo Park: half the deposit back until May 1.");
const QByteArray kAnnDeposits("Ann Lee\r\nJan 21, 2008\t\t$ 500.00");
const QByteArray kBoDeposits("Bo Park\r\nFeb 02, 2008\t\t$ 50.00");

enum class Switch { OpenAnother, New };

class ProposalWindowsTest : public OpenedCompanionFixture {
protected:
    void SetUp() override
    {
        OpenedCompanionFixture::SetUp();
        gFontNames = QStringList{"Arial", "Liberation Sans"};
        gFontLast = 1;
        MakeProposal("Ann Lee", "500.00", kAnnContract, 2);  // 8 points
        WriteFile("Proposals/Ann Lee.dep", kAnnDeposits);
        MakeProposal("Bo Park", "50.00", kBoContract, 4);  // 10 points
        WriteFile("Proposals/Bo Park.dep", kBoDeposits);
        ASSERT_EQ(dialogs.NewPrompts(), QStringList({"File was saved as Ann Lee.qef", "File was saved as Bo Park.qef"}));
        before_ = Files();
        ASSERT_FALSE(before_.value("Bo Park.qpf").isEmpty());
    }
    void TearDown() override
    {
        gLabelPropsOpen = false;
        gLabelPropsForm = nullptr;
        gLabelEditCancelled = false;
        OpenedCompanionFixture::TearDown();
    }

    // A proposal made and saved as a user does: the client, the deposit on
    // page 6, the common text font (size option `sizeOption`) and the
    // contract through the contract editor.
    void MakeProposal(const QString& client, const QString& deposit, const QString& contract, int sizeOption)
    {
        Main().mnuFileNew.DoClick();
        Page1().txt(2).SetText(client);
        Page6().txt(4).SetText(deposit);
        Main().mnuEditAllTextFonts.DoClick();
        frmTextProps& fonts = vb::Instance<frmTextProps>();
        fonts.optFontSize(sizeOption).SetValue(true);
        fonts.cmdOK.DoClick();
        Main().mnuManageEditor.DoClick();
        frmEditor& editor = vb::Instance<frmEditor>();
        editor.txtCharCount.SetText(contract);
        editor.mnuFileExportAndExit.DoClick();
        SaveProposal();
    }
    void SaveProposal()
    {
        dialogs.Answer(vb::vbOK);  // "File was saved as ..."
        Main().mnuFileSaveEvent.DoClick();
    }
    // File > Open Proposal File, the proposal picked in the browser, OK.
    static void OpenProposal(const QString& file)
    {
        Main().mnuFileOpenEvent.DoClick();
        frmFile& browser = vb::Instance<frmFile>();
        for (int i = 0; i < browser.FileList1.ListCount(); ++i)
            if (browser.FileList1.List(i) == file)
                browser.FileList1.SetListIndex(i);
        ASSERT_EQ(browser.FileList1.Text(), file);
        browser.cmdOpenOK.DoClick();
        ASSERT_EQ(gProposalFileName, file);
    }
    static void SwitchProposal(Switch how)
    {
        if (how == Switch::OpenAnother)
            OpenProposal("Bo Park.qef");
        else
            Main().mnuFileNew.DoClick();
    }
    // Every file the windows or a save could touch, byte for byte.
    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const char* name : {"Ann Lee.qef", "Ann Lee.qpf", "Ann Lee.dep", "Bo Park.qef", "Bo Park.qpf", "Bo Park.dep"})
            files[QString::fromLatin1(name)] = ReadFile(QStringLiteral("Proposals/") + QString::fromLatin1(name));
        return files;
    }
    // Nothing of Ann Lee on the pages: Bo Park's values after an open, the
    // empty proposal's after New; then a save of Bo Park changes none of
    // the files.
    void ExpectNothingOfAnnLee(Switch how)
    {
        if (how == Switch::OpenAnother) {
            EXPECT_EQ(Page1().txt(2).Text(), "Bo Park");
            EXPECT_EQ(Page1().lbl(33).Caption(), "Proposal for Bo Park");
            EXPECT_EQ(Page6().txt(4).Text(), "50.00");
            EXPECT_EQ(Page6().lbl(13).Caption(), kBoContract);
            EXPECT_EQ(gFontSize, 10);
            EXPECT_EQ(Page1().txt(2).FontSize(), 10);
            SaveProposal();
        } else {
            EXPECT_EQ(Page1().txt(2).Text(), "");
            EXPECT_EQ(Page1().lbl(33).Caption(), "Proposal for (Client's Name)");
            EXPECT_EQ(Page6().txt(4).Text(), "");
            EXPECT_NE(Page6().lbl(13).Caption(), kAnnContract);
            EXPECT_EQ(gFontSize, 10);
        }
        EXPECT_NE(Page1().lbl(0).Caption(), "Event Date");
        EXPECT_NE(gLabelProps(0, 0).Caption, "Event Date");
        EXPECT_NE(gFormatLabelProps(0, 0).Caption, "Event Date");
        ExpectFilesAsBefore();
    }
    void ExpectFilesAsBefore() const
    {
        const QMap<QString, QByteArray> now = Files();
        for (auto it = before_.begin(); it != before_.end(); ++it) {
            EXPECT_TRUE(now.value(it.key()) == it.value())
                << it.key().toStdString() << " was " << it.value().size() << " bytes, now " << now.value(it.key()).size()
                << ": " << now.value(it.key()).left(400).toStdString();
        }
    }
    static vb::Label& ClickLabel(int page, int index)
    {
        UpdatePageButtons(page);
        vb::Label& label = PageWindowOf(page).lbl(index);
        QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
        return label;
    }

    QMap<QString, QByteArray> before_;
};

// Each window opened on Ann Lee and used without applying anything; then
// Bo Park is opened or New is chosen: the window is gone without a question,
// and the proposal on view holds none of Ann Lee's values.
TEST_F(ProposalWindowsTest, AWindowLeftOpenClosesWhenAnotherProposalTakesThePages)
{
    const struct {
        const char* window;
        std::function<vb::Form&()> openOnAnn;
        std::function<void()> ownButton;  // pressed should the window still be open
    } rows[] = {
        {"deposits",
         [] () -> vb::Form& {
             Main().mnuManageDeposits.DoClick();
             return vb::Instance<frmDeposits>();
         },
         [] {
             frmDeposits& d = vb::Instance<frmDeposits>();
             Into(d.txtAmount);
             Type("200");
             Key(Qt::Key_Return);
             d.mnuFileSave.DoClick();
         }},
        {"titles",
         [] () -> vb::Form& {
             Main().mnuEditTitles.DoClick();
             frmTitle& t = Activated<frmTitle>();
             Into(t.txtTitle);
             Type("Spring Gala");
             return t;
         },
         [] { Click(vb::Instance<frmTitle>().cmdOK); }},
        {"contract editor",
         [] () -> vb::Form& {
             Main().mnuManageEditor.DoClick();
             return vb::Instance<frmEditor>();
         },
         [] { vb::Instance<frmEditor>().mnuFileExportAndExit.DoClick(); }},
        {"text fonts",
         [] () -> vb::Form& {
             Main().mnuEditAllTextFonts.DoClick();
             frmTextProps& f = vb::Instance<frmTextProps>();
             Click(f.optFontSize(1));  // 7 points, not yet applied
             return f;
         },
         [] { Click(vb::Instance<frmTextProps>().cmdCancel); }},
        {"label properties",
         [] () -> vb::Form& {
             ClickLabel(0, 9);
             Main().mnuEditLabelProps.DoClick();
             frmLabelProps& p = vb::Instance<frmLabelProps>();
             EXPECT_EQ(p.txtCaption.Text(), "Event Date");
             return p;
         },
         [] { Click(vb::Instance<frmLabelProps>().cmdOK); }},
    };
    for (const Switch how : {Switch::OpenAnother, Switch::New}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.window) + (how == Switch::New ? " across New" : " across an open"));
            OpenProposal("Ann Lee.qef");
            ASSERT_EQ(Page1().lbl(33).Caption(), "Proposal for Ann Lee");
            ASSERT_EQ(gFontSize, 8);
            ASSERT_EQ(Page6().lbl(13).Caption(), kAnnContract);
            dialogs.MarkAsked();
            vb::Form& window = row.openOnAnn();
            ASSERT_TRUE(window.IsLoaded());
            SwitchProposal(how);
            EXPECT_FALSE(window.IsLoaded());
            if (window.IsLoaded())
                row.ownButton();
            EXPECT_TRUE(dialogs.NewPrompts().isEmpty()) << dialogs.NewPrompts().join('|').toStdString();
            ExpectNothingOfAnnLee(how);
        }
    }
}

// A deposit added on Ann Lee's list and not saved: the window asks its own
// question before another proposal takes the pages. Yes saves it into
// Ann Lee's file, No drops it; Cancel keeps the window, whose Save then
// still goes to Ann Lee's file and never into the proposal on view.
TEST_F(ProposalWindowsTest, AnUnsavedDepositIsAskedAboutAndStaysWithItsOwnProposal)
{
    const QByteArray withTheNewLine = kAnnDeposits + "\r\nFeb 02, 2008\t\t$ 200.00";
    for (const Switch how : {Switch::OpenAnother, Switch::New}) {
        for (const int answer : {vb::vbYes, vb::vbNo, vb::vbCancel}) {
            SCOPED_TRACE(QStringLiteral("answer %1%2").arg(answer).arg(how == Switch::New ? " across New" : "").toStdString());
            WriteFile("Proposals/Ann Lee.dep", kAnnDeposits);
            OpenProposal("Ann Lee.qef");
            dialogs.MarkAsked();
            Main().mnuManageDeposits.DoClick();
            frmDeposits& d = Activated<frmDeposits>();
            Into(d.txtDate);
            Type("2/2/08");
            Key(Qt::Key_Return);
            Into(d.txtAmount);
            Type("200");
            Key(Qt::Key_Return);
            ASSERT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 700");

            dialogs.Answer(answer);
            SwitchProposal(how);
            ASSERT_EQ(dialogs.NewPrompts(), QStringList{"The deposit list has changed. Save changes?"});
            EXPECT_EQ(dialogs.Asked().back().title, "Deposit List Modified");
            EXPECT_EQ(dialogs.Asked().back().buttons & 7, vb::vbYesNoCancel);
            EXPECT_EQ(d.IsLoaded(), answer == vb::vbCancel);
            EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), answer == vb::vbYes ? withTheNewLine : kAnnDeposits);
            if (answer == vb::vbCancel) {
                // Still Ann Lee's list: its Save writes Ann Lee's file only.
                d.mnuFileSave.DoClick();
                EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), withTheNewLine);
                EXPECT_EQ(Page6().txt(4).Text(), how == Switch::New ? "" : "50.00");
                d.mnuFileExit.DoClick();
                EXPECT_FALSE(d.IsLoaded());
            }
            EXPECT_EQ(dialogs.NewPrompts().size(), 1) << dialogs.NewPrompts().join('|').toStdString();
            before_["Ann Lee.dep"] = ReadFile("Proposals/Ann Lee.dep");
            ExpectNothingOfAnnLee(how);
        }
    }
}

// Contract language typed and not exported: the editor asks its question.
// Yes closes it; No keeps it, and its export then refuses to put Ann Lee's
// contract into the proposal on view, asking the same question again.
TEST_F(ProposalWindowsTest, AnUnexportedContractNeverReachesTheProposalNowOnView)
{
    for (const Switch how : {Switch::OpenAnother, Switch::New}) {
        for (const int answer : {vb::vbYes, vb::vbNo}) {
            SCOPED_TRACE(QStringLiteral("answer %1%2").arg(answer).arg(how == Switch::New ? " across New" : "").toStdString());
            OpenProposal("Ann Lee.qef");
            dialogs.MarkAsked();
            Main().mnuManageEditor.DoClick();
            frmEditor& e = Activated<frmEditor>();
            e.txtCharCount.SetFocus();
            Key(Qt::Key_End);
            Type(" Signed.");
            ASSERT_TRUE(e.NotExported());

            dialogs.Answer(answer);
            SwitchProposal(how);
            const QString question = "The Contract Language has not been exported to the proposal. Exit anyway?";
            ASSERT_EQ(dialogs.NewPrompts(), QStringList{question});
            EXPECT_EQ(dialogs.Asked().back().title, "Contract Language has been Changed");
            EXPECT_EQ(dialogs.Asked().back().buttons & 7, vb::vbYesNo);
            EXPECT_EQ(e.IsLoaded(), answer == vb::vbNo);
            if (answer == vb::vbNo) {
                EXPECT_TRUE(e.txtCharCount.Text().startsWith(kAnnContract + " Signed.\r\n"));
                e.cmbFontSize.SetListIndex(2);  // 8 points
                // Export Contents to Proposal and Exit: asked again; No keeps
                // the window, Yes closes it; neither exports.
                dialogs.Answer(vb::vbNo).Answer(vb::vbYes);
                e.mnuFileExportAndExit.DoClick();
                EXPECT_TRUE(e.IsLoaded());
                e.mnuFileExportAndExit.DoClick();
                EXPECT_FALSE(e.IsLoaded());
                EXPECT_EQ(dialogs.NewPrompts(), QStringList({question, question, question}));
            }
            ExpectNothingOfAnnLee(how);
        }
    }
}

}  // namespace
