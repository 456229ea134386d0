// Page 1 after the start-up build: every control of the page with its place,
// Tag, caption, font, colour and visibility, the firm letterhead, the logo,
// the new-proposal defaults and the page sums.
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include "shared/core_state.h"
#include "core/frmMain.h"
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/page1_builder.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "shared/format_open.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"

namespace {

// Tooltip texts the builder must give the client fields, compared character for character by
// TextAreasArePlacedTaggedAndShown. Area 1, the event time, carries the upper-case hint, not the
// date hint, as ExpectedAreas shows.
const QString kDateHint =
    "Double-Click to change format to Windows Long Date; i.e., 1/23/08 becomes January 23, 2008.";
const QString kUpperHint = "Double-Click to change to UPPER CASE.";
const QString kProperHint = "Double-Click to change to Proper Case.";
const QString kPhoneHint = "Double-Click to format... i.e.; change from 1234567890 to (123) 456-7890.";

// One text area's expected place and width in twips, its Tag and its tooltip. Height is left out
// because every area is expected at 255.
struct AreaExpect {
    int index;
    double left, top, width;
    const char* tag;
    QString hint;
};

// Text areas as the page layout gives them (Height 255 for all).
std::vector<AreaExpect> ExpectedAreas()
{
    // Areas 0–9 are the date, time, client and venue fields. Rows 10–19 and amounts 20–29 are
    // appended below from the shared row tops.
    std::vector<AreaExpect> a = {
        {0, 1080, 4500, 2160, "Date.025", kDateHint},  {1, 9000, 4500, 2160, "Date.025", kUpperHint},
        {2, 3780, 5580, 6120, "Name.060", kProperHint}, {3, 3780, 5940, 6120, "Name.060", kProperHint},
        {4, 3780, 6300, 6120, "Name.060", kProperHint}, {5, 3780, 6660, 6120, "Name.060", kPhoneHint},
        {6, 3780, 7020, 6120, "Name.060", kPhoneHint},  {7, 3780, 7380, 6120, "Name.060", kPhoneHint},
        {8, 3780, 8820, 6120, "Name.060", kProperHint}, {9, 3780, 9180, 6120, "Name.060", kProperHint},
    };
    // Row tops step by 360 from 10260, so for k = 3 the top is 11340. The "$" labels 21–30 are
    // placed on the same tops in ExpectedLabels.
    const double rowTops[] = {10260, 10620, 10980, 11340, 11700, 12060, 12420, 12780, 13140, 13500};
    for (int k = 0; k < 10; ++k)
        a.push_back({10 + k, 900, rowTops[k], 8640, k == 9 ? "Stop.120" : "Push.120", QString()});
    for (int k = 0; k < 10; ++k)
        a.push_back({20 + k, 10080, rowTops[k], 1260, "Amount.020", QString()});
    return a;
}

// A label's expected caption, place and font size. A negative left skips the left check, which is
// used for label 32, whose left depends on its width.
struct LabelExpect {
    int index;
    QString caption;
    double left, top;  // left < 0: not checked here
    double size;
    bool bold;
};

// The nine letterhead lines in the order SetUp stores them: name, two address lines, city, phone,
// fax, website, email and page title. The leading blanks are part of the expected captions, so the
// builder must keep them untrimmed.
const QString kCompany[9] = {"Blossom & Vine Events", " 12 Garden Row", "Suite 4", "Springfield, IL 62701",
                             "(217) 555-0100",        "(217) 555-0101", "www.blossomvine.test",
                             "info@blossomvine.test", "  Wedding Proposal"};

// Labels 0–8 depend on the layout. With the firm layout they have empty captions at firmPlaces,
// all 9.75 point; otherwise they show the company lines at companyPlaces, where the name is 12
// point and the title 14.25. Labels 9–33 are the same in both layouts.
std::vector<LabelExpect> ExpectedLabels(bool firm)
{
    std::vector<LabelExpect> l;
    const double companyPlaces[9][3] = {{3240, 720, 12},    {3240, 1080, 9.75}, {3240, 1350, 9.75},
                                        {3240, 1620, 9.75}, {3240, 1890, 9.75}, {3240, 2160, 9.75},
                                        {3240, 2430, 9.75}, {3240, 2700, 9.75}, {4365, 3780, 14.25}};
    // The first six firm lines stand at left 1080, 360 apart from top 1080. The last three stand
    // at left 7560 from top 2160.
    const double firmPlaces[9][2] = {{1080, 1080}, {1080, 1440}, {1080, 1800}, {1080, 2160}, {1080, 2520},
                                     {1080, 2880}, {7560, 2160}, {7560, 2520}, {7560, 2880}};
    for (int i = 0; i <= 8; ++i) {
        if (firm)
            l.push_back({i, QString(), firmPlaces[i][0], firmPlaces[i][1], 9.75, true});
        else
            l.push_back({i, kCompany[i], companyPlaces[i][0], companyPlaces[i][1], companyPlaces[i][2], true});
    }
    const LabelExpect fields[] = {
        {9, "Event Date", 1080, 4140, 9.75, true},          {10, "Event Time", 10080, 4140, 9.75, true},
        {11, "Client Information", 5220, 5040, 9.75, true}, {12, "Client's Name", 1800, 5580, 9.75, true},
        {13, "Street Address", 1800, 5940, 9.75, true},     {14, "City, State Zip", 1800, 6300, 9.75, true},
        {15, "Home Phone #", 1800, 6660, 9.75, true},       {16, "Work Phone #", 1800, 7020, 9.75, true},
        {17, "Cell Phone #", 1800, 7380, 9.75, true},       {18, "Venue", 5760, 8280, 9.75, true},
        {19, "Location", 1800, 8820, 9.75, true},           {20, "Address", 1800, 9180, 9.75, true},
    };
    l.insert(l.end(), std::begin(fields), std::end(fields));
    // The currency column: for i = 21 the top is 10260 + 360 × 0 = 10260, the first row's top, and
    // for i = 30 it is 13500, the last row's top.
    for (int i = 21; i <= 30; ++i)
        l.push_back({i, "$", 9900, 10260.0 + 360 * (i - 21), 9.75, true});
    l.push_back({31, "Page 1 of 6", 900, 15030, 9.75, true});
    // The continuation note's left is not fixed here;
    // LabelsCarryTheCompanyHeadingCaptionsAndFooter checks it by its right edge instead.
    l.push_back({32, "Continued on Page 2", -1, 15030, 9.75, true});
    l.push_back({33, "Proposal for (Client's Name)", 4860, 15030, 9.75, true});
    return l;
}

// Builds page 1 from a fresh program folder. SetUp fills the globals the builder reads (company
// lines, currency symbol and text font) after the base fixture's own set-up.
class Page1Test : public testing_support::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        MakeFolder("Proposals");
        // The proposals folder ends in a slash, so file names such as the firm marker are appended
        // to it directly.
        gProposalsFolder = ProgramFolder() + "Proposals/";
        gCompanyName = kCompany[0];
        gCompanyAddress1 = kCompany[1];
        gCompanyAddress2 = kCompany[2];
        gCompanyCityStateZip = kCompany[3];
        gCompanyPhone = kCompany[4];
        gCompanyFax = kCompany[5];
        gCompanyWebsite = kCompany[6];
        gCompanyEmail = kCompany[7];
        gCompanyPageTitle = kCompany[8];
        gCurrencySymbol = "$";
        // These font values are what TextAreasArePlacedTaggedAndShown and
        // LoadTakesTheCommonTextFontAndGivesLabelsArial expect on the areas and the window.
        gFontName = "Courier New";
        gFontSize = 11;
        gFontItalic = true;
    }

    // Load runs before LoadPage1Controls, so the areas carry the font that Load sets up. The test
    // that checks Load alone calls it without this helper.
    frmP1& Build()
    {
        frmP1& page = vb::Instance<frmP1>();
        page.Load();
        LoadPage1Controls();
        return page;
    }

    // Writes a w × h PNG under the program folder, creating its folders, and returns the full
    // path. A failed save marks the test failed without stopping it.
    QString WriteLogo(const QString& relative, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = PathOf(relative);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

};

