// The label properties window, the colour picker and the common text font
// window on the real main window: live edits, OK, Cancel and the close box,
// group edits after Select All, the three colour codes, what reaches the
// property file and the preferences, and the Logo commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "pages/page_window.h"
#include "core/label_commands.h"
#include "document/label_edit.h"
#include "shared/printer_state.h"
#include "support/typing_fixture.h"
#include "document/change_check.h"
#include "document/format_file.h"
#include "document/proposal_save.h"
#include "tools/colour_picker_link.h"
#include "tools/frmFile.h"
#include "tools/frmLabelProps.h"
#include "tools/frmRGB.h"
#include "tools/frmTextProps.h"
#include "support/list_items.h"
#include "pages/page_windows.h"

using testing_support::ItemsOf;
using testing_support::TypingFixture;

namespace {

// Preference lines in file order, so "Font Name" lands at index 29, "Font Size" at 30, "Font
// Color" at 31, "Font Italic" at 32 and "Logo Visible" at 33; the tests below read the file back
// by these indexes.
const QStringList kPrefs = QString(
    "App First Instance:False|Shared Directory:|Company Name:Blossom & Vine Events|Company Address 1:12 Garden Row|"
    "Company Address 2:|Company City, State Zip:Springfield, IL 62701|Company Phone:|Company Fax:|"
    "Company Website:|Company Email:|Page Title:Wedding Proposal|Logo File:|Logo Left:0|Logo Top:0|"
    "Auto Complete Word:True|Auto Start Position:3|Show FUT:True|Minimize FUT:False|Show Calc:False|"
    "Default File Format:|Load Default Format:False|Software Install Date:|Default Printer:|Reserved:|"
    "Currency Symbol:$|Frequent Terms File:Default Terms.fut|Load FUT:False|Page Titles:|FUT Position:|"
    "Font Name:Liberation Sans|Font Size:10|Font Color:0|Font Italic:False|Logo Visible:False").split('|');

class LabelDialogsTest : public TypingFixture {
protected:
    // Seeds the preference file on disk and the in-memory preference list with the same 34 lines,
    // so what the program reads and what it already holds agree. Lines are joined with CRLF plus a
    // trailing CRLF.
    void BeforeOpening() override
    {
        WriteFile("UserPreferences.txt", (kPrefs.join("\r\n") + "\r\n").toLatin1());
        gPrefs = kPrefs;
        // Index of the last entry, not the count: 34 entries give 33.
        gPrefLast = static_cast<int>(kPrefs.size()) - 1;
    }

    // Runs the fixture's own setup first, then replaces the font list offered by the font list
    // boxes with three known names.
    void SetUp() override
    {
        TypingFixture::SetUp();
        gFontNames = QStringList{"Liberation Serif", "Liberation Sans", "DejaVu Sans"};
        // Last index of the three names just set, matching the three entries `lstFont` is expected
        // to show.
        gFontLast = 2;
    }

    // Puts back the label-window and colour-picker globals a test may leave set, such as an open
    // label window or a picker aimed at labels, so the next test starts clean. This happens before
    // the fixture's own teardown runs.
    void TearDown() override
    {
        gLabelPropsOpen = false;
        gLabelPropsForm = nullptr;
        gLabelEditCancelled = false;
        gColorForLabels = false;
        gColourTarget = ColourTarget::None;
        TypingFixture::TearDown();
    }

