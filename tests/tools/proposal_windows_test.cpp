// The windows loaded from one proposal (deposits, footnotes, page titles,
// contract language, common text font, label properties) left open while
// another proposal is opened or a new one started, the proposal deleted, the
// format cleared or the program left: those that hold work not yet saved
// close first, each asking its own question, before the proposal's own save
// question; the others close, asking nothing, once the command goes ahead;
// nothing of the first client reaches the second one's pages or files. A
// window the user keeps open writes what it shows into its own proposal's
// file, and asks before it replaces a file it did not read.
#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <vector>

#include "document/page_switch.h"
#include "pages/page_windows.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "storage/layout_props.h"
#include "storage/proposal_format.h"
#include "tools/companion_fixture.h"
#include "tools/frmDates.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmFile.h"
#include "tools/frmNotes.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"

// Texts in test messages as text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using testing_support::OpenedCompanionFixture;

const QString kAnnContract = QStringLiteral("Ann Lee only: no refunds after March 1.");
const QString kBoContract = QStringLiteral("Bo Park: half the deposit back until May 1.");
const QByteArray kAnnDeposits("Ann Lee\r\nJan 21, 2008\t\t$ 500.00");
const QByteArray kBoDeposits("Bo Park\r\nFeb 02, 2008\t\t$ 50.00");
const QByteArray kAnnNotes("Ann: white arch, 40 roses");
const QByteArray kBoNotes("Bo: tulips at the door");

enum class Switch { OpenAnother, New };

// The commands that leave the proposal on view.
enum class Leave { New, OpenFromBrowser, OpenFromEventDates, Delete, ClearFormat, Exit };
const char* NameOf(Leave how)
{
    switch (how) {
    case Leave::New: return "New";
    case Leave::OpenFromBrowser: return "an open from the browser";
    case Leave::OpenFromEventDates: return "an open from the event dates list";
    case Leave::Delete: return "Delete Displayed Proposal";
    case Leave::ClearFormat: return "Clear Current Format";
    case Leave::Exit: return "Exit";
    }
    return "";
}

// A command that leaves the proposal, the boxes it shows answered in order,
// and the prompts they show.
struct LeaveAnswered {
    Leave how;
    std::vector<int> answers;
    QStringList prompts;
};

const QString kDepositQuestion = "The deposit list has changed. Save changes?";
const QString kNotesQuestion = "The Footnote File has been changed. Do you want to save it?";
const QString kSaveQuestion = "Some text has been changed. Do you want to save the changes?";
const QString kSavedAnn = "File was saved as Ann Lee.qef";
const QString kDeleteQuestion = "Are you sure you want to delete this file?";
const QString kClearQuestion = "This action will clear all current data if\r\nthe data hasn't already been saved. Continue?";
const QString kExitQuestion = "The file has been changed. Do you want to save it?";
const QString kEditorQuestion = "The Contract Language has not been exported to the proposal. Exit anyway?";

// A window that asks nothing when it closes, opened on the proposal with
// something typed or chosen in it, and what shows whether that is still
// there or reached the proposal.
struct SilentWindow {
    const char* name;
    std::function<void()> openAndType;
    std::function<bool()> isOpen;
    std::function<void()> expectAsTyped;
    std::function<void()> expectNotApplied;
};

