// Item pages 2 to 5 after the start-up build: every control with its place,
// Tag, caption, font, colour and visibility; the show routine; the defaults
// of a new proposal; and the page sums.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "shared/core_state.h"
#include "shared/document_state.h"
#include "pages/item_page.h"
#include "pages/item_page_builder.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "shared/format_open.h"
#include "shared/state_reset.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "support/dialog_script.h"

namespace {

// SetUp makes this the page title, so label 0's caption is this text followed by the page's
// heading, e.g. kTitle + "Page 2" on frmP2.
const QString kTitle = "Blossom & Vine Events - Event Proposal - ";

// What differs from page to page.
struct PageExpect {
    // Page number 2 to 5; it picks the build, show and defaults routine, and any other value falls
    // to page 5's.
    int number;
    const char* name;
    // Page number minus one: the page's slot in the per-page tables such as gFormatTextProps,
    // gItemAmounts and gPageSubTotals.
    int index;
    // Window Tag: the window name before the dot and the highest area index after it, so
    // "frmP2.65" must give back "frmP2" and 65.
    const char* tag;
    const char* heading;
    const char* pageOf;
    const char* continued;
};

// One row per window; the suite below runs every test once for each row and names each run after
// `name`.
const PageExpect kPages[] = {
    {2, "frmP2", 1, "frmP2.65", "Page 2", "Page 2 of 6", "Continued on Page 3"},
    {3, "frmP3", 2, "frmP3.65", "Page 3", "Page 3 of 6", "Continued on Page 4"},
    {4, "frmP4", 3, "frmP4.65", "Page 4", "Page 4 of 6", "Continued on Page 5"},
    {5, "frmP5", 4, "frmP5.65", "Page 5", "Page 5 of 6", "Continued on Page 6"},
};

// gtest uses this to print the parameter in failure messages, so a run is shown by its window name
// instead of raw bytes.
void PrintTo(const PageExpect& p, std::ostream* os) { *os << p.name; }

// Expected place and Tag of one text area, by its index in the txt array.
struct AreaExpect {
    int index;
    double left, top, width;
    // TagKind reads the part before the dot ("Push", "Stop" or "Amount"), and IsAmountTag must
    // hold for "Amount.020" only.
    const char* tag;
};

// Text areas of an item page (Height 255 for all): rows 0 to 32 on a
// 360-twip pitch from 1800, each amount box on the line of its row.
std::vector<AreaExpect> ExpectedAreas()
{
    // Row areas are indices 0 to 32 and amount boxes 33 to 65; amount box 33 + k shares row k's
    // top, e.g. k = 32 gives index 65 at 1800 + 360 * 32 = 13320.
    std::vector<AreaExpect> a;
    for (int k = 0; k <= 32; ++k)
        a.push_back({k, 900, 1800.0 + 360 * k, 8640, k == 32 ? "Stop.120" : "Push.120"});
    for (int k = 0; k <= 32; ++k)
        a.push_back({33 + k, 10080, 1800.0 + 360 * k, 1260, "Amount.020"});
    return a;
}

// Fixed points of the same table, written out.
const AreaExpect kAreaAnchors[] = {
    {0, 900, 1800, 8640, "Push.120"},     {1, 900, 2160, 8640, "Push.120"},
    {31, 900, 12960, 8640, "Push.120"},   {32, 900, 13320, 8640, "Stop.120"},
    {33, 10080, 1800, 1260, "Amount.020"}, {34, 10080, 2160, 1260, "Amount.020"},
    {64, 10080, 12960, 1260, "Amount.020"}, {65, 10080, 13320, 1260, "Amount.020"},
};

// Expected caption, place and font of one label in the lbl array.
struct LabelExpect {
    int index;
    QString caption;
    double left;  // < 0: right edge flush with the last amount box (11340)
    double top;
    // Font size in points: 15.75 for the heading, 9.75 for every other label.
    double size;
    bool bold;
};

// Labels 1 to 33 put the currency symbol left of each amount box, and labels 34 to 36 form the
// footer line at top 15030.
std::vector<LabelExpect> ExpectedLabels(const PageExpect& p, const QString& currency)
{
    std::vector<LabelExpect> l;
    // The heading is the only label that is not bold.
    l.push_back({0, kTitle + p.heading, 3130, 540, 15.75, false});
    for (int i = 1; i <= 33; ++i)
        l.push_back({i, currency, 9900, 1800.0 + 360 * (i - 1), 9.75, true});
    l.push_back({34, p.pageOf, 900, 15030, 9.75, true});
    // The continuation note is right-aligned, so its left is not fixed; -1 tells the checks to
    // test Left + Width = 11340 instead.
    l.push_back({35, p.continued, -1, 15030, 9.75, true});
    l.push_back({36, "Proposal for (Client's Name)", 4860, 15030, 9.75, true});
    return l;
}

// Parameterised over kPages; each test builds one item window through the routines chosen by the
// page number.
class ItemPagesTest : public ::testing::TestWithParam<PageExpect> {
protected:
    void SetUp() override
    {
        // Forms and program state are reset before the globals are set, so every test starts from
        // the same start-up values.
        vb::ResetAllForms();
        ResetProgramState();
        gCompanyName = "Blossom & Vine Events";
        gCurrencySymbol = "$";
        gPageTitle = kTitle;
        // Entry k holds "Page k+1", so window index 1 reads "Page 2", the caption expected for
        // frmP2.
        for (int k = 0; k <= 5; ++k)
            gPageNames[k] = QString("Page %1").arg(k + 1);
        gPageNames[6] = "Page 6";
        // The common text font: the window and every text area are expected to take it, and the
        // window its italic as well.
        gFontName = "Courier New";
        gFontSize = 11;
        gFontItalic = true;
    }
    // Drops every window built here so no controls or state carry into the next test.
    void TearDown() override { vb::ResetAllForms(); }

