// Every command that changes a preference writes the preferences and reads
// them back; that reading must not change what the proposal or the format on
// view saves next. Each command of the table runs with Ann Lee on view (her
// layout in 8 points, the preferences' default font Times New Roman 10) and
// with a format on view in 8 points; then a layout change and a layout save.
// Every file of the proposals folder (its Backup folder included) is compared
// before and after: only the layout file changes, and its font line is the
// one it held.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "platform/system.h"
#include "support/browser_pick.h"
#include "support/folder_files.h"
#include "support/typing_fixture.h"
#include "tools/frmFUT.h"
#include "tools/frmPref.h"
#include "tools/frmPrinters.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"
#include "addressbook/frmAddress.h"

namespace {

using testing_support::ChangedFiles;
using testing_support::FilesUnder;
using testing_support::FileNames;
using testing_support::FolderFiles;
using testing_support::TypingFixture;

// The lines as the program writes them: Ann Lee's layout with row 12 of
// page 1 bold and her subtitle labels, and the Spring format with a row
// text; both in 8 points.
const QByteArray kFontLine("UDP.FontName=Arial .FontSize=8 .FontColor=0 .FontItalic=False\r\n");
const QByteArray kSubtitleLines = [] {
    QByteArray lines;
    for (const char* label : {"frmP1.lbl(33).Left=4957.5", "frmP2.lbl(36).Left=4957.5", "frmP3.lbl(36).Left=4957.5",
                              "frmP4.lbl(36).Left=4957.5", "frmP5.lbl(36).Left=4957.5", "frmP6.lbl(64).Left=4485"})
        lines += QByteArray(label) + " .Top=15030 .Caption=Proposal for (Client's Name) .FontName=Times New Roman "
                                     ".FontBold=True .FontSize=9.75 .ForeColor=0 .FontItalic=True .FontUnderline=False\r\n";
    return lines;
}();
const QByteArray kAnnLeeLayout = "frmP1.txt(12).FontBold=True\r\n" + kSubtitleLines + kFontLine;
const QByteArray kAnnLeeLayoutAfter =
    "frmP1.txt(12).FontBold=True\r\nfrmP1.txt(13).FontBold=True\r\n" + kSubtitleLines + kFontLine;
const QByteArray kSpringFormat = "frmP2.txt(1).Text=Ribbons\r\n" + kFontLine;
const QByteArray kSpringFormatAfter = "frmP2.txt(1).Text=Ribbons\r\nfrmP2.txt(3).Text=Lace\r\n" + kFontLine;

enum class OnView { Proposal, Format };

class PreferenceCommandsOnViewTest;
using Action = std::function<void(PreferenceCommandsOnViewTest&)>;

// A preference command as the user gives it, the boxes it shows (a text
// each holds, in order) with a proposal and with a format on view, and the
// default font the preferences hold afterwards.
struct Command {
    QString name;
    Action run;
    QStringList prompts;
    QStringList promptsWithFormat;
    QString defaultFont = "Times New Roman";
};

struct Case {
    Command command;
    OnView view;
};
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.command.name.toStdString() << (c.view == OnView::Proposal ? ", proposal" : ", format");
}

class PreferenceCommandsOnViewTest : public TypingFixture, public ::testing::WithParamInterface<Case> {
protected:
    void BeforeOpening() override
    {
        InstallStarterFiles(ProgramFolder());
        // An event date, and the rest of the file blank.
        WriteFile("Proposals/Ann Lee.qef", QByteArray("June 14, 2025").leftJustified(20630, ' '));
        WriteFile("Proposals/Ann Lee.qpf", kAnnLeeLayout);
        WriteFile("Proposals/Spring.fmt", kSpringFormat);
        // The terms window is opened by the command that needs it.
        gPrefShowFUT = false;
    }

public:
    using TypingFixture::Focus;
    using TypingFixture::Main;
    using TypingFixture::PathOf;
    using TypingFixture::Type;
    using TypingFixture::dialogs;

    static void Click(vb::CommandButton& button) { QTest::mouseClick(button.Widget(), Qt::LeftButton); }