class ProposalWindowsTest : public OpenedCompanionFixture {
protected:
    void SetUp() override
    {
        OpenedCompanionFixture::SetUp();
        gFontNames = QStringList{"Arial", "Liberation Sans"};
        gFontLast = 1;
        MakeProposal("Ann Lee", "3/1/2021", "500.00", kAnnContract, 2);  // 8 points
        WriteFile("Proposals/Ann Lee.dep", kAnnDeposits);
        WriteFile("Proposals/Ann Lee.qxt", kAnnNotes);
        MakeProposal("Bo Park", "2/1/2021", "50.00", kBoContract, 4);  // 10 points
        WriteFile("Proposals/Bo Park.dep", kBoDeposits);
        WriteFile("Proposals/Bo Park.qxt", kBoNotes);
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

    // A proposal made and saved as a user does: the client, the event date,
    // the deposit on page 6, the common text font (size option `sizeOption`)
    // and the contract through the contract editor.
    void MakeProposal(const QString& client, const QString& date, const QString& deposit, const QString& contract,
                      int sizeOption)
    {
        Main().mnuFileNew.DoClick();
        Page1().txt(0).SetText(date);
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
    // `file` picked in the file browser `menu` showed (in the proposals
    // folder's `folder` when given), OK.
    static void PickInBrowser(vb::Menu& menu, const QString& file, const QString& folder = {})
    {
        menu.DoClick();
        PickInStandingBrowser(file, folder);
    }
    // `file` picked in the file browser standing open, OK.
    static void PickInStandingBrowser(const QString& file, const QString& folder = {})
    {
        ASSERT_TRUE(vb::InstanceExists<frmFile>());
        frmFile& browser = vb::Instance<frmFile>();
        if (!folder.isEmpty())
            browser.ShowFolder(gProposalsFolder + folder);
        for (int i = 0; i < browser.FileList1.ListCount(); ++i)
            if (browser.FileList1.List(i) == file)
                browser.FileList1.SetListIndex(i);
        ASSERT_EQ(browser.FileList1.Text(), file);
        browser.cmdOpenOK.DoClick();
    }
    // File > Open Proposal File, the proposal picked in the browser, OK.
    static void OpenProposal(const QString& file)
    {
        PickInBrowser(Main().mnuFileOpenEvent, file);
        ASSERT_EQ(gProposalFileName, file);
    }
    // File Format > Open Existing Format, `file` of the proposals folder.
    static void OpenFormat(const QString& file)
    {
        PickInBrowser(Main().mnuFileFormatOpen, file);
        ASSERT_EQ(gFormatFile, file);
    }
    // `text` typed at the end of `box`'s text.
    static void TypeAtEnd(vb::TextBox& box, const QString& text)
    {
        box.SetFocus();
        Key(Qt::Key_End);
        Type(text);
    }
    // The footnotes window, the deposits window and the contract editor
    // opened from the menus, in that order, each with something typed in it
    // and not saved.
    static void OpenTheAskingWindowsAndType()
    {
        Main().mnuFileOpenFootnotes.DoClick();
        TypeAtEnd(Activated<frmNotes>().txtNotes, " + 2 vases");
        ASSERT_EQ(AddDeposit("200").lblTotal.Caption(), "Total Deposit = $ 700");
        Main().mnuManageEditor.DoClick();
        TypeAtEnd(Activated<frmEditor>().txtCharCount, " Signed.");
        ASSERT_TRUE(vb::Instance<frmEditor>().NotExported());
    }
    // The deposits window opened, a deposit of `amount` received 2/2/08 added
    // to its list and not saved.
    static frmDeposits& AddDeposit(const QString& amount)
    {
        Main().mnuManageDeposits.DoClick();
        frmDeposits& d = Activated<frmDeposits>();
        Into(d.txtDate);
        Type("2/2/08");
        Key(Qt::Key_Return);
        Into(d.txtAmount);
        Type(amount);
        Key(Qt::Key_Return);
        return d;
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
        for (const char* name : {"Ann Lee.qef", "Ann Lee.qpf", "Ann Lee.dep", "Ann Lee.qxt", "Bo Park.qef",
                                 "Bo Park.qpf", "Bo Park.dep", "Bo Park.qxt"})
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
    // The program started over on the files as SetUp left them, and Ann Lee
    // opened from the browser.
    void StartWithAnnLee()
    {
        for (auto it = before_.begin(); it != before_.end(); ++it)
            WriteFile("Proposals/" + it.key(), it.value());
        OpenAgain();
        OpenProposal("Ann Lee.qef");
        ASSERT_EQ(Page6().txt(4).Text(), "500.00");
    }
    // Runs `how` on the proposal on view, the boxes answered as scripted
    // (Delete's "Are you sure ...?" included); true when the program ended.
    static bool LeaveTheProposal(Leave how)
    {
        bool ended = false;
        switch (how) {
        case Leave::New: Main().mnuFileNew.DoClick(); break;
        case Leave::OpenFromBrowser: OpenProposal("Bo Park.qef"); break;
        case Leave::OpenFromEventDates: {
            Main().mnuViewEventDates.DoClick();
            frmDates& dates = Activated<frmDates>();
            // Bo Park (February 1) comes before Ann Lee (March 1).
            EXPECT_EQ(dates.lstDates.ListCount(), 2);
            EXPECT_TRUE(dates.lstDates.List(0).endsWith("Bo Park.qef")) << dates.lstDates.List(0).toStdString();
            ClickLine(dates.lstDates, 0);
            dates.mnuFileOpen.DoClick();
            dates.Unload();
            break;
        }
        case Leave::Delete: Main().mnuFileDelete.DoClick(); break;
        case Leave::ClearFormat: Main().mnuFileFormatNew.DoClick(); break;
        case Leave::Exit:
            try {
                Main().mnuFileExit.DoClick();
            } catch (const vb::ProgramEnded&) {
                ended = true;
            }
            break;
        }
        return ended;
    }
    // The page-6 deposit the proposal file `name` holds.
    QString SavedDeposit(const QString& name) const
    {
        return DecodeProposalFile(ReadFile("Proposals/" + name)).text[5][4].trimmed();
    }
    // The file browser's or the event dates list's open: Bo Park is on view.
    static bool BoOnView(Leave how) { return how == Leave::OpenFromBrowser || how == Leave::OpenFromEventDates; }
    // Delete and Exit stop when a window is kept open: Ann Lee stays on view.
    static bool AnnStaysOnView(Leave how, bool keptOpen)
    {
        return keptOpen && (how == Leave::Delete || how == Leave::Exit);
    }

    static vb::Label& ClickLabel(int page, int index)
    {
        UpdatePageButtons(page);
        vb::Label& label = PageWindowOf(page).lbl(index);
        QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
        return label;
    }

    // The page titles, common text font and label properties windows, each
    // with something typed or chosen in it and not applied.
    static std::vector<SilentWindow> WindowsThatAskNothing()
    {
        return {
            {"page titles",
             [] {
                 Main().mnuEditTitles.DoClick();
                 Into(Activated<frmTitle>().txtTitle);
                 Type("Spring Gala");
             },
             [] { return vb::InstanceExists<frmTitle>(); },
             [] {
                 EXPECT_EQ(vb::Instance<frmTitle>().txtTitle.Text(), "Spring Gala");
                 EXPECT_TRUE(gTitleChanged);
             },
             [] {
                 EXPECT_FALSE(gPageTitle.startsWith("Spring Gala")) << gPageTitle.toStdString();
                 EXPECT_FALSE(Page6().lbl(0).Caption().startsWith("Spring Gala"));
             }},
            {"common text font",
             [] {
                 Main().mnuEditAllTextFonts.DoClick();
                 Click(Activated<frmTextProps>().optFontSize(1));  // 7 points
             },
             [] { return vb::InstanceExists<frmTextProps>(); },
             [] {
                 EXPECT_TRUE(vb::Instance<frmTextProps>().optFontSize(1).Value());
                 EXPECT_EQ(gFontSize, 7);  // chosen, not yet on the pages
                 EXPECT_EQ(Page1().txt(2).FontSize(), 8);
             },
             [] {
                 EXPECT_NE(gFontSize, 7);
                 EXPECT_NE(Page1().txt(2).FontSize(), 7);
             }},
            {"label properties",
             [] {
                 ClickLabel(0, 9);
                 Main().mnuEditLabelProps.DoClick();
                 frmLabelProps& p = Activated<frmLabelProps>();
                 ASSERT_EQ(p.txtCaption.Text(), "Event Date");
                 Into(p.txtCaption);
                 Type("Event Day");
             },
             [] { return vb::InstanceExists<frmLabelProps>(); },
             [] {
                 EXPECT_EQ(vb::Instance<frmLabelProps>().txtCaption.Text(), "Event Day");
                 EXPECT_EQ(Page1().lbl(9).Caption(), "Event Day");  // shown live
             },
             [] {
                 EXPECT_NE(Page1().lbl(9).Caption(), "Event Day");
                 EXPECT_NE(gLabelProps(0, 9).Caption, "Event Day");
                 EXPECT_NE(gFormatLabelProps(0, 9).Caption, "Event Day");
             }},
        };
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

// A deposit added on Ann Lee's list (500.00) and not saved, then a command
// that leaves her proposal. The deposits window asks its own question first;
// a Yes writes the list and puts 700 on page 6, a change the proposal's own
// question then covers: Ann Lee.qef and Ann Lee.dep agree afterwards, or the
// user was asked about the proposal. No drops the line. Cancel keeps the
// window: New, an open and Clear Current Format go on, Delete and Exit stop;
// the window's Save then writes Ann Lee's list into Ann Lee.dep only, and
// page 6 only while it still shows her. After a delete no file of Ann Lee is
// left.
TEST_F(ProposalWindowsTest, AnUnsavedDepositIsAskedAboutBeforeTheProposal)
{
    const QByteArray withTheNewLine = kAnnDeposits + "\r\nFeb 02, 2008\t\t$ 200.00";
    const int Yes = vb::vbYes, No = vb::vbNo, Cancel = vb::vbCancel, OK = vb::vbOK;
    const char* const kGone = "gone";
    const struct {
        Leave how;
        int depositAnswer;
        std::vector<int> answers;  // every box in order
        QStringList prompts;
        const char* annDeposits;  // "new", "old" or gone
        const char* annSavedDeposit;  // page 6's deposit in Ann Lee.qef, or gone
        bool ended;
    } rows[] = {
        {Leave::New, Yes, {Yes, Yes, OK}, {kDepositQuestion, kSaveQuestion, kSavedAnn}, "new", "700", false},
        {Leave::New, No, {No}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::New, Cancel, {Cancel}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::OpenFromBrowser, Yes, {Yes, Yes, OK}, {kDepositQuestion, kSaveQuestion, kSavedAnn}, "new", "700", false},
        {Leave::OpenFromBrowser, No, {No}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::OpenFromBrowser, Cancel, {Cancel}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::OpenFromEventDates, Yes, {Yes, Yes, OK}, {kDepositQuestion, kSaveQuestion, kSavedAnn}, "new", "700", false},
        {Leave::OpenFromEventDates, No, {No}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::OpenFromEventDates, Cancel, {Cancel}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::Delete, Yes, {Yes, Yes}, {kDeleteQuestion, kDepositQuestion}, kGone, kGone, false},
        {Leave::Delete, No, {Yes, No}, {kDeleteQuestion, kDepositQuestion}, kGone, kGone, false},
        {Leave::Delete, Cancel, {Yes, Cancel}, {kDeleteQuestion, kDepositQuestion}, "old", "500.00", false},
        // Yes: asked about the proposal (its own question), and answered Yes.
        {Leave::ClearFormat, Yes, {Yes, Yes}, {kDepositQuestion, kClearQuestion}, "new", "500.00", false},
        {Leave::ClearFormat, No, {No}, {kDepositQuestion}, "old", "500.00", false},
        {Leave::ClearFormat, Cancel, {Cancel}, {kDepositQuestion}, "old", "500.00", false},
        // Yes to "save it?" saves the proposal and keeps the program open.
        {Leave::Exit, Yes, {Yes, Yes, OK}, {kDepositQuestion, kExitQuestion, kSavedAnn}, "new", "700", false},
        {Leave::Exit, No, {No}, {kDepositQuestion}, "old", "500.00", true},
        {Leave::Exit, Cancel, {Cancel}, {kDepositQuestion}, "old", "500.00", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(NameOf(row.how)).arg(row.depositAnswer).toStdString());
        StartWithAnnLee();
        dialogs.MarkAsked();
        frmDeposits& d = AddDeposit("200");
        ASSERT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 700");

        for (const int answer : row.answers)
            dialogs.Answer(answer);
        const bool ended = LeaveTheProposal(row.how);
        EXPECT_EQ(ended, row.ended);
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        const bool keptOpen = row.depositAnswer == Cancel;
        EXPECT_EQ(d.IsLoaded(), keptOpen);
        const QByteArray annDeposits = ReadFile("Proposals/Ann Lee.dep");
        if (row.annDeposits == kGone) {
            // Nothing of the deleted proposal is written again.
            for (const char* ext : {".qef", ".qpf", ".dep", ".qxt"})
                EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("Proposals/Ann Lee") + ext))) << ext;
        } else {
            EXPECT_EQ(annDeposits, QByteArray(row.annDeposits) == "new" ? withTheNewLine : kAnnDeposits);
            EXPECT_EQ(SavedDeposit("Ann Lee.qef"), row.annSavedDeposit);
        }
        if (!ended) {
            const QString onPage6 = BoOnView(row.how)                     ? "50.00"
                                    : AnnStaysOnView(row.how, keptOpen) ? "500.00"
                                    : row.how == Leave::Exit            ? "700"
                                                                          : "";
            EXPECT_EQ(Page6().txt(4).Text(), onPage6);
        }
        if (keptOpen) {
            // Still Ann Lee's list: its Save writes Ann Lee's file only, and
            // page 6 while it still shows her.
            d.mnuFileSave.DoClick();
            EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), withTheNewLine);
            const QString onPage6 = BoOnView(row.how) ? "50.00" : AnnStaysOnView(row.how, keptOpen) ? "700" : "";
            EXPECT_EQ(Page6().txt(4).Text(), onPage6);
            d.mnuFileExit.DoClick();
            EXPECT_FALSE(d.IsLoaded());
            EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        }
        // Bo Park's files as they were, whatever happened to Ann Lee's.
        for (const char* name : {"Bo Park.qef", "Bo Park.qpf", "Bo Park.dep", "Bo Park.qxt"})
            EXPECT_TRUE(ReadFile(QStringLiteral("Proposals/") + name) == before_.value(name)) << name;
        if (HasFatalFailure()) return;
    }
}

