// The printer offsets window opening on an offsets file: what its boxes show
// when a value in the file is no number. The X value stands first in the
// file and is taken first, so a bad Y value costs the Y offset alone.
#include <gtest/gtest.h>

#include "tools/companion_fixture.h"
#include "tools/frmPOffsets.h"

namespace {

using testing_support::CompanionFixture;

class PrinterOffsetsReadTest : public CompanionFixture {};

TEST_F(PrinterOffsetsReadTest, TheWindowShowsTheOffsetsReadBeforeABadValue)
{
    const struct {
        const char* file;
        const char* x;  // the boxes as the window opens
        const char* y;
        bool reported;
    } cases[] = {
        {"Printer X Offset:0.5\r\nPrinter Y Offset:0.25", "0.50", "0.25", false},
        {"Printer X Offset:0.5\r\nPrinter Y Offset:a quarter", "0.50", "0.00", true},
        {"Printer X Offset:-0.1\r\nPrinter Y Offset:", "-0.10", "0.00", true},
        {"Printer X Offset:half\r\nPrinter Y Offset:0.25", "0.00", "0.00", true},
    };
    OpenMainWindow();
    vb::DialogResponder::Clear();  // the start-up's own questions are answered
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile("Proposals/PrinterOffsets.txt", c.file);
        gPrinterOffsetX = gPrinterOffsetY = 99;
        if (c.reported)
            dialogs.Answer(vb::vbOK);
        Main().mnuToolsPrinterOffsets.DoClick();
        frmPOffsets& o = Activated<frmPOffsets>();
        EXPECT_EQ(o.txtX.Text(), QString::fromLatin1(c.x));
        EXPECT_EQ(o.txtY.Text(), QString::fromLatin1(c.y));
        EXPECT_EQ(o.lblXOffset.Caption(),
                  QStringLiteral("Printer X Offset (Horizontal) - Current Value = ") + c.x + "\"");
        if (c.reported) {
            ASSERT_EQ(dialogs.Asked().size(), 1u);
            EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in ReadPrinterOffsets."));
            EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("Error Number: 13"));
        } else {
            EXPECT_TRUE(dialogs.Asked().empty());
        }
        o.Unload();
        vb::DialogResponder::Clear();
    }
}

}  // namespace
