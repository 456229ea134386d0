// Printing to the PDF printer: page order and progress texts of Print All,
// what lands on paper (read back with pdftotext and pdfinfo), Cancel Print,
// the missing printer, and the print preview with Resume Editing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "support/run_tool.h"
#include "support/main_window_fixture.h"
#include "output/page_renderer.h"
#include "output/print_commands.h"
#include "output/print_preview.h"
#include "platform/printer.h"
#include "platform/system.h"

namespace {

using testing_support::OpenedMainWindowFixture;
using testing_support::RunTool;

QString PdfText(const QString& path) { return RunTool("pdftotext", {"-layout", path, "-"}); }
QString PdfPageText(const QString& path, int page)
{
    const QString n = QString::number(page);
    return RunTool("pdftotext", {"-layout", "-f", n, "-l", n, path, "-"});
}

class PrintingTest : public OpenedMainWindowFixture {
protected:
    void BeforeOpening() override { PrintToPdfFiles(); }
    void SetUp() override
    {
        OpenedMainWindowFixture::SetUp();
        NameNewProposal("Jane Smith");
    }
    size_t NewDialogs() const { return dialogs.Asked().size(); }
    QString PromptAt(size_t i) const { return dialogs.Asked()[i].prompt; }
    void TearDown() override
    {
        SetPrintObserverForTesting({});
        vb::SetNoPrintersForTesting(false);
        OpenedMainWindowFixture::TearDown();
    }

    // Types a text into a page's area and keeps the page texts in step, as
    // the page editor does.
    static void Put(PageWindow& page, int area, const QString& text)
    {
        page.txt(area).SetText(text);
        PageTexts(page.PageIndex())[static_cast<size_t>(area)] = text;
    }

    // The progress text shown for each page, in printing order.
    std::vector<std::pair<QString, QString>> RecordPrinting()
    {
        std::vector<std::pair<QString, QString>> seen;
        SetPrintObserverForTesting([&seen](const QString& form) {
            frmDialog& d = vb::Instance<frmDialog>();
            EXPECT_TRUE(d.Visible());
            seen.emplace_back(form, d.lblMessage.Caption());
        });
        PrintAllPages();
        return seen;
    }