TEST_F(Page1Test, WindowIsTheWhitePageOneWithItsTag)
{
    frmP1& page = Build();
    EXPECT_EQ(page.Name(), "frmP1");
    EXPECT_EQ(page.Caption(), "Page 1");
    EXPECT_EQ(page.PageIndex(), 0);
    EXPECT_EQ(page.HighestArea(), 29);
    // The Tag joins the window name and the highest area index, 29.
    EXPECT_EQ(page.Tag(), "frmP1.29");
    EXPECT_EQ(page.BackColor(), 0xFFFFFF);
    EXPECT_EQ(page.Kind(), vb::kMdiChild);
    EXPECT_TRUE(page.KeyPreview());
    EXPECT_EQ(page.BorderStyle(), 0);
    EXPECT_TRUE(page.AutoRedraw);
    EXPECT_EQ(page.Left(), 0);
    EXPECT_EQ(page.Top(), 0);
    EXPECT_FALSE(page.Visible());
}

TEST_F(Page1Test, ArraysHoldExactlyTheBuiltElements)
{
    frmP1& page = Build();
    struct Count {
        const char* name;
        int ubound, count;
    } counts[] = {
        {"txt", page.txt.UBound(), page.txt.Count()},
        {"imgNoTax", page.imgNoTax.UBound(), page.imgNoTax.Count()},
        {"lbl", page.lbl.UBound(), page.lbl.Count()},
        {"lne", page.lne.UBound(), page.lne.Count()},
        // The quantity columns are loaded later; their design element exists.
        {"txtQty", page.txtQty.UBound(), page.txtQty.Count()},
        {"txtAmt", page.txtAmt.UBound(), page.txtAmt.Count()},
        {"lblAt", page.lblAt.UBound(), page.lblAt.Count()},
        {"lblEach", page.lblEach.UBound(), page.lblEach.Count()},
    };
    const int expected[][2] = {{29, 30}, {29, 30}, {33, 34}, {7, 8}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};
    for (size_t i = 0; i < std::size(counts); ++i) {
        EXPECT_EQ(counts[i].ubound, expected[i][0]) << counts[i].name;
        EXPECT_EQ(counts[i].count, expected[i][1]) << counts[i].name;
    }
}