    // Loads the window hidden and builds its controls, as the main window's load does.
    ItemPage& Build(int number)
    {
        // The window is loaded before its controls are built; the controls routine works on the
        // loaded window.
        ItemPage& page = ItemPageWindow(number);
        page.Load();
        switch (number) {
        case 2: LoadPage2Controls(); break;
        case 3: LoadPage3Controls(); break;
        case 4: LoadPage4Controls(); break;
        default: LoadPage5Controls(); break;
        }
        return page;
    }

    void Show(int number)
    {
        switch (number) {
        case 2: ShowPage2Controls(); break;
        case 3: ShowPage3Controls(); break;
        case 4: ShowPage4Controls(); break;
        default: ShowPage5Controls(); break;
        }
    }

    void Defaults(int number)
    {
        switch (number) {
        case 2: SetPage2Defaults(); break;
        case 3: SetPage3Defaults(); break;
        case 4: SetPage4Defaults(); break;
        default: SetPage5Defaults(); break;
        }
    }

    // Returns a reference, so tests can read the page's columns-loaded flag and also clear it
    // before rebuilding.
    bool& ColumnsLoaded(int number)
    {
        switch (number) {
        case 2: return gPage2ColumnsLoaded;
        case 3: return gPage3ColumnsLoaded;
        case 4: return gPage4ColumnsLoaded;
        default: return gPage5ColumnsLoaded;
        }
    }

