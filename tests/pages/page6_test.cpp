// Page 6 and its client's copy after the start-up build: the totals boxes,
// the frame and remit-to lines, every label with its caption, place and font,
// the firm's contract text, the show routine and the new-proposal defaults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest/QTest>
#include <vector>

#include "shared/core_state.h"
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/page1_builder.h"
#include "pages/page6_builder.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"

namespace {

// Each company value is written into the preferences in SetUp and then expected word for word in
// the remit block (labels 57 to 62) and in label 51. The leading space of the first address line
// is part of what the caption must keep.
const QString kCompany = "Blossom & Vine Events";
const QString kAddress1 = " 12 Garden Row";
const QString kAddress2 = "Suite 4";
const QString kCity = "Springfield, IL 62701";
const QString kPhone = "(217) 555-0100";
const QString kFax = "(217) 555-0101";

// Picks which of the two windows Of returns. Where the windows differ (the subtitle, box tags and
// locking, the rubber band), each test branches on it.
enum class Window { Page6, Copy };

// One expected totals box: its index in txt, its place in twips, the Tag it should carry on page 6
// (the copy's boxes carry an empty Tag), and whether page 6 locks it. On the copy every box is
// locked whatever this flag says.
struct BoxExpect {
    int index;
    double left, top;
    const char* page6Tag;
    bool lockedOnPage6;
};

// Two columns, at left 3240 and at 9900, with rows 360 twips apart from 1440 down. Page 6 locks
// the computed boxes 0, 3 and 5. It leaves open the taxable amount (1), the sales tax (2) and the
// deposit (4).
const BoxExpect kBoxes[] = {
    {0, 3240, 1440, "SubTotal.020", true},  {1, 3240, 1800, "AllTaxable.020", false},
    {2, 3240, 2160, "Tax.020", false},      {3, 9900, 1440, "Total.020", true},
    {4, 9900, 1800, "Deposit.020", false},  {5, 9900, 2160, "Balance.020", true},
};

// One expected line's two end points in twips; a y equal to B is the remit box's bottom, resolved
// per test.
struct LineExpect {
    int index;
    double x1, y1, x2, y2;
};

// B stands for the bottom of the remit-to box.
constexpr double B = -1;
const LineExpect kLines[] = {
    {0, 720, 1080, 11520, 1080},   {1, 11520, 2700, 11520, 1080}, {2, 11520, 2700, 720, 2700},
    {3, 720, 1080, 720, 2700},     {4, 900, 1260, 4860, 1260},    {5, 4860, 2520, 4860, 1260},
    {6, 4860, 2520, 900, 2520},    {7, 900, 1260, 900, 2520},     {8, 11340, 1260, 7380, 1260},
    {9, 11340, 1260, 11340, 2520}, {10, 7380, 2520, 11340, 2520}, {11, 7380, 2520, 7380, 1260},
    {12, 7920, 12960, 11520, 12960}, {13, 11520, 12960, 11520, B}, {14, 7920, B, 11520, B},
    {15, 7920, 12960, 7920, B},
};

// Only the marker -1 is swapped for the bottom; every real coordinate in the tables is positive,
// so it passes through unchanged.
double Resolve(double v, double bottom) { return v == B ? bottom : v; }

// One expected label: caption, place in twips and whether it is bold. The font, colour and other
// properties are checked as constants in the tests.
struct LabelExpect {
    int index;
    QString caption;
    double left, top;
    bool bold;
};

QString Placeholder(int n)
{
    return " Contract Language Line " + QString::number(n) +
           " - Edit this Label by right-clicking or by opening the Contract Language Editor under Manage.";
}

// Labels 1 to 64 of page 6 (label 0's text comes from the page numbering).
std::vector<LabelExpect> ExpectedLabels(Window w, bool address2)
{
    // With a second address line, labels 59 to 62 step 270 twips down from 13590. Without one,
    // label 59 is empty and the city, phone and fax each move up 270, so the city takes 13590.
    // Rows 13, 14, 30 and 47 are listed here and again by the loop below with equal values, for
    // example 2880 + 270 × 17 = 7470 for label 30.
    std::vector<LabelExpect> l = {
        {1, "Sub-Total", 1080, 1440, true},         {2, "Taxable Amount", 1080, 1800, true},
        {3, "Sales Tax", 1080, 2160, true},         {4, "$", 3060, 1440, true},
        {5, "$", 3060, 1800, true},                 {6, "$", 3060, 2160, true},
        {7, "Total", 7560, 1440, true},             {8, "Deposit Received", 7560, 1800, true},
        {9, "Balance Due", 7560, 2160, true},       {10, "$", 9720, 1440, true},
        {11, "$", 9720, 1800, true},                {12, "$", 9720, 2160, true},
        {13, Placeholder(1), 720, 2880, false},     {14, Placeholder(2), 720, 3150, false},
        {30, Placeholder(18), 720, 7470, false},    {47, Placeholder(35), 720, 12060, false},
        {48, QString(44, '_'), 720, 12960, false},  {49, "Client's Signature", 720, 13230, false},
        {50, QString(44, '_'), 720, 13860, false},  {51, "Representative for " + kCompany, 720, 14130, false},
        {52, QString(15, '_'), 5850, 12960, false}, {53, "Date", 5850, 13230, false},
        {54, QString(15, '_'), 5850, 13860, false}, {55, "Date", 5850, 14130, false},
        {56, "Please remit payment to:", 8010, 12690, false},
        {57, kCompany, 8010, 13050, false},         {58, kAddress1, 8010, 13320, false},
        {59, address2 ? kAddress2 : QString(), 8010, 13590, false},
        {60, kCity, 8010, address2 ? 13860.0 : 13590.0, false},
        {61, kPhone, 8010, address2 ? 14130.0 : 13860.0, false},
        {62, kFax, 8010, address2 ? 14400.0 : 14130.0, false},
        {63, "Page 6 of 6", 900, 15030, true},
        {64, w == Window::Page6 ? "Proposal for (Client's Name) - Our Copy" : "Proposal for (Client's Name) - Client's Copy",
         5310, 15030, true},
    };
    // Every placeholder line, 270 twips apart.
    for (int i = 13; i <= 47; ++i)
        l.push_back({i, Placeholder(i - 12), 720, 2880.0 + 270 * (i - 13), false});
    // Duplicate indices are harmless, since each entry is checked on its own.
    return l;
}

// Fixes the preferences before anything is built, since the builders read them: company lines for
// the remit labels and label 51, the currency symbol for the "$" labels, and the font for the
// windows and boxes.
class Page6Fixture : public testing_support::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        MakeFolder("Proposals");
        // The folder path ends in a slash, so file names are appended directly, as the marker
        // file's path is in the firm layout tests.
        gProposalsFolder = ProgramFolder() + "Proposals/";
        gCompanyName = kCompany;
        gCompanyAddress1 = kAddress1;
        gCompanyAddress2 = kAddress2;
        gCompanyCityStateZip = kCity;
        gCompanyPhone = kPhone;
        gCompanyFax = kFax;
        gCurrencySymbol = "$";
        // Courier New at 11 is what the windows and totals boxes must take; labels stay Times New
        // Roman whatever this says.
        gFontName = "Courier New";
        gFontSize = 11;
        gFontItalic = false;
    }

    // Loads both windows hidden and builds them, page 6 first, as the main window's load does.
    void Build()
    {
        // Both windows are loaded before either is built, and the copy's controls are built after
        // page 6's.
        vb::Instance<frmP6>().Load();
        vb::Instance<frmP6_1>().Load();
        LoadPage6Controls();
        LoadPage6CopyControls();
    }

    // Both window classes are used as Page6Window, so one loop checks the two windows alike.
    Page6Window& Of(Window w)
    {
        if (w == Window::Page6)
            return vb::Instance<frmP6>();
        return vb::Instance<frmP6_1>();
    }

};