TEST_F(Page1Test, TextAreasArePlacedTaggedAndShown)
{
    frmP1& page = Build();
    for (const AreaExpect& e : ExpectedAreas()) {
        SCOPED_TRACE(e.index);
        vb::TextBox& t = page.txt(e.index);
        EXPECT_EQ(t.Left(), e.left);
        EXPECT_EQ(t.Top(), e.top);
        EXPECT_EQ(t.Width(), e.width);
        EXPECT_EQ(t.Height(), 255);
        EXPECT_EQ(t.Tag(), QString::fromLatin1(e.tag));
        EXPECT_TRUE(t.Visible());
        EXPECT_FALSE(t.FontBold());
        // All areas start grey, 0xC0C0C0, with black text and no border.
        EXPECT_EQ(t.BackColor(), 0xC0C0C0);
        EXPECT_EQ(t.ForeColor(), 0);
        EXPECT_EQ(t.BorderStyle(), 0);
        // The common text font from the window's load.
        EXPECT_EQ(t.FontName(), "Courier New");
        EXPECT_EQ(t.FontSize(), 11);
        // Rows and amounts expect an empty tooltip, so any tooltip set on them fails here.
        EXPECT_EQ(t.Widget()->toolTip(), e.hint);
    }
}

TEST_F(Page1Test, EveryAreaHasAHiddenTaxMarkNinetyTwipsRightOfIt)
{
    frmP1& page = Build();
    for (const AreaExpect& e : ExpectedAreas()) {
        SCOPED_TRACE(e.index);
        vb::Image& m = page.imgNoTax(e.index);
        // The mark's left is the area's right edge plus 90. For amount 20 that is 10080 + 1260 +
        // 90 = 11430.
        EXPECT_EQ(m.Left(), e.left + e.width + 90);
        EXPECT_EQ(m.Top(), e.top);
        EXPECT_EQ(m.Width(), 240);
        EXPECT_EQ(m.Height(), 240);
        EXPECT_EQ(m.Tag(), "Hide");
        EXPECT_FALSE(m.Visible());
        EXPECT_TRUE(m.Stretch());
        // The mark holds a picture even while hidden, so showing it later needs no load.
        EXPECT_FALSE(m.Picture().IsEmpty());
    }
}

