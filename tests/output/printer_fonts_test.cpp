// The printers, the font list from the printer or (without one) from the
// screen, and the printer offsets file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "output/printer_fonts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"
#include "document/printer_offsets.h"
#include "support/error_of.h"

namespace {

using testing_support::ErrorOf;

using testing_support::ProgramFixture;

// The whole prompt shown when no printer is found, with a CR LF between its two lines; the
// no-printer font test compares it exactly.
const QString kNoPrinterMessage = QStringLiteral(
    "Default Printer could not be found. Loading screen fonts\r\n"
    "instead. This could take 1 to 2 minutes... please wait.");

// Each test starts with printers present and an empty Proposals folder, which is where the offsets
// file is read and written.
class PrinterFontsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        vb::SetNoPrintersForTesting(false);
        MakeFolder("Proposals");
        // The trailing slash matters because the offsets file name is appended to this folder,
        // giving the path that ReadFile and WriteFile use as "Proposals/PrinterOffsets.txt".
        gProposalsFolder = ProgramFolder() + "Proposals/";
    }
    // Both test hooks are put back, so a test that hid the printers or made writes fail does not
    // carry that into the next test.
    void TearDown() override
    {
        vb::SetNoPrintersForTesting(false);
        vb::SetWriteFailureForTesting({});
        ProgramFixture::TearDown();
    }
};

// ---- The printers -------------------------------------------------------------------

TEST_F(PrinterFontsTest, ThePdfPrinterIsAlwaysInstalled)
{
    const QStringList names = vb::PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    // The PDF printer is listed exactly once, and it comes last among the names.
    EXPECT_EQ(names.last(), vb::kPdfPrinterName);
    EXPECT_EQ(names.count(vb::kPdfPrinterName), 1);
    EXPECT_EQ(vb::PrinterCount(), names.size());
    // The printer in use at start is the default one, and the default is one of the listed names.
    EXPECT_TRUE(names.contains(vb::DefaultPrinterName()));
    EXPECT_EQ(vb::ThePrinter().DeviceName(), vb::DefaultPrinterName());

    EXPECT_TRUE(vb::SelectPrinter(vb::kPdfPrinterName));
    EXPECT_EQ(vb::ThePrinter().DeviceName(), vb::kPdfPrinterName);
    EXPECT_TRUE(vb::ThePrinter().IsPdf());
    EXPECT_FALSE(vb::SelectPrinter("print to pdf"));  // names are compared exactly
    // A failed selection keeps the printer already chosen, so the device is still the PDF printer.
    EXPECT_FALSE(vb::SelectPrinter(""));
    EXPECT_EQ(vb::ThePrinter().DeviceName(), vb::kPdfPrinterName);
}

TEST_F(PrinterFontsTest, ThePrintersFontsAreTheSystemsOutlineFonts)
{
    const vb::Printer& printer = vb::ThePrinter();
    const QStringList fonts = printer.FontList();
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_EQ(printer.FontCount(), fonts.size());
    EXPECT_EQ(printer.Fonts(0), fonts.first());
    EXPECT_EQ(printer.Fonts(printer.FontCount() - 1), fonts.last());
    // FontCount is one past the last index, so Fonts(FontCount) raises errSubscriptOutOfRange
    // rather than returning a name.
    EXPECT_EQ(ErrorOf([&] { printer.Fonts(printer.FontCount()); }), vb::errSubscriptOutOfRange);
    for (const QString& f : fonts)
        EXPECT_TRUE(vb::Screen::FontList().contains(f)) << f.toStdString();
}

// With printers hidden, the list is empty, selecting fails, and each query on the printer raises
// 482.
TEST_F(PrinterFontsTest, WithoutAnyPrinterEveryQuestionRaises482)
{
    vb::SetNoPrintersForTesting(true);
    EXPECT_TRUE(vb::PrinterNames().isEmpty());
    EXPECT_EQ(vb::PrinterCount(), 0);
    EXPECT_FALSE(vb::SelectPrinter(vb::kPdfPrinterName));
    const vb::Printer& printer = vb::ThePrinter();
    EXPECT_EQ(ErrorOf([&] { printer.DeviceName(); }), 482);
    EXPECT_EQ(ErrorOf([&] { printer.FontCount(); }), 482);
    EXPECT_EQ(ErrorOf([&] { printer.Fonts(0); }), 482);
    EXPECT_EQ(ErrorOf([] { vb::DefaultPrinterName(); }), 482);
    vb::SetNoPrintersForTesting(false);
    // Once printers are back, the same printer object answers again with the default printer.
    EXPECT_EQ(vb::ThePrinter().DeviceName(), vb::DefaultPrinterName());
}