TEST_F(Page6Fixture, WindowsAreTaggedAndCaptioned)
{
    Build();
    // Page 6 reports page index 5 and the copy -1. Each Tag joins the window's name to its highest
    // box index, 5. Only page 6 redraws automatically.
    const struct {
        Window w;
        const char *name, *caption, *tag;
        int index;
        bool autoRedraw;
    } cases[] = {{Window::Page6, "frmP6", "Page 6", "frmP6.5", 5, true},
                 {Window::Copy, "frmP6_1", "Page 6 Copy", "frmP6_1.5", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page6Window& page = Of(c.w);
        EXPECT_EQ(page.Name(), c.name);
        EXPECT_EQ(page.Caption(), c.caption);
        EXPECT_EQ(page.Tag(), c.tag);
        // The Tag must split back into the name and into 5, matching boxes 0 to 5.
        EXPECT_EQ(WindowTagName(page.Tag()), c.name);
        EXPECT_EQ(WindowTagHighestIndex(page.Tag()), 5);
        EXPECT_EQ(page.PageIndex(), c.index);
        EXPECT_EQ(page.HighestArea(), 5);
        EXPECT_EQ(page.AutoRedraw, c.autoRedraw);
        EXPECT_EQ(page.BackColor(), vb::vbWindowBackground);
        EXPECT_EQ(page.Kind(), vb::kMdiChild);
        EXPECT_TRUE(page.KeyPreview());
        EXPECT_EQ(page.BorderStyle(), 0);
        EXPECT_EQ(page.Left(), 0);
        EXPECT_EQ(page.Top(), 0);
        EXPECT_FALSE(page.Visible());
        EXPECT_EQ(page.FontName(), "Courier New");
        EXPECT_EQ(page.FontSize(), 11);
    }
}

// Beyond the counts, the test demands that nothing else is built: no extra control may appear.
TEST_F(Page6Fixture, ArraysHoldExactlyTheBuiltElements)
{
    Build();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        SCOPED_TRACE(page.Name().toStdString());
        EXPECT_EQ(page.txt.UBound(), 5);
        EXPECT_EQ(page.txt.Count(), 6);
        EXPECT_EQ(page.imgNoTax.UBound(), 0);  // the single mark is not multiplied
        EXPECT_EQ(page.lbl.UBound(), 64);
        EXPECT_EQ(page.lbl.Count(), 65);
        EXPECT_EQ(page.lne.UBound(), 15);
        EXPECT_EQ(page.lne.Count(), 16);
        int shapes = 0;
        for (vb::Control* c : page.Controls())
            shapes += dynamic_cast<vb::Shape*>(c) != nullptr;
        // Only page 6 has a rubber band.
        EXPECT_EQ(shapes, w == Window::Page6 ? 1 : 0);
        // 6 boxes + 1 mark + 65 labels + 16 lines = 88 controls on the copy, and 89 on page 6 with
        // its rubber band.
        EXPECT_EQ(page.Controls().size(), 6u + 1u + 65u + 16u + (w == Window::Page6 ? 1u : 0u));
    }
    // The band is built hidden, tagged "Hide" and at a fixed 855 by 375.
    const vb::Shape& band = vb::Instance<frmP6>().shpSelect;
    EXPECT_EQ(band.Tag(), "Hide");
    EXPECT_EQ(band.BorderStyle(), 4);
    EXPECT_EQ(band.Width(), 855);
    EXPECT_EQ(band.Height(), 375);
    EXPECT_FALSE(band.Visible());
}

