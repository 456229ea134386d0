// Format files: saving the layout on screen byte for byte, opening and
// applying a format on a fresh set of pages, the name questions of the save,
// and what damaged or missing files do.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "document/format_file.h"
#include "storage/layout_lines.h"
#include "document/layout_pages.h"
#include "document/layout_pages_fixture.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

using testing_support::LayoutPagesFixture;
using testing_support::Look;

namespace {

// Fixture for format files. MakeKnownLayout fills the pages and format tables, KnownFormatBytes
// gives the exact file a save of that layout must produce, and OpenFormat sets the globals that
// OpenFormatFile reads. The format tables are indexed by page number minus one: entry (1, 4) is
// written as frmP2.txt(4).
class FormatFileTest : public LayoutPagesFixture {
protected:
    // The same absolute path goes into the layout and into the expected Picture line, so the saved
    // and expected bytes agree.
    QString LogoPath() const { return PathOf("Logos/shop.png"); }

    // Writes a solid red PNG of w by h under the program folder. Later checks read the loaded
    // picture's width (40 or 8) to tell which logo was applied. The ASSERT_TRUE only returns from
    // this helper; the test itself goes on.
    void MakeLogo(const QString& name, int w, int h) const
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        MakeFolder("Logos");
        ASSERT_TRUE(image.save(PathOf(name), "PNG"));
    }

    // A layout with template texts, a bold row, a tax-exempt amount, a
    // quantity row with its texts, moved and re-captioned labels, a logo and
    // a common text font, made on the pages and in the format tables.
    void MakeKnownLayout()
    {
        P1().txt(2).SetText("Jane Smith");
        // Page 1's txt(2) becomes a template text, so it is written as a frmP1 Text line.
        P1().txt(20).SetText("100.00");  // an amount: never a template text
        Item(2).txt(4).SetText("Centerpieces for 12 tables");
        Item(2).txt(4).SetFontBold(true);
        // Like txt(20) on page 1, this amount never appears as a Text line in KnownFormatBytes.
        Item(2).txt(37).SetText("250.00");
        // Marks page 2's txt(37) in the format table; the save writes it as
        // frmP2.txt(37).TaxExempt=True.
        SetTaxExempt(1, 37);
        Item(3).txt(7).SetText("Roses");
        // With page index 2, this becomes the single frmP3.txq(7) line, carrying both the quantity
        // and the amount.
        SetQtyRow(2, 7, true, "2 doz", "35.00");
        // The Look arguments follow the label line's field order: Left, Top, Caption, FontName,
        // FontBold, FontSize, ForeColor, FontItalic, FontUnderline. The caption's leading blank
        // survives into the line right after "Caption=".
        gFormatLabelProps(1, 0) = Look(2000, 300, " Wedding Proposal - Page 2", "Arial", true, 14, 8388608, false, false);
        // A page 6 label with an empty caption, to show that an empty Caption field round-trips.
        gFormatLabelProps(5, 20) = Look(720, 9000, "", "Times New Roman", false, 10, 0, true, true);
        MakeLogo("Logos/shop.png", 40, 20);
        gFormatLogoFile = LogoPath();
        gFormatLogoLeft = 360;
        gFormatLogoTop = 240;
        // These four values become the UDP line, which is the last line of the file.
        gFontName = "Times New Roman";
        gFontSize = 11.5;
        gFontColor = 8388608;
        gFontItalic = true;
    }