    // The file browser shown by `menu` in the proposals folder; `name`
    // picked and opened with OK.
    void PickInBrowser(vb::Menu& menu, const QString& name)
    {
        testing_support::PickInBrowser(menu, PathOf("Proposals/"), name);
    }

    FolderFiles ProposalsFiles() const { return FilesUnder(PathOf("Proposals/")); }

    // What is on view, saved once as the program writes it.
    void PutOnView(OnView view)
    {
        if (view == OnView::Proposal) {
            PickInBrowser(Main().mnuFileOpenEvent, "Ann Lee.qef");
            ASSERT_TRUE(gFileOpen);
            dialogs.Answer(vb::vbOK);
            Main().mnuFileSaveEvent.DoClick();
        } else {
            PickInBrowser(Main().mnuFileFormatOpen, "Spring.fmt");
            ASSERT_TRUE(gFormatOpen);
            ASSERT_EQ(ItemPageNumber(2).txt(1).Text(), "Ribbons");
            Main().mnuFileFormatSave.DoClick();
        }
        ASSERT_EQ(gFontSize, 8);
    }

    // A layout change and its save: another bold row of Ann Lee's, a row
    // text of the format's.
    void ChangeAndSaveLayout(OnView view)
    {
        if (view == OnView::Proposal) {
            Focus(0, 13);
            Main().mnuEditTextBold.DoClick();
            dialogs.Answer(vb::vbOK);
            Main().mnuFileSaveEvent.DoClick();
        } else {
            Focus(1, 3);
            Type("Lace");
            Main().mnuFileFormatSave.DoClick();
        }
    }
};

const QString kNextSession = "Changes will be applied in the next \"New\" or \"Open\" session.";

std::vector<Command> Commands()
{
    return {
        {"Edit Company Info, Save and Exit",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuEditCompInfo.DoClick();
             t.dialogs.Answer(vb::vbOK);
             PreferenceCommandsOnViewTest::Click(AddressWindow().cmdSave);
         },
         {kNextSession},
         {kNextSession}},
        {"Change Currency Symbol",
         [](PreferenceCommandsOnViewTest& t) {
             t.dialogs.AnswerInput("EUR").Answer(vb::vbOK);
             t.Main().mnuOptCurrencySymbol.DoClick();
         },
         {"The current Currency Symbol is $.", kNextSession},
         {"The current Currency Symbol is $.", kNextSession}},
        {"User Preferences, Save and Exit",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuOptUserPref.DoClick();
             t.dialogs.Answer(vb::vbOK);
             PreferenceCommandsOnViewTest::Click(vb::Instance<frmPref>().cmdSave);
         },
         {"These changes will take effect on your next start."},
         {"These changes will take effect on your next start."}},
        {"Make This Title Default",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuEditTitles.DoClick();
             frmTitle& titles = vb::Instance<frmTitle>();
             titles.txtTitle.SetText(QString());
             QTest::keyClicks(titles.txtTitle.Widget(), "Spring Weddings - ");
             PreferenceCommandsOnViewTest::Click(titles.cmdDefault);
             ASSERT_EQ(gDefaultPageTitle, "Spring Weddings - ");
         },
         {},
         {}},
        {"Make this the Default Frequent Terms List",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuOptFUT.DoClick();
             vb::Instance<frmFUT>().mnuFileDefaultFUT.DoClick();
         },
         {},
         {}},
        // With a proposal on view there is no format to save: no name given.
        {"Set Current Format as Default",
         [](PreferenceCommandsOnViewTest& t) {
             if (!gFormatOpen) t.dialogs.AnswerInput("").Answer(vb::vbOK);
             t.Main().mnuFileFormatDefault.DoClick();
             ASSERT_TRUE(gLoadDefaultFormat);
         },
         {"Please input the File Name below.", "No name entered. File not saved."},
         {}},
        {"Make This My Default Printer",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuOptPrinter.DoClick();
             frmPrinters& printers = vb::Instance<frmPrinters>();
             printers.cmbPrinters.SetText("Print to PDF");
             t.dialogs.Answer(vb::vbOK);
             PreferenceCommandsOnViewTest::Click(printers.cmdPrinter);
         },
         {"Print to PDF"},
         {"Print to PDF"}},
        // The program folder itself as the shared folder: its "Proposals"
        // folder stays the proposals folder.
        {"Set Up Network Share Path",
         [](PreferenceCommandsOnViewTest& t) {
             t.dialogs.AnswerInput(t.PathOf(""));
             t.Main().mnuOptNetwork.DoClick();
         },
         {"Please enter the network share FOLDER PATH now"},
         {"Please enter the network share FOLDER PATH now"}},
        // The font on view becomes the default.
        {"Save Current Font Properties as Default",
         [](PreferenceCommandsOnViewTest& t) { t.Main().mnuOptSetDefaultFonts.DoClick(); }, {}, {}, "Arial"},
        {"Set these Font Properties as Default",
         [](PreferenceCommandsOnViewTest& t) {
             t.Main().mnuEditAllTextFonts.DoClick();
             PreferenceCommandsOnViewTest::Click(vb::Instance<frmTextProps>().cmdDefault);
         },
         {},
         {},
         "Arial"},
        {"Show Logo", [](PreferenceCommandsOnViewTest& t) { t.Main().mnuEditLogoVisible.DoClick(); }, {}, {}},
    };
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Command& command : Commands())
        for (OnView view : {OnView::Proposal, OnView::Format})
            cases.push_back({command, view});
    return cases;
}