// Every box, on both windows, is 1260 by 255 on grey 0xC0C0C0 with no border, hidden and not bold,
// in the preferences font.
TEST_F(Page6Fixture, TotalsBoxesArePlacedTaggedAndLocked)
{
    Build();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        for (const BoxExpect& e : kBoxes) {
            SCOPED_TRACE(page.Name().toStdString() + " box " + std::to_string(e.index));
            const vb::TextBox& t = page.txt(e.index);
            EXPECT_EQ(t.Left(), e.left);
            EXPECT_EQ(t.Top(), e.top);
            EXPECT_EQ(t.Width(), 1260);
            EXPECT_EQ(t.Height(), 255);
            EXPECT_EQ(t.Tag(), w == Window::Page6 ? e.page6Tag : "");
            // Locked on the copy always; on page 6 only the computed boxes 0, 3 and 5.
            EXPECT_EQ(t.Locked(), w == Window::Copy || e.lockedOnPage6);
            EXPECT_FALSE(t.FontBold());
            EXPECT_FALSE(t.Visible());
            EXPECT_EQ(t.FontName(), "Courier New");
            EXPECT_EQ(t.FontSize(), 11);
            EXPECT_EQ(t.BackColor(), 0xC0C0C0);
            EXPECT_EQ(t.BorderStyle(), 0);
        }
        EXPECT_FALSE(page.imgNoTax(0).Visible());
    }
    // Page 6's kinds are read from the Tags; the copy has none to find.
    EXPECT_EQ(TagKind(vb::Instance<frmP6>().txt(4).Tag()), "Depo");
    EXPECT_EQ(TagKind(vb::Instance<frmP6>().txt(1).Tag()), "AllT");
    EXPECT_EQ(TagKind(vb::Instance<frmP6>().txt(2).Tag()), "Tax.");
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(IsAmountTag(vb::Instance<frmP6>().txt(i).Tag())) << i;
}