// Shared by both layouts. Labels end in Times New Roman italic after the full build, whereas Load
// alone gives them Arial.
void ExpectLabels(frmP1& page, bool firm)
{
    for (const LabelExpect& e : ExpectedLabels(firm)) {
        SCOPED_TRACE(e.index);
        vb::Label& l = page.lbl(e.index);
        EXPECT_EQ(l.Caption(), e.caption);
        if (e.left >= 0) {
            EXPECT_EQ(l.Left(), e.left);
        }
        EXPECT_EQ(l.Top(), e.top);
        EXPECT_EQ(l.FontName(), "Times New Roman");
        EXPECT_EQ(l.FontSize(), e.size);
        EXPECT_EQ(l.FontBold(), e.bold);
        EXPECT_TRUE(l.FontItalic());
        EXPECT_FALSE(l.FontUnderline());
        EXPECT_EQ(l.ForeColor(), 0);
        EXPECT_EQ(l.BackStyle(), 0);
        EXPECT_TRUE(l.AutoSize());
        EXPECT_FALSE(l.UseMnemonic());
        EXPECT_TRUE(l.Tag().isEmpty());
        EXPECT_TRUE(l.Visible());
    }
}

TEST_F(Page1Test, LabelsCarryTheCompanyHeadingCaptionsAndFooter)
{
    frmP1& page = Build();
    // No marker file exists in this test, so the company letterhead is used.
    EXPECT_FALSE(gFirmLayout);
    ExpectLabels(page, false);
    // The continuation note ends exactly at the right edge of the last amount box.
    vb::Label& note = page.lbl(32);
    EXPECT_GT(note.Width(), 0);
    // Both sides come to 10080 + 1260 = 11340 for the last amount box.
    EXPECT_DOUBLE_EQ(note.Left() + note.Width(), page.txt(29).Left() + page.txt(29).Width());
    // Auto-sized labels are as wide as their captions: a longer caption is wider.
    EXPECT_GT(page.lbl(11).Width(), page.lbl(18).Width());
}

TEST_F(Page1Test, FirmMarkerFileGivesTheBlankLetterheadForTheRestOfTheRun)
{
    // The marker is written in mixed letter case to show that it is found whatever the case.
    QFile marker(gProposalsFolder + "fnw settings.TXT");  // found whatever its letter case
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    frmP1& page = Build();
    EXPECT_TRUE(gFirmLayout);
    ExpectLabels(page, true);

    // Once seen, the firm layout stays even when the file goes away.
    ASSERT_TRUE(QFile::remove(marker.fileName()));
    // Neither the defaults nor the show step looks for the file again, so the flag set during the
    // build persists.
    SetPage1Defaults();
    ShowPage1Controls();
    EXPECT_TRUE(gFirmLayout);
    ExpectLabels(page, true);
}

TEST_F(Page1Test, BoxLinesOutlineTheClientAndVenueBoxes)
{
    frmP1& page = Build();
    // The first four lines close the client box, 1440–10800 across and 5400–7740 down; the last
    // four close the venue box, 8640–9540 down. Endpoints are compared in order, so swapping X1
    // with X2 fails the test.
    const double points[8][4] = {
        {1440, 5400, 10800, 5400}, {1440, 5400, 1440, 7740}, {10800, 7740, 1440, 7740}, {10800, 7740, 10800, 5400},
        {10800, 8640, 1440, 8640}, {1440, 9540, 1440, 8640}, {1440, 9540, 10800, 9540}, {10800, 8640, 10800, 9540},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.lne(i).X1(), points[i][0]);
        EXPECT_EQ(page.lne(i).Y1(), points[i][1]);
        EXPECT_EQ(page.lne(i).X2(), points[i][2]);
        EXPECT_EQ(page.lne(i).Y2(), points[i][3]);
        EXPECT_EQ(page.lne(i).BorderColor(), 0);
        EXPECT_TRUE(page.lne(i).Visible());
    }
}