// ---- The font list ------------------------------------------------------------------

TEST_F(PrinterFontsTest, TheListIsBuiltFromThePrinter)
{
    // With a printer, no dialog is shown. gFontLast is the last index, so with 3 fonts it is 2.
    gDefaultFontName = "DejaVu Sans";
    LoadTheFonts();
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(gFontNames, vb::ThePrinter().FontList());
    EXPECT_EQ(gFontLast, gFontNames.size() - 1);
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_TRUE(gPrinterAvailable);
    EXPECT_FALSE(gNoPrinter);
    EXPECT_EQ(gPreferredFontFound, gFontNames.contains("DejaVu Sans"));
}

// The preferred font is matched against the list with case counted: "dejavu sans" is not found.
TEST_F(PrinterFontsTest, ThePreferredFontMustMatchInLetterCase)
{
    ASSERT_TRUE(vb::ThePrinter().FontList().contains("DejaVu Sans"));
    gDefaultFontName = "dejavu sans";
    LoadTheFonts();
    EXPECT_FALSE(gPreferredFontFound);
    gDefaultFontName = "DejaVu Sans";
    LoadTheFonts();
    EXPECT_TRUE(gPreferredFontFound);
    // Never set back by a later build.
    gDefaultFontName = "No Such Font";
    // A later build with a font that is not there still leaves gPreferredFontFound true from the
    // earlier build.
    LoadTheFonts();
    EXPECT_TRUE(gPreferredFontFound);
}

// With no printer, the one OK box is answered and the screen's font list is used instead.
TEST_F(PrinterFontsTest, WithoutAPrinterTheScreenFontsAreLoaded)
{
    vb::SetNoPrintersForTesting(true);
    gDefaultFontName = "DejaVu Serif";
    dialogs.Answer(vb::vbOK);
    LoadTheFonts();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kNoPrinterMessage);
    EXPECT_EQ(gFontNames, vb::Screen::FontList());
    EXPECT_EQ(gFontLast, vb::Screen::FontCount() - 1);
    EXPECT_TRUE(gNoPrinter);
    EXPECT_FALSE(gPrinterAvailable);
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_TRUE(gPreferredFontFound);

    // A printer that turns up later: the list comes from it, but the program
    // keeps knowing it started without one.
    vb::SetNoPrintersForTesting(false);
    // gNoPrinter stays true after a reload that finds a printer, while gPrinterAvailable follows
    // the current state.
    LoadTheFonts();
    EXPECT_TRUE(gPrinterAvailable);
    EXPECT_TRUE(gNoPrinter);
}

// ---- Offsets -------------------------------------------------------------------------

TEST_F(PrinterFontsTest, OffsetsAreStoredInInchesAndReadAsTwips)
{
    // Inches become twips at 1440 to the inch: 0.5 × 1440 = 720, and -0.25 × 1440 = -360.
    SavePrinterOffsets("0.5", "-0.25");
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(gPrinterOffsetX, 720);
    EXPECT_EQ(gPrinterOffsetY, -360);
    // The file holds the texts exactly as they were given, with a CR LF between the two lines and
    // none after the last.
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"),
              QByteArray("Printer X Offset:0.5\r\nPrinter Y Offset:-0.25"));
    // The offsets are set to 99 first, so equal results prove that ReadPrinterOffsets really read
    // the file back.
    gPrinterOffsetX = gPrinterOffsetY = 99;
    ReadPrinterOffsets();
    EXPECT_EQ(gPrinterOffsetX, 720);
    EXPECT_EQ(gPrinterOffsetY, -360);

    // Saving again replaces the file whole.
    SavePrinterOffsets("0", "0.1");
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:0\r\nPrinter Y Offset:0.1"));
}

