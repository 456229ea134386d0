// The common text font on all seven page windows and the reset of the
// tax-exempt marks, on the built pages.
#include <gtest/gtest.h>

#include <QDir>

#include "shared/core_state.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "pages/item_page_builder.h"
#include "pages/page1_builder.h"
#include "pages/page6_builder.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "pages/text_font.h"
#include "platform/errors.h"
#include "shared/format_open.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"

namespace {

// Each test starts from the program fixture with a Proposals folder under the program folder and
// "$" as the currency symbol; the label tests below compare label captions against that symbol.
class TextFontTest : public testing_support::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        MakeFolder("Proposals");
        gProposalsFolder = ProgramFolder() + "Proposals/";
        gCompanyName = "Blossom & Vine Events";
        gCurrencySymbol = "$";
    }

    // The seven windows loaded and built as at start-up.
    std::vector<PageWindow*> BuildAll()
    {
        std::vector<PageWindow*> pages = AllPageWindows();
        for (PageWindow* p : pages)
            p->Load();
        // The page builders run only after every window is loaded;
        // RunsOnTheDesignElementsBeforeTheBuild covers the state between these two steps.
        LoadPage1Controls();
        LoadPage2Controls();
        LoadPage3Controls();
        LoadPage4Controls();
        LoadPage5Controls();
        LoadPage6Controls();
        LoadPage6CopyControls();
        return pages;
    }

    // Every attribute differs from a plain default, with a fractional size and a non-black colour,
    // so each check in ExpectTextFont can pass only if ApplyTextFont copied that value.
    void UseFont()
    {
        gFontName = "Courier New";
        gFontSize = 13.5;
        gFontColor = 0x800000;
        gFontItalic = true;
    }

};

// Bold defaults to false because ApplyTextFont clears bold unless a layout table asks for it; the
// trace names the control as window.name(index), so a failure shows exactly which control missed
// the font.
void ExpectTextFont(const vb::Control& c, bool bold = false)
{
    SCOPED_TRACE(c.Parent()->Name().toStdString() + "." + c.Name().toStdString() + "(" +
                 std::to_string(c.Index()) + ")");
    EXPECT_EQ(c.FontName(), "Courier New");
    EXPECT_EQ(c.FontSize(), 13.5);
    EXPECT_EQ(c.ForeColor(), 0x800000);
    EXPECT_TRUE(c.FontItalic());
    EXPECT_EQ(c.FontBold(), bold);
}

TEST_F(TextFontTest, SevenWindowsInPageOrder)
{
    const std::vector<PageWindow*> pages = AllPageWindows();
    const char* names[] = {"frmP1", "frmP2", "frmP3", "frmP4", "frmP5", "frmP6", "frmP6_1"};
    // The page 6 copy has no page of its own and reports -1; BoldAreasComeBackFromTheLayoutTables
    // maps that -1 to page 6's index 5.
    const int indexes[] = {0, 1, 2, 3, 4, 5, -1};
    ASSERT_EQ(pages.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pages[i]->Name(), names[i]);
        EXPECT_EQ(pages[i]->PageIndex(), indexes[i]);
    }
    EXPECT_EQ(pages[0], &vb::Instance<frmP1>());
    EXPECT_EQ(pages[6], &vb::Instance<frmP6_1>());
}

TEST_F(TextFontTest, EveryTextBoxAndEveryWindowTakesTheCommonFont)
{
    std::vector<PageWindow*> pages = BuildAll();
    // A distinct window colour shows that the window keeps its own ForeColor while its text boxes
    // take gFontColor.
    for (PageWindow* p : pages)
        p->SetForeColor(0x123456);
    // Bold from elsewhere is lost.
    pages[0]->txt(12).SetFontBold(true);
    pages[3]->txt(40).SetFontBold(true);
    UseFont();
    ApplyTextFont();
    // gFontUpdate is the guard flag around ApplyTextFont; it must be cleared again once the call
    // returns.
    EXPECT_FALSE(gFontUpdate);
    for (PageWindow* p : pages) {
        SCOPED_TRACE(p->Name().toStdString());
        EXPECT_EQ(p->FontName(), "Courier New");
        EXPECT_EQ(p->FontSize(), 13.5);
        EXPECT_TRUE(p->FontItalic());
        EXPECT_FALSE(p->FontBold());
        EXPECT_EQ(p->ForeColor(), 0x123456);  // the window's text colour stays
        // HighestArea is an inclusive bound, so the loop also reaches the last area.
        for (int i = 0; i <= p->HighestArea(); ++i)
            ExpectTextFont(p->txt(i));
    }
    // Every page measures text alike.
    for (PageWindow* p : pages)
        EXPECT_EQ(p->Font(), pages[0]->Font());
    frmP1& p1 = vb::Instance<frmP1>();
    ExpectTextFont(p1.txtQty(0));
    ExpectTextFont(p1.txtAmt(0));
    ItemPage& p4 = vb::Instance<frmP4>();
    ExpectTextFont(p4.txtQty(0));
    ExpectTextFont(p4.txtAmt(0));
}