    // What the column loader makes: elements 1 to 32 of the four columns, on
    // the rows' lines, hidden and tagged "Hide".
    void LoadColumns(ItemPage& page)
    {
        // Empties element 0's design text "Qty."; the defaults test then shows the defaults
        // routine writes "Qty." back into every element, this one included.
        page.txtQty(0).SetText(QString());
        for (int i = 1; i <= 32; ++i) {
            page.txtQty.Load(i);
            page.txtAmt.Load(i);
            page.lblAt.Load(i);
            page.lblEach.Load(i);
        }
        // Each element keeps its design left (900, 7710, 8145, 9165) and takes its row's top, e.g.
        // row 3 at 1800 + 360 * 3 = 2880.
        for (int i = 0; i <= 32; ++i) {
            page.txtQty(i).Move(900, page.txt(i).Top());
            page.lblAt(i).Move(7710, page.txt(i).Top());
            page.txtAmt(i).Move(8145, page.txt(i).Top());
            page.lblEach(i).Move(9165, page.txt(i).Top());
            for (vb::Control* c : {static_cast<vb::Control*>(&page.txtQty(i)), static_cast<vb::Control*>(&page.txtAmt(i)),
                                   static_cast<vb::Control*>(&page.lblAt(i)), static_cast<vb::Control*>(&page.lblEach(i))})
                c->SetTag("Hide");
        }
        // The defaults routine looks at this flag; without it the columns are left alone, as
        // DefaultsSkipColumnsThatWereNeverBuilt shows.
        ColumnsLoaded(page.PageNumber()) = true;
    }

    testing_support::DialogScript dialogs;
};

TEST_P(ItemPagesTest, WindowIsAnItemPageWithItsTagAndCaption)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    EXPECT_EQ(page.Name(), p.name);
    EXPECT_EQ(page.Caption(), p.heading);
    EXPECT_EQ(page.PageIndex(), p.index);
    EXPECT_EQ(page.PageNumber(), p.number);
    // 33 rows, each with a text area and an amount box, give 66 areas with indices 0 to 65.
    EXPECT_EQ(page.HighestArea(), 65);
    EXPECT_EQ(page.Tag(), p.tag);
    // The Tag splits back into its two parts: "frmP2.65" gives "frmP2" and 65.
    EXPECT_EQ(WindowTagName(page.Tag()), p.name);
    EXPECT_EQ(WindowTagHighestIndex(page.Tag()), 65);
    EXPECT_EQ(page.BackColor(), vb::vbWindowBackground);
    EXPECT_EQ(page.Kind(), vb::kMdiChild);
    EXPECT_TRUE(page.KeyPreview());
    EXPECT_EQ(page.BorderStyle(), 0);
    EXPECT_TRUE(page.AutoRedraw);
    EXPECT_EQ(page.Left(), 0);
    EXPECT_EQ(page.Top(), 0);
    // Build loads and builds only; nothing shows the window.
    EXPECT_FALSE(page.Visible());
    // The window's own font is the common text font: the measure of every width test.
    EXPECT_EQ(page.FontName(), "Courier New");
    EXPECT_EQ(page.FontSize(), 11);
    EXPECT_TRUE(page.FontItalic());
}

TEST_P(ItemPagesTest, ArraysHoldExactlyTheBuiltElements)
{
    ItemPage& page = Build(GetParam().number);
    struct Count {
        const char* name;
        int ubound, count, expectUBound;
    } counts[] = {
        {"txt", page.txt.UBound(), page.txt.Count(), 65},
        {"imgNoTax", page.imgNoTax.UBound(), page.imgNoTax.Count(), 65},
        {"lbl", page.lbl.UBound(), page.lbl.Count(), 36},
        // The quantity columns are loaded later from their design element.
        {"txtQty", page.txtQty.UBound(), page.txtQty.Count(), 0},
        {"txtAmt", page.txtAmt.UBound(), page.txtAmt.Count(), 0},
        {"lblAt", page.lblAt.UBound(), page.lblAt.Count(), 0},
        {"lblEach", page.lblEach.UBound(), page.lblEach.Count(), 0},
    };
    for (const Count& c : counts) {
        EXPECT_EQ(c.ubound, c.expectUBound) << c.name;
        // A count of UBound + 1 means every index from 0 up is filled, with no gaps.
        EXPECT_EQ(c.count, c.expectUBound + 1) << c.name;
    }
    // Nothing else: the window holds these arrays and the rubber band only.
    int lines = 0, pictures = 0;
    for (vb::Control* c : page.Controls()) {
        lines += dynamic_cast<vb::Line*>(c) != nullptr;
        pictures += dynamic_cast<vb::PictureBox*>(c) != nullptr;
    }
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(pictures, 0);
    // 66 areas + 66 tax marks + 37 labels + 4 column design elements + 1 rubber band = 174
    // controls.
    EXPECT_EQ(page.Controls().size(), 66u + 66u + 37u + 4u + 1u);
}