TEST_F(Page1Test, DesignElementsOfTheColumnsAndTheRubberBand)
{
    frmP1& page = Build();
    vb::TextBox& qty = page.txtQty(0);
    EXPECT_EQ(qty.Text(), "Qty.");
    EXPECT_EQ(qty.BackColor(), 0xE0E0E0);
    EXPECT_EQ(qty.BorderStyle(), 0);
    EXPECT_EQ(qty.Width(), 540);
    EXPECT_EQ(qty.Height(), 255);
    EXPECT_FALSE(qty.HideSelection());
    EXPECT_FALSE(qty.Visible());
    vb::TextBox& amt = page.txtAmt(0);
    EXPECT_EQ(amt.Text(), "Amt.");
    EXPECT_EQ(amt.BackColor(), 0xE0E0E0);
    EXPECT_EQ(amt.BorderStyle(), 0);
    EXPECT_EQ(amt.Width(), 1020);
    EXPECT_EQ(amt.Height(), 255);
    EXPECT_FALSE(amt.HideSelection());
    EXPECT_FALSE(amt.Visible());
    // Page 1's unit-price label keeps "@ $" whatever the currency symbol.
    gCurrencySymbol = "EUR";
    SetPage1Defaults();
    EXPECT_EQ(page.lblAt(0).Caption(), "@ $");
    EXPECT_EQ(page.lblAt(0).BackColor(), 0xE0E0E0);
    EXPECT_EQ(page.lblAt(0).Width(), 435);
    EXPECT_EQ(page.lblAt(0).Height(), 255);
    EXPECT_FALSE(page.lblAt(0).Visible());
    EXPECT_EQ(page.lblEach(0).Caption(), "ea.");
    EXPECT_EQ(page.lblEach(0).BackColor(), 0xE0E0E0);
    EXPECT_EQ(page.lblEach(0).Width(), 375);
    EXPECT_EQ(page.lblEach(0).Height(), 255);
    EXPECT_FALSE(page.lblEach(0).Visible());
    EXPECT_EQ(page.shpSelect.BorderStyle(), 4);
    EXPECT_EQ(page.shpSelect.Width(), 855);
    EXPECT_EQ(page.shpSelect.Height(), 375);
    EXPECT_EQ(page.shpSelect.Tag(), "Hide");
    EXPECT_FALSE(page.shpSelect.Visible());
}

TEST_F(Page1Test, LoadTakesTheCommonTextFontAndGivesLabelsArial)
{
    frmP1& page = vb::Instance<frmP1>();
    // 45 is set first so that the check shows Load writing 180.
    gSnapStep = 45;
    page.Load();
    EXPECT_EQ(gSnapStep, 180);
    EXPECT_EQ(page.FontName(), "Courier New");
    EXPECT_EQ(page.FontSize(), 11);
    EXPECT_TRUE(page.FontItalic());
    EXPECT_EQ(page.txt(0).FontName(), "Courier New");
    EXPECT_EQ(page.txtQty(0).FontSize(), 11);
    EXPECT_EQ(page.txtAmt(0).FontName(), "Courier New");
    EXPECT_EQ(page.lbl(0).FontName(), "Arial");
    EXPECT_EQ(page.lblAt(0).FontName(), "Arial");
    EXPECT_EQ(page.lblEach(0).FontName(), "Arial");
    // Labels keep their size and weight.
    EXPECT_TRUE(page.lbl(0).FontBold());
}

TEST_F(Page1Test, EmptyLogoLeavesTheEmptyBoxAtItsDesignPlace)
{
    // Runs once hidden and once shown. ResetAllForms makes each Build start from a new form, and
    // the picture box's Tag and the menu check follow the visibility.
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        vb::ResetAllForms();
        gLogoVisible = visible;
        frmP1& page = Build();
        EXPECT_TRUE(page.pic.Picture().IsEmpty());
        EXPECT_EQ(page.pic.Left(), 1080);
        EXPECT_EQ(page.pic.Top(), 1080);
        EXPECT_EQ(page.pic.Visible(), visible);
        EXPECT_EQ(page.pic.Tag(), visible ? "" : "Hide");
        EXPECT_EQ(vb::Instance<frmMain>().mnuEditLogoVisible.Checked(), visible);
        EXPECT_EQ(page.pic.BorderStyle(), 0);
        EXPECT_EQ(page.pic.BackColor(), 0xFFFFFF);
    }
}

