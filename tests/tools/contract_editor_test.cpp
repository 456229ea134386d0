// The contract language editor: the text it opens with, the reflow, the line
// view, Remove All Double Line Feeds, import and copy, the closing question,
// and the export into page 6 and its client copy, kept through a save, a new
// run and a print.
#include <gtest/gtest.h>

#include "document/new_proposal.h"
#include "output/print_commands.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "shared/proposal_state.h"
#include "tools/companion_fixture.h"
#include "tools/frmEditor.h"

namespace {

using testing_support::OpenedCompanionFixture;

// The first of page 6's default contract lines, with its leading space; tests compare label 13
// against it to show that nothing was exported.
const QString kDefaultLine1 = QStringLiteral(
    " Contract Language Line 1 - Edit this Label by right-clicking or by opening the Contract Language Editor under "
    "Manage.");

// Builds "Term 1" to "Term count" joined by CR LF, with no trailing break: 2 gives "Term 1\r\nTerm
// 2", and 0 gives an empty string.
QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Term %1").arg(i);
    return lines.join("\r\n");
}

class ContractEditorTest : public OpenedCompanionFixture {
protected:
    void SetUp() override
    {
        OpenedCompanionFixture::SetUp();
        // Sets the font globals the editor reads when it opens; the opening test expects its
        // caption to name Arial at size 10.
        UseEditorFonts();
    }
    static void UseEditorFonts()
    {
        gFontNames = QStringList{"Arial", "Liberation Serif"};
        gFontLast = 1;
        gFontName = "Arial";
        gFontSize = 10;
        gFontItalic = false;
    }
    frmEditor& Open()
    {
        Main().mnuManageEditor.DoClick();
        // Makes the editor the active window after the menu command has shown it.
        frmEditor& e = Activated<frmEditor>();
        EXPECT_TRUE(e.Visible());
        return e;
    }
    // Selects the matching entry in the font box; a missing name selects nothing, and if the name
    // appears twice the later match wins.
    static void PickFont(frmEditor& e, const QString& name)
    {
        for (int i = 0; i < e.cmbFont.ListCount(); ++i)
            if (e.cmbFont.List(i) == name)
                e.cmbFont.SetListIndex(i);
    }
};

TEST(ContractReflow, SingleBreaksBecomeBlanksAndEmptyLinesStay)
{
    const struct {
        const char* text;
        const char* reflowed;
    } cases[] = {
        {"one\r\ntwo", "one two"},
        {"one \r\ntwo", "one two"},
        {"one\r\n\r\ntwo", "one\r\n\r\ntwo"},
        {"one\r\n\r\n\r\ntwo", "one\r\n\r\n\r\ntwo"},
        {"\r\none\r\ntwo\r\nthree", "\r\none two three"},
        {"one\r\n", "one\r\n"},
        {"one\r\n\r\n", "one\r\n\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // A single CR LF becomes one blank, with no second blank after an existing space; empty
        // lines, a leading break and trailing breaks stay.
        const QString once = ReflowContractText(QString::fromLatin1(c.text));
        EXPECT_EQ(once, QString::fromLatin1(c.reflowed)) << c.text;
        // Reflowing the result again must change nothing, so repeated reflows never join lines
        // further.
        EXPECT_EQ(ReflowContractText(once), once) << c.text;
    }
}

TEST(ContractReflow, RemoveDoubleLineFeedsShortensEachRunOfEmptyLines)
{
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"a\r\n\r\nb", "a\r\nb"},
        {"a\r\n\r\n\r\nb\r\n\r\nc", "a\r\n\r\nb\r\nc"},
        {"a\r\nb", "a\r\nb"},
        {"", ""},
    };
    // Each run of empty lines loses one break: one empty line disappears, and two become one.
    for (const auto& c : cases)
        EXPECT_EQ(RemoveDoubleLineFeeds(QString::fromLatin1(c.text)), QString::fromLatin1(c.result)) << c.text;
}

