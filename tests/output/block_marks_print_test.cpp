// A cut and paste of a block with a tax-exempt amount, printed to PDF: the
// printed page shows the mark where the screen shows it, and not where the
// screen no longer does.
#include <QImage>
#include <QProcess>

#include "support/run_tool.h"
#include "support/block_fixture.h"
#include "output/print_commands.h"
#include "platform/printer.h"

namespace {

using testing_support::BlockFixture;

class BlockMarksPrintTest : public BlockFixture {
protected:
    void BeforeOpening() override
    {
        vb::SetNoPrintersForTesting(false);
        vb::SelectPrinter(vb::kPdfPrinterName);
        vb::ThePrinter().ClearPdfFilesWritten();
    }

    // Dark pixels of the printed page (72 dots per inch: 20 twips a dot)
    // inside the place of mark `i` of page 2.
    int DarkPixelsAtMark(const QImage& page, int i)
    {
        const vb::Image& mark = ItemPageNumber(2).imgNoTax(i);
        int dark = 0;
        for (int x = static_cast<int>(mark.Left() / 20); x < static_cast<int>((mark.Left() + mark.Width()) / 20); ++x)
            for (int y = static_cast<int>(mark.Top() / 20); y < static_cast<int>((mark.Top() + mark.Height()) / 20); ++y)
                if (qGray(page.pixel(x, y)) < 160)
                    ++dark;
        return dark;
    }

    QImage PrintPage2()
    {
        vb::ThePrinter().ClearPdfFilesWritten();
        PrintPageNumber(2);
        const QStringList written = vb::ThePrinter().PdfFilesWritten();
        EXPECT_EQ(written.size(), 1);
        if (written.isEmpty())
            return {};
        const QString png = dir.path() + "/page2";
        testing_support::RunTool("pdftoppm", {"-png", "-r", "72", "-singlefile", written[0], png});
        return QImage(png + ".png");
    }
};

TEST_F(BlockMarksPrintTest, ThePrintedPageShowsTheMarkWhereTheScreenShowsIt)
{
    ItemPage& p2 = ItemPageNumber(2);
    NameNewProposal("Jane Smith");
    GiveColumns(1, 3, "12", "8.00");
    p2.txt(3).SetText("Centrepieces");
    SetNoTaxMark(p2, 36, true);
    gTextProps(1, 36).TaxExempt = true;
    PutAmount(1, 36, "96.00");
    BandRows(1, 3, 3);
    Key(Qt::Key_F3);
    Focus(1, 20);
    Key(Qt::Key_F4);
    ASSERT_TRUE(p2.imgNoTax(53).Visible());
    ASSERT_FALSE(p2.imgNoTax(36).Visible());
    Key(Qt::Key_D, Qt::ControlModifier);

    const QImage page = PrintPage2();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(DarkPixelsAtMark(page, 53), 4);
    EXPECT_EQ(DarkPixelsAtMark(page, 36), 0);
}

}  // namespace