    // A click on a label of `page` (0 to 5), as the mouse gives it.
    static vb::Label& ClickLabel(int page, int index)
    {
        // Makes the page current first, so the click reaches a label of the shown page; (2, 2) is
        // a point just inside the label's widget.
        UpdatePageButtons(page);
        vb::Label& label = PageWindowOf(page).lbl(index);
        QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
        return label;
    }
    static void DoubleClickLabel(int page, int index)
    {
        QTest::mouseDClick(PageWindowOf(page).lbl(index).Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    }
    static frmLabelProps& Props() { return vb::Instance<frmLabelProps>(); }
    static frmRGB& Picker() { return vb::Instance<frmRGB>(); }
    static frmTextProps& TextProps() { return vb::Instance<frmTextProps>(); }
    // Chooses a font by its shown name with a linear search over the list. If the name is absent,
    // FAIL() ends only this helper, not the calling test, so later checks still run and report
    // too.
    static void PickFont(vb::ListBox& list, const QString& name)
    {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name) {
                list.SetListIndex(i);
                return;
            }
        FAIL() << name.toStdString() << " is not offered";
    }
    // Splitting on CRLF leaves one empty element after the trailing CRLF, so 34 written lines give
    // 35 elements, and indexes 0 to 33 match `kPrefs`.
    QStringList PreferenceLines() const { return QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n"); }
    // Casting through int first turns 0x8000000F into the negative value -2147483633, then widens
    // it to long. This makes it equal to a colour held as a signed int rather than the positive
    // 2147483663.
    static long ButtonFace() { return static_cast<long>(static_cast<int>(0x8000000F)); }
};

// Edits one heading on page 6 and checks three stages. While the window is open the edits show
// live on the label only. On OK they reach all three property tables and the client copy of page
// 6. The label's position is left untouched throughout.
TEST_F(LabelDialogsTest, ASingleLabelEditShowsLiveAndOkCommitsItToAllThreeTablesAndTheClientCopy)
{
    vb::Label& heading = ClickLabel(5, 13);
    const double left = heading.Left(), top = heading.Top();
    Main().mnuEditLabelProps.DoClick();
    ASSERT_TRUE(gLabelPropsOpen);
    EXPECT_EQ(Props().Caption(), "Label Properties");
    EXPECT_EQ(Props().txtCaption.Text(), heading.Caption());
    EXPECT_EQ(Props().lblFontName.Caption(), "Font = " + heading.FontName());
    EXPECT_EQ(Props().lstFont.ListCount(), 3);
    // Colour button 1 carries 0x80FF, which is red 255 plus green 128 × 256 = 33023.
    EXPECT_EQ(Props().cmdColor(1).BackColor(), 0x80FF);
    EXPECT_EQ(Props().cmdColor(1).ToolTipText(), "Make Label Orange");
    EXPECT_EQ(Props().cmdSize(8).Caption(), "24");

    Props().txtCaption.SetText("AGREEMENT AND TERMS");
    Props().cmdSize(4).DoClick();  // 14
    PickFont(Props().lstFont, "Liberation Serif");
    Props().cmdColor(5).DoClick();  // blue
    Props().chkBold.SetValue(1);
    Props().chkItalic.SetValue(1);
    Props().chkUnderline.SetValue(1);
    // Live on page 6, not yet on the copy and not in the tables.
    EXPECT_EQ(heading.Caption(), "AGREEMENT AND TERMS");
    EXPECT_EQ(heading.FontSize(), 14);
    EXPECT_EQ(heading.FontName(), "Liberation Serif");
    EXPECT_EQ(heading.ForeColor(), 0xFF0000);
    EXPECT_TRUE(heading.FontBold() && heading.FontItalic() && heading.FontUnderline());
    EXPECT_EQ(Props().lblSize.Caption(), "Label Font Size = 14");
    EXPECT_NE(Page6Copy().lbl(13).Caption(), "AGREEMENT AND TERMS");
    // Until OK, the property record is not marked changed.
    EXPECT_FALSE(gLabelProps(5, 13).Changed);

    Props().cmdOK.DoClick();
    EXPECT_FALSE(gLabelPropsOpen);
    // All three tables get the same record, with Left and Top unchanged from before the edit.
    for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps, &gLabelPropsSaved}) {
        const LabelProps& rec = (*table)(5, 13);
        EXPECT_EQ(rec.Caption, "AGREEMENT AND TERMS");
        EXPECT_EQ(rec.FontName, "Liberation Serif");
        EXPECT_EQ(rec.FontSize, 14);
        EXPECT_EQ(rec.ForeColor, 0xFF0000);
        EXPECT_TRUE(rec.FontBold && rec.FontItalic && rec.FontUnderline);
        EXPECT_EQ(rec.Left, left);
        EXPECT_EQ(rec.Top, top);
    }
    // A committed label is marked changed but not listed.
    EXPECT_TRUE(gLabelProps(5, 13).Changed && !gLabelProps(5, 13).Listed);
    EXPECT_TRUE(gFormatLabelProps(5, 13).Changed && !gFormatLabelProps(5, 13).Listed);
    // After OK the pick highlight is cleared: transparent back style and the button-face colour
    // from `ButtonFace`.
    EXPECT_EQ(heading.BackStyle(), 0);
    EXPECT_EQ(heading.BackColor(), ButtonFace());
    const vb::Label& copy = Page6Copy().lbl(13);
    EXPECT_EQ(copy.Caption(), "AGREEMENT AND TERMS");
    EXPECT_EQ(copy.FontName(), "Liberation Serif");
    EXPECT_EQ(copy.FontSize(), 14);
    EXPECT_EQ(copy.ForeColor(), 0xFF0000);
    EXPECT_TRUE(copy.FontBold() && copy.FontItalic() && copy.FontUnderline());
    EXPECT_TRUE(ProposalPropsChanged());
}