    // The expected file: Latin-1, every line ended by CRLF. Text and bold lines come first in page
    // order (FontBold before Text for one box), then the quantity row, then the labels, the logo
    // and the common font.
    QByteArray KnownFormatBytes() const
    {
        return QString("frmP1.txt(2).Text=Jane Smith\r\n"
                       "frmP2.txt(4).FontBold=True\r\n"
                       "frmP2.txt(4).Text=Centerpieces for 12 tables\r\n"
                       "frmP2.txt(37).TaxExempt=True\r\n"
                       "frmP3.txt(7).Text=Roses\r\n"
                       "frmP3.txq(7).QtyBox=True .QtyValue=2 doz .AmtValue=35.00\r\n"
                       "frmP2.lbl(0).Left=2000 .Top=300 .Caption= Wedding Proposal - Page 2 .FontName=Arial "
                       ".FontBold=True .FontSize=14 .ForeColor=8388608 .FontItalic=False .FontUnderline=False\r\n"
                       "frmP6.lbl(20).Left=720 .Top=9000 .Caption= .FontName=Times New Roman .FontBold=False "
                       ".FontSize=10 .ForeColor=0 .FontItalic=True .FontUnderline=True\r\n"
                       "frmP1.pic.Picture=%1 .Left=360 .Top=240\r\n"
                       "UDP.FontName=Times New Roman .FontSize=11.5 .FontColor=8388608 .FontItalic=True\r\n")
            .arg(LogoPath())
            .toLatin1();
    }

    // OpenFormatFile takes its folder, name and open flag from these globals, so they must be set
    // before the call.
    void OpenFormat(const QString& name)
    {
        gFormatFolder = Proposals();
        gFormatFile = name;
        gFormatOpen = true;
        OpenFormatFile();
    }
};