TEST_F(Page1Test, LogoNameWithoutFolderIsTakenFromTheProgramFolder)
{
    WriteLogo("Logo.png", 120, 60);
    gPrefLogoFile = "logo.PNG";  // letter case does not matter
    // A stored position of 0, 0 is applied as given rather than treated as unset.
    gPrefLogoLeft = 0;           // a stored 0, 0 is applied
    gPrefLogoTop = 0;
    gLogoVisible = true;
    frmP1& page = Build();
    ASSERT_FALSE(page.pic.Picture().IsEmpty());
    EXPECT_EQ(page.pic.Picture().image.width(), 120);
    EXPECT_EQ(page.pic.Left(), 0);
    EXPECT_EQ(page.pic.Top(), 0);
    // At 15 twips per pixel the 120 × 60 picture becomes 1800 × 900.
    EXPECT_EQ(page.pic.Width(), 120 * 15);  // sized to its picture
    EXPECT_EQ(page.pic.Height(), 60 * 15);
    EXPECT_TRUE(page.pic.Visible());
}

TEST_F(Page1Test, LogoNameWithAFolderIsUsedUnchanged)
{
    const QString full = WriteLogo("art/firm.png", 30, 20);
    struct Case {
        QString pref;
        QString path;
    } cases[] = {
        {full, full},
        {QString(full).replace('/', '\\'), full},  // a stored path in the other separator
        {"art\\firm.png", "art/firm.png"},         // relative, with a folder: not under the program folder
    };
    for (const Case& c : cases) {
        gPrefLogoFile = c.pref;
        EXPECT_EQ(Page1LogoPath(), c.path);
    }
    gPrefLogoFile = "firm.png";
    EXPECT_EQ(Page1LogoPath(), gProgramFolder + "firm.png");

    gPrefLogoFile = full;
    gPrefLogoLeft = 7200;
    gPrefLogoTop = 360;
    gLogoVisible = false;
    frmP1& page = Build();
    EXPECT_EQ(page.pic.Picture().image.width(), 30);
    EXPECT_EQ(page.pic.Left(), 7200);
    EXPECT_EQ(page.pic.Top(), 360);
    EXPECT_FALSE(page.pic.Visible());
}

TEST_F(Page1Test, UnreadableLogoIsReportedAndThePageIsBuiltWithoutIt)
{
    QFile junk(gProgramFolder + "broken.jpg");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    struct Case {
        QString file;
        QString number;
    } cases[] = {{"missing.bmp", "Error Number: 53"}, {"broken.jpg", "Error Number: 481"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        vb::ResetAllForms();
        vb::DialogResponder::Clear();
        vb::DialogResponder::Answer(vb::vbOK);
        gPrefLogoFile = c.file;
        gPrefLogoLeft = 5000;
        gPrefLogoTop = 500;
        gLogoVisible = true;
        frmP1& page = Build();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
        EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in LoadPage1Controls."));
        EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(c.number));
        EXPECT_TRUE(page.pic.Picture().IsEmpty());
        // Without a picture the box stays at its design place, not the stored 5000, 500.
        EXPECT_EQ(page.pic.Left(), 1080);
        // The rest of the page is complete.
        EXPECT_EQ(page.Tag(), "frmP1.29");
        EXPECT_EQ(page.imgNoTax(29).Tag(), "Hide");
        EXPECT_TRUE(page.txt(29).Visible());
        EXPECT_TRUE(page.lbl(33).Visible());
        EXPECT_TRUE(page.lne(7).Visible());
    }
}

// ShowPage1Controls only shows controls; it never hides one that is shown or resets bold.
TEST_F(Page1Test, ShowHidesNothingAndKeepsLabelsTaggedHideHidden)
{
    frmP1& page = Build();
    page.lbl(21).SetVisible(false);
    page.lbl(21).SetTag("Hide");
    page.lbl(22).SetVisible(false);
    // Only the exact Tag "Hide" keeps a label hidden; lower-case "hide" does not.
    page.lbl(22).SetTag("hide");  // only the exact Tag hides
    page.imgNoTax(20).SetVisible(true);
    page.imgNoTax(20).SetTag("");
    page.txt(12).SetFontBold(true);
    ShowPage1Controls();
    EXPECT_FALSE(page.lbl(21).Visible());
    EXPECT_TRUE(page.lbl(22).Visible());
    EXPECT_TRUE(page.imgNoTax(20).Visible());  // the marks belong to the page editor
    EXPECT_FALSE(page.imgNoTax(21).Visible());
    EXPECT_TRUE(page.txt(12).FontBold());
    EXPECT_FALSE(page.shpSelect.Visible());
    EXPECT_FALSE(page.txtQty(0).Visible());
}