TEST_F(ContractEditorTest, OpensWithTheThirtyFiveLinesOfPageSixInTheTextFont)
{
    frmEditor& e = Open();
    EXPECT_EQ(e.Caption(), "Contract Language Editor");
    const QStringList lines = e.txtCharCount.Text().split("\r\n");
    // 35 lines means 34 CR LF separators and no trailing break.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], kDefaultLine1);
    EXPECT_TRUE(lines[34].startsWith(" Contract Language Line 35 - "));
    // The character count is the length of the whole text, CR LF pairs included.
    EXPECT_EQ(e.lblCharCount.Caption(), QStringLiteral("Current Position = 0. Text contains %1 characters.")
                                            .arg(e.txtCharCount.Text().size()));
    EXPECT_EQ(e.framTop.Caption(), "Manage Fonts Below - Current Font = Arial, Font Size = 10");
    EXPECT_EQ(e.cmdLines.Caption(), "Show Line Count");
    EXPECT_EQ(e.cmbFont.Text(), "Arial");
    EXPECT_EQ(e.cmbFontSize.Text(), "10");
    EXPECT_EQ(e.cmbFontSize.ListCount(), 6);
    EXPECT_EQ(e.WindowState(), vb::vbMaximized);  // a screen 1280 pixels wide
    // A freshly opened editor counts as exported, so closing it would ask nothing.
    EXPECT_FALSE(e.NotExported());
}

TEST_F(ContractEditorTest, TypedTextIsReflowedOnceAndForAll)
{
    frmEditor& e = Open();
    e.txtCharCount.SetText(QString());
    e.txtCharCount.SetFocus();
    Type("Deposit is due");
    Key(Qt::Key_Return);
    Type("on signing.");
    Key(Qt::Key_Return);
    // The three Returns keep two empty lines, while the single Return after "due" became a blank
    // during the reflow.
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Type("Balance due one week before the event.");
    EXPECT_TRUE(e.NotExported());
    PickFont(e, "Liberation Serif");
    EXPECT_EQ(e.framTop.Caption(), "Manage Fonts Below - Current Font = Liberation Serif, Font Size = 10");
    const QString once = e.txtCharCount.Text();
    EXPECT_EQ(once, "Deposit is due on signing.\r\n\r\n\r\nBalance due one week before the event.");
    // gContractLines holds the reflowed lines with empty strings for the empty lines, and
    // gContractLineCount counts them: 4.
    EXPECT_EQ(gContractLines, QStringList({"Deposit is due on signing.", "", "", "Balance due one week before the event."}));
    EXPECT_EQ(gContractLineCount, 4);
    e.cmbFontSize.SetText("12");
    e.cmbFontSize_Click();
    // The size change reflows again, and because the reflow is idempotent the text stays the same.
    EXPECT_EQ(e.txtCharCount.Text(), once);
    EXPECT_EQ(e.framTop.Caption(), "Manage Fonts Below - Current Font = Liberation Serif, Font Size = 12");
    // A size that is no number keeps the font and still reflows.
    e.cmbFontSize.SetText("big");
    e.cmbFontSize_Click();
    EXPECT_EQ(e.txtCharCount.FontSize(), 12);
    e.mnuEditRemoveCRLF.DoClick();
    // The run of two empty lines shrinks to one.
    EXPECT_EQ(e.txtCharCount.Text(), "Deposit is due on signing.\r\n\r\nBalance due one week before the event.");
}

TEST_F(ContractEditorTest, LineViewCountsTheLinesAndTurnsRedPastThirtyFive)
{
    frmEditor& e = Open();
    for (int count : {35, 36}) {
        e.txtCharCount.SetText(NumberedLines(count));
        e.cmdLines.DoClick();
        EXPECT_EQ(e.cmdLines.Caption(), "Resume Editing");
        EXPECT_TRUE(e.txtCharCount.Locked());
        // The line view prefixes each line with its number and ends every line, the last one too,
        // with CR LF.
        EXPECT_TRUE(e.txtCharCount.Text().startsWith("1 Term 1\r\n2 Term 2\r\n"));
        EXPECT_TRUE(e.txtCharCount.Text().endsWith(QStringLiteral("%1 Term %1\r\n").arg(count)));
        EXPECT_EQ(e.txtCharCount.BackColor(), count == 35 ? vb::vbWhite : vb::vbRed) << count;
        // The font controls and the export only point at Resume Editing.
        dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
        PickFont(e, count == 35 ? "Liberation Serif" : "Arial");
        EXPECT_EQ(dialogs.Asked().back().prompt, "Please click \"Resume Editing\" first.");
        EXPECT_EQ(e.txtCharCount.FontName(), "Arial");
        e.mnuFileExportAndExit.DoClick();
        EXPECT_EQ(dialogs.Asked().back().prompt, "Please click \"Resume Editing\" first.");
        e.cmdLines.DoClick();
        // Resume Editing restores the text without the numbers.
        EXPECT_EQ(e.txtCharCount.Text(), NumberedLines(count));
        EXPECT_EQ(e.txtCharCount.BackColor(), vb::vbWhite);
        EXPECT_FALSE(e.txtCharCount.Locked());
    }
}