TEST_F(FormatFileTest, KnownLayoutIsSavedExactlyAndAppliedToFreshPages)
{
    MakeKnownLayout();
    // The padded name is saved as Weddings.fmt: surrounding blanks are trimmed and .fmt is
    // appended.
    dialogs.AnswerInput("  Weddings  ");
    EXPECT_TRUE(SaveFileFormat());
    ASSERT_EQ(ReadFile("Proposals/Weddings.fmt"), KnownFormatBytes());
    EXPECT_EQ(gFormatFile, "Weddings.fmt");
    EXPECT_TRUE(gFormatOpen);
    // After the save, the label is no longer marked as changed while still unlisted.
    EXPECT_FALSE(gFormatLabelProps(1, 0).Changed && !gFormatLabelProps(1, 0).Listed);
    // The save clears the quantity row's pending mark.
    EXPECT_FALSE(gFormatTextProps(2, 7).QtyPending);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Please input the File Name below.");
    EXPECT_EQ(dialogs.Asked()[0].title, "Saving File As...");

    // From here on, everything checked must have come back from the file, not from the layout made
    // above.
    FreshPages();
    const size_t askedBefore = dialogs.Asked().size();
    // With overwrite off, the texts the format brings fix their areas (FixedByFormat).
    gOverwriteFormatText = false;
    OpenFormat("Weddings.fmt");
    EXPECT_EQ(dialogs.Asked().size(), askedBefore);  // nothing reported
    EXPECT_TRUE(gFormatOpen);
    EXPECT_FALSE(gSuppressPageEvents);
    // Template texts and their fixed areas.
    EXPECT_EQ(P1().txt(2).Text(), "Jane Smith");
    EXPECT_EQ(Item(2).txt(4).Text(), "Centerpieces for 12 tables");
    // The amount was never saved, so the fresh page keeps its box empty.
    EXPECT_EQ(Item(2).txt(37).Text(), "");
    EXPECT_TRUE(gFormatTextProps(0, 2).FixedByFormat);
    EXPECT_EQ(gFormatTextProps(1, 4).Text, "Centerpieces for 12 tables");
    // The format's text edits do not reach the page texts.
    EXPECT_EQ(gPage1Texts[2], "");
    // Bold row (restored after the font line), tax-exempt mark.
    EXPECT_TRUE(Item(2).txt(4).FontBold());
    EXPECT_TRUE(gFormatTextProps(1, 4).FontBold);
    // The bold mark reaches the page control and the format table, but the page's own text
    // properties stay unchanged.
    EXPECT_FALSE(gTextProps(1, 4).FontBold);
    EXPECT_TRUE(Item(2).imgNoTax(37).Visible());
    EXPECT_EQ(Item(2).imgNoTax(37).Tag(), "");
    EXPECT_TRUE(gFormatTextProps(1, 37).TaxExempt);
    // Quantity row on a page whose columns were never built.
    EXPECT_TRUE(gPage3ColumnsLoaded);
    // Opening the quantity row built page 3's columns; the row's text box takes the position that
    // layout gives it.
    EXPECT_EQ(Item(3).txt(7).Left(), 1440);
    EXPECT_EQ(Item(3).txt(7).Width(), 6270);
    EXPECT_TRUE(Item(3).txtQty(7).Visible());
    EXPECT_EQ(Item(3).txtQty(7).Text(), "2 doz");
    EXPECT_EQ(Item(3).txtAmt(7).Text(), "35.00");
    EXPECT_EQ(Item(3).lblAt(7).Tag(), "");
    EXPECT_EQ(gFormatTextProps(2, 7).QtyValue, "2 doz");
    // Labels: page 6's on the client copy too; the format's labels are unsaved changes.
    EXPECT_EQ(Item(2).lbl(0).Caption(), " Wedding Proposal - Page 2");
    EXPECT_EQ(Item(2).lbl(0).Left(), 2000);
    EXPECT_EQ(Item(2).lbl(0).ForeColor(), 8388608);
    EXPECT_TRUE(P6().lbl(20).FontUnderline());
    EXPECT_TRUE(P6Copy().lbl(20).FontItalic());
    EXPECT_EQ(P6Copy().lbl(20).Caption(), "");
    EXPECT_TRUE(gFormatLabelProps(1, 0).Changed);
    EXPECT_FALSE(gFormatLabelProps(1, 0).Listed);
    // The label's opened Top is kept in the saved table, while the page's own label entry stays
    // unchanged.
    EXPECT_EQ(gLabelPropsSaved(1, 0).Top, 300);
    EXPECT_FALSE(gLabelProps(1, 0).Changed);
    // The logo.
    EXPECT_TRUE(gFormatLogoSet);
    EXPECT_TRUE(gLogoChanged);
    EXPECT_EQ(gFormatLogoFile, LogoPath());
    EXPECT_EQ(P1().pic.Left(), 360);
    EXPECT_EQ(P1().pic.Top(), 240);
    // Width 40 identifies the logo written in MakeKnownLayout.
    EXPECT_EQ(P1().pic.Picture().image.width(), 40);
    // The common text font.
    EXPECT_EQ(gFontName, "Times New Roman");
    EXPECT_TRUE(gFontItalic);
    // Item(5).txt(30) was never touched by the layout, so its font shows that the common font
    // reaches every page.
    EXPECT_EQ(Item(5).txt(30).FontName(), "Times New Roman");

    // Saving the opened format again asks nothing and writes the same bytes.
    EXPECT_TRUE(SaveFileFormat());
    // gFormatFile already names the file, so no name question is asked.
    EXPECT_EQ(dialogs.Asked().size(), askedBefore);
    EXPECT_EQ(ReadFile("Proposals/Weddings.fmt"), KnownFormatBytes());
}

// With overwrite on, a format text is written to the page but does not fix the area. With it off,
// the area is fixed and the page's existing text is kept.
TEST_F(FormatFileTest, OverwriteOptionOnFixesNoArea)
{
    WriteFile("Proposals/T.fmt", "frmP2.txt(1).Text=Linens\r\nfrmP2.txt(2).Text=\r\n");
    gOverwriteFormatText = true;
    OpenFormat("T.fmt");
    EXPECT_EQ(Item(2).txt(1).Text(), "Linens");
    EXPECT_FALSE(gFormatTextProps(1, 1).FixedByFormat);
    gOverwriteFormatText = false;
    Item(2).txt(2).SetText("kept");
    OpenFormat("T.fmt");
    EXPECT_TRUE(gFormatTextProps(1, 2).FixedByFormat);  // an empty text fixes its area too
    EXPECT_EQ(Item(2).txt(2).Text(), "kept");
    // Turns the option back on before the test ends.
    gOverwriteFormatText = true;
}

