// The printer choice and printer offsets dialogs: the printers listed, the
// printer made the default, the offsets typed, checked, applied, saved, and
// the shift of the next printed page.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "document/preference_reading.h"
#include "output/print_commands.h"
#include "output/printer_fonts.h"
#include "storage/preferences.h"
#include "support/full_disk.h"
#include "tools/companion_fixture.h"
#include "tools/frmPOffsets.h"
#include "tools/frmPrinters.h"
#include "document/printer_offsets.h"

namespace {

using testing_support::CompanionFixture;

class PrinterDialogsTest : public CompanionFixture {
protected:
    frmPOffsets& OpenOffsets()
    {
        Main().mnuToolsPrinterOffsets.DoClick();
        return Activated<frmPOffsets>();
    }
    // Types X and Y as a user does: Return in txtX must move focus to txtY, and Return in txtY to
    // cmdOK, so a broken tab order fails here before any value is checked.
    void TypeOffsets(frmPOffsets& o, const QString& x, const QString& y)
    {
        Into(o.txtX);
        Type(x);
        Key(Qt::Key_Return);
        EXPECT_EQ(Focused(), &o.txtY);
        Into(o.txtY);
        Type(y);
        Key(Qt::Key_Return);
        EXPECT_EQ(Focused(), &o.cmdOK);
    }
    // Where the word `word` stands on the first sheet of `pdf`: its left and top in points.
    static QPointF WordAt(const QString& pdf, const QString& word)
    {
        // The -bbox text gives each word with its box as xMin/yMin attributes before the word
        // itself; `word` goes into the pattern unescaped, so it must hold no regex characters.
        const QString html = PdfText(pdf, {QStringLiteral("-bbox")});
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") + word + "<");
        const QRegularExpressionMatch m = re.match(html);
        // No match gives (-1, -1), which callers reject with ASSERT_GE(x, 0) before comparing
        // positions.
        if (!m.hasMatch())
            return {-1, -1};
        return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
};

TEST_F(PrinterDialogsTest, SavedOffsetsApplyFromTheStartOfTheNextRun)
{
    // Offsets are stored in inches and read into twips at 1440 per inch: 0.25 gives 360 and -0.1
    // gives -144.
    WriteFile("Proposals/PrinterOffsets.txt", "Printer X Offset:0.25\r\nPrinter Y Offset:-0.1");
    OpenMainWindow();
    EXPECT_EQ(gPrinterOffsetX, 360);
    EXPECT_DOUBLE_EQ(gPrinterOffsetY, -144);
}

TEST_F(PrinterDialogsTest, TypedOffsetsAreSavedAndShiftTheNextPrint)
{
    OpenMainWindow();
    gPrinterAvailable = true;
    NameNewProposal("Jane Smith");
    Page1().txt(2).SetText("Zanzibar");
    PrintPageNumber(1);
    // Written() gains one PDF per print, so index 0 is the page printed before any offset is set.
    ASSERT_EQ(Written().size(), 1);
    const QPointF plain = WordAt(Written()[0], "Zanzibar");
    ASSERT_GE(plain.x(), 0);

    frmPOffsets& o = OpenOffsets();
    EXPECT_EQ(o.Caption(), "Printer Offsets");
    // Boxes and the label show two decimals, so a zero offset reads "0.00".
    EXPECT_EQ(o.txtX.Text(), "0.00");
    EXPECT_EQ(o.lblXOffset.Caption(), "Printer X Offset (Horizontal) - Current Value = 0.00\"");
    TypeOffsets(o, "0.5", "-0.25");
    o.cmdSavePrinterOffsets.DoClick();
    EXPECT_FALSE(o.IsLoaded());
    // The file keeps the values as typed ("0.5", not "0.50"), with CRLF between the two lines and
    // no line ending after the last.
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:0.5\r\nPrinter Y Offset:-0.25"));
    // 0.5 × 1440 = 720 and -0.25 × 1440 = -360; Save applies the offsets as well as storing them.
    EXPECT_EQ(gPrinterOffsetX, 720);
    EXPECT_EQ(gPrinterOffsetY, -360);

    PrintPageNumber(1);
    ASSERT_EQ(Written().size(), 2);
    const QPointF shifted = WordAt(Written()[1], "Zanzibar");
    // 720 twips are 36 points across, -360 twips 18 points down the other way.
    EXPECT_NEAR(std::abs(shifted.x() - plain.x()), 36, 0.5);
    EXPECT_NEAR(std::abs(shifted.y() - plain.y()), 18, 0.5);
    // A negative product means the two shifts go opposite ways, as the signs of the two offsets
    // do.
    EXPECT_LT((shifted.x() - plain.x()) * (shifted.y() - plain.y()), 0);

    // Opened again, the dialog shows the stored values.
    frmPOffsets& again = OpenOffsets();
    EXPECT_EQ(again.txtX.Text(), "0.50");
    EXPECT_EQ(again.txtY.Text(), "-0.25");
    EXPECT_EQ(again.lblYOffset.Caption(), "Printer Y Offset (Vertical) - Current Value = -0.25\"");
}

TEST_F(PrinterDialogsTest, BothBoxesAreCheckedBeforeAnythingIsAppliedOrSaved)
{
    WriteFile("Proposals/PrinterOffsets.txt", "Printer X Offset:0.25\r\nPrinter Y Offset:0.25");
    OpenMainWindow();
    frmPOffsets& o = OpenOffsets();
    // The comma and letters are not typed.
    Into(o.txtX);
    Type("0,5x");
    // The comma and the x are refused as keys are pressed, so typing "0,5x" leaves "05".
    EXPECT_EQ(o.txtX.Text(), "05");
    const struct {
        const char* x;
        const char* y;
    } refused[] = {{"0.5", ""}, {"0.5", "-"}, {".", "0.1"}, {"1.2.3", "0"}, {"0.5", "5-"}};
    for (const auto& c : refused) {
        o.txtX.SetText(c.x);
        o.txtY.SetText(c.y);
        // One answer is queued for each click, because OK and Save both show the same refusal box.
        dialogs.Answer(vb::vbOK);
        o.cmdOK.DoClick();
        dialogs.Answer(vb::vbOK);
        o.cmdSavePrinterOffsets.DoClick();
        EXPECT_EQ(dialogs.Asked().back().prompt,
                  "Please enter each offset in inches as a number, for example 0.25 or -0.1.")
            << c.x << "|" << c.y;
        // The offsets read from the file (0.25 in, 360 twips) must survive every refusal.
        EXPECT_EQ(gPrinterOffsetX, 360) << c.x << "|" << c.y;
        EXPECT_EQ(gPrinterOffsetY, 360) << c.x << "|" << c.y;
        EXPECT_TRUE(o.IsLoaded());
    }
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:0.25\r\nPrinter Y Offset:0.25"));
    // Apply takes both without storing them.
    o.txtX.SetText("-0.1");
    o.txtY.SetText("1");
    o.cmdOK.DoClick();
    // -0.1 gives -144 and 1 gives 1440, yet the label still shows the stored 0.25 and the file is
    // not rewritten.
    EXPECT_DOUBLE_EQ(gPrinterOffsetX, -144);
    EXPECT_EQ(gPrinterOffsetY, 1440);
    EXPECT_EQ(o.lblXOffset.Caption(), "Printer X Offset (Horizontal) - Current Value = 0.25\"");
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:0.25\r\nPrinter Y Offset:0.25"));
}

TEST_F(PrinterDialogsTest, AFailedSaveKeepsTheDialogAndTheOffsets)
{
    OpenMainWindow();
    frmPOffsets& o = OpenOffsets();
    o.txtX.SetText("0.5");
    o.txtY.SetText("0.5");
    // Every write to a path ending in PrinterOffsets.txt fails until the hook is cleared two lines
    // on, so no other file is affected.
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith("PrinterOffsets.txt"); });
    dialogs.Answer(vb::vbOK);
    o.cmdSavePrinterOffsets.DoClick();
    vb::SetWriteFailureForTesting({});
    EXPECT_TRUE(dialogs.Asked().back().prompt.contains("An error occurred in SavePrinterOffsets."));
    EXPECT_TRUE(o.IsLoaded());
    // The offsets stay at their start value of 0 when the file cannot be written.
    EXPECT_EQ(gPrinterOffsetX, 0);
    EXPECT_EQ(gPrinterOffsetY, 0);
}