// Saves a proposal after two edits: a label restyled in the label window, and another label
// dragged on page 2. A fresh run then reopens the proposal, and the test checks that both edits
// come back from the property file.
TEST_F(LabelDialogsTest, ChangedLabelsComeBackExactlyFromTheSavedPropertyFileInAFreshRun)
{
    Page1().txt(2).SetText("Avery Lane");
    vb::Label& heading = ClickLabel(5, 13);
    Main().mnuEditLabelProps.DoClick();
    Props().txtCaption.SetText("AGREEMENT AND TERMS");
    Props().cmdSize(3).DoClick();  // 12
    Props().cmdColor(1).DoClick();  // orange
    Props().chkUnderline.SetValue(1);
    Props().cmdOK.DoClick();
    // A label of page 2 dragged one step down.
    UpdatePageButtons(1);
    // Page windows are numbered from 1 here, while `UpdatePageButtons` and the property tables
    // count from 0, so `ItemPageNumber(2)` is page index 1.
    vb::Label& footer = ItemPageNumber(2).lbl(34);
    footer.Move(900, 1440);
    QTest::mousePress(footer.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    // A drag of 180 twips downward from Top 1440 should land at 1440 + 180 = 1620.
    QTest::mouseMove(footer.Widget(), QPoint(2, 2 + vb::TwipsToPixelsY(180)));
    QTest::mouseRelease(footer.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(footer.Top(), 1620);
    (void)heading;

    // Answers ahead of time the message box the save shows, so the save does not wait for input.
    dialogs.Answer(vb::vbOK);  // "File was saved as ..."
    Main().mnuFileSaveEvent.DoClick();
    // The property file is named after the text typed into page 1's area 2, with the .qpf
    // extension.
    const QByteArray props = ReadFile("Proposals/Avery Lane.qpf");
    EXPECT_TRUE(props.contains("frmP2.lbl(34).Left=900 .Top=1620 .Caption=Page 2 of 6 .FontName=Times New Roman "
                               ".FontBold=True .FontSize=9.75 .ForeColor=0 .FontItalic=True .FontUnderline=False\r\n"))
        << props.toStdString();
    // 33023 is the orange of colour button 1, and 12 is the size from `cmdSize(3)`. The italic
    // flag and the font name are the label's own values, which this edit did not touch.
    EXPECT_TRUE(props.contains("frmP6.lbl(13).Left=720 .Top=2880 .Caption=AGREEMENT AND TERMS .FontName=Times New Roman "
                               ".FontBold=False .FontSize=12 .ForeColor=33023 .FontItalic=True .FontUnderline=True\r\n"))
        << props.toStdString();

    // A fresh run opens it through the file browser.
    StartOver();
    WriteFile("UserPreferences.txt", (kPrefs.join("\r\n") + "\r\n").toLatin1());
    OpenMainWindow(false);
    // Drops any dialog answers left from the first run before the reopen.
    vb::DialogResponder::Clear();
    Main().mnuFileOpenEvent.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    // The browser lists the event file (.qef); opening it is what brings back the matching
    // property file.
    for (int i = 0; i < browser.FileList1.ListCount(); ++i)
        if (browser.FileList1.List(i) == "Avery Lane.qef")
            browser.FileList1.SetListIndex(i);
    browser.cmdOpenOK.DoClick();
    const vb::Label& reopened = Page6().lbl(13);
    EXPECT_EQ(reopened.Caption(), "AGREEMENT AND TERMS");
    EXPECT_EQ(reopened.FontSize(), 12);
    EXPECT_EQ(reopened.ForeColor(), 0x80FF);
    EXPECT_TRUE(reopened.FontUnderline());
    EXPECT_EQ(Page6Copy().lbl(13).Caption(), "AGREEMENT AND TERMS");
    EXPECT_EQ(ItemPageNumber(2).lbl(34).Top(), 1620);
    EXPECT_EQ(ItemPageNumber(2).lbl(34).Left(), 900);
}

// Cancel must restore everything the live edits changed: caption, colour, size and italic,
// together with the changed mark. The close box, by contrast, must keep the edit.
TEST_F(LabelDialogsTest, CancelPutsTheLabelsLookAndChangedMarkBack)
{
    vb::Label& label = ClickLabel(5, 8);  // "Deposit Received"
    const QString caption = label.Caption();
    const long colour = label.ForeColor();
    const double size = label.FontSize();
    const bool italic = label.FontItalic();
    Main().mnuEditLabelProps.DoClick();
    Props().txtCaption.SetText("Paid");
    Props().cmdSize(8).DoClick();
    Props().cmdColor(0).DoClick();
    // Flips italic from whatever it is, so there is always a change for Cancel to undo.
    Props().chkItalic.SetValue(Props().chkItalic.Value() ? 0 : 1);
    Props().cmdCancel.DoClick();
    EXPECT_FALSE(gLabelPropsOpen);
    EXPECT_EQ(label.Caption(), caption);
    EXPECT_EQ(label.ForeColor(), colour);
    EXPECT_EQ(label.FontSize(), size);
    EXPECT_EQ(label.FontItalic(), italic);
    EXPECT_EQ(label.BackStyle(), 0);
    EXPECT_FALSE(gLabelProps(5, 8).Changed);
    EXPECT_FALSE(ProposalPropsChanged());
    // The close box is no Cancel: it commits.
    ClickLabel(5, 8);
    Main().mnuEditLabelProps.DoClick();
    Props().cmdColor(3).DoClick();
    // Closing through the close box commits like OK; 0xFF00 is green 255 × 256 from colour button
    // 3.
    Props().RequestClose();
    EXPECT_EQ(gLabelProps(5, 8).ForeColor, 0xFF00);
    EXPECT_TRUE(gLabelProps(5, 8).Changed);
}

// A caption holding CR or LF is refused with a message, and both the text box and the label keep
// the last accepted text.
TEST_F(LabelDialogsTest, ACaptionWithALineBreakIsRefusedWithAMessage)
{
    vb::Label& label = ClickLabel(5, 9);
    Main().mnuEditLabelProps.DoClick();
    Props().txtCaption.SetText("Due");
    // Queues the OK for the refusal message, which the next edit triggers.
    dialogs.Answer(vb::vbOK);
    Props().txtCaption.SetText("Due\r\nNow");
    ASSERT_FALSE(dialogs.Asked().empty());
    EXPECT_EQ(dialogs.Asked().back().prompt, "A label caption can't hold a line break or other control character.");
    EXPECT_EQ(Props().txtCaption.Text(), "Due");
    EXPECT_EQ(label.Caption(), "Due");
    Props().cmdOK.DoClick();
    EXPECT_EQ(gLabelProps(5, 9).Caption, "Due");
}

// Select All picks the labels of the current page and opens the window in group mode, with the
// caption box disabled and empty. A colour edit then reaches every picked label, while each label
// keeps its own font size.
TEST_F(LabelDialogsTest, SelectAllAndAGroupColourEditKeepEachLabelsOwnFont)
{
    ItemPage& page = ItemPageNumber(3);
    UpdatePageButtons(2);
    const double headingSize = page.lbl(0).FontSize();
    const double footerSize = page.lbl(34).FontSize();
    Main().mnuEditLabelSelectAll.DoClick();
    ASSERT_TRUE(gLabelPropsOpen) << "Select All opens the window";
    // A picked label shows 0xFFFF00 as its back colour with an opaque back style (1).
    EXPECT_EQ(page.lbl(0).BackColor(), 0xFFFF00);
    EXPECT_EQ(page.lbl(0).BackStyle(), 1);
    EXPECT_EQ(page.lbl(34).BackColor(), 0xFFFF00);
    EXPECT_NE(page.lbl(1).BackColor(), 0xFFFF00) << "the currency labels are never picked";
    EXPECT_FALSE(Props().txtCaption.Enabled());
    EXPECT_EQ(Props().txtCaption.Text(), "");

    // Colour button 0 is red 0xFF. It shows live on every picked label and raises
    // `gLabelColorChanged` until the commit.
    Props().cmdColor(0).DoClick();  // red
    EXPECT_EQ(page.lbl(0).ForeColor(), 0xFF);
    EXPECT_EQ(page.lbl(35).ForeColor(), 0xFF);
    EXPECT_TRUE(gLabelColorChanged);
    Props().cmdOK.DoClick();

    // A sample of picked labels. Each table keeps the label's own caption, because group mode
    // edits no caption.
    for (int i : {0, 34, 35, 36}) {
        for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps, &gLabelPropsSaved}) {
            EXPECT_EQ((*table)(2, i).ForeColor, 0xFF) << i;
            EXPECT_EQ((*table)(2, i).Caption, page.lbl(i).Caption()) << i;
        }
        EXPECT_TRUE(gLabelProps(2, i).Changed) << i;
        EXPECT_EQ(page.lbl(i).BackStyle(), 0) << i;
        EXPECT_EQ(page.lbl(i).BackColor(), ButtonFace()) << i;
    }
    EXPECT_EQ(gLabelProps(2, 0).FontSize, headingSize);
    EXPECT_EQ(gLabelProps(2, 34).FontSize, footerSize);
    EXPECT_EQ(page.lbl(0).FontSize(), headingSize);
    // Label 1 was never picked, so it keeps colour 0 and is not marked changed.
    EXPECT_EQ(page.lbl(1).ForeColor(), 0);
    EXPECT_FALSE(gLabelProps(2, 1).Changed);
    EXPECT_FALSE(gLabelColorChanged);
}