TEST_F(FormatFileTest, NameQuestionsOfTheSave)
{
    // Cancel: nothing written, the next save asks again.
    dialogs.AnswerInput("").Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    // Index 0 is the input box and index 1 is the message it led to.
    ASSERT_GE(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "No name entered. File not saved.");
    EXPECT_EQ(gFormatFile, "");

    // Only blanks, then a name with a colon: refused.
    dialogs.AnswerInput("   ").Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    dialogs.AnswerInput("a:b").Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    EXPECT_TRUE(dialogs.Asked().back().prompt.startsWith("Action Cancelled. File Name cannot include any of "));
    EXPECT_EQ(gFormatFile, "");
    // None of the refused saves left a format marked open.
    EXPECT_FALSE(gFormatOpen);

    // A first save names the format; the next one asks nothing.
    dialogs.AnswerInput("Garden");
    EXPECT_TRUE(SaveFileFormat());
    const size_t asked = dialogs.Asked().size();
    // The first save set gFormatFile, so this one writes without asking.
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_EQ(dialogs.Asked().size(), asked);
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/Garden.fmt")));
}

// The save-as flag is cleared whether the question is answered or cancelled. A cancel keeps the
// old name and writes no file.
TEST_F(FormatFileTest, SaveAsIsOneShotAndCancelKeepsTheName)
{
    gFormatFile = "Garden.fmt";
    gSaveFormatAs = true;
    dialogs.AnswerInput("").Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    EXPECT_FALSE(gSaveFormatAs);
    EXPECT_EQ(gFormatFile, "Garden.fmt");
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Garden.fmt")));

    gSaveFormatAs = true;
    dialogs.AnswerInput("Winter");
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_FALSE(gSaveFormatAs);
    EXPECT_EQ(gFormatFile, "Winter.fmt");
    // The next plain save writes the same file without a question.
    EXPECT_TRUE(SaveFileFormat());
    // Three dialogs in all: the cancelled input and its message, then the Winter input. The last
    // save asked nothing.
    EXPECT_EQ(dialogs.Asked().size(), 3u);
}

// The existing file is lower case and the typed name is "Winter", yet it is still treated as the
// same file, and the Yes path writes into winter.fmt.
TEST_F(FormatFileTest, TypedNameOfAnExistingFormatIsReplacedOnlyAfterAYes)
{
    WriteFile("Proposals/winter.fmt", "frmP2.txt(1).Text=old\r\n");
    Item(2).txt(1).SetText("new");
    dialogs.AnswerInput("Winter").Answer(vb::vbNo).Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_EQ(dialogs.Asked()[1].title, "Duplicate File Name on Record");
    EXPECT_TRUE(dialogs.Asked()[1].prompt.startsWith("A file with this name (Winter.fmt)\r\nalready exists. Do you "
                                                     "want to replace the\r\nexisting file, created on:\r\n\r\n"));
    EXPECT_TRUE(dialogs.Asked()[1].prompt.endsWith("\r\n\r\nwith this one?"));
    // Masking with 7 keeps only the MsgBox button-set bits, ignoring icon and default-button
    // flags.
    EXPECT_EQ(dialogs.Asked()[1].buttons & 7, vb::vbYesNo);
    EXPECT_EQ(dialogs.Asked()[2].prompt, "File not saved.");
    EXPECT_EQ(ReadFile("Proposals/winter.fmt"), "frmP2.txt(1).Text=old\r\n");
    EXPECT_EQ(gFormatFile, "");

    // Yes replaces it, read-only or not.
    QFile::setPermissions(PathOf("Proposals/winter.fmt"), QFileDevice::ReadOwner);
    dialogs.AnswerInput("Winter").Answer(vb::vbYes);
    EXPECT_TRUE(SaveFileFormat());
    // Only the one text on the page and the default common font line are written.
    EXPECT_EQ(ReadFile("Proposals/winter.fmt"), "frmP2.txt(1).Text=new\r\nUDP.FontName=Arial .FontSize=10 "
                                                  ".FontColor=0 .FontItalic=False\r\n");
}