TEST_P(ItemPagesTest, TextAreasArePlacedTaggedAndHidden)
{
    ItemPage& page = Build(GetParam().number);
    std::vector<AreaExpect> all = ExpectedAreas();
    // The written-out anchors are checked beside the generated table, so a wrong pitch or start in
    // ExpectedAreas shows up against fixed numbers.
    all.insert(all.end(), std::begin(kAreaAnchors), std::end(kAreaAnchors));
    for (const AreaExpect& e : all) {
        SCOPED_TRACE(e.index);
        const vb::TextBox& t = page.txt(e.index);
        EXPECT_EQ(t.Left(), e.left);
        EXPECT_EQ(t.Top(), e.top);
        EXPECT_EQ(t.Width(), e.width);
        EXPECT_EQ(t.Height(), 255);
        EXPECT_EQ(t.Tag(), e.tag);
        EXPECT_FALSE(t.Visible());
        EXPECT_FALSE(t.FontBold());
        EXPECT_EQ(t.FontName(), "Courier New");
        EXPECT_EQ(t.FontSize(), 11);
        EXPECT_EQ(t.BackColor(), 0xC0C0C0);
        EXPECT_EQ(t.ForeColor(), 0x000000);
        EXPECT_EQ(t.BorderStyle(), 0);
        EXPECT_FALSE(t.Locked());
        EXPECT_EQ(t.Text(), "");
    }
    // The word push stops at the last row; every amount box reads as one.
    EXPECT_EQ(TagKind(page.txt(31).Tag()), "Push");
    EXPECT_EQ(TagKind(page.txt(32).Tag()), "Stop");
    for (int i = 0; i <= 65; ++i)
        EXPECT_EQ(IsAmountTag(page.txt(i).Tag()), i >= 33) << i;
}

TEST_P(ItemPagesTest, EveryAreaHasAHiddenTaxMarkNinetyTwipsToItsRight)
{
    ItemPage& page = Build(GetParam().number);
    for (int i = 0; i <= 65; ++i) {
        SCOPED_TRACE(i);
        const vb::Image& mark = page.imgNoTax(i);
        // Each mark sits 90 twips past its area's right edge: 900 + 8640 + 90 = 9630 for rows,
        // 10080 + 1260 + 90 = 11430 for amount boxes.
        EXPECT_EQ(mark.Left(), i <= 32 ? 9630 : 11430);
        // Amount box i shares the row of area i - 33, e.g. mark 40 sits at 1800 + 360 * 7 = 4320.
        EXPECT_EQ(mark.Top(), 1800.0 + 360 * (i <= 32 ? i : i - 33));
        EXPECT_EQ(mark.Width(), 240);
        EXPECT_EQ(mark.Height(), 240);
        EXPECT_TRUE(mark.Stretch());
        // The mark's picture is loaded at build time even though the mark stays hidden.
        EXPECT_FALSE(mark.Picture().IsEmpty());
        EXPECT_EQ(mark.Tag(), "Hide");
        EXPECT_FALSE(mark.Visible());
    }
}