// Labels are picked by double-click on two pages. A group edit made while page 6 is current
// commits only page 6's labels, copies their font to the client copy without moving it, and leaves
// the page 2 label picked and unchanged.
TEST_F(LabelDialogsTest, AGroupEditTouchesOnlyTheCurrentPageAndCopiesPageSixToTheClientCopy)
{
    // One label picked on page 2, two on page 6.
    UpdatePageButtons(1);
    ItemPageNumber(2).lbl(36).Move(4860, 1440);
    DoubleClickLabel(1, 36);
    UpdatePageButtons(5);
    DoubleClickLabel(5, 2);
    DoubleClickLabel(5, 8);
    // A single click on an already-picked label makes page 6 current. The window still opens in
    // group mode, since the caption box is disabled.
    ClickLabel(5, 8);
    const double copyTop = Page6Copy().lbl(2).Top();
    Main().mnuEditLabelProps.DoClick();
    EXPECT_FALSE(Props().txtCaption.Enabled());
    Props().chkUnderline.SetValue(1);
    EXPECT_TRUE(Page6().lbl(2).FontUnderline());
    EXPECT_FALSE(Page6Copy().lbl(2).FontUnderline()) << "the copy follows at the commit";
    EXPECT_FALSE(ItemPageNumber(2).lbl(36).FontUnderline());
    Props().cmdOK.DoClick();
    EXPECT_TRUE(Page6Copy().lbl(2).FontUnderline());
    EXPECT_TRUE(Page6Copy().lbl(8).FontUnderline());
    // The commit copies font settings to the client copy but not the position.
    EXPECT_EQ(Page6Copy().lbl(2).Top(), copyTop);
    EXPECT_TRUE(gLabelProps(5, 2).FontUnderline);
    EXPECT_EQ(ItemPageNumber(2).lbl(36).BackColor(), 0xFFFF00) << "picked on another page: still picked";
    EXPECT_FALSE(gLabelProps(1, 36).Changed);
}

// After Select All is cancelled, two more labels are picked. Deselect All must then clear the
// highlight on labels 0 to 64 of page 6.
TEST_F(LabelDialogsTest, DeselectAllUnpicksEveryLabelOfThePage)
{
    UpdatePageButtons(5);
    Main().mnuEditLabelSelectAll.DoClick();
    Props().cmdCancel.DoClick();
    DoubleClickLabel(5, 7);
    DoubleClickLabel(5, 64);
    Main().mnuEditLabelDeselectAll.DoClick();
    for (int i = 0; i <= 64; ++i) {
        EXPECT_EQ(Page6().lbl(i).BackColor(), ButtonFace()) << i;
        EXPECT_EQ(Page6().lbl(i).BackStyle(), 0) << i;
    }
}