// The file is noted as it stood when the name question was asked: another
// computer's save while the box is open is asked about as a change to a file
// (the format is no proposal); No keeps that save, Yes writes the layout.
TEST_F(FormatFileTest, AFormatSavedElsewhereWhileItsNameIsAskedAboutIsAskedAboutAgain)
{
    const QByteArray kOther("frmP2.txt(1).Text=other computer's\r\n");
    const QByteArray kNew("frmP2.txt(1).Text=new\r\nUDP.FontName=Arial .FontSize=10 .FontColor=0 .FontItalic=False\r\n");
    // Each case gives the answer to the second question, the prompts that follow the name
    // question, the file left on disk, and gFormatFile afterwards.
    const struct {
        int answer;
        QStringList prompts;  // after the name question
        QByteArray file;
        QString format;
    } cases[] = {
        {vb::vbNo,
         {"Winter.fmt was changed on another computer since you opened it. Replace it with yours?", "File not saved."},
         kOther, ""},
        {vb::vbYes, {"Winter.fmt was changed on another computer since you opened it. Replace it with yours?"}, kNew,
         "Winter.fmt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == vb::vbYes ? "Yes" : "No");
        gFormatFile.clear();
        WriteFile("Proposals/Winter.fmt", "frmP2.txt(1).Text=old\r\n");
        Item(2).txt(1).SetText("new");
        // When the duplicate-name question is shown, the hook rewrites the file before the answer
        // is read, as if a save had happened elsewhere while the box was open.
        vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog& d) {
            if (d.title == "Duplicate File Name on Record") WriteFile("Proposals/Winter.fmt", kOther);
        });
        // Empties the dialog record, so the input box is at index 0 and the size check counts only
        // this save's dialogs.
        vb::DialogResponder::Clear();
        // The first Yes answers the duplicate-name question; c.answer answers the changed-file
        // question.
        dialogs.AnswerInput("Winter").Answer(vb::vbYes).Answer(c.answer);
        // On No, a "File not saved." message also needs its OK.
        if (c.answer == vb::vbNo) dialogs.Answer(vb::vbOK);
        EXPECT_EQ(SaveFileFormat(), c.answer == vb::vbYes);
        // Removes the hook so later file writes do not trigger it.
        vb::DialogResponder::SetAskedHook({});

        const std::vector<vb::AskedDialog>& asked = vb::DialogResponder::Asked();
        ASSERT_EQ(asked.size(), 2 + static_cast<size_t>(c.prompts.size()));
        EXPECT_EQ(asked[1].title, "Duplicate File Name on Record");
        QStringList prompts;
        for (size_t i = 2; i < asked.size(); ++i) prompts << asked[i].prompt;
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(asked[2].title, "File Changed on Another Computer");
        EXPECT_EQ(asked[2].buttons & 7, vb::vbYesNo);
        EXPECT_EQ(ReadFile("Proposals/Winter.fmt"), c.file);
        EXPECT_EQ(gFormatFile, c.format);
    }
}