TEST_F(PrinterDialogsTest, ExplainPrinterOffsets)
{
    OpenMainWindow();
    frmPOffsets& o = OpenOffsets();
    dialogs.Answer(vb::vbOK);
    o.mnuHelpExplain.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt,
              "If your documents are not printing on center, you need to adjust your offsets.\r\n"
              "The X offset controls the left to right centering and the Y offset controls\r\n"
              "the up and down centering. Enter all values in inches. Negative values are permitted.");
}

TEST_F(PrinterDialogsTest, ThePrinterChosenBecomesTheDefaultPrinterLine)
{
    WriteFile("UserPreferences.txt", PrefsFile(""));
    OpenMainWindow();
    GetUserPreferences();
    // A name that no listed printer matches makes the combo show "No Default Printer Found".
    gDefaultPrinter = "Gone Printer";
    Main().mnuOptPrinter.DoClick();
    frmPrinters& p = Activated<frmPrinters>();
    EXPECT_EQ(p.Caption(), "Available Printers");
    ASSERT_GE(p.cmbPrinters.ListCount(), 1);
    // "Print to PDF" is always the last entry of the list.
    EXPECT_EQ(p.cmbPrinters.List(p.cmbPrinters.ListCount() - 1), "Print to PDF");
    EXPECT_EQ(p.cmbPrinters.Text(), "No Default Printer Found");
    p.cmbPrinters.SetText("Print to PDF");
    dialogs.Answer(vb::vbOK);
    p.cmdPrinter.DoClick();
    // Choosing a printer shows a box holding just its name, then closes the window.
    EXPECT_EQ(dialogs.Asked().back().prompt, "Print to PDF");
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_EQ(QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n")[22], "Default Printer:Print to PDF");
    EXPECT_EQ(gDefaultPrinter, "Print to PDF");

    // A typed name that matches no printer is stored all the same.
    Main().mnuOptPrinter.DoClick();
    frmPrinters& q = Activated<frmPrinters>();
    EXPECT_EQ(q.cmbPrinters.Text(), "Print to PDF");
    q.cmbPrinters.SetText("Nowhere");
    q.cmdPrinter.DoClick();
    EXPECT_EQ(QString::fromLatin1(ReadFile("UserPreferences.txt")).split("\r\n")[22], "Default Printer:Nowhere");
    // The typed name is stored, but the printer in use stays the last one that matched.
    EXPECT_EQ(vb::ThePrinter().DeviceName(), "Print to PDF");

    // Without a printer the command refuses to open the dialog.
    gNoPrinter = true;
    dialogs.Answer(vb::vbOK);
    Main().mnuOptPrinter.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Printer Error 482. No printers found.");
    EXPECT_FALSE(vb::Instance<frmPrinters>().IsLoaded());
}

// A printer choice that could not be stored (a full disk) keeps the window,
// so that it can be saved again; the stored printer stays the one it was.
TEST_F(PrinterDialogsTest, AChoiceNotStoredOnAFullDiskKeepsTheWindow)
{
    WriteFile("UserPreferences.txt", PrefsFile(""));
    OpenMainWindow();
    GetUserPreferences();
    const QByteArray before = ReadFile("UserPreferences.txt");
    Main().mnuOptPrinter.DoClick();
    frmPrinters& p = Activated<frmPrinters>();
    p.cmbPrinters.SetText("Print to PDF");
    // Problem() is non-empty when the disk could not be filled, and the test is skipped rather
    // than run on a disk with room.
    testing_support::FullDisk disk(ProgramFolder());
    if (!disk.Problem().isEmpty()) GTEST_SKIP() << disk.Problem().toStdString();
    // Clearing the earlier answers and boxes makes Asked() hold only the two boxes of this click.
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Click(p.cmdPrinter);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Print to PDF");
    // Error 61 is the disk-full error, reported by SaveUserPreferences after the box with the
    // printer name.
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains("An error occurred in SaveUserPreferences.\r\nError Number: 61\r\n"))
        << dialogs.Asked()[1].prompt.toStdString();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(p.cmbPrinters.Text(), "Print to PDF");
    // The preferences file must be byte for byte as before, and gDefaultPrinter unchanged, since
    // the choice was never stored.
    EXPECT_EQ(ReadFile("UserPreferences.txt"), before);
    EXPECT_NE(gDefaultPrinter, "Print to PDF");
}

}  // namespace