TEST_F(LabelDialogsTest, ThePickerShowsTheThreeCodesOfTheMixedColour)
{
    // Each case lists the three bar values, then the expected hex code, decimal code and web code.
    struct Case { int red, green, blue; const char* hex; const char* integer; const char* web; };
    // Worked values: 255, 128, 0 give 255 + 128 × 256 = 33023 = &H80FF&, while the web code lists
    // red first as #FF8000. 5, 8, 0 give 5 + 2048 = 2053, shown padded as &H0805&. 256 on each bar
    // is clamped to 255, giving 16777215.
    const Case cases[] = {
        {255, 128, 0, "&H80FF&", "33023", "#FF8000"},
        {5, 8, 0, "&H0805&", "2053", "#050800"},
        {0, 0, 255, "&HFF0000&", "16711680", "#0000FF"},
        {7, 0, 0, "&H07&", "7", "#070000"},
        {256, 256, 256, "&HFFFFFF&", "16777215", "#FFFFFF"},
    };
    // Opens the picker for the common text font and starts from black, with codes &H00& and 0.
    ShowColourPicker(ColourTarget::TextFont);
    frmRGB& picker = Picker();
    EXPECT_EQ(picker.txtHexValue.Text(), "&H00&");
    EXPECT_EQ(picker.txtIntValue.Text(), "0");
    for (const Case& c : cases) {
        picker.Red.SetValue(c.red);
        picker.Grn.SetValue(c.green);
        picker.Blu.SetValue(c.blue);
        EXPECT_EQ(picker.txtHexValue.Text(), c.hex) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(picker.txtIntValue.Text(), c.integer);
        EXPECT_EQ(picker.txtHttpValue.Text(), c.web);
    }
    // A bar at the top counts as 255.
    EXPECT_EQ(picker.lblR(0).Caption(), "255");
    EXPECT_EQ(picker.lblR(1).Caption(), "FF");
    EXPECT_EQ(picker.BackColor(), 16777215);
}

// A picker opened from the label window colours the label. Its OK also commits the label window's
// edits so far to the table, while the label window stays open and the common text colour stays at
// its preference value 0.
TEST_F(LabelDialogsTest, ApplyColoursTheLabelsForTheLabelWindowAndClosingThePickerCommits)
{
    vb::Label& label = ClickLabel(5, 56);
    Main().mnuEditLabelProps.DoClick();
    Props().cmdColors.DoClick();
    EXPECT_TRUE(gColorForLabels);
    Picker().Red.SetValue(255);
    Picker().Grn.SetValue(128);
    Picker().cmdOK.DoClick();
    // Accepts either an unloaded picker or one that no longer exists.
    EXPECT_FALSE(vb::InstanceExists<frmRGB>() && Picker().IsLoaded());
    EXPECT_EQ(label.ForeColor(), 33023);
    EXPECT_EQ(gLabelColor, 33023);
    // The picker's closing committed the label window's edits so far.
    EXPECT_EQ(gLabelProps(5, 56).ForeColor, 33023);
    EXPECT_TRUE(gLabelProps(5, 56).Changed);
    EXPECT_TRUE(gLabelPropsOpen) << "the label window stays open";
    EXPECT_EQ(gFontColor, 0) << "the common text colour is not touched";
    Props().cmdOK.DoClick();
}

// Cancelling the label window also closes the picker it opened. It clears the label target flag
// and leaves both the label colour and the common font colour as they were.
TEST_F(LabelDialogsTest, ThePickerClosesWithTheLabelWindowThatOpenedIt)
{
    vb::Label& label = ClickLabel(5, 56);
    const long colour = label.ForeColor();
    Main().mnuEditLabelProps.DoClick();
    Props().cmdColors.DoClick();
    ASSERT_TRUE(Picker().IsLoaded());
    Props().cmdCancel.DoClick();
    EXPECT_FALSE(vb::InstanceExists<frmRGB>() && Picker().IsLoaded());
    EXPECT_FALSE(gColorForLabels);
    EXPECT_EQ(label.ForeColor(), colour);
    EXPECT_EQ(gFontColor, 0);
}

// The common text window opens on the preference font, Liberation Sans at size 10 in black. Its
// picker sets the common colour and the sample, and Cancel puts back the colour held at opening.
TEST_F(LabelDialogsTest, TheTextFontWindowsPickerColoursTheSampleAndTheCommonFont)
{
    Main().mnuEditAllTextFonts.DoClick();
    frmTextProps& window = TextProps();
    EXPECT_EQ(window.Caption(), "Common Text Properties");
    EXPECT_TRUE(window.optFontSize(4).Value()) << "size 10 is chosen at opening";
    EXPECT_EQ(window.lblFontColor.Caption(), "Current Font Color = Black");
    EXPECT_EQ(window.txtSample.Text(), "Sampling Text with Liberation Sans: 10");
    window.cmdColors.DoClick();
    // Opened from this window, the picker does not aim at labels.
    EXPECT_FALSE(gColorForLabels);
    Picker().Blu.SetValue(255);
    Picker().cmdOK.DoClick();
    EXPECT_EQ(gFontColor, 0xFF0000);
    EXPECT_EQ(window.txtSample.ForeColor(), 0xFF0000);
    // Cancel puts back the colour remembered at opening, and a picker opened
    // from this window closes with it.
    window.cmdColors.DoClick();
    ASSERT_TRUE(Picker().IsLoaded());
    window.cmdCancel.DoClick();
    EXPECT_EQ(gFontColor, 0);
    EXPECT_FALSE(vb::InstanceExists<frmRGB>() && Picker().IsLoaded());
}