TEST_F(FormatFileTest, EmptyLayoutWritesAZeroByteFormat)
{
    // With no font name, no UDP line is written, so nothing at all is written.
    gFontName.clear();
    gFormatFile = "Empty.fmt";
    EXPECT_TRUE(SaveFileFormat());
    ASSERT_TRUE(QFile::exists(PathOf("Proposals/Empty.fmt")));
    EXPECT_EQ(ReadFile("Proposals/Empty.fmt"), QByteArray());
    // A last index of -1 means the line table holds no lines.
    EXPECT_EQ(gFormatLineLast, -1);
    // Opened again it applies nothing and leaves the format as it was.
    gFormatOpen = false;
    // Opening the empty format still clears the format table's stale text.
    gFormatTextProps(1, 1).Text = "stale";
    OpenFormat("Empty.fmt");
    EXPECT_TRUE(gFormatTextProps(1, 1).Text.isEmpty());
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(FormatFileTest, LogoWithoutFontIsTheLastLine)
{
    MakeLogo("Logos/shop.png", 4, 4);
    // A zero font size also leaves out the UDP line, so the logo line ends the file.
    gFontSize = 0;
    gFormatLogoFile = LogoPath();
    gFormatFile = "L.fmt";
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_EQ(ReadFile("Proposals/L.fmt"), QString("frmP1.pic.Picture=%1 .Left=0 .Top=0\r\n").arg(LogoPath()).toLatin1());
}

TEST_F(FormatFileTest, DefaultFormatIsRecordedOnlyAfterASaveThatWentThrough)
{
    const QStringList prefs = QString(
        "App First Instance:False|Shared Directory:|Company Name:Blossom & Vine Events|Company Address 1:12 Garden Row|"
        "Company Address 2:|Company City, State Zip:Springfield, IL 62701|Company Phone:|Company Fax:|"
        "Company Website:|Company Email:|Page Title:Wedding Proposal|Logo File:|Logo Left:0|Logo Top:0|"
        "Auto Complete Word:True|Auto Start Position:0|Show FUT:False|Minimize FUT:False|Show Calc:False|"
        "Default File Format:|Load Default Format:False|Software Install Date:|Default Printer:|Reserved:|"
        "Currency Symbol:$|Frequent Terms File:Default Terms.fut|Load FUT:False|Page Titles:|FUT Position:|"
        "Font Name:Arial|Font Size:10|Font Color:0|Font Italic:False|Logo Visible:False").split('|');
    // The list must hold exactly one entry per preference line, or the preferences file read back
    // would not line up.
    ASSERT_EQ(prefs.size(), kPrefLineCount);
    WriteFile("UserPreferences.txt", (prefs.join("\r\n") + "\r\n").toLatin1());
    gPrefs = prefs;
    // gPrefLast is the last index of gPrefs.
    gPrefLast = kPrefLineCount - 1;
    const QByteArray before = ReadFile("UserPreferences.txt");

    gSaveFormatAsDefault = true;
    dialogs.AnswerInput("").Answer(vb::vbOK);
    // A cancelled save clears the one-shot default flag and leaves the preferences file byte for
    // byte unchanged.
    EXPECT_FALSE(SaveFileFormat());
    EXPECT_FALSE(gSaveFormatAsDefault);
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);

    gSaveFormatAsDefault = true;
    // The recorded default is this folder plus the saved name.
    gFormatFolder = Proposals();
    dialogs.AnswerInput("House");
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_FALSE(gSaveFormatAsDefault);
    EXPECT_EQ(gDefaultFormatFile, Proposals() + "House.fmt");
    EXPECT_TRUE(ReadFile("UserPreferences.txt").contains(("Default File Format:" + Proposals() + "House.fmt\r\n").toLatin1()));

    // One-shot: the next save leaves the preference alone.
    const QByteArray after = ReadFile("UserPreferences.txt");
    // Save-as with the default flag already cleared shows that the preference is written only
    // once.
    gSaveFormatAs = true;
    dialogs.AnswerInput("Other");
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_EQ(ReadFile("UserPreferences.txt"), after);
}

TEST_F(FormatFileTest, WriteIntoAMissingFolderIsReportedAndChangesNothing)
{
    // The folder does not exist, so the write fails. It is reported naming SaveFileFormat and
    // leaves no format open.
    gFormatFolder = ProgramFolder() + "Gone/";
    gFormatFile = "X.fmt";
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveFileFormat());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveFileFormat."));
    EXPECT_FALSE(gFormatOpen);
}

TEST_F(FormatFileTest, MissingFormatIsReportedUnderItsPath)
{
    // Even when the file is missing, the format table is cleared before the error is reported.
    gFormatTextProps(1, 1).Text = "stale";
    dialogs.Answer(vb::vbOK);
    OpenFormat("Gone.fmt");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in " + Proposals() + "Gone.fmt:OpenFormatFile."));
    // The prompt carries the error number as well as the full path of the missing file.
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("Error Number: 53"));
    EXPECT_TRUE(gFormatTextProps(1, 1).Text.isEmpty());
    EXPECT_TRUE(gFormatOpen);  // the format stays current
}