TEST_F(Page1Test, ShowRestoresTheOpenFormatsBoldRowsOnly)
{
    frmP1& page = Build();
    // These bold flags take effect only while a format is open. Bold already on an area, like area
    // 2, is never removed.
    gFormatTextProps(0, 11).FontBold = true;
    gFormatTextProps(0, 25).FontBold = true;
    page.txt(2).SetFontBold(true);  // bold for another reason
    ShowPage1Controls();
    for (int i = 0; i <= 29; ++i)
        EXPECT_EQ(page.txt(i).FontBold(), i == 2) << i;  // no format open

    gFormatOpen = true;
    ShowPage1Controls();
    for (int i = 0; i <= 29; ++i)
        EXPECT_EQ(page.txt(i).FontBold(), i == 2 || i == 11 || i == 25) << i;
}

// SetPage1Defaults hides every area and label, puts rows back at left 900 and width 8640, and
// restores the label fonts and captions.
TEST_F(Page1Test, DefaultsRestoreANewProposalsLayout)
{
    frmP1& page = Build();
    // What a proposal may have done to the page.
    page.txt(15).SetLeft(1440);
    page.txt(15).SetWidth(6270);
    page.txt(3).SetFontBold(true);
    page.lbl(12).SetLeft(99);
    page.lbl(12).SetFontName("Arial");
    page.lbl(12).SetFontSize(20);
    page.lbl(12).SetForeColor(0xFF);
    page.lbl(12).SetCaption("Name");
    page.lbl(5).SetFontUnderline(true);
    page.lbl(31).SetCaption("Page 1 of 3");
    gCompanyAddress2.clear();
    gCurrencySymbol.clear();

    SetPage1Defaults();
    for (int i = 0; i <= 29; ++i) {
        EXPECT_FALSE(page.txt(i).Visible()) << i;
        EXPECT_FALSE(page.txt(i).FontBold()) << i;
    }
    for (int i = 0; i <= 33; ++i)
        EXPECT_FALSE(page.lbl(i).Visible()) << i;
    EXPECT_EQ(page.txt(15).Left(), 900);
    EXPECT_EQ(page.txt(15).Width(), 8640);
    EXPECT_EQ(page.lbl(12).Left(), 1800);
    EXPECT_EQ(page.lbl(12).Caption(), "Client's Name");
    EXPECT_EQ(page.lbl(12).FontName(), "Times New Roman");
    EXPECT_EQ(page.lbl(12).FontSize(), 9.75);
    EXPECT_EQ(page.lbl(12).ForeColor(), 0);
    EXPECT_FALSE(page.lbl(5).FontUnderline());
    EXPECT_EQ(page.lbl(31).Caption(), "Page 1 of 6");
    // An empty preference leaves its line empty in place; nothing moves up.
    EXPECT_EQ(page.lbl(2).Caption(), "");
    EXPECT_EQ(page.lbl(2).Top(), 1350);
    EXPECT_EQ(page.lbl(3).Top(), 1620);
    for (int i = 21; i <= 30; ++i)
        EXPECT_EQ(page.lbl(i).Caption(), "") << i;

    ShowPage1Controls();
    EXPECT_TRUE(page.txt(0).Visible());
    EXPECT_TRUE(page.lbl(2).Visible());
}