// Ann Lee's footnotes typed on and the window kept open with Cancel across
// each command that leaves her proposal: the window stays with her notes. Its
// Save and its close with Yes write what it shows into Ann Lee.qxt, never an
// emptied text and never another proposal's notes; the proposal then on view
// shows its own notes.
TEST_F(ProposalWindowsTest, FootnotesKeptOpenStayWithTheirOwnProposal)
{
    const LeaveAnswered rows[] = {
        {Leave::New, {vb::vbCancel}, {kNotesQuestion}},
        {Leave::OpenFromBrowser, {vb::vbCancel}, {kNotesQuestion}},
        {Leave::OpenFromEventDates, {vb::vbCancel}, {kNotesQuestion}},
        {Leave::Delete, {vb::vbYes, vb::vbCancel}, {kDeleteQuestion, kNotesQuestion}},
        {Leave::ClearFormat, {vb::vbCancel}, {kNotesQuestion}},
        {Leave::Exit, {vb::vbCancel}, {kNotesQuestion}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(NameOf(row.how));
        StartWithAnnLee();
        dialogs.MarkAsked();
        Main().mnuFileOpenFootnotes.DoClick();
        frmNotes& n = Activated<frmNotes>();
        ASSERT_EQ(n.txtNotes.Text(), QString::fromLatin1(kAnnNotes));
        TypeAtEnd(n.txtNotes, " + 2 vases");

        for (const int answer : row.answers)
            dialogs.Answer(answer);
        EXPECT_FALSE(LeaveTheProposal(row.how));
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        ASSERT_TRUE(n.IsLoaded());
        EXPECT_EQ(n.lblEventName.Caption(), "Ann Lee");
        EXPECT_EQ(n.txtNotes.Text(), QString::fromLatin1(kAnnNotes) + " + 2 vases");

        QMap<QString, QByteArray> expected = before_;
        expected["Ann Lee.qxt"] = kAnnNotes + " + 2 vases";
        n.mnuFileSave.DoClick();
        EXPECT_EQ(Files(), expected);
        TypeAtEnd(n.txtNotes, " + ribbon");
        dialogs.Answer(vb::vbYes);
        EXPECT_TRUE(n.Unload(vb::vbFormControlMenu));
        expected["Ann Lee.qxt"] = kAnnNotes + " + 2 vases + ribbon";
        EXPECT_EQ(Files(), expected);
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts + QStringList{kNotesQuestion});

        // The proposal on view shows its own notes.
        Main().mnuFileOpenFootnotes.DoClick();
        frmNotes& again = Activated<frmNotes>();
        const QByteArray own = BoOnView(row.how) ? kBoNotes
                               : AnnStaysOnView(row.how, true) ? expected["Ann Lee.qxt"]
                                                               : QByteArray();
        EXPECT_EQ(again.txtNotes.Text(), QString::fromLatin1(own));
        again.Unload(vb::vbFormControlMenu);
        EXPECT_EQ(Files(), expected);
        if (HasFatalFailure()) return;
    }
}