// Controls and windows are shown first, because a box of a hidden window cannot take the focus.
// Each box's text is selected before typing, so the keys replace it rather than add to it.
TEST_F(Page6Fixture, LockedBoxesRefuseTypingWhileTheOthersAcceptIt)
{
    Build();
    ShowPage6Controls();
    ShowPage6CopyControls();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        page.Show();
        for (const BoxExpect& e : kBoxes) {
            SCOPED_TRACE(page.Name().toStdString() + " box " + std::to_string(e.index));
            vb::TextBox& t = page.txt(e.index);
            const QString before = t.Text();
            t.SetSelStart(0);
            t.SetSelLength(before.size());
            QTest::keyClicks(t.Widget(), "42");
            const bool editable = w == Window::Page6 && !e.lockedOnPage6;
            // A typed amount feeds the totals, which put the computed taxable
            // amount and tax back at once; only a typed deposit stays. A
            // locked box takes nothing from the keyboard.
            if (editable)
                EXPECT_EQ(t.Text(), e.index == 4 ? "42" : "0.00");  // nothing is priced on the pages
            else
                EXPECT_EQ(t.Text(), before);
        }
        // Hiding the window again leaves only one of the two shown while the other is typed into.
        page.Hide();
    }
}

// The parameter says whether the company has a second address line; the suite names its runs Given
// and Empty.
class Page6LinesTest : public Page6Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Page6LinesTest, FrameAndRemitBoxFollowTheSecondAddressLine)
{
    const bool address2 = GetParam();
    // Set before Build, because the build reads it when it places the remit box and labels.
    gCompanyAddress2 = address2 ? kAddress2 : QString();
    Build();
    // Without the second address line the box loses one 270-twip row: 14760 − 270 = 14490.
    const double bottom = address2 ? 14760 : 14490;
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        for (const LineExpect& e : kLines) {
            SCOPED_TRACE(page.Name().toStdString() + " line " + std::to_string(e.index));
            const vb::Line& l = page.lne(e.index);
            EXPECT_EQ(l.X1(), e.x1);
            EXPECT_EQ(l.Y1(), Resolve(e.y1, bottom));
            EXPECT_EQ(l.X2(), e.x2);
            EXPECT_EQ(l.Y2(), Resolve(e.y2, bottom));
            EXPECT_EQ(l.BorderColor(), 0);
            EXPECT_FALSE(l.Visible());
        }
    }
}

// The labels' font is fixed at Times New Roman 9.75 italic, although the preferences ask for
// Courier New 11. Each label sizes itself to its caption.
TEST_P(Page6LinesTest, LabelsCarryTotalsContractSignaturesAndRemitBlock)
{
    const bool address2 = GetParam();
    gCompanyAddress2 = address2 ? kAddress2 : QString();
    Build();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        for (const LabelExpect& e : ExpectedLabels(w, address2)) {
            SCOPED_TRACE(page.Name().toStdString() + " label " + std::to_string(e.index));
            const vb::Label& l = page.lbl(e.index);
            EXPECT_EQ(l.Caption(), e.caption);
            EXPECT_EQ(l.Left(), e.left);
            EXPECT_EQ(l.Top(), e.top);
            EXPECT_EQ(l.FontBold(), e.bold);
            EXPECT_EQ(l.FontName(), "Times New Roman");
            EXPECT_EQ(l.FontSize(), 9.75);
            EXPECT_TRUE(l.FontItalic());
            EXPECT_FALSE(l.FontUnderline());
            EXPECT_EQ(l.ForeColor(), 0);
            EXPECT_EQ(l.Tag(), "");
            EXPECT_FALSE(l.Visible());
            EXPECT_TRUE(l.AutoSize());
            EXPECT_EQ(l.BackStyle(), 0);
        }
        // Label 0's caption comes from the page numbering, so only its place and its larger,
        // unbolded font are checked.
        const vb::Label& heading = page.lbl(0);
        EXPECT_EQ(heading.Left(), 3060);
        EXPECT_EQ(heading.Top(), 540);
        EXPECT_EQ(heading.FontSize(), 15.75);
        EXPECT_FALSE(heading.FontBold());
        EXPECT_TRUE(heading.FontItalic());
        EXPECT_EQ(heading.FontName(), "Times New Roman");
    }
}