TEST_F(Page1Test, DefaultsHideAndEmptyLoadedQuantityColumns)
{
    frmP1& page = Build();
    // Without loaded columns the column controls are left alone.
    page.txtQty(0).SetVisible(true);
    SetPage1Defaults();
    EXPECT_TRUE(page.txtQty(0).Visible());
    EXPECT_EQ(page.txtQty(0).Text(), "Qty.");

    // The column elements up to 19 are loaded by hand, as the program would, before the flag is
    // set.
    for (int i = 1; i <= 19; ++i) {
        page.txtQty.Load(i);
        page.txtAmt.Load(i);
        page.lblAt.Load(i);
        page.lblEach.Load(i);
    }
    gPage1ColumnsLoaded = true;
    page.txtQty(14).SetText("3");
    page.txtAmt(14).SetText("12.00");
    page.txt(14).Move(1440, page.txt(14).Top(), 6270, 255);
    for (auto* c : std::initializer_list<vb::Control*>{&page.txtQty(14), &page.txtAmt(14), &page.lblAt(14),
                                                        &page.lblEach(14)}) {
        c->SetVisible(true);
        c->SetTag("");
    }
    // Now every element 0–19 is emptied, hidden and tagged "Hide", and row 14 regains its full
    // width.
    SetPage1Defaults();
    EXPECT_EQ(page.txt(14).Left(), 900);
    EXPECT_EQ(page.txt(14).Width(), 8640);
    for (int i = 0; i <= 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.txtQty(i).Text(), "");
        EXPECT_EQ(page.txtAmt(i).Text(), "");
        for (vb::Control* c : std::initializer_list<vb::Control*>{&page.txtQty(i), &page.txtAmt(i), &page.lblAt(i),
                                                                   &page.lblEach(i)}) {
            EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
            EXPECT_EQ(c->Tag(), "Hide") << c->Name().toStdString();
        }
    }
}

TEST_F(Page1Test, TotalsSkipExemptAmountsByTheMarksStoredVisibilityOnAHiddenPage)
{
    frmP1& page = Build();
    // The page is hidden, so the mark's visibility read by the totals is the stored flag, not what
    // is on screen.
    ASSERT_FALSE(page.Visible());
    page.CalculateMyTotals();
    EXPECT_EQ(gPageSubTotals[0], 0);
    EXPECT_EQ(gPageTaxable[0], 0);

    // 100.25 + 1200 + 0.75 = 1301 in all. Amount 23 has its mark shown, so the taxable sum is
    // 100.25 + 0.75 = 101.
    gItemAmounts[0][20] = 100.25;
    gItemAmounts[0][23] = 1200;
    gItemAmounts[0][29] = 0.75;
    gItemTaxable[0][23] = 9999;  // the taxable sum does not read this table
    page.imgNoTax(23).SetVisible(true);
    page.CalculateMyTotals();
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 1301.0);
    EXPECT_DOUBLE_EQ(gPageTaxable[0], 101.0);
    EXPECT_EQ(gPageSubTotals[1], 0);  // other pages untouched

    // Cents survive large sums.
    gItemAmounts[0][21] = 199999.99;
    page.imgNoTax(23).SetVisible(false);
    page.CalculateMyTotals();
    EXPECT_EQ(std::llround(gPageSubTotals[0] * 100), 20130099);
    EXPECT_EQ(std::llround(gPageTaxable[0] * 100), 20130099);
}

TEST_F(Page1Test, RendersAsALetterSizedPage)
{
    gLogoVisible = true;
    WriteLogo("logo.png", 120, 60);
    gPrefLogoFile = "logo.png";
    gPrefLogoLeft = 1080;
    gPrefLogoTop = 720;
    frmP1& page = Build();
    // Only page 1 is built here: its texts are put in place as a file's
    // opening does, without the change handling that reaches the other pages.
    gSuppressPageEvents = true;
    page.txt(0).SetText("June 14, 2025");
    page.txt(2).SetText("Jordan Avery");
    page.txt(10).SetText("Bridal bouquet, white roses");
    page.txt(20).SetText("185.00");
    gSuppressPageEvents = false;
    page.Show();
    const QImage image = page.Grab();
    // A letter page of 12240 × 15840 twips at 15 twips per pixel gives 816 × 1056 pixels.
    EXPECT_EQ(image.width(), 12240 / 15);
    EXPECT_EQ(image.height(), 15840 / 15);
    // The picture is saved only when this environment variable names a folder; otherwise the test
    // only checks the size.
    const QString out = qEnvironmentVariable("AMBROVEL_PAGE_PNG_DIR");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        EXPECT_TRUE(image.save(out + "/page1.png"));
    }
}

}  // namespace