// Ann Lee's backup copy opened (no deposit file in Backup/: an empty list),
// a deposit of 200.00 added, and the copy put in place of the original,
// whose deposit file holds 500.00: the window never read that file, so its
// Save, or a Yes to its question at New, asks before replacing it. No keeps
// the 500.00; Yes writes the list the window shows.
TEST_F(ProposalWindowsTest, ADepositListReadFromTheBackupCopyAsksBeforeReplacingTheOriginals)
{
    const QString overwrite = "A file with the name Ann Lee.dep already exists. Overwrite?";
    const QString cancelled = "Action Cancelled. File not saved.";
    const QByteArray theWindowsList("Ann Lee\r\nFeb 02, 2008\t\t$ 200.00");
    const struct {
        bool atNew;  // the window's question at New, else its Save
        int answer;  // to the overwrite question
        std::vector<int> answers;
        QStringList prompts;
        QByteArray original;  // Proposals/Ann Lee.dep afterwards
    } rows[] = {
        {false, vb::vbNo, {vb::vbNo, vb::vbOK}, {overwrite, cancelled}, kAnnDeposits},
        {false, vb::vbYes, {vb::vbYes}, {overwrite}, theWindowsList},
        {true, vb::vbNo, {vb::vbYes, vb::vbNo, vb::vbOK}, {kDepositQuestion, overwrite, cancelled}, kAnnDeposits},
        // The total put on page 6 is a change of the proposal: asked about.
        {true, vb::vbYes, {vb::vbYes, vb::vbYes, vb::vbNo}, {kDepositQuestion, overwrite, kSaveQuestion}, theWindowsList},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(row.atNew ? "at New" : "Save").arg(row.answer).toStdString());
        for (auto it = before_.begin(); it != before_.end(); ++it)
            WriteFile("Proposals/" + it.key(), it.value());
        WriteFile("Proposals/Backup/Ann Lee.qef", before_.value("Ann Lee.qef"));
        OpenAgain();
        PickInBrowser(Main().mnuFileOpenEvent, "Ann Lee.qef", "Backup/");
        ASSERT_TRUE(gViewingBackup);
        frmDeposits& d = AddDeposit("200");
        ASSERT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 200");
        dialogs.Answer(vb::vbYes);
        Main().mnuFileRestoreFromBackup.DoClick();
        ASSERT_FALSE(gViewingBackup);
        ASSERT_TRUE(dialogs.Asked().back().prompt.endsWith("Replace the original proposal with it?"));

        dialogs.MarkAsked();
        for (const int answer : row.answers)
            dialogs.Answer(answer);
        if (row.atNew)
            Main().mnuFileNew.DoClick();
        else
            d.mnuFileSave.DoClick();
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        EXPECT_EQ(dialogs.Asked()[dialogs.Asked().size() - row.prompts.size() + (row.atNew ? 1 : 0)].title,
                  "Preparing to Overwrite Existing Event File");
        EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), row.original);
        EXPECT_FALSE(QFile::exists(PathOf("Proposals/Backup/Ann Lee.dep")));
        // Refused at New, the list stays in the window, still to be saved.
        EXPECT_EQ(d.IsLoaded(), !row.atNew || row.answer == vb::vbNo);
        EXPECT_EQ(gDepositsChanged, row.answer == vb::vbNo);
        if (!row.atNew) {
            EXPECT_EQ(Page6().txt(4).Text(), row.answer == vb::vbYes ? "200" : "500.00");
        }
        for (const char* name : {"Ann Lee.qxt", "Bo Park.qef", "Bo Park.dep", "Bo Park.qxt"})
            EXPECT_TRUE(ReadFile(QStringLiteral("Proposals/") + name) == before_.value(name)) << name;
        if (HasFatalFailure()) return;
    }
}