TEST_P(ItemPagesTest, LabelsCarryHeadingCurrencyAndFooter)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    for (const LabelExpect& e : ExpectedLabels(p, "$")) {
        SCOPED_TRACE(e.index);
        const vb::Label& l = page.lbl(e.index);
        EXPECT_EQ(l.Caption(), e.caption);
        // For the right-aligned note, the right edge must equal the last amount box's right edge,
        // 10080 + 1260 = 11340.
        if (e.left >= 0)
            EXPECT_EQ(l.Left(), e.left);
        else
            EXPECT_DOUBLE_EQ(l.Left() + l.Width(), 10080 + 1260);
        EXPECT_EQ(l.Top(), e.top);
        EXPECT_EQ(l.FontName(), "Times New Roman");
        EXPECT_EQ(l.FontSize(), e.size);
        EXPECT_EQ(l.FontBold(), e.bold);
        EXPECT_TRUE(l.FontItalic());
        EXPECT_FALSE(l.FontUnderline());
        EXPECT_EQ(l.ForeColor(), 0x000000);
        EXPECT_EQ(l.BackStyle(), 0);
        EXPECT_TRUE(l.AutoSize());
        EXPECT_FALSE(l.UseMnemonic());
        EXPECT_EQ(l.Tag(), "");
        EXPECT_FALSE(l.Visible());
    }
    // The continuation note has a real width, so "flush" means something.
    EXPECT_GT(page.lbl(35).Width(), 1000);
}

TEST_P(ItemPagesTest, ColumnDesignsAndRubberBandAreAsDesigned)
{
    ItemPage& page = Build(GetParam().number);
    const vb::TextBox& qty = page.txtQty(0);
    const vb::TextBox& amt = page.txtAmt(0);
    const vb::Label& at = page.lblAt(0);
    const vb::Label& each = page.lblEach(0);
    struct Box {
        const vb::Control& c;
        double left, width;
    } boxes[] = {{qty, 900, 540}, {at, 7710, 435}, {amt, 8145, 1020}, {each, 9165, 375}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.c.Name().toStdString());
        EXPECT_EQ(b.c.Left(), b.left);
        EXPECT_EQ(b.c.Width(), b.width);
        EXPECT_EQ(b.c.Height(), 255);
        EXPECT_EQ(b.c.BackColor(), 0xE0E0E0);
        EXPECT_FALSE(b.c.Visible());
    }
    EXPECT_EQ(qty.Text(), "Qty.");
    EXPECT_EQ(amt.Text(), "Amt.");
    EXPECT_FALSE(qty.HideSelection());
    EXPECT_FALSE(amt.HideSelection());
    EXPECT_EQ(qty.BorderStyle(), 0);
    EXPECT_EQ(amt.BorderStyle(), 0);
    EXPECT_EQ(at.Caption(), "@ $");
    EXPECT_EQ(each.Caption(), "ea.");
    // Labels of the window take "Arial" from the window's load.
    EXPECT_EQ(at.FontName(), "Arial");
    EXPECT_EQ(each.FontName(), "Arial");
    EXPECT_EQ(qty.FontName(), "Courier New");

    // The rubber band is built hidden and tagged "Hide".
    EXPECT_EQ(page.shpSelect.BorderStyle(), 4);
    EXPECT_EQ(page.shpSelect.Width(), 855);
    EXPECT_EQ(page.shpSelect.Height(), 375);
    EXPECT_EQ(page.shpSelect.Tag(), "Hide");
    EXPECT_FALSE(page.shpSelect.Visible());
}