// Choices made in the common text window reach only the sample until OK. OK then applies font,
// size and italic to every text area of every page window. It sets the common colour but leaves
// the preference file as it was.
TEST_F(LabelDialogsTest, ApplyGivesTheCommonFontToEveryTextAreaOfAllPages)
{
    Main().mnuEditAllTextFonts.DoClick();
    frmTextProps& window = TextProps();
    PickFont(window.lstFont, "DejaVu Sans");
    window.optFontSize(2).SetValue(true);  // 8
    window.chkItalic.SetValue(1);
    window.cmdColor(0).DoClick();
    EXPECT_EQ(window.txtSample.Text(), "Sampling Text with DejaVu Sans: 8");
    EXPECT_EQ(Page1().txt(3).FontName(), "Liberation Sans") << "the pages change only on Apply";
    window.cmdOK.DoClick();
    for (PageWindow* page : AllPageWindows()) {
        // Checks the first and the highest text area of each page as a sample of all of them.
        for (int i : {0, page->HighestArea()}) {
            EXPECT_EQ(page->txt(i).FontName(), "DejaVu Sans") << page->Name().toStdString() << " " << i;
            EXPECT_EQ(page->txt(i).FontSize(), 8);
            EXPECT_TRUE(page->txt(i).FontItalic());
        }
    }
    EXPECT_EQ(gFontColor, 0xFF);
    EXPECT_EQ(PreferenceLines().at(29), "Font Name:Liberation Sans") << "Apply stores no preference";
}

// A size of 9.5 has no option of its own, so opening picks the option for 10 and sets the size to
// 10. The close box then puts back 9.5, along with the font and colour found at opening.
TEST_F(LabelDialogsTest, TheCloseBoxOfTheTextFontWindowPutsBackWhatItFound)
{
    gFontSize = 9.5;
    Main().mnuEditAllTextFonts.DoClick();
    EXPECT_EQ(gFontSize, 10) << "9.5 chose the option 10";
    PickFont(TextProps().lstFont, "DejaVu Sans");
    TextProps().cmdColor(3).DoClick();
    TextProps().RequestClose();
    EXPECT_EQ(gFontName, "Liberation Sans");
    EXPECT_EQ(gFontSize, 9.5);
    EXPECT_EQ(gFontColor, 0);
}

TEST_F(LabelDialogsTest, DefaultWritesPreferenceLines29To32)
{
    Main().mnuEditAllTextFonts.DoClick();
    PickFont(TextProps().lstFont, "Liberation Serif");
    TextProps().optFontSize(3).SetValue(true);  // 9
    TextProps().cmdColor(5).DoClick();         // blue
    TextProps().cmdDefault.DoClick();
    const QStringList lines = PreferenceLines();
    // 16711680 is 255 × 65536, blue with no red or green.
    EXPECT_EQ(lines.mid(29, 4), QStringList({"Font Name:Liberation Serif", "Font Size:9", "Font Color:16711680",
                                             "Font Italic:False"}));
    EXPECT_EQ(lines.at(33), "Logo Visible:False");
    EXPECT_EQ(gDefaultFontName, "Liberation Serif");
    EXPECT_EQ(gFontSize, 9);
    EXPECT_EQ(ItemPageNumber(4).txt(12).FontName(), "Liberation Serif");
}

TEST_F(LabelDialogsTest, SaveCurrentFontPropertiesAsDefaultKeepsTheProposalsFontAndLogo)
{
    gFontName = "Liberation Serif";
    gFontSize = 10.5;
    gFontColor = 255;
    gFontItalic = true;
    gLogoFile = ProgramFolder() + "Logos/shop.png";
    gFormatLogoFile = gLogoFile;
    gFormatLogoLeft = 720;
    gFormatLogoTop = 360;
    Main().mnuOptSetDefaultFonts.DoClick();
    const QStringList lines = PreferenceLines();
    EXPECT_EQ(lines.mid(29, 4), QStringList({"Font Name:Liberation Serif", "Font Size:10.5", "Font Color:255",
                                             "Font Italic:True"}));
    EXPECT_EQ(lines.at(11), "Logo File:");
    EXPECT_EQ(gDefaultFontSize, 10.5);
    EXPECT_EQ(gFontName, "Liberation Serif");
    EXPECT_TRUE(gFontItalic);
    EXPECT_EQ(gLogoFile, ProgramFolder() + "Logos/shop.png");
    EXPECT_EQ(gFormatLogoFile, ProgramFolder() + "Logos/shop.png");
    EXPECT_EQ(gFormatLogoLeft, 720);
}