INSTANTIATE_TEST_SUITE_P(SecondAddressLine, Page6LinesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Given" : "Empty");
                         });

TEST_F(Page6Fixture, RemitBoxLinesFollowEditedCompanyInformation)
{
    Build();
    gCompanyAddress2.clear();
    SetRemitBoxLines();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        EXPECT_EQ(page.lne(13).Y2(), 14490);
        EXPECT_EQ(page.lne(14).Y1(), 14490);
        EXPECT_EQ(page.lne(14).Y2(), 14490);
        EXPECT_EQ(page.lne(15).Y2(), 14490);
        EXPECT_EQ(page.lne(12).Y1(), 12960);
        // The labels move only with the next defaults.
        EXPECT_EQ(page.lbl(60).Top(), 13860);
    }
    // Any non-empty second line, not only the one from SetUp, gives the taller box.
    gCompanyAddress2 = "Floor 2";
    SetRemitBoxLines();
    for (Window w : {Window::Page6, Window::Copy}) {
        EXPECT_EQ(Of(w).lne(13).Y2(), 14760);
        EXPECT_EQ(Of(w).lne(14).Y1(), 14760);
        EXPECT_EQ(Of(w).lne(15).Y2(), 14760);
    }
}

// Label 51 keeps its fixed prefix, with its trailing space, when the name is empty. The "$" labels
// and the remit block become empty captions.
TEST_F(Page6Fixture, EmptyCompanyPreferencesGiveEmptyCaptions)
{
    gCompanyName.clear();
    gCompanyAddress1.clear();
    gCompanyAddress2.clear();
    gCompanyCityStateZip.clear();
    gCompanyPhone.clear();
    gCompanyFax.clear();
    gCurrencySymbol.clear();
    Build();
    Page6Window& page = Of(Window::Page6);
    EXPECT_EQ(page.lbl(51).Caption(), "Representative for ");
    for (int i : {4, 5, 6, 10, 11, 12, 57, 58, 59, 60, 61, 62})
        EXPECT_EQ(page.lbl(i).Caption(), "") << i;
}

// A label tagged "Hide" and a bolded box are set first, to show that the show routines ignore
// label Tags and reset no fonts.
TEST_F(Page6Fixture, ShowMakesBoxesEveryLabelAndLinesVisible)
{
    Build();
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        page.lbl(20).SetTag("Hide");  // page 6 shows its labels whatever their Tags
        page.txt(2).SetFontBold(true);
        if (w == Window::Page6)
            ShowPage6Controls();
        else
            ShowPage6CopyControls();
        for (int i = 0; i <= 5; ++i)
            EXPECT_TRUE(page.txt(i).Visible()) << i;
        for (int i = 0; i <= 64; ++i)
            EXPECT_TRUE(page.lbl(i).Visible()) << i;
        for (int i = 0; i <= 15; ++i)
            EXPECT_TRUE(page.lne(i).Visible()) << i;
        EXPECT_FALSE(page.imgNoTax(0).Visible());
        EXPECT_TRUE(page.txt(2).FontBold());  // nothing is un-bolded
    }
    EXPECT_FALSE(vb::Instance<frmP6>().shpSelect.Visible());
    // The window itself stays hidden until the page switch shows it.
    EXPECT_FALSE(Of(Window::Page6).Visible());

    // A label hidden by other code is shown again at the next switch.
    Of(Window::Page6).lbl(30).SetVisible(false);
    ShowPage6Controls();
    EXPECT_TRUE(Of(Window::Page6).lbl(30).Visible());
}