TEST_F(TextFontTest, ColumnAndCurrencyLabelsTakeItOtherLabelsKeepTheirFonts)
{
    BuildAll();
    frmP1& p1 = vb::Instance<frmP1>();
    ItemPage& p2 = vb::Instance<frmP2>();
    frmP6& p6 = vb::Instance<frmP6>();
    frmP6_1& copy = vb::Instance<frmP6_1>();
    // A heading label edited to read like the currency symbol takes it too.
    p2.lbl(0).SetCaption("$");
    // The untouched fonts are captured before the call, so the checks below can prove that these
    // labels were skipped.
    const vb::FontSpec heading = p1.lbl(11).Font();
    const vb::FontSpec p6Caption = p6.lbl(0).Font();
    const vb::FontSpec copyCaption = copy.lbl(0).Font();
    // Page 6's first label must not read "$", otherwise its unchanged font would not show that
    // non-currency labels are left alone.
    ASSERT_NE(p6.lbl(0).Caption(), "$");
    UseFont();
    ApplyTextFont();

    ExpectTextFont(p1.lblAt(0));
    ExpectTextFont(p1.lblEach(0));
    ExpectTextFont(p2.lblAt(0));
    ExpectTextFont(p2.lblEach(0));
    for (int i = 21; i <= 30; ++i)
        ExpectTextFont(p1.lbl(i));
    ExpectTextFont(p2.lbl(0));
    for (int i = 1; i <= 33; ++i)
        ExpectTextFont(p2.lbl(i));  // the currency labels beside the amounts
    EXPECT_EQ(p1.lbl(11).Font(), heading);
    EXPECT_EQ(p1.lbl(11).FontName(), "Times New Roman");
    EXPECT_EQ(p6.lbl(0).Font(), p6Caption);
    EXPECT_EQ(copy.lbl(0).Font(), copyCaption);
    // The count keeps the loop from passing with nothing checked; the copy's labels share page 6's
    // indexes.
    int currencyOnPage6 = 0;
    for (int i = 0; i <= p6.lbl.UBound(); ++i) {
        if (p6.lbl(i).Caption() == "$") {
            ExpectTextFont(p6.lbl(i));
            ExpectTextFont(copy.lbl(i));
            ++currencyOnPage6;
        }
    }
    EXPECT_GT(currencyOnPage6, 0);
}

TEST_F(TextFontTest, EmptyCurrencySymbolFontsEveryEmptyLabel)
{
    BuildAll();
    frmP1& p1 = vb::Instance<frmP1>();
    // With an empty symbol, a label with an empty caption counts as a currency label; label 3,
    // reading "x", does not.
    gCurrencySymbol = "";
    p1.lbl(2).SetCaption("");
    p1.lbl(3).SetCaption("x");
    const vb::FontSpec kept = p1.lbl(3).Font();
    UseFont();
    ApplyTextFont();
    ExpectTextFont(p1.lbl(2));
    EXPECT_EQ(p1.lbl(3).Font(), kept);
}