// Another computer saves Ann Lee's deposit list, her footnotes or the format
// Spring.fmt after this one's window (or the format) read it; this one's
// save then asks before it replaces that save, with the proposal save's
// question, judged with the file's lock held and asked with it left; its
// title names a proposal for the proposal's own files and a file for the
// format. Yes writes what this computer shows; No keeps the other
// computer's file.
TEST_F(ProposalWindowsTest, ASaveOverAnotherComputersSaveAsksFirst)
{
    const QByteArray kSpring("frmP2.txt(1).Text=Ribbons\r\n");
    const QByteArray kSpringOther("frmP2.txt(1).Text=Ribbons\r\nfrmP3.txt(2).Text=Roses only\r\n");
    const QByteArray kDepositsOther = kAnnDeposits + "\r\nFeb 01, 2008\t\t$ 250.00";
    const QByteArray kDepositsHere = kAnnDeposits + "\r\nFeb 02, 2008\t\t$ 300.00";
    const QByteArray kNotesOther("Venue moved to Rosewood Manor.");
    const struct {
        const char* what;
        QString file;  // in the proposals folder
        QByteArray other;  // the other computer's save
        std::function<void()> readHere;  // this computer reads the file
        std::function<void()> saveHere;  // and saves what it shows over it
        QByteArray savedHere;  // expected: a text the file holds after a Yes
        QString title;  // of the question
    } kinds[] = {
        {"deposits", "Ann Lee.dep", kDepositsOther,
         [] { Main().mnuManageDeposits.DoClick(); },
         [] {
             frmDeposits& d = AddDeposit("300");
             d.mnuFileSave.DoClick();
         },
         kDepositsHere, "Proposal Changed on Another Computer"},
        {"footnotes", "Ann Lee.qxt", kNotesOther,
         [] { Main().mnuFileOpenFootnotes.DoClick(); },
         [] {
             frmNotes& n = Activated<frmNotes>();
             TypeAtEnd(n.txtNotes, " + 2 vases");
             n.mnuFileSave.DoClick();
         },
         kAnnNotes + " + 2 vases", "Proposal Changed on Another Computer"},
        {"format", "Spring.fmt", kSpringOther,
         [] { OpenFormat("Spring.fmt"); },
         [] {
             ItemPageNumber(2).txt(3).SetText("Lace");
             Main().mnuFileFormatSave.DoClick();
         },
         "frmP2.txt(1).Text=Ribbons\r\nfrmP2.txt(3).Text=Lace\r\n", "File Changed on Another Computer"},
    };
    for (const auto& kind : kinds) {
        for (const int answer : {vb::vbYes, vb::vbNo}) {
            SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(kind.what).arg(answer).toStdString());
            for (auto it = before_.begin(); it != before_.end(); ++it)
                WriteFile("Proposals/" + it.key(), it.value());
            WriteFile("Proposals/Spring.fmt", kSpring);
            OpenAgain();
            OpenProposal("Ann Lee.qef");
            kind.readHere();
            WriteFile("Proposals/" + kind.file, kind.other);

            const QString path = PathOf("Proposals/" + kind.file);
            bool lockFree = false;
            vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog&) {
                vb::FileLock other(path);
                lockFree = lockFree || other.TryLock(0);
            });
            dialogs.MarkAsked();
            dialogs.Answer(answer);
            if (answer == vb::vbNo)
                dialogs.Answer(vb::vbOK);
            kind.saveHere();
            vb::DialogResponder::SetAskedHook({});
            QStringList expected{kind.file + " was changed on another computer since you opened it. Replace it with yours?"};
            if (answer == vb::vbNo)
                expected << "File not saved.";
            EXPECT_EQ(dialogs.NewPrompts(), expected);
            EXPECT_EQ(dialogs.Asked()[dialogs.Asked().size() - expected.size()].title, kind.title);
            EXPECT_TRUE(lockFree) << "the question is asked with the lock left";
            const QByteArray now = ReadFile("Proposals/" + kind.file);
            if (answer == vb::vbYes) {
                EXPECT_TRUE(now.startsWith(kind.savedHere)) << now.toStdString();
            } else {
                EXPECT_EQ(now, kind.other);
            }
            if (HasFatalFailure()) return;
        }
    }
}

// The deposits and footnotes windows kept open across Save As write the
// copies Save As made under the new name, without a question, and leave Ann
// Lee's files as they were. Had another computer changed her file before the
// copy was made, the copy is not what the window read: its save asks first.
TEST_F(ProposalWindowsTest, WindowsKeptOpenAcrossSaveAsWriteTheNewNamesCopies)
{
    const QString changedDeposits = "Dee Fox.dep was changed on another computer since you opened it. Replace it with yours?";
    const QString changedNotes = "Dee Fox.qxt was changed on another computer since you opened it. Replace it with yours?";
    for (const bool changedBefore : {false, true}) {
        SCOPED_TRACE(changedBefore ? "changed on another computer before Save As" : "as read");
        for (auto it = before_.begin(); it != before_.end(); ++it)
            WriteFile("Proposals/" + it.key(), it.value());
        OpenAgain();
        OpenProposal("Ann Lee.qef");
        Main().mnuFileOpenFootnotes.DoClick();
        frmNotes& n = Activated<frmNotes>();
        frmDeposits& d = AddDeposit("200");
        const QByteArray otherDeposits = kAnnDeposits + "\r\nFeb 01, 2008\t\t$ 250.00";
        if (changedBefore) {
            WriteFile("Proposals/Ann Lee.dep", otherDeposits);
            WriteFile("Proposals/Ann Lee.qxt", "Venue moved to Rosewood Manor.");
        }
        const QByteArray annDeposits = ReadFile("Proposals/Ann Lee.dep");
        const QByteArray annNotes = ReadFile("Proposals/Ann Lee.qxt");
        dialogs.AnswerInput("Dee Fox").Answer(vb::vbOK);
        Main().mnuFileSaveAs.DoClick();
        ASSERT_EQ(dialogs.Asked().back().prompt, "File was saved as Dee Fox.qef");
        ASSERT_EQ(ReadFile("Proposals/Dee Fox.dep"), annDeposits);

        dialogs.MarkAsked();
        if (changedBefore)
            dialogs.Answer(vb::vbYes).Answer(vb::vbYes);
        d.mnuFileSave.DoClick();
        TypeAtEnd(n.txtNotes, " + 2 vases");
        n.mnuFileSave.DoClick();
        EXPECT_EQ(dialogs.NewPrompts(), changedBefore ? QStringList({changedDeposits, changedNotes}) : QStringList());
        EXPECT_EQ(ReadFile("Proposals/Dee Fox.dep"), kAnnDeposits + "\r\nFeb 02, 2008\t\t$ 200.00");
        // What the window shows, whatever the copy held.
        EXPECT_EQ(ReadFile("Proposals/Dee Fox.qxt"), kAnnNotes + " + 2 vases");
        EXPECT_EQ(Page6().txt(4).Text(), "700");
        EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), annDeposits);
        EXPECT_EQ(ReadFile("Proposals/Ann Lee.qxt"), annNotes);
        d.Unload();
        n.Unload();
        QFile::remove(PathOf("Proposals/Dee Fox.qef"));
        QFile::remove(PathOf("Proposals/Dee Fox.qpf"));
        QFile::remove(PathOf("Proposals/Dee Fox.dep"));
        QFile::remove(PathOf("Proposals/Dee Fox.qxt"));
        if (HasFatalFailure()) return;
    }
}