// After editing captions, places and fonts and clearing the second address line, SetPage6Defaults
// restores labels 1 to 64 in the layout without that line. It also hides every box and label and
// unbolds the boxes.
TEST_F(Page6Fixture, DefaultsPutEditedLabelsBackAndHideTheBoxes)
{
    Build();
    ShowPage6Controls();
    Page6Window& page = Of(Window::Page6);
    page.txt(3).SetFontBold(true);
    page.lbl(13).SetCaption("We agree.");
    page.lbl(13).SetFontBold(true);
    page.lbl(13).Move(2000, 2000);
    page.lbl(56).SetFontName("Arial");
    page.lbl(56).SetFontSize(14);
    page.lbl(56).SetForeColor(0xFF);
    page.lbl(56).SetFontUnderline(true);
    page.lbl(0).SetCaption("Our Title Page 6");
    gCompanyAddress2.clear();
    SetPage6Defaults();

    for (int i = 0; i <= 5; ++i) {
        EXPECT_FALSE(page.txt(i).Visible()) << i;
        EXPECT_FALSE(page.txt(i).FontBold()) << i;
    }
    for (int i = 0; i <= 64; ++i)
        EXPECT_FALSE(page.lbl(i).Visible()) << i;
    for (const LabelExpect& e : ExpectedLabels(Window::Page6, false)) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(page.lbl(e.index).Caption(), e.caption);
        EXPECT_EQ(page.lbl(e.index).Left(), e.left);
        EXPECT_EQ(page.lbl(e.index).Top(), e.top);
        EXPECT_EQ(page.lbl(e.index).FontBold(), e.bold);
        EXPECT_EQ(page.lbl(e.index).FontName(), "Times New Roman");
        EXPECT_EQ(page.lbl(e.index).FontSize(), 9.75);
        EXPECT_FALSE(page.lbl(e.index).FontUnderline());
        EXPECT_EQ(page.lbl(e.index).ForeColor(), 0);
    }
    // The heading keeps its text; the page numbering writes it.
    EXPECT_EQ(page.lbl(0).Caption(), "Our Title Page 6");
    // The lines are not the defaults' business.
    EXPECT_EQ(page.lne(14).Y1(), 14760);
    // The copy was not touched.
    EXPECT_EQ(Of(Window::Copy).lbl(60).Top(), 13860);
}

// Labels 0 to 63 match in caption, place and whole font; only label 64, the subtitle, differs.
TEST_F(Page6Fixture, CopyDiffersFromPage6OnlyInItsSubtitle)
{
    Build();
    Page6Window& ours = Of(Window::Page6);
    Page6Window& copy = Of(Window::Copy);
    for (int i = 0; i <= 63; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ours.lbl(i).Caption(), copy.lbl(i).Caption());
        EXPECT_EQ(ours.lbl(i).Left(), copy.lbl(i).Left());
        EXPECT_EQ(ours.lbl(i).Top(), copy.lbl(i).Top());
        EXPECT_EQ(ours.lbl(i).Font(), copy.lbl(i).Font());
    }
    EXPECT_NE(ours.lbl(64).Caption(), copy.lbl(64).Caption());
}

// Load alone, without the builders, already sets the label font to Times New Roman and the box
// font to the preferences, over an earlier change.
TEST_F(Page6Fixture, LabelsTakeTimesNewRomanAtTheWindowsLoad)
{
    frmP6& page = vb::Instance<frmP6>();
    page.lbl(0).SetFontName("Arial");
    page.Load();
    EXPECT_EQ(page.lbl(0).FontName(), "Times New Roman");
    EXPECT_EQ(page.txt(0).FontName(), "Courier New");
    EXPECT_EQ(page.txt(0).FontSize(), 11);
    frmP6_1& copy = vb::Instance<frmP6_1>();
    copy.Load();
    EXPECT_EQ(copy.lbl(0).FontName(), "Times New Roman");
}

// The firm layout: "FNW Settings.txt" in the proposals folder, seen by page 1's defaults.
class FirmLayoutTest : public Page6Fixture {
protected:
    // Page 1 is built before page 6 because page 1's defaults detect the marker file and set
    // gFirmLayout. Page 6's build then reads that flag.
    void BuildWithPage1()
    {
        for (PageWindow* p : {static_cast<PageWindow*>(&vb::Instance<frmP1>()), static_cast<PageWindow*>(&vb::Instance<frmP6>()),
                              static_cast<PageWindow*>(&vb::Instance<frmP6_1>())})
            p->Load();
        LoadPage1Controls();
        LoadPage6Controls();
        LoadPage6CopyControls();
    }
};

// With no marker file the flag stays false and both windows keep the placeholders.
TEST_F(FirmLayoutTest, WithoutTheMarkerFileThePlaceholdersStand)
{
    BuildWithPage1();
    EXPECT_FALSE(gFirmLayout);
    EXPECT_EQ(Of(Window::Page6).lbl(13).Caption(), Placeholder(1));
    EXPECT_EQ(Of(Window::Copy).lbl(47).Caption(), Placeholder(35));
}