TEST_P(ItemPagesTest, UnitPriceLabelTakesTheCurrencySymbolOfStartUp)
{
    const struct {
        QString symbol, caption;
    } cases[] = {{"$", "@ $"}, {QString::fromUtf8("\u20AC"), QString::fromUtf8("@ \u20AC")}, {"", "@ "}, {"CHF", "@ CHF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol.toStdString());
        // Each case rebuilds from fresh forms and clears the loaded flag, so the build picks up
        // this case's symbol.
        vb::ResetAllForms();
        ColumnsLoaded(GetParam().number) = false;
        gCurrencySymbol = c.symbol;
        ItemPage& page = Build(GetParam().number);
        EXPECT_EQ(page.lblAt(0).Caption(), c.caption);
        EXPECT_EQ(page.lbl(1).Caption(), c.symbol);
        EXPECT_EQ(page.lbl(33).Caption(), c.symbol);
        // Columns loaded afterwards copy the caption.
        LoadColumns(page);
        // Element 32 is the last copy LoadColumns makes.
        EXPECT_EQ(page.lblAt(32).Caption(), c.caption);
    }
}

TEST_P(ItemPagesTest, ShowMakesAreasAndUnhiddenLabelsVisibleOnly)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    LoadColumns(page);
    page.lbl(5).SetTag("Hide");
    page.lbl(6).SetTag("hide");  // the test is case-sensitive
    // Clearing mark 40's Tag does not let the show routine reveal it: marks stay hidden whatever
    // their Tag.
    page.imgNoTax(40).SetTag("");
    Show(p.number);
    for (int i = 0; i <= 65; ++i)
        EXPECT_TRUE(page.txt(i).Visible()) << i;
    for (int i = 0; i <= 36; ++i)
        EXPECT_EQ(page.lbl(i).Visible(), i != 5) << i;
    // Marks, columns and the rubber band are left as they are.
    for (int i = 0; i <= 65; ++i)
        EXPECT_FALSE(page.imgNoTax(i).Visible()) << i;
    for (int i = 0; i <= 32; ++i) {
        EXPECT_FALSE(page.txtQty(i).Visible()) << i;
        EXPECT_FALSE(page.txtAmt(i).Visible()) << i;
        EXPECT_FALSE(page.lblAt(i).Visible()) << i;
        EXPECT_FALSE(page.lblEach(i).Visible()) << i;
    }
    EXPECT_FALSE(page.shpSelect.Visible());

    // The show routine never hides: a label made visible elsewhere stays.
    page.lbl(5).SetVisible(true);
    Show(p.number);
    EXPECT_TRUE(page.lbl(5).Visible());
}

TEST_P(ItemPagesTest, ShowRestoresTheOpenFormatsBoldRowsOnly)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    // Format entries for areas 4 and 40 of this page; the show routine reads them only while a
    // format is open.
    gFormatTextProps(p.index, 4).FontBold = true;
    gFormatTextProps(p.index, 40).FontBold = true;
    // An entry of another page does not count here.
    gFormatTextProps(p.index == 1 ? 2 : 1, 7).FontBold = true;
    // Set directly on the control; the show routine leaves it bold whether a format is open or
    // not.
    page.txt(10).SetFontBold(true);  // bold for another reason

    gFormatOpen = false;
    Show(p.number);
    for (int i = 0; i <= 65; ++i)
        EXPECT_EQ(page.txt(i).FontBold(), i == 10) << i;

    gFormatOpen = true;
    Show(p.number);
    for (int i = 0; i <= 65; ++i)
        EXPECT_EQ(page.txt(i).FontBold(), i == 4 || i == 40 || i == 10) << i;

    // The page's proposal table is not the format's.
    gTextProps(p.index, 20).FontBold = true;
    Show(p.number);
    EXPECT_FALSE(page.txt(20).FontBold());
}