TEST_F(TextFontTest, BoldAreasComeBackFromTheLayoutTables)
{
    std::vector<PageWindow*> pages = BuildAll();
    gTextProps(0, 3).FontBold = true;         // page 1, the proposal's
    gFormatTextProps(0, 15).FontBold = true;  // page 1, the format's: kept
    gTextProps(2, 40).FontBold = true;        // page 3, the proposal's
    gFormatTextProps(2, 5).FontBold = true;   // page 3, the format's only: lost until the page is shown
    gTextProps(5, 2).FontBold = true;         // page 6 and its copy
    gFormatTextProps(5, 4).FontBold = true;   // page 6 reads the proposal's table only
    ItemPage& p3 = vb::Instance<frmP3>();
    // The quantity box has no layout entry, so the bold set here is expected to be gone after the
    // call.
    p3.txtQty(0).SetFontBold(true);
    UseFont();
    ApplyTextFont();

    for (PageWindow* p : pages) {
        SCOPED_TRACE(p->Name().toStdString());
        for (int i = 0; i <= p->HighestArea(); ++i) {
            // Page 6 and its copy (-1) read the same table row, so both expect area 2 bold.
            const int page = p->PageIndex() < 0 ? 5 : p->PageIndex();
            // Bold survives at page 1 areas 3 and 15 (proposal and format tables), page 3 area 40
            // and page 6 area 2; the format-only entry at page 3 area 5 and page 6's format entry
            // at area 4 give no bold.
            const bool bold = (page == 0 && (i == 3 || i == 15)) || (page == 2 && i == 40) || (page == 5 && i == 2);
            ExpectTextFont(p->txt(i), bold);
        }
    }
    EXPECT_FALSE(p3.txtQty(0).FontBold());
}

// Only Load runs here, so txt(0) is the design element, and the call must work before any builder
// has added areas.
TEST_F(TextFontTest, RunsOnTheDesignElementsBeforeTheBuild)
{
    std::vector<PageWindow*> pages = AllPageWindows();
    for (PageWindow* p : pages)
        p->Load();
    UseFont();
    ApplyTextFont();
    for (PageWindow* p : pages)
        ExpectTextFont(p->txt(0));
    EXPECT_FALSE(gFontUpdate);
}

TEST_F(TextFontTest, AnErrorLeavesTheGuardCleared)
{
    for (PageWindow* p : AllPageWindows())
        p->Load();
    // A bold entry for an area that was never built: the error reaches the caller.
    gTextProps(0, 7).FontBold = true;
    // number stays 0 if nothing is thrown, so the check on the error number then fails as well.
    int number = 0;
    try {
        ApplyTextFont();
    } catch (const vb::Error& e) {
        number = e.Number();
    }
    EXPECT_EQ(number, 340);
    // Even when the call leaves through an exception, the guard must not stay set.
    EXPECT_FALSE(gFontUpdate);
}

TEST_F(TextFontTest, HideNoTaxImagesHidesEveryMarkAndLeavesTheLogo)
{
    std::vector<PageWindow*> pages = BuildAll();
    gLogoVisible = true;
    frmP1& p1 = vb::Instance<frmP1>();
    p1.pic.SetVisible(true);
    p1.pic.SetTag("");
    for (PageWindow* p : pages) {
        // Only every third mark is made visible with an empty tag; the rest keep the state the
        // build left them in, so the checks below cover marks that start in either state.
        for (int i = 0; i <= p->imgNoTax.UBound(); i += 3) {
            p->imgNoTax(i).SetVisible(true);
            p->imgNoTax(i).SetTag("");
        }
    }
    HideNoTaxImages();
    for (PageWindow* p : pages) {
        SCOPED_TRACE(p->Name().toStdString());
        for (int i = 0; i <= p->imgNoTax.UBound(); ++i) {
            EXPECT_FALSE(p->imgNoTax(i).Visible()) << i;
            EXPECT_EQ(p->imgNoTax(i).Tag(), "Hide") << i;
        }
    }
    // The logo stays visible with its empty tag even with gLogoVisible set, so the routine touches
    // the tax-exempt marks only.
    EXPECT_TRUE(p1.pic.Visible());
    EXPECT_EQ(p1.pic.Tag(), "");
    // The show routine leaves them hidden.
    ShowPage1Controls();
    // Mark 20 carries the "Hide" tag set above, and ShowPage1Controls does not show it again.
    EXPECT_FALSE(p1.imgNoTax(20).Visible());
}

}  // namespace