TEST_F(ContractEditorTest, ThirtyFiveLinesFitAndThirtySixAreRefused)
{
    frmEditor& e = Open();
    e.txtCharCount.SetText(NumberedLines(36));
    dialogs.Answer(vb::vbOK);
    e.mnuFileExportAndExit.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt,
              "You have developed more than 35 lines for the contract language.\r\n"
              "Eliminate unnecessary line feeds or choose a smaller font. Use\r\n"
              "\"Show Line Count\" to keep track of the number of lines.");
    // A refused export keeps the editor open, leaves page 6's labels untouched, and still records
    // the 36 counted lines.
    EXPECT_TRUE(e.IsLoaded());
    EXPECT_EQ(Page6().lbl(13).Caption(), kDefaultLine1);
    EXPECT_EQ(gContractLineCount, 36);

    e.txtCharCount.SetText(NumberedLines(35));
    e.mnuFileExportAndExit.DoClick();
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_EQ(Page6().lbl(13).Caption(), "Term 1");
    // The 35 lines fill labels 13 to 47 (13 + 34) on page 6 and on its client copy.
    EXPECT_EQ(Page6().lbl(47).Caption(), "Term 35");
    EXPECT_EQ(Page6Copy().lbl(47).Caption(), "Term 35");
}

TEST_F(ContractEditorTest, ShorterTextsBlankTheSlotsBelow)
{
    frmEditor& e = Open();
    e.txtCharCount.SetText("First\r\n\r\nThird\r\n");
    e.mnuFileExportAndExit.DoClick();
    // The trailing CR LF makes an empty fourth line; every label from the fifth to the
    // thirty-fifth is blanked as well.
    const QStringList expected = {"First", "", "Third", ""};
    for (int i = 0; i < 35; ++i) {
        const QString want = i < expected.size() ? expected[i] : QString();
        EXPECT_EQ(Page6().lbl(13 + i).Caption(), want) << i;
        EXPECT_EQ(Page6Copy().lbl(13 + i).Caption(), want) << i;
        // Each exported line also updates the label property records at (5, 13 + i), which are
        // marked Changed, not Listed, and given the text's font.
        const LabelProps& r = gLabelProps(5, 13 + i);
        EXPECT_TRUE(r.Changed) << i;
        EXPECT_FALSE(r.Listed) << i;
        EXPECT_EQ(r.Caption, want) << i;
        EXPECT_EQ(r.FontName, "Arial") << i;
        EXPECT_EQ(gFormatLabelProps(5, 13 + i).Caption, want) << i;
    }
    // Consecutive contract labels stand 270 units apart.
    EXPECT_EQ(gLabelProps(5, 13).Top, 2880);
    EXPECT_EQ(gLabelProps(5, 14).Top, 3150);
}