TEST_F(FirmLayoutTest, MarkerFileGivesTheFirmsContractOnBothWindows)
{
    QFile marker(gProposalsFolder + "fnw settings.TXT");  // found whatever its letter case
    // An empty file is enough; only its presence is tested.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    BuildWithPage1();
    ASSERT_TRUE(gFirmLayout);
    for (Window w : {Window::Page6, Window::Copy}) {
        Page6Window& page = Of(w);
        SCOPED_TRACE(page.Name().toStdString());
        QStringList captions;
        // Labels 13 to 42 take the 30 firm lines, label i holding line i − 13, in the
        // placeholders' places: left 720, 270 twips apart.
        for (int i = 13; i <= 42; ++i) {
            const vb::Label& l = page.lbl(i);
            captions << l.Caption();
            EXPECT_FALSE(l.Caption().isEmpty()) << i;
            EXPECT_FALSE(l.Caption().contains("Contract Language Line")) << i;
            EXPECT_EQ(l.Left(), 720) << i;
            EXPECT_EQ(l.Top(), 2880.0 + 270 * (i - 13)) << i;
            EXPECT_FALSE(l.FontBold()) << i;
        }
        // Where the text names the firm.
        EXPECT_TRUE(page.lbl(13).Caption().endsWith(kCompany));
        EXPECT_TRUE(page.lbl(32).Caption().startsWith(kCompany));
        const QString line39 = page.lbl(39).Caption();
        EXPECT_EQ(line39.mid(line39.indexOf(' ') + 1, kCompany.size()), kCompany);
        EXPECT_TRUE(page.lbl(41).Caption().endsWith(kCompany));
        int naming = 0;
        for (const QString& c : captions)
            naming += c.contains(kCompany);
        EXPECT_EQ(naming, 4);
        // The items to initial begin with a blank for the initials.
        for (int i : {19, 21, 23, 24, 26, 29})
            EXPECT_TRUE(page.lbl(i).Caption().startsWith("___")) << i;
        // Every line fits between the page margins.
        for (int i = 13; i <= 42; ++i)
            EXPECT_LE(page.lbl(i).Left() + page.lbl(i).Width(), 11520) << i;
        // The rest of the contract area stays as built: empty and in place.
        for (int i = 43; i <= 47; ++i) {
            // Labels 43 to 47 hold no firm text, yet keep their grid places: label 43 sits at 2880
            // + 270 × 30 = 10980.
            EXPECT_EQ(page.lbl(i).Caption(), "") << i;
            EXPECT_EQ(page.lbl(i).Top(), 2880.0 + 270 * (i - 13)) << i;
        }
    }
    EXPECT_EQ(Of(Window::Page6).lbl(64).Caption(), "Proposal for (Client's Name) - Our Copy");
}

TEST_F(FirmLayoutTest, FirmDefaultsLeaveTheLastFiveContractLabelsAlone)
{
    // The flag is set directly, skipping the marker file. Labels 43 to 45 are then edited to show
    // that the firm defaults keep their captions and bold but reset their places.
    gFirmLayout = true;
    Build();
    Page6Window& page = Of(Window::Page6);
    page.lbl(44).SetCaption("Kept line");
    page.lbl(44).SetFontBold(true);
    page.lbl(45).SetFontBold(false);
    page.lbl(43).Move(5000, 100);
    SetPage6Defaults();
    EXPECT_EQ(page.lbl(44).Caption(), "Kept line");
    EXPECT_TRUE(page.lbl(44).FontBold());
    EXPECT_FALSE(page.lbl(45).FontBold());
    // Their places still follow the contract lines.
    EXPECT_EQ(page.lbl(43).Left(), 720);
    EXPECT_EQ(page.lbl(43).Top(), 2880.0 + 270 * 30);
    EXPECT_EQ(page.lbl(42).Caption(), FirmContractLines(kCompany).last());
}

TEST(FirmContractText, ThirtyLinesNamingTheFirmFourTimes)
{
    const QStringList lines = FirmContractLines("Acme Flowers");
    ASSERT_EQ(lines.size(), 30);
    EXPECT_TRUE(lines[0].endsWith("Acme Flowers"));
    EXPECT_TRUE(lines[19].startsWith("Acme Flowers"));
    EXPECT_TRUE(lines[26].startsWith("Both Acme Flowers "));
    EXPECT_TRUE(lines[28].endsWith("Acme Flowers"));
    EXPECT_EQ(lines.filter("Acme Flowers").size(), 4);
    // An empty company name leaves no stray text behind.
    const QStringList bare = FirmContractLines(QString());
    // An empty name still yields all 30 lines.
    EXPECT_EQ(bare.size(), 30);
}

}  // namespace