TEST_F(FormatFileTest, CaptionOfTheMainWindowNamesTheFormat)
{
    class MainWindow : public vb::Form {
    public:
        MainWindow() : vb::Form("frmTestMain", vb::kMdiParent) {}
    };
    MainWindow& main = vb::Instance<MainWindow>();
    main.Load();
    main.SetCaption("Ambrovel");
    WriteFile("Proposals/Empty.fmt", "");
    OpenFormat("Empty.fmt");
    // Opening a non-empty format appends " - Format File = " and the name; a save updates that
    // name.
    EXPECT_EQ(main.Caption(), "Ambrovel");  // an empty file leaves the caption
    WriteFile("Proposals/Party.fmt", "frmP2.txt(3).FontBold=True\r\n");
    OpenFormat("Party.fmt");
    EXPECT_EQ(main.Caption(), "Ambrovel - Format File = Party.fmt");
    gFormatFile = "Saved.fmt";
    EXPECT_TRUE(SaveFileFormat());
    EXPECT_EQ(main.Caption(), "Ambrovel - Format File = Saved.fmt");
}

TEST_F(FormatFileTest, LogoLines)
{
    // A bare name found in the program folder is loaded from there.
    MakeLogo("Logos/shop.png", 8, 8);
    QFile::copy(LogoPath(), PathOf("bare.png"));
    // The blanks around the bare name are trimmed, and the name is looked up in the program
    // folder.
    WriteFile("Proposals/A.fmt", "frmP1.pic.Picture= bare.png  .Left=720 .Top=480\r\n");
    OpenFormat("A.fmt");
    EXPECT_EQ(gFormatLogoFile, ProgramFolder() + "bare.png");
    EXPECT_TRUE(gFormatLogoSet);
    EXPECT_EQ(P1().pic.Picture().image.width(), 8);
    EXPECT_EQ(P1().pic.Left(), 720);

    // A path that names no readable picture: the format's logo and its
    // changed mark are still recorded, the logo box stays as it is and the
    // format reading reports nothing.
    WriteFile("Logos/notes.png", "not a picture");
    // A missing file, a file that is not a picture, and a Windows-style path.
    for (const QString& path : {PathOf("Logos/missing.png"), PathOf("Logos/notes.png"), QString("C:\\Logos\\shop.jpg")}) {
        gFormatLogoSet = false;
        gLogoChanged = false;
        WriteFile("Proposals/B.fmt", ("frmP1.pic.Picture=" + path + " .Left=1 .Top=2\r\nfrmP2.txt(1).FontBold=True\r\n").toLatin1());
        const size_t askedBefore = dialogs.Asked().size();
        OpenFormat("B.fmt");
        EXPECT_EQ(dialogs.Asked().size(), askedBefore) << path.toStdString();
        // Left 720 and width 8 come from the earlier good logo, showing the logo box was left
        // alone.
        EXPECT_EQ(P1().pic.Left(), 720);
        EXPECT_EQ(P1().pic.Picture().image.width(), 8);
        EXPECT_TRUE(gFormatLogoSet) << path.toStdString();
        EXPECT_TRUE(gLogoChanged) << path.toStdString();
        EXPECT_EQ(gFormatLogoFile, path);
        EXPECT_EQ(gFormatLogoLeft, 1);
        EXPECT_EQ(gFormatLogoTop, 2);
        // The line after the bad logo still applies, so a logo that cannot be read does not end
        // the parse.
        EXPECT_TRUE(Item(2).txt(1).FontBold());
    }
}