// Open Footnotes while the window is kept open on another proposal's notes:
// the window closes first, with its own question; kept open again, it stays
// with its notes; closed, it opens on the notes of the proposal on view.
TEST_F(ProposalWindowsTest, OpenFootnotesClosesTheWindowKeptOpenOnAnotherProposalFirst)
{
    OpenProposal("Ann Lee.qef");
    Main().mnuFileOpenFootnotes.DoClick();
    frmNotes& n = Activated<frmNotes>();
    TypeAtEnd(n.txtNotes, " + 2 vases");
    dialogs.Answer(vb::vbCancel);
    OpenProposal("Bo Park.qef");
    dialogs.MarkAsked();
    dialogs.Answer(vb::vbCancel);
    Main().mnuFileOpenFootnotes.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList{kNotesQuestion});
    ASSERT_TRUE(n.IsLoaded());
    EXPECT_EQ(n.lblEventName.Caption(), "Ann Lee");
    EXPECT_EQ(n.txtNotes.Text(), QString::fromLatin1(kAnnNotes) + " + 2 vases");

    dialogs.Answer(vb::vbYes);
    Main().mnuFileOpenFootnotes.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({kNotesQuestion, kNotesQuestion}));
    EXPECT_EQ(ReadFile("Proposals/Ann Lee.qxt"), kAnnNotes + " + 2 vases");
    frmNotes& bo = Activated<frmNotes>();
    EXPECT_EQ(bo.lblEventName.Caption(), "Bo Park");
    EXPECT_EQ(bo.txtNotes.Text(), QString::fromLatin1(kBoNotes));
    EXPECT_EQ(ReadFile("Proposals/Bo Park.qxt"), kBoNotes);
}

// A Yes holds for the file as it stood when asked: a second save of the other
// computer while the question is open is asked about again, and No keeps it.
TEST_F(ProposalWindowsTest, AYesHoldsForTheDepositListAsItStoodWhenAsked)
{
    const QByteArray first = kAnnDeposits + "\r\nFeb 01, 2008\t\t$ 250.00";
    const QByteArray second = kAnnDeposits + "\r\nFeb 01, 2008\t\t$ 250.00\r\nFeb 03, 2008\t\t$ 75.00";
    OpenProposal("Ann Lee.qef");
    Main().mnuManageDeposits.DoClick();
    WriteFile("Proposals/Ann Lee.dep", first);
    int asked = 0;
    vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog&) {
        if (++asked == 1) WriteFile("Proposals/Ann Lee.dep", second);
    });
    dialogs.MarkAsked();
    dialogs.Answer(vb::vbYes).Answer(vb::vbNo).Answer(vb::vbOK);
    AddDeposit("300").mnuFileSave.DoClick();
    vb::DialogResponder::SetAskedHook({});
    const QString question = "Ann Lee.dep was changed on another computer since you opened it. Replace it with yours?";
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({question, question, "File not saved."}));
    EXPECT_EQ(ReadFile("Proposals/Ann Lee.dep"), second);
    EXPECT_EQ(Page6().txt(4).Text(), "500.00");
}