TEST_F(LabelDialogsTest, TheLogoCommandsWriteTheirPreferenceLinesAndKeepTheProposalsFont)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    MakeFolder("Proposals");
    ASSERT_TRUE(picture.save(PathOf("Proposals/Shop Logo.png")));
    ASSERT_TRUE(picture.save(PathOf("Proposals/old.bmp")));
    WriteFile("Proposals/notes.txt", "x");
    gFontName = "DejaVu Sans";

    Main().mnuEditLogoOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    EXPECT_EQ(browser.Caption(), "Opening Graphic File");
    const QStringList listed = ItemsOf(browser.FileList1);
    EXPECT_EQ(listed, QStringList({"old.bmp", "Shop Logo.png"}));
    browser.FileList1.SetListIndex(static_cast<int>(listed.indexOf("Shop Logo.png")));
    EXPECT_FALSE(browser.chkProp.Visible());
    browser.cmdOpenOK.DoClick();
    EXPECT_EQ(Page1().pic.Picture().image.width(), 30);
    EXPECT_EQ(gLogoFile, gProposalsFolder + "Shop Logo.png");
    EXPECT_EQ(gFormatLogoFile, gLogoFile);
    EXPECT_TRUE(gLogoChanged);
    // The browser's pattern returns to the event files once the picture is opened.
    EXPECT_EQ(gFileDialogPattern, "*.qef");

    Page1().pic.Move(1260, 900);
    Main().mnuEditLogoSave.DoClick();
    QStringList lines = PreferenceLines();
    // Saving the logo writes its path and the picture's current position, 1260 and 900 after the
    // move.
    EXPECT_EQ(lines.mid(11, 3), QStringList({"Logo File:" + gProposalsFolder + "Shop Logo.png", "Logo Left:1260",
                                             "Logo Top:900"}));
    EXPECT_EQ(gFontName, "DejaVu Sans") << "the re-read keeps the proposal's font";

    ASSERT_FALSE(Main().mnuEditLogoVisible.Checked());
    Main().mnuEditLogoVisible.DoClick();
    EXPECT_TRUE(Main().mnuEditLogoVisible.Checked());
    EXPECT_TRUE(Page1().pic.Visible());
    // A shown logo has an empty Tag, and a hidden one has the Tag "Hide".
    EXPECT_EQ(Page1().pic.Tag(), "");
    EXPECT_EQ(PreferenceLines().at(33), "Logo Visible:True");
    Main().mnuEditLogoVisible.DoClick();
    EXPECT_FALSE(Page1().pic.Visible());
    EXPECT_EQ(Page1().pic.Tag(), "Hide");
    EXPECT_EQ(PreferenceLines().at(33), "Logo Visible:False");

    // The border: on shows the logo as well; off changes nothing else.
    Main().mnuEditLogoBorder.DoClick();
    EXPECT_EQ(Page1().pic.BorderStyle(), 1);
    EXPECT_TRUE(Page1().pic.Visible());
    EXPECT_EQ(PreferenceLines().at(33), "Logo Visible:True");
    Main().mnuEditLogoBorder.DoClick();
    EXPECT_EQ(Page1().pic.BorderStyle(), 0);
    EXPECT_TRUE(Page1().pic.Visible());
    EXPECT_EQ(gFontName, "DejaVu Sans");
}

// With a format open, saving the logo gives the current logo to a format that has none. A format
// that already has a logo keeps it, while the preference line still takes the current logo.
TEST_F(LabelDialogsTest, SaveLogoAsDefaultGivesAFormatWithoutALogoThisOne)
{
    gFormatOpen = true;
    gLogoFile = "/pictures/shop.png";
    gFormatLogoFile.clear();
    gLogoChanged = false;
    Main().mnuEditLogoSave.DoClick();
    EXPECT_EQ(gFormatLogoFile, "/pictures/shop.png");
    EXPECT_TRUE(gLogoChanged);
    // A format with a logo keeps it.
    gFormatLogoFile = "/pictures/format.png";
    gLogoFile = "/pictures/other.png";
    Main().mnuEditLogoSave.DoClick();
    EXPECT_EQ(gFormatLogoFile, "/pictures/format.png");
    EXPECT_EQ(PreferenceLines().at(11), "Logo File:/pictures/other.png");
}

TEST_F(LabelDialogsTest, APictureNameWithAControlCharacterNeverBecomesTheLogo)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // QChar(9) is a tab, a control character inside the file name.
    const QString name = QString("bad") + QChar(9) + "name.png";
    ASSERT_TRUE(picture.save(PathOf("Proposals/" + name)));
    const QString before = gLogoFile;
    Main().mnuEditLogoOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    ASSERT_EQ(browser.FileList1.ListCount(), 1);
    browser.FileList1.SetListIndex(0);
    // Queues the OK for the refusal message shown on opening.
    dialogs.Answer(vb::vbOK);
    browser.cmdOpenOK.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "The logo's file name can't hold a line break or other control character.");
    EXPECT_EQ(gLogoFile, before);
    EXPECT_FALSE(gLogoChanged);
}

// A .png holding text cannot be read. Opening it reports a single program error naming
// `cmdOpenOK_Click` with error number 481, keeps both logo paths, sets no change flag and still
// closes the browser.
TEST_F(LabelDialogsTest, APictureThatCannotBeReadIsReportedAndNeverBecomesTheLogo)
{
    WriteFile("Proposals/broken.png", "not a picture");
    gLogoFile = "/pictures/shop.png";
    gFormatLogoFile = "/pictures/shop.png";
    gLogoChanged = false;
    Main().mnuEditLogoOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    ASSERT_EQ(browser.FileList1.ListCount(), 1);
    browser.FileList1.SetListIndex(0);
    dialogs.Answer(vb::vbOK);
    browser.cmdOpenOK.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked().back().title, "Program Error");
    EXPECT_TRUE(dialogs.Asked().back().prompt.contains("An error occurred in cmdOpenOK_Click.\r\nError Number: 481"))
        << dialogs.Asked().back().prompt.toStdString();
    EXPECT_EQ(gLogoFile, "/pictures/shop.png");
    EXPECT_EQ(gFormatLogoFile, "/pictures/shop.png");
    EXPECT_FALSE(gLogoChanged);
    EXPECT_FALSE(vb::InstanceExists<frmFile>()) << "OK closes the browser as before";
}

}  // namespace