TEST_F(FormatFileTest, LabelLineCutShortEndsTheParse)
{
    // The label line lacks its later fields; parsing stops there, so the bold line after it is not
    // applied, and nothing is reported.
    WriteFile("Proposals/C.fmt",
              "frmP2.txt(1).FontBold=True\r\n"
              "frmP2.lbl(5).Left=720\r\n"
              "frmP2.txt(2).FontBold=True\r\n");
    OpenFormat("C.fmt");
    EXPECT_TRUE(Item(2).txt(1).FontBold());
    EXPECT_FALSE(Item(2).txt(2).FontBold());
    EXPECT_FALSE(gFormatLabelProps(1, 5).Changed);
    // Page events are turned back on even when the parse ends early.
    EXPECT_FALSE(gSuppressPageEvents);
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(FormatFileTest, EmptyLineEndsTheParseButBoldRowsAreRestored)
{
    WriteFile("Proposals/D.fmt",
              "frmP3.txt(1).FontBold=True\r\n"
              "UDP.FontName=Courier New .FontSize=12 .FontColor=0 .FontItalic=False\r\n"
              "\r\n"
              "frmP3.txt(2).FontBold=True\r\n");
    OpenFormat("D.fmt");
    EXPECT_EQ(gFontName, "Courier New");
    EXPECT_TRUE(Item(3).txt(1).FontBold());  // the font line cleared it, the format set it again
    EXPECT_FALSE(Item(3).txt(2).FontBold());
    // The line table still holds all four lines (last index 3); only applying stops at the empty
    // line.
    EXPECT_EQ(gFormatLineLast, 3);
}

TEST_F(FormatFileTest, DamagedAndForeignLinesAreSkippedSilently)
{
    // Each line before "after the damage" is malformed or aimed at a page, box or field the format
    // does not apply. The last line has no CRLF and is still applied.
    WriteFile("Proposals/E.fmt",
              "Comment\r\n"
              "frmP9.txt(1).FontBold=True\r\n"
              "frmP6_1.lbl(2).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=12 .ForeColor=0\r\n"
              "frmP2.txt(99).Text=far out\r\n"
              "frmP6.txt(0).Text=9,999.00\r\n"
              "frmP2.txt(3).TaxExempt=Sure\r\n"
              "frmP2.txq(40).QtyBox=True .QtyValue=1 .AmtValue=2\r\n"
              "frmP2.txq(4).QtyBox=True\r\n"            // the short form is not a format line
              "frmP1.lbl(40).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=12 .ForeColor=0\r\n"
              "frmP2.lbl(6).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=big .ForeColor=0\r\n"
              "frmP2.pic.Picture=x .Left=1 .Top=1\r\n"
              "frmP2.txt(8).Text=after the damage\r\n"
              "frmP4.lbl(2).Left=100 .Top=200 .Caption=Older form .FontName=Arial .FontBold=False .FontSize=12 "
              ".ForeColor=255");
    // Kept so the check can show that the damaged label line changed nothing.
    const QString caption6 = Item(2).lbl(6).Caption();
    // Set beforehand so the older label form, which carries no underline field, can be seen
    // keeping it.
    Item(4).lbl(2).SetFontUnderline(true);
    OpenFormat("E.fmt");
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(P6().txt(0).Text(), "");
    EXPECT_TRUE(gFormatTextProps(5, 0).Text.isEmpty());
    EXPECT_FALSE(Item(2).imgNoTax(3).Visible());
    EXPECT_FALSE(gFormatTextProps(1, 3).TaxExempt);
    EXPECT_FALSE(gFormatTextProps(1, 4).QtyBox);
    EXPECT_FALSE(gPage2ColumnsLoaded && Item(2).txtQty(4).Visible());
    EXPECT_EQ(Item(2).lbl(6).Caption(), caption6);
    EXPECT_FALSE(gFormatLabelProps(1, 6).Changed);
    EXPECT_EQ(Item(2).txt(8).Text(), "after the damage");
    EXPECT_EQ(Item(4).lbl(2).Caption(), "Older form");
    EXPECT_TRUE(Item(4).lbl(2).FontUnderline());  // the older form keeps the label's own underline
    // The format table takes the label's own underline for the missing field.
    EXPECT_TRUE(gFormatLabelProps(3, 2).FontUnderline);
    EXPECT_EQ(gFormatLabelProps(3, 2).ForeColor, 255);
    // The logo line on page 2 was ignored, so no format logo is recorded.
    EXPECT_FALSE(gFormatLogoSet);
}

}  // namespace