    QStringList Written() const { return vb::ThePrinter().PdfFilesWritten(); }
};

TEST_F(PrintingTest, PrintAllOfATwoPageProposalPrintsPageOneTheCopyAndPageSix)
{
    Put(Page1(), 10, "Bridal bouquet");
    Put(Page1(), 20, "1,250.00");
    // The amount changed: the page sums are current, the grand totals stale
    // (red Recalculate), so printing brings page 6 up to date first.
    Page1().CalculateMyTotals();
    Main().cmdReCalc.SetBackColor(kRecalcNeededColor);
    const auto seen = RecordPrinting();
    const std::vector<std::pair<QString, QString>> expected{
        {"frmP1", "Printing Page 1 of 2"},
        {"frmP6_1", "Printing Page 2 of 2 Copy"},
        {"frmP6", "Printing Page 2 of 2"},
    };
    EXPECT_EQ(seen, expected);
    // One file of the whole proposal, named after it, the pages in print order.
    ASSERT_EQ(Written(), QStringList({gProposalsFolder + "Printed/Jane Smith.pdf"}));
    EXPECT_TRUE(QFile::exists(Written()[0]));
    EXPECT_EQ(QDir(gProposalsFolder + "Printed/").entryList(QDir::Files | QDir::Hidden), QStringList({"Jane Smith.pdf"}));
    EXPECT_FALSE(vb::Instance<frmDialog>().IsLoaded() && vb::Instance<frmDialog>().Visible());
    EXPECT_EQ(Main().lblPrinted.Caption(), "Printed to Jane Smith.pdf");
    EXPECT_EQ(NewDialogs(), 0u);

    // Page 1 on paper: the row and its amount right-aligned at the box's edge.
    const QString page1 = PdfPageText(Written()[0], 1);
    EXPECT_TRUE(page1.contains("Bridal bouquet")) << page1.toStdString();
    EXPECT_TRUE(page1.contains("1,250.00"));
    EXPECT_TRUE(page1.contains("Page 1 of 2")) << page1.toStdString();
    // The client's copy, then page 6 with the totals and its number.
    EXPECT_TRUE(PdfPageText(Written()[0], 2).contains("Page 2 of 2")) << PdfPageText(Written()[0], 2).toStdString();
    const QString page6 = PdfPageText(Written()[0], 3);
    EXPECT_TRUE(page6.contains("Page 2 of 2")) << page6.toStdString();
    EXPECT_TRUE(page6.contains("1,250.00")) << page6.toStdString();
    // Letter size, three sheets.
    const QString info = RunTool("pdfinfo", {Written()[0]});
    EXPECT_TRUE(info.contains("612 x 792 pts (letter)")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\n"))) << info.toStdString();
}

TEST_F(PrintingTest, AFivePageProposalPrintsAllItsPages)
{
    Put(Page1(), 10, "Ceremony flowers");
    Put(ItemPageNumber(4), 0, "Reception lighting");
    Put(ItemPageNumber(4), 33, "300.00");
    const auto seen = RecordPrinting();
    QStringList forms, texts;
    for (const auto& [f, t] : seen) {
        forms << f;
        texts << t;
    }
    EXPECT_EQ(forms, QStringList({"frmP1", "frmP2", "frmP3", "frmP4", "frmP6_1", "frmP6"}));
    EXPECT_EQ(texts, QStringList({"Printing Page 1 of 5", "Printing Page 2 of 5", "Printing Page 3 of 5",
                                  "Printing Page 4 of 5", "Printing Page 5 of 5 Copy", "Printing Page 5 of 5"}));
    ASSERT_EQ(Written().size(), 1);
    EXPECT_TRUE(RunTool("pdfinfo", {Written()[0]}).contains(QRegularExpression("Pages:\\s+6\n")));
    EXPECT_TRUE(PdfPageText(Written()[0], 4).contains("Reception lighting"));
    EXPECT_TRUE(PdfPageText(Written()[0], 4).contains("Page 4 of 5"));
}

TEST_F(PrintingTest, AmountsEndAtTheRightEdgeOfTheirBox)
{
    Put(Page1(), 20, "5.00");
    Put(Page1(), 21, "12,345.67");
    Put(Page1(), 10, "Row");
    Put(Page1(), 11, "Other");
    PrintPageNumber(1);
    ASSERT_EQ(Written().size(), 1);
    const QStringList lines = PdfText(Written()[0]).split('\n');
    qsizetype end1 = -1, end2 = -1;
    for (const QString& line : lines) {
        if (line.contains("5.00") && !line.contains("12,345.67"))
            end1 = line.indexOf("5.00") + 4;
        if (line.contains("12,345.67"))
            end2 = line.indexOf("12,345.67") + 9;
    }
    ASSERT_GT(end1, 0);
    ASSERT_GT(end2, 0);
    EXPECT_NEAR(end1, end2, 1);  // both end at the same column
}

TEST_F(PrintingTest, ASinglePagePrintWritesOnePdfOfThatPage)
{
    Put(Page1(), 10, "Bridal bouquet");
    PrintPageNumber(7);
    ASSERT_EQ(Written(), QStringList({gProposalsFolder + "Printed/Jane Smith - Page 2 of 2 Copy.pdf"}));
    EXPECT_TRUE(RunTool("pdfinfo", {Written()[0]}).contains(QRegularExpression("Pages:\\s+1\n")));
    EXPECT_EQ(Main().lblPrinted.Caption(), "Printed to Jane Smith - Page 2 of 2 Copy.pdf");
    EXPECT_EQ(NewDialogs(), 0u);
}

TEST_F(PrintingTest, OffsetsPutBackToZeroPrintUnshifted)
{
    Put(Page1(), 10, "Bridal");
    // The left edge of the word on the printed page, in points.
    const auto left = [&] {
        vb::ThePrinter().ClearPdfFilesWritten();
        PrintPageNumber(1);
        const QString html = RunTool("pdftotext", {"-bbox", Written().last(), "-"});
        const QRegularExpression word("<word xMin=\"([0-9.]+)\"[^>]*>Bridal</word>");
        const auto m = word.match(html);
        EXPECT_TRUE(m.hasMatch()) << html.left(400).toStdString();
        return m.captured(1).toDouble();
    };
    const double plain = left();
    gPrinterOffsetX = -1440;  // one inch to the right
    const double shifted = left();
    gPrinterOffsetX = 0;
    const double back = left();
    EXPECT_NEAR(shifted - plain, 72, 1);
    EXPECT_NEAR(back, plain, 0.5);
}

TEST_F(PrintingTest, CancelPrintStopsOnlyTheRunningPrintAll)
{
    Put(Page1(), 10, "Bridal bouquet");
    int pages = 0;
    SetPrintObserverForTesting([&pages](const QString&) {
        if (++pages == 1)  // the user clicks Cancel Print while page 1 is drawn
            QTimer::singleShot(0, [] { vb::Instance<frmDialog>().cmdCancelPrint.DoClick(); });
    });
    PrintAllPages();
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(Written().size(), 1);  // the page in hand is still printed
    EXPECT_TRUE(RunTool("pdfinfo", {Written()[0]}).contains(QRegularExpression("Pages:\\s+1\n")));
    EXPECT_FALSE(gPrintCancelled);

    SetPrintObserverForTesting({});
    vb::ThePrinter().ClearPdfFilesWritten();
    PrintAllPages();
    ASSERT_EQ(Written().size(), 1);
    EXPECT_TRUE(RunTool("pdfinfo", {Written()[0]}).contains(QRegularExpression("Pages:\\s+3\n")));
}

TEST_F(PrintingTest, ACancelledPageThatCannotBeSentIsReportedAndItsDialogCloses)
{
    // The user's click on Cancel Print ends the printer's open document;
    // when that document cannot be sent, the error reaches the printing's
    // error report instead of passing as a cancel that worked, and the
    // dialog closes all the same.
    Put(Page1(), 10, "Bridal bouquet");
    int sendsFailed = 0;
    vb::SetPrintFailureForTesting([&sendsFailed](const QString&, vb::PrintStep step) {
        sendsFailed += step == vb::PrintStep::kSend;
        return step == vb::PrintStep::kSend;
    });
    bool dialogOpenAtClick = false;
    SetPrintObserverForTesting([&dialogOpenAtClick](const QString&) {
        QTimer::singleShot(0, [&dialogOpenAtClick] {
            frmDialog& d = vb::Instance<frmDialog>();
            dialogOpenAtClick = d.Visible();
            // A document is open on the printer when the click comes.
            vb::ThePrinter().Print(QStringLiteral("Bridal bouquet"));
            ASSERT_TRUE(vb::ThePrinter().JobOpen());
            QTest::mouseClick(d.cmdCancelPrint.Widget(), Qt::LeftButton);
        });
    });
    dialogs.Answer(vb::vbOK);
    PrintPageNumber(1);
    vb::SetPrintFailureForTesting({});
    EXPECT_TRUE(dialogOpenAtClick);
    EXPECT_TRUE(gPrintCancelled);
    // Each document that failed to go out is told: none is lost unreported.
    EXPECT_EQ(sendsFailed, 1);
    ASSERT_EQ(NewDialogs(), 1);
    EXPECT_TRUE(PromptAt(0).contains("An error occurred in PrintTheForm.")) << PromptAt(0).toStdString();
    EXPECT_TRUE(PromptAt(0).contains("Error Number: 482")) << PromptAt(0).toStdString();
    EXPECT_FALSE(vb::Instance<frmDialog>().Visible());
    EXPECT_FALSE(vb::ThePrinter().JobOpen());
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(PrintingTest, WithoutAPrinterPrintAllSaysSoOnceAndPageCommandsSayNothing)
{
    gNoPrinter = true;
    dialogs.Answer(vb::vbOK);
    PrintAllPages();
    EXPECT_EQ(PromptAt(0), "Printer Error 482. Printer not found.");
    for (int n = 1; n <= 7; ++n)
        PrintPageNumber(n);
    EXPECT_EQ(NewDialogs(), 1);
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(PrintingTest, APrinterThatVanishedIsToldOnceForAWholePrintAll)
{
    Put(Page1(), 10, "Bridal bouquet");
    vb::SetNoPrintersForTesting(true);
    dialogs.Answer(vb::vbOK);
    PrintAllPages();
    EXPECT_EQ(NewDialogs(), 1);
    EXPECT_EQ(PromptAt(0), "An error occurred trying to access the system default printer.");
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_FALSE(gSuppressPageEvents);
}

TEST_F(PrintingTest, CategoryUnderlineFollowsTheOption)
{
    // A bold row 8640 wide is underlined from 720 to 11520 along its bottom.
    Put(Page1(), 10, "FLOWERS");
    Page1().txt(10).SetFontBold(true);
    ASSERT_EQ(Page1().txt(10).Width(), 8640);
    const auto darkPixelsUnder = [&](bool option) {
        gUnderlineCategories = option;
        vb::ThePrinter().ClearPdfFilesWritten();
        PrintPageNumber(1);
        const QString png = dir.path() + "/under";
        RunTool("pdftoppm", {"-png", "-r", "72", "-singlefile", Written()[0], png});
        QImage img(png + ".png");
        const vb::TextBox& row = Page1().txt(10);
        const int y = static_cast<int>((row.Top() + row.Height()) / 20.0);
        int dark = 0;
        for (int x = 40; x < 570; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(img.pixel(x, y + dy)) < 128) {
                    ++dark;
                    break;
                }
        return dark;
    };
    EXPECT_GT(darkPixelsUnder(true), 500);
    EXPECT_LT(darkPixelsUnder(false), 200);
}

TEST_F(PrintingTest, PreviewDrawsTheShownPageAndResumeGivesEveryControlBack)
{
    Put(Page1(), 10, "Bridal bouquet");
    frmMain& main = Main();
    PageWindow& page = *main.ActiveForm();
    std::vector<bool> before;
    for (vb::Control* c : page.Controls())
        before.push_back(c->Visible());
    TogglePrintPreview();
    EXPECT_EQ(main.cmdPreview.Caption(), "Resume Editing");
    EXPECT_FALSE(main.mnuFilePrintPreview.Enabled());
    EXPECT_TRUE(main.mnuFileResume.Enabled());
    EXPECT_EQ(gPrintFormName, page.Name());
    for (vb::Control* c : page.Controls()) {
        if (c->Tag() != "Hide") {
            EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
        }
    }
    // Something was drawn on the window.
    const QImage canvas = page.Canvas();
    int drawn = 0;
    for (int y = 0; y < canvas.height(); y += 2)
        for (int x = 0; x < canvas.width(); x += 2)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                ++drawn;
    EXPECT_GT(drawn, 100);

    TogglePrintPreview();
    EXPECT_EQ(main.cmdPreview.Caption(), "Print Preview");
    EXPECT_TRUE(main.mnuFilePrintPreview.Enabled());
    EXPECT_FALSE(main.mnuFileResume.Enabled());
    size_t i = 0;
    for (vb::Control* c : page.Controls()) {
        if (c->Tag() == "Hide")
            EXPECT_EQ(c->Visible(), before[i]) << c->Name().toStdString();
        else
            EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
        ++i;
    }
}

}  // namespace