namespace {

// Saves a format after a logo is opened and dragged and a label caption is edited. The format file
// must carry the new caption and the logo's path with its dragged position.
TEST_F(LabelDialogsTest, AFormatSavedAfterLabelAndLogoEditsCarriesThem)
{
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(PathOf("Proposals/mark.png")));
    Main().mnuEditLogoOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    ASSERT_EQ(browser.FileList1.ListCount(), 1);
    browser.FileList1.SetListIndex(0);
    browser.cmdOpenOK.DoClick();
    // The logo dragged one step to the right.
    UpdatePageButtons(0);
    Page1().pic.SetVisible(true);
    // From Left 1440, a drag of 180 twips to the right should land at 1440 + 180 = 1620.
    Page1().pic.Move(1440, 720);
    QTest::mousePress(Page1().pic.Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(Page1().pic.Widget(), QPoint(3 + vb::TwipsToPixelsX(180), 3));
    QTest::mouseRelease(Page1().pic.Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(Page1().pic.Left(), 1620);

    ClickLabel(5, 9);
    Main().mnuEditLabelProps.DoClick();
    Props().txtCaption.SetText("Balance");
    Props().cmdOK.DoClick();

    // The name typed at the format's name prompt, which makes the file Shop.fmt.
    dialogs.AnswerInput("Shop");
    ASSERT_TRUE(SaveFileFormat());
    const QByteArray format = ReadFile("Proposals/Shop.fmt");
    EXPECT_TRUE(format.contains("frmP6.lbl(9).Left=7560 .Top=2160 .Caption=Balance .FontName=Times New Roman "
                                ".FontBold=True .FontSize=9.75 .ForeColor=0 .FontItalic=True .FontUnderline=False\r\n"))
        << format.toStdString();
    EXPECT_TRUE(format.contains(("frmP1.pic.Picture=" + gProposalsFolder + "mark.png .Left=1620 .Top=720\r\n").toLatin1()))
        << format.toStdString();
}

}  // namespace

namespace {

// A format names a logo file that does not exist. Opening it gives exactly one error message, from
// `StartNewFile`, yet still applies the label line. It keeps the logo path and position from the
// format and marks both the logo and the format as changed.
TEST_F(LabelDialogsTest, AFormatWhoseLogoIsMissingIsToldOnceByTheResetAndKeepsItsLogoLine)
{
    const QString missing = ProgramFolder() + "Gone/logo.png";
    WriteFile("Proposals/Old.fmt", ("frmP6.lbl(9).Left=7560 .Top=2160 .Caption=Balance .FontName=Arial .FontBold=True "
                                    ".FontSize=10 .ForeColor=0 .FontItalic=False .FontUnderline=False\r\n"
                                    "frmP1.pic.Picture=" + missing + " .Left=900 .Top=300\r\n").toLatin1());
    Main().mnuFileFormatOpen.DoClick();
    frmFile& browser = vb::Instance<frmFile>();
    ASSERT_EQ(browser.FileList1.ListCount(), 1);
    browser.FileList1.SetListIndex(0);
    // Queues the OK for the one error message that opening the format shows.
    dialogs.Answer(vb::vbOK);
    browser.cmdOpenOK.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in StartNewFile.")) << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_EQ(Page6().lbl(9).Caption(), "Balance");
    EXPECT_EQ(gFormatLogoFile, missing);
    EXPECT_EQ(gFormatLogoLeft, 900);
    EXPECT_TRUE(gLogoChanged);
    EXPECT_TRUE(FormatHasChanges());
}

}  // namespace

namespace {

// While the window is open, pressing the same label commits nothing. Pressing another label
// commits the first label's edits to the table and the client copy, and points the window at the
// second label. Cancel then undoes only the second label's edits, back to its saved record.
TEST_F(LabelDialogsTest, PressingAnotherLabelWhileTheWindowIsOpenKeepsTheEditsOfTheFirst)
{
    vb::Label& first = ClickLabel(5, 7);  // "Total"
    Main().mnuEditLabelProps.DoClick();
    Props().txtCaption.SetText("Grand Total");
    Props().cmdColor(0).DoClick();
    // The same label pressed again commits nothing yet.
    ClickLabel(5, 7);
    EXPECT_FALSE(gLabelProps(5, 7).Changed);
    vb::Label& second = ClickLabel(5, 9);  // "Balance Due"
    EXPECT_EQ(gLabelProps(5, 7).Caption, "Grand Total");
    EXPECT_EQ(gLabelProps(5, 7).ForeColor, 0xFF);
    EXPECT_TRUE(gLabelProps(5, 7).Changed);
    EXPECT_EQ(Page6Copy().lbl(7).Caption(), "Grand Total");
    // From now on the window edits the second label.
    Props().cmdColor(5).DoClick();
    EXPECT_EQ(second.ForeColor(), 0xFF0000);
    EXPECT_EQ(first.ForeColor(), 0xFF);
    Props().cmdCancel.DoClick();
    // Cancel restores the colour kept in the saved table for label 9, not the blue 0xFF0000 set
    // live.
    EXPECT_EQ(second.ForeColor(), gLabelPropsSaved(5, 9).ForeColor);
    EXPECT_NE(second.ForeColor(), 0xFF0000);
    EXPECT_EQ(first.Caption(), "Grand Total");
}

}  // namespace