TEST_F(PrinterFontsTest, IncompleteOffsetFilesGiveZeroWhereTheyLackAValue)
{
    // Each row is a file body and the offsets in twips expected after reading it. X is read only
    // when a CR LF follows it, and Y is read only when it comes after X.
    const struct {
        const char* file;
        double x, y;
    } cases[] = {
        {"Printer X Offset:0.5\r\nPrinter Y Offset:0.25", 720, 360},
        {"Printer X Offset:0.5\r\n", 720, 0},                      // without its second key
        {"Printer X Offset:0.5\r\nPrinter Z Offset:1", 720, 0},
        {"Printer X Offset:0.5 Printer Y Offset:0.25", 0, 0},      // no CR LF after X
        {"Printer X Offset:0.5\nPrinter Y Offset:0.25", 0, 0},
        {"Printer Y Offset:0.25", 0, 0},                           // no X key
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile("Proposals/PrinterOffsets.txt", c.file);
        // The seed of 5 shows that a missing value is set to zero and not just left as it was.
        gPrinterOffsetX = gPrinterOffsetY = 5;
        ReadPrinterOffsets();
        EXPECT_EQ(gPrinterOffsetX, c.x);
        EXPECT_EQ(gPrinterOffsetY, c.y);
    }
    // No file in the table shows a dialog, even the empty one.
    EXPECT_TRUE(dialogs.Asked().empty());
}

// With no file at all, both offsets become zero, nothing is shown, and reading does not create the
// file.
TEST_F(PrinterFontsTest, AMissingOffsetsFileGivesZeroSilently)
{
    gPrinterOffsetX = gPrinterOffsetY = 5;
    ReadPrinterOffsets();
    EXPECT_EQ(gPrinterOffsetX, 0);
    EXPECT_EQ(gPrinterOffsetY, 0);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/PrinterOffsets.txt")));
}

TEST_F(PrinterFontsTest, OffsetsThatAreNoNumberAreReported)
{
    // "half" is no number, so the error box names ReadPrinterOffsets and both offsets end at zero,
    // including Y, whose text is valid.
    WriteFile("Proposals/PrinterOffsets.txt", "Printer X Offset:half\r\nPrinter Y Offset:0.25");
    dialogs.Answer(vb::vbOK);
    ReadPrinterOffsets();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in ReadPrinterOffsets."));
    EXPECT_EQ(gPrinterOffsetX, 0);
    EXPECT_EQ(gPrinterOffsetY, 0);
    // The recorded dialogs are cleared, so the save below is counted from zero.
    vb::DialogResponder::Clear();

    // Saving: the X offset taken before the failure stays; the file stays as it was.
    dialogs.Answer(vb::vbOK);
    // X is converted and stored (720) before "abc" fails for Y, and the file on disk is left as it
    // was.
    SavePrinterOffsets("0.5", "abc");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SavePrinterOffsets."));
    EXPECT_EQ(gPrinterOffsetX, 720);
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"),
              QByteArray("Printer X Offset:half\r\nPrinter Y Offset:0.25"));
}

// With an empty folder setting, saving fails with error 76. The "none" marker stands for "no
// file", so the check covers both a file that was there and one that was not.
TEST_F(PrinterFontsTest, WithoutAProposalsFolderOffsetsAreNotWrittenElsewhere)
{
    gProposalsFolder.clear();
    const QString here = QDir::currentPath() + "/PrinterOffsets.txt";
    const QByteArray before = QFile::exists(here) ? vb::ReadAllBytes(here) : QByteArray("none");
    dialogs.Answer(vb::vbOK);
    SavePrinterOffsets("0.25", "0.75");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("Error Number: 76"));
    EXPECT_EQ(QFile::exists(here) ? vb::ReadAllBytes(here) : QByteArray("none"), before);
    // Reading afterwards gives zero and shows no second box.
    ReadPrinterOffsets();
    EXPECT_EQ(gPrinterOffsetX, 0);
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST_F(PrinterFontsTest, AFailedOffsetsWriteKeepsTheOldFile)
{
    WriteFile("Proposals/PrinterOffsets.txt", "Printer X Offset:1\r\nPrinter Y Offset:1");
    // The hook returns true only for paths ending in PrinterOffsets.txt, so only the offsets file
    // fails to write.
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith("PrinterOffsets.txt"); });
    dialogs.Answer(vb::vbOK);
    SavePrinterOffsets("0.5", "0.5");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SavePrinterOffsets."));
    EXPECT_EQ(ReadFile("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:1\r\nPrinter Y Offset:1"));
}

}  // namespace