TEST_P(ItemPagesTest, DefaultsPutAChangedPageBackAndHideIt)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    Show(p.number);
    // A row with its columns showing, a bold row, a moved and re-captioned label.
    LoadColumns(page);
    // Row 3 is moved to 1440 and narrowed to 6270; the defaults must put it back at 900 with width
    // 8640.
    page.txt(3).Move(1440, page.txt(3).Top(), 6270, 255);
    page.txtQty(3).SetText("2");
    page.txtAmt(3).SetText("12.50");
    // Row 3's columns are made visible and untagged, as a row showing its quantity and price.
    for (vb::Control* c : {static_cast<vb::Control*>(&page.txtQty(3)), static_cast<vb::Control*>(&page.txtAmt(3)),
                           static_cast<vb::Control*>(&page.lblAt(3)), static_cast<vb::Control*>(&page.lblEach(3))}) {
        c->SetVisible(true);
        c->SetTag("");
    }
    page.txt(8).SetFontBold(true);
    // Label 34 is moved and given a wrong caption; the defaults must restore both its caption and
    // its place.
    page.lbl(34).Move(100, 100);
    page.lbl(34).SetCaption("Page 2 of 3");
    page.lbl(12).SetFontName("Arial");
    page.lbl(12).SetFontSize(20);
    page.lbl(12).SetFontBold(false);
    page.lbl(12).SetForeColor(0xFF);
    page.lbl(0).SetFontBold(true);
    // The defaults must leave this Tag, as the last check shows.
    page.lbl(7).SetTag("Hide");

    Defaults(p.number);

    for (int i = 0; i <= 65; ++i) {
        EXPECT_FALSE(page.txt(i).Visible()) << i;
        EXPECT_FALSE(page.txt(i).FontBold()) << i;
    }
    for (int k = 0; k <= 32; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page.txt(k).Left(), 900);
        EXPECT_EQ(page.txt(k).Width(), 8640);
        EXPECT_EQ(page.txtQty(k).Text(), "Qty.");
        EXPECT_EQ(page.txtAmt(k).Text(), "Amt.");
        for (const vb::Control* c : {static_cast<vb::Control*>(&page.txtQty(k)), static_cast<vb::Control*>(&page.txtAmt(k)),
                                     static_cast<vb::Control*>(&page.lblAt(k)), static_cast<vb::Control*>(&page.lblEach(k))}) {
            EXPECT_FALSE(c->Visible());
            EXPECT_EQ(c->Tag(), "Hide");
        }
    }
    for (const LabelExpect& e : ExpectedLabels(p, "$")) {
        SCOPED_TRACE(e.index);
        const vb::Label& l = page.lbl(e.index);
        EXPECT_FALSE(l.Visible());
        EXPECT_EQ(l.Caption(), e.caption);
        // Label 35's left depends on its width, so only the fixed lefts are compared.
        if (e.left >= 0) {
            EXPECT_EQ(l.Left(), e.left);
        }
        EXPECT_EQ(l.Top(), e.top);
        EXPECT_EQ(l.FontName(), "Times New Roman");
        EXPECT_EQ(l.FontSize(), e.size);
        EXPECT_EQ(l.FontBold(), e.bold);
        // Label 12's colour, set to 0xFF above, must return to black.
        EXPECT_EQ(l.ForeColor(), 0);
    }
    // Label Tags are not the defaults' business.
    EXPECT_EQ(page.lbl(7).Tag(), "Hide");
}

TEST_P(ItemPagesTest, DefaultsSkipColumnsThatWereNeverBuilt)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    // A fresh build after ResetProgramState leaves the flag clear.
    ASSERT_FALSE(ColumnsLoaded(p.number));
    page.txt(0).Move(1440, 1800, 6270, 255);
    Defaults(p.number);
    EXPECT_EQ(page.txt(0).Left(), 900);
    EXPECT_EQ(page.txt(0).Width(), 8640);
    // With the flag clear, the defaults still restore the areas but load and retag no column
    // element: UBound stays 0, element 0 keeps "Qty." and an empty Tag.
    EXPECT_EQ(page.txtQty.UBound(), 0);
    EXPECT_EQ(page.txtQty(0).Text(), "Qty.");
    EXPECT_EQ(page.txtQty(0).Tag(), "");
}

TEST_P(ItemPagesTest, HeadingFollowsThePageTitle)
{
    const PageExpect& p = GetParam();
    // The empty title and one holding "&" show the heading is a plain join of the title and the
    // page heading.
    const QString titles[] = {"Spring Gala - ", "", "A & B "};
    for (const QString& title : titles) {
        vb::ResetAllForms();
        gPageTitle = title;
        ItemPage& page = Build(p.number);
        EXPECT_EQ(page.lbl(0).Caption(), title + p.heading);
    }
}