TEST_P(PreferenceCommandsOnViewTest, APreferenceCommandLeavesTheNextLayoutSaveAsItWas)
{
    const Case& c = GetParam();
    gPrefs = QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n");
    gPrefs.removeLast();
    gPrefLast = static_cast<int>(gPrefs.size()) - 1;
    vb::SetShellRecorderForTesting([](const QString&) {});
    PutOnView(c.view);
    if (HasFatalFailure()) return;
    const FolderFiles before = ProposalsFiles();
    ASSERT_EQ(before.at(c.view == OnView::Proposal ? "Ann Lee.qpf" : "Spring.fmt"),
              c.view == OnView::Proposal ? kAnnLeeLayout : kSpringFormat);
    vb::DialogResponder::Clear();
    dialogs.MarkAsked();

    c.command.run(*this);
    if (HasFatalFailure()) return;
    // The preferences were read back: the fixture's default font was another.
    EXPECT_EQ(gDefaultFontName, c.command.defaultFont);
    ChangeAndSaveLayout(c.view);

    const FolderFiles after = ProposalsFiles();
    if (c.view == OnView::Proposal) {
        EXPECT_EQ(ChangedFiles(before, after), FileNames({"Ann Lee.qpf"}));
        EXPECT_EQ(testing_support::BytesOf(after, "Ann Lee.qpf").toStdString(), kAnnLeeLayoutAfter.toStdString());
    } else {
        EXPECT_EQ(ChangedFiles(before, after), FileNames({"Spring.fmt"}));
        EXPECT_EQ(testing_support::BytesOf(after, "Spring.fmt").toStdString(), kSpringFormatAfter.toStdString());
    }
    // The file says what the pages show.
    EXPECT_EQ(c.view == OnView::Proposal ? Page1().txt(13).FontSize() : ItemPageNumber(2).txt(3).FontSize(), 8);
    QStringList expected = c.view == OnView::Proposal ? c.command.prompts : c.command.promptsWithFormat;
    if (c.view == OnView::Proposal) expected << "File was saved as Ann Lee.qef";
    const QStringList shown = dialogs.NewPrompts();
    ASSERT_EQ(shown.size(), expected.size()) << shown.join("|").toStdString();
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(shown[i].contains(expected[i])) << shown[i].toStdString();
    EXPECT_EQ(vb::DialogResponder::Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Everyday, PreferenceCommandsOnViewTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString name;
                             for (const QChar ch : info.param.command.name)
                                 if (ch.isLetterOrNumber()) name += ch;
                             return name.toStdString() + (info.param.view == OnView::Proposal ? "_Proposal" : "_Format");
                         });

}  // namespace