// Delete This Format clears the proposal on view: its unsaved typing is asked
// about first, as New asks. Yes saves it, No drops it; both then delete the
// format. Cancel keeps the format, its file and the typing.
TEST_F(ProposalWindowsTest, DeleteThisFormatAsksTheProposalsSaveQuestionFirst)
{
    const QString deleteFormat = "Are you sure you want to delete the shown Format?";
    const QByteArray kSpring("frmP2.txt(1).Text=Ribbons\r\n");
    const struct {
        int answer;
        QStringList prompts;
        const char* savedStreet;  // page 1's street in Ann Lee.qef afterwards
        bool formatDeleted;
        const char* streetOnView;
    } rows[] = {
        {vb::vbYes, {deleteFormat, kSaveQuestion, kSavedAnn}, "9 Bay Rd", true, ""},
        {vb::vbNo, {deleteFormat, kSaveQuestion}, "", true, ""},
        {vb::vbCancel, {deleteFormat, kSaveQuestion}, "", false, "9 Bay Rd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("answer %1").arg(row.answer).toStdString());
        for (auto it = before_.begin(); it != before_.end(); ++it)
            WriteFile("Proposals/" + it.key(), it.value());
        WriteFile("Proposals/Spring.fmt", kSpring);
        OpenAgain();
        OpenFormat("Spring.fmt");
        OpenProposal("Ann Lee.qef");
        ASSERT_TRUE(gFormatOpen);
        Page1().txt(3).SetFocus();
        Type("9 Bay Rd");
        ASSERT_EQ(Page1().txt(3).Text(), "9 Bay Rd");

        dialogs.MarkAsked();
        dialogs.Answer(vb::vbYes).Answer(row.answer);
        if (row.answer == vb::vbYes)
            dialogs.Answer(vb::vbOK);
        Main().mnuFileFormatDelete.DoClick();
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        EXPECT_EQ(DecodeProposalFile(ReadFile("Proposals/Ann Lee.qef")).text[0][3].trimmed(), row.savedStreet);
        EXPECT_EQ(QFile::exists(PathOf("Proposals/Spring.fmt")), !row.formatDeleted);
        EXPECT_EQ(gFormatOpen, !row.formatDeleted);
        EXPECT_EQ(Page1().txt(3).Text(), row.streetOnView);
        if (HasFatalFailure()) return;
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
            TypeAtEnd(e.txtCharCount, " Signed.");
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

// The windows that ask nothing (page titles, common text font, label
// properties), each with something typed or chosen there and not applied,
// while Ann Lee's proposal holds a street typed and not saved. A command the
// user stops at its own question (Cancel, or No to Clear Current Format's
// "Continue?") asks that question only, and leaves the proposal and the
// window as they were, the typing with it. The same command let go ahead
// closes the window, and what was typed there reaches no proposal.
TEST_F(ProposalWindowsTest, ACommandThatDoesNotHappenLeavesTheWindowsThatAskNothingOpen)
{
    const QByteArray kSpring("frmP2.txt(1).Text=Ribbons\r\n");
    const std::vector<SilentWindow> windows = WindowsThatAskNothing();
    const int Yes = vb::vbYes, No = vb::vbNo, Cancel = vb::vbCancel;
    const struct {
        const char* name;
        int stopAnswer, goAnswer;
        QString question;
        std::function<void()> stopped;  // the command, answered `stopAnswer`
        std::function<void()> goneAhead;  // the command, answered `goAnswer`
        bool ends;  // gone ahead, the program ends
    } commands[] = {
        {"New", Cancel, No, kSaveQuestion, [] { Main().mnuFileNew.DoClick(); }, [] { Main().mnuFileNew.DoClick(); },
         false},
        {"Open Proposal File", Cancel, No, kSaveQuestion, [] { Main().mnuFileOpenEvent.DoClick(); },
         [] { OpenProposal("Bo Park.qef"); }, false},
        {"Open Existing Format", Cancel, No, kSaveQuestion, [] { Main().mnuFileFormatOpen.DoClick(); },
         [] { OpenFormat("Spring.fmt"); }, false},
        {"Clear Current Format", No, Yes, kClearQuestion, [] { Main().mnuFileFormatNew.DoClick(); },
         [] { Main().mnuFileFormatNew.DoClick(); }, false},
        {"Exit", Cancel, No, kExitQuestion, [] { LeaveTheProposal(Leave::Exit); },
         [] { EXPECT_TRUE(LeaveTheProposal(Leave::Exit)); }, true},
    };
    for (const auto& window : windows) {
        for (const auto& command : commands) {
            for (const bool goAhead : {false, true}) {
                SCOPED_TRACE(std::string(window.name) + ", " + command.name + (goAhead ? " gone ahead" : " stopped"));
                WriteFile("Proposals/Spring.fmt", kSpring);
                StartWithAnnLee();
                Page1().txt(3).SetFocus();
                Type("9 Bay Rd");
                window.openAndType();
                ASSERT_TRUE(window.isOpen());
                window.expectAsTyped();

                dialogs.MarkAsked();
                dialogs.Answer(goAhead ? command.goAnswer : command.stopAnswer);
                (goAhead ? command.goneAhead : command.stopped)();
                EXPECT_EQ(dialogs.NewPrompts(), QStringList{command.question});
                if (goAhead) {
                    EXPECT_FALSE(window.isOpen());
                    if (!command.ends)
                        window.expectNotApplied();
                } else {
                    ASSERT_TRUE(window.isOpen());
                    window.expectAsTyped();
                    EXPECT_FALSE(vb::InstanceExists<frmFile>());
                    EXPECT_EQ(gProposalFileName, "Ann Lee.qef");
                    EXPECT_EQ(Page1().txt(2).Text(), "Ann Lee");
                    EXPECT_EQ(Page1().txt(3).Text(), "9 Bay Rd");
                    EXPECT_EQ(Page6().txt(4).Text(), "500.00");
                    ExpectFilesAsBefore();
                }
                if (HasFatalFailure()) return;
            }
        }
    }
}

// Footnotes typed on, the deposits window and the contract editor holding
// work not yet saved, the titles window with a title typed: Exit, or Delete
// Displayed Proposal, and Cancel to the footnotes window's question, which
// comes first. The command stops there: the windows not yet asked are not
// asked, and every window stays open with what was typed in it.
TEST_F(ProposalWindowsTest, ACancelInTheFootnotesQuestionKeepsEveryOtherWindow)
{
    const LeaveAnswered rows[] = {
        {Leave::Exit, {vb::vbCancel}, {kNotesQuestion}},
        {Leave::Delete, {vb::vbYes, vb::vbCancel}, {kDeleteQuestion, kNotesQuestion}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(NameOf(row.how));
        StartWithAnnLee();
        Main().mnuEditTitles.DoClick();
        frmTitle& t = Activated<frmTitle>();
        Into(t.txtTitle);
        Type("Spring Gala");
        frmDeposits& d = AddDeposit("200");
        Main().mnuManageEditor.DoClick();
        frmEditor& e = Activated<frmEditor>();
        TypeAtEnd(e.txtCharCount, " Signed.");
        Main().mnuFileOpenFootnotes.DoClick();
        frmNotes& n = Activated<frmNotes>();
        TypeAtEnd(n.txtNotes, " + 2 vases");

        dialogs.MarkAsked();
        for (const int answer : row.answers)
            dialogs.Answer(answer);
        EXPECT_FALSE(LeaveTheProposal(row.how));
        EXPECT_EQ(dialogs.NewPrompts(), row.prompts);
        ASSERT_TRUE(vb::InstanceExists<frmNotes>());
        EXPECT_EQ(n.txtNotes.Text(), QString::fromLatin1(kAnnNotes) + " + 2 vases");
        ASSERT_TRUE(vb::InstanceExists<frmTitle>());
        EXPECT_EQ(t.txtTitle.Text(), "Spring Gala");
        EXPECT_TRUE(gTitleChanged);
        ASSERT_TRUE(vb::InstanceExists<frmDeposits>());
        EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 700");
        EXPECT_TRUE(gDepositsChanged);
        ASSERT_TRUE(vb::InstanceExists<frmEditor>());
        EXPECT_TRUE(e.txtCharCount.Text().startsWith(kAnnContract + " Signed.")) << e.txtCharCount.Text().toStdString();
        EXPECT_TRUE(e.NotExported());
        EXPECT_EQ(gProposalFileName, "Ann Lee.qef");
        EXPECT_EQ(Page6().txt(4).Text(), "500.00");
        ExpectFilesAsBefore();
        if (HasFatalFailure()) return;
    }
}

// Ann Lee on view, File > Open Proposal File with nothing changed: no
// question, the browser stands. Then the footnotes window, the deposits
// window and the contract editor are opened on her proposal and typed in,
// and Bo Park is picked in the browser. Before his proposal takes the pages
// each window asks its own question, in that order: a Yes saves into Ann
// Lee's files, a No closes the window, a Cancel (the editor's No) keeps it
// open with her files, and the windows after it are still asked.
TEST_F(ProposalWindowsTest, WindowsOpenedWhileTheBrowserStandsAreAskedWhenTheOpenGoesAhead)
{
    const QByteArray notesTyped = kAnnNotes + " + 2 vases";
    const QByteArray depositAdded = kAnnDeposits + "\r\nFeb 02, 2008\t\t$ 200.00";
    const int Yes = vb::vbYes, No = vb::vbNo, Cancel = vb::vbCancel;
    const struct {
        int notes, deposits, editor;  // the answers, in the order asked
        bool notesOpen, depositsOpen, editorOpen;  // afterwards
        QByteArray annNotes, annDeposits;  // Ann Lee.qxt and Ann Lee.dep afterwards
    } rows[] = {
        {Yes, Yes, Yes, false, false, false, notesTyped, depositAdded},
        {No, No, Yes, false, false, false, kAnnNotes, kAnnDeposits},
        {Cancel, Cancel, No, true, true, true, kAnnNotes, kAnnDeposits},
        {Cancel, Yes, Yes, true, false, false, kAnnNotes, depositAdded},
        {Yes, Cancel, No, false, true, true, notesTyped, kAnnDeposits},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("answers %1 %2 %3").arg(row.notes).arg(row.deposits).arg(row.editor).toStdString());
        StartWithAnnLee();
        dialogs.MarkAsked();
        Main().mnuFileOpenEvent.DoClick();
        ASSERT_TRUE(vb::InstanceExists<frmFile>());
        ASSERT_EQ(dialogs.NewPrompts(), QStringList());
        OpenTheAskingWindowsAndType();
        ASSERT_TRUE(vb::InstanceExists<frmFile>());

        dialogs.Answer(row.notes).Answer(row.deposits).Answer(row.editor);
        PickInStandingBrowser("Bo Park.qef");
        EXPECT_EQ(dialogs.NewPrompts(), QStringList({kNotesQuestion, kDepositQuestion, kEditorQuestion}));
        EXPECT_EQ(gProposalFileName, "Bo Park.qef");
        EXPECT_EQ(Page1().txt(2).Text(), "Bo Park");
        EXPECT_EQ(Page6().txt(4).Text(), "50.00");
        EXPECT_EQ(Page6().lbl(13).Caption(), kBoContract);
        ASSERT_EQ(vb::InstanceExists<frmNotes>(), row.notesOpen);
        ASSERT_EQ(vb::InstanceExists<frmDeposits>(), row.depositsOpen);
        ASSERT_EQ(vb::InstanceExists<frmEditor>(), row.editorOpen);
        QMap<QString, QByteArray> expected = before_;
        expected["Ann Lee.qxt"] = row.annNotes;
        expected["Ann Lee.dep"] = row.annDeposits;
        EXPECT_EQ(Files(), expected);

        // A window kept open still shows Ann Lee's proposal, and its Save
        // writes her file, never Bo Park's.
        if (row.notesOpen) {
            frmNotes& n = vb::Instance<frmNotes>();
            EXPECT_EQ(n.lblEventName.Caption(), "Ann Lee");
            n.mnuFileSave.DoClick();
            expected["Ann Lee.qxt"] = notesTyped;
        }
        if (row.depositsOpen) {
            frmDeposits& d = vb::Instance<frmDeposits>();
            EXPECT_EQ(d.lblTotal.Caption(), "Total Deposit = $ 700");
            d.mnuFileSave.DoClick();
            expected["Ann Lee.dep"] = depositAdded;
        }
        if (row.editorOpen) {
            EXPECT_TRUE(vb::Instance<frmEditor>().txtCharCount.Text().startsWith(kAnnContract + " Signed."));
        }
        EXPECT_EQ(Files(), expected);
        EXPECT_EQ(Page6().txt(4).Text(), "50.00");
        EXPECT_EQ(dialogs.NewPrompts(), QStringList({kNotesQuestion, kDepositQuestion, kEditorQuestion}));
        if (HasFatalFailure()) return;
    }
}

// The three windows asked by File > Open and kept open; then, while the
// browser stands, one of them is closed and opened again, and typed in once
// more. When Bo Park is opened only that window asks: it is another opening
// of the window, never asked; the other two were asked by this command
// already and stay open, unasked, with Ann Lee's work.
TEST_F(ProposalWindowsTest, OnlyAWindowOpenedAgainAfterTheCommandAskedIsAskedWhenItGoesAhead)
{
    const struct {
        const char* name;
        QString question;
        int closeAnswer;  // closes it, saving nothing
        std::function<vb::Form&()> window;
        std::function<void()> openAgainAndType;
    } rows[] = {
        {"footnotes", kNotesQuestion, vb::vbNo, []() -> vb::Form& { return vb::Instance<frmNotes>(); },
         [] {
             Main().mnuFileOpenFootnotes.DoClick();
             TypeAtEnd(Activated<frmNotes>().txtNotes, " + ribbon");
         }},
        {"deposits", kDepositQuestion, vb::vbNo, []() -> vb::Form& { return vb::Instance<frmDeposits>(); },
         [] { AddDeposit("300"); }},
        {"contract editor", kEditorQuestion, vb::vbYes, []() -> vb::Form& { return vb::Instance<frmEditor>(); },
         [] {
             Main().mnuManageEditor.DoClick();
             TypeAtEnd(Activated<frmEditor>().txtCharCount, " Paid.");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartWithAnnLee();
        OpenTheAskingWindowsAndType();
        dialogs.MarkAsked();
        dialogs.Answer(vb::vbCancel).Answer(vb::vbCancel).Answer(vb::vbNo);
        Main().mnuFileOpenEvent.DoClick();
        ASSERT_EQ(dialogs.NewPrompts(), QStringList({kNotesQuestion, kDepositQuestion, kEditorQuestion}));
        ASSERT_TRUE(vb::InstanceExists<frmFile>());

        dialogs.MarkAsked();
        dialogs.Answer(row.closeAnswer);
        ASSERT_TRUE(row.window().Unload(vb::vbFormControlMenu));
        row.openAgainAndType();
        ASSERT_TRUE(row.window().IsLoaded());

        dialogs.Answer(row.closeAnswer);
        PickInStandingBrowser("Bo Park.qef");
        EXPECT_EQ(dialogs.NewPrompts(), QStringList({row.question, row.question}));
        EXPECT_EQ(gProposalFileName, "Bo Park.qef");
        EXPECT_EQ(vb::InstanceExists<frmNotes>(), row.question != kNotesQuestion);
        EXPECT_EQ(vb::InstanceExists<frmDeposits>(), row.question != kDepositQuestion);
        EXPECT_EQ(vb::InstanceExists<frmEditor>(), row.question != kEditorQuestion);
        if (vb::InstanceExists<frmNotes>()) {
            EXPECT_EQ(vb::Instance<frmNotes>().txtNotes.Text(), QString::fromLatin1(kAnnNotes) + " + 2 vases");
        }
        if (vb::InstanceExists<frmDeposits>()) {
            EXPECT_EQ(vb::Instance<frmDeposits>().lblTotal.Caption(), "Total Deposit = $ 700");
        }
        if (vb::InstanceExists<frmEditor>()) {
            EXPECT_TRUE(vb::Instance<frmEditor>().txtCharCount.Text().startsWith(kAnnContract + " Signed."));
        }
        ExpectFilesAsBefore();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