TEST_P(ItemPagesTest, PageSumsReadTheStoredMarksOfAHiddenPage)
{
    const PageExpect& p = GetParam();
    ItemPage& page = Build(p.number);
    ASSERT_FALSE(page.Visible());

    // With every amount zero, both sums come out 0.
    page.CalculateMyTotals();
    EXPECT_EQ(gPageSubTotals[p.index], 0);
    EXPECT_EQ(gPageTaxable[p.index], 0);

    // gItemAmounts[slot][area] holds each area's amount; areas 33, 40 and 65 are amount boxes.
    gItemAmounts[p.index][33] = 100;
    gItemAmounts[p.index][40] = 50.25;
    gItemAmounts[p.index][65] = 19.75;
    // Taxable values that disagree with the marks are not what counts.
    gItemTaxable[p.index][33] = 0;
    // These stored taxable values are ignored: exempt means the area's mark is visible.
    gItemTaxable[p.index][40] = 50.25;
    // Mark 40 becomes visible while the window itself stays hidden; the sums read the mark's
    // Visible flag anyway.
    page.imgNoTax(40).SetVisible(true);  // marked exempt while the window is hidden
    page.CalculateMyTotals();
    // 100 + 50.25 + 19.75 = 170; mark 40 takes its 50.25 out of the taxable sum, 100 + 19.75 =
    // 119.75.
    EXPECT_DOUBLE_EQ(gPageSubTotals[p.index], 170);
    EXPECT_DOUBLE_EQ(gPageTaxable[p.index], 119.75);
    ASSERT_FALSE(page.Visible());

    // Other pages' sums are untouched.
    for (int q = 0; q < 5; ++q) {
        if (q != p.index) {
            EXPECT_EQ(gPageSubTotals[q], 0) << q;
            EXPECT_EQ(gPageTaxable[q], 0) << q;
        }
    }

    // Every mark showing: nothing taxable; cents stay exact.
    for (int i = 0; i <= 65; ++i)
        page.imgNoTax(i).SetVisible(true);
    // 170 + 0.1 + 0.2 = 170.3, compared with DOUBLE_EQ.
    gItemAmounts[p.index][50] = 0.1;
    gItemAmounts[p.index][51] = 0.2;
    page.CalculateMyTotals();
    EXPECT_DOUBLE_EQ(gPageSubTotals[p.index], 170.3);
    EXPECT_EQ(gPageTaxable[p.index], 0);
}

// Runs are named after the window, e.g.
// Pages2To5/ItemPagesTest.ShowRestoresTheOpenFormatsBoldRowsOnly/frmP3.
INSTANTIATE_TEST_SUITE_P(Pages2To5, ItemPagesTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageExpect>& info) { return std::string(info.param.name); });

// The four pages are separate windows: building one leaves the others alone.
TEST(ItemPageWindows, EachPageIsItsOwnDefaultInstance)
{
    vb::ResetAllForms();
    ResetProgramState();
    ItemPage* pages[] = {&vb::Instance<frmP2>(), &vb::Instance<frmP3>(), &vb::Instance<frmP4>(),
                         &vb::Instance<frmP5>()};
    for (int a = 0; a < 4; ++a) {
        // ItemPageWindow(n) returns the default instance of frmPn, and the four instances are
        // distinct.
        EXPECT_EQ(pages[a], &ItemPageWindow(a + 2));
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(pages[a], pages[b]);
    }
    // Only page 3 is built; the other windows' txt arrays stay at their single design element.
    vb::Instance<frmP3>().Load();
    LoadPage3Controls();
    EXPECT_EQ(vb::Instance<frmP3>().txt.UBound(), 65);
    EXPECT_EQ(vb::Instance<frmP2>().txt.UBound(), 0);
    EXPECT_EQ(vb::Instance<frmP4>().txt.UBound(), 0);
    // Drops the built page 3 so it does not carry into later tests.
    vb::ResetAllForms();
}

}  // namespace