TEST_F(ContractEditorTest, ExportedLinesStayThroughASaveANewRunAndAPrint)
{
    // A client name is needed for the save, which the test then finds as "Jane Smith.qef".
    Page1().txt(2).SetText("Jane Smith");
    frmEditor& e = Open();
    PickFont(e, "Liberation Serif");
    e.txtCharCount.SetText("All flowers are seasonal.\r\n\r\nDelivery within 30 miles.");
    e.mnuFileExportAndExit.DoClick();
    ASSERT_FALSE(e.IsLoaded());
    for (PageWindow* page : std::initializer_list<PageWindow*>{&Page6(), &Page6Copy()}) {
        EXPECT_EQ(page->lbl(13).Caption(), "All flowers are seasonal.");
        EXPECT_EQ(page->lbl(15).Caption(), "Delivery within 30 miles.");
        EXPECT_EQ(page->lbl(13).FontName(), "Liberation Serif");
        EXPECT_EQ(page->lbl(13).FontSize(), 10);
        EXPECT_FALSE(page->lbl(13).FontItalic());
        EXPECT_FALSE(page->lbl(13).FontBold());
    }
    dialogs.Answer(vb::vbOK);  // "File was saved as ..."
    Main().mnuFileSaveEvent.DoClick();
    ASSERT_TRUE(FileExists(gProposalsFolder, "Jane Smith.qef"));

    // A fresh run opens the proposal as the file browser does.
    StartOver();
    // Opening the file needs the main window first, then the browser's globals set, then a new
    // file started before the event file and its properties are read.
    OpenMainWindow(false);
    gSelectedFile = "Jane Smith.qef";
    gCurrentFolder = gProposalsFolder;
    gFileOpen = true;
    StartNewFile();
    OpenEventFile();
    ReadFileProperties();
    EXPECT_EQ(Page6().lbl(13).Caption(), "All flowers are seasonal.");
    // Empty lines come back as empty labels, not as the default text.
    EXPECT_EQ(Page6().lbl(14).Caption(), "");
    EXPECT_EQ(Page6().lbl(15).Caption(), "Delivery within 30 miles.");
    EXPECT_EQ(Page6().lbl(16).Caption(), "");
    EXPECT_EQ(Page6().lbl(13).FontName(), "Liberation Serif");
    EXPECT_EQ(Page6Copy().lbl(15).Caption(), "Delivery within 30 miles.");

    gPrinterAvailable = true;
    // Clears the list of written files, so Written().back() is this print's PDF.
    vb::ThePrinter().ClearPdfFilesWritten();
    PrintPageNumber(6);
    ASSERT_FALSE(Written().isEmpty());
    const QString text = PdfText(Written().back());
    EXPECT_TRUE(text.contains("All flowers are seasonal.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Delivery within 30 miles."));
    // The default third line must not appear, showing that the export replaced the default text
    // and did not merge with it.
    EXPECT_FALSE(text.contains("Contract Language Line 3 "));
}

TEST_F(ContractEditorTest, ImportCopyAndClosing)
{
    frmEditor& e = Open();
    const QString loaded = e.txtCharCount.Text();
    // An empty clipboard leaves the text alone.
    vb::Clipboard::SetText(QString());
    e.cmdImport.DoClick();
    EXPECT_EQ(e.txtCharCount.Text(), loaded);
    // An empty import changes nothing, so the editor still counts as exported.
    EXPECT_FALSE(e.NotExported());
    // Lines of another program come in with CR LF and are reflowed.
    vb::Clipboard::SetText("Payment by check.\nNo refunds\nafter the event.\n\nThank you.");
    // Lines separated by LF arrive as CR LF lines and are reflowed: the single breaks become
    // blanks, and the blank line stays.
    e.mnuFileImport.DoClick();
    EXPECT_EQ(e.txtCharCount.Text(), "Payment by check. No refunds after the event.\r\n\r\nThank you.");
    EXPECT_TRUE(e.NotExported());

    e.mnuEditCopy.DoClick();
    EXPECT_EQ(vb::Clipboard::GetText(), "Payment by check. No refunds after the event.\r\n\r\nThank you.");
    // Not exported: closing asks; No keeps the window.
    dialogs.Answer(vb::vbNo);
    // With No answered, Unload returns false and the window stays.
    EXPECT_FALSE(e.Unload(vb::vbFormControlMenu));
    EXPECT_EQ(dialogs.Asked().back().prompt, "The Contract Language has not been exported to the proposal. Exit anyway?");
    EXPECT_EQ(dialogs.Asked().back().title, "Contract Language has been Changed");
    dialogs.Answer(vb::vbYes);
    EXPECT_TRUE(e.Unload(vb::vbFormControlMenu));
    // The clipboard keeps what the user copied.
    EXPECT_EQ(vb::Clipboard::GetText(), "Payment by check. No refunds after the event.\r\n\r\nThank you.");
    // Closing without an export leaves page 6 showing its default line.
    EXPECT_EQ(Page6().lbl(13).Caption(), kDefaultLine1);
}

TEST_F(ContractEditorTest, TheCaretPositionIsCounted)
{
    frmEditor& e = Open();
    e.txtCharCount.SetText("abc");
    e.txtCharCount.SetFocus();
    e.txtCharCount.SetSelStart(0);
    // End moves the caret to position 3, and that key press alone updates the position label.
    Key(Qt::Key_End);
    EXPECT_EQ(e.lblCharCount.Caption(), "Current Position = 3. Text contains 3 characters.");
}

}  // namespace
