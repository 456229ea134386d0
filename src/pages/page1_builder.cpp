#include "pages/page1_builder.h"
#include "platform/program_state.h"

#include <QString>

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "pages/frmP1.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "shared/format_open.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct Page1BuilderState {
    bool firmLayout = false;
    bool operator==(const Page1BuilderState&) const = default;
};
Page1BuilderState& ThePage1BuilderState() { return vb::ProgramState<Page1BuilderState>(); }

}  // namespace

// gFirmLayout is a reference bound to the state's field, so the flag and the state hold one value.
bool& gFirmLayout = ThePage1BuilderState().firmLayout;

namespace {

struct AreaPlace {
    double left, top, width;
};

// Left, Top, Width of text areas 0 to 9; rows and amounts follow a pattern.
constexpr AreaPlace kFieldPlaces[10] = {
    {1080, 4500, 2160}, {9000, 4500, 2160}, {3780, 5580, 6120}, {3780, 5940, 6120}, {3780, 6300, 6120},
    {3780, 6660, 6120}, {3780, 7020, 6120}, {3780, 7380, 6120}, {3780, 8820, 6120}, {3780, 9180, 6120},
};

// Rows 10 to 19 stack 360 twips apart from a top of 10260, at left 900 and width 8640. Amounts 20
// onward sit at left 10080 with the same steps. For example, area 13 gets top 10260 + 360 × 3 =
// 11340, and area 23 sits on the same top beside it.
AreaPlace Page1AreaPlace(int i)
{
    if (i < 10)
        return kFieldPlaces[i];
    if (i < 20)
        return {900, 10260.0 + 360 * (i - 10), 8640};
    return {10080, 10260.0 + 360 * (i - 20), 1260};
}

// Each tag is a kind, a dot and three digits that TagLimit reads as the area's limit. Areas 10 to
// 18 are Push rows, 19 is the Stop row, and every index past 19 is an Amount.
QString Page1AreaTag(int i)
{
    if (i <= 1)
        return QStringLiteral("Date.025");
    if (i <= 9)
        return QStringLiteral("Name.060");
    if (i <= 18)
        return QStringLiteral("Push.120");
    if (i == 19)
        return QStringLiteral("Stop.120");
    return QStringLiteral("Amount.020");
}

QString Page1AreaHint(int i)
{
    switch (i) {
    case 0:
        return QStringLiteral(
            "Double-Click to change format to Windows Long Date; i.e., 1/23/08 becomes January 23, 2008.");
    case 1:
        return QStringLiteral("Double-Click to change to UPPER CASE.");
    case 5:
    case 6:
    case 7:
        return QStringLiteral("Double-Click to format... i.e.; change from 1234567890 to (123) 456-7890.");
    default:
        return QStringLiteral("Double-Click to change to Proper Case.");
    }
}

struct LinePoints {
    double x1, y1, x2, y2;
};

// The client box (5400 to 7740) and the venue box (8640 to 9540).
constexpr LinePoints kBoxLines[8] = {
    {1440, 5400, 10800, 5400}, {1440, 5400, 1440, 7740},  {10800, 7740, 1440, 7740}, {10800, 7740, 10800, 5400},
    {10800, 8640, 1440, 8640}, {1440, 9540, 1440, 8640},  {1440, 9540, 10800, 9540}, {10800, 8640, 10800, 9540},
};

struct HeadingPlace {
    double left, top, size;
};

constexpr HeadingPlace kCompanyHeading[9] = {
    {3240, 720, 12},    {3240, 1080, 9.75}, {3240, 1350, 9.75}, {3240, 1620, 9.75},  {3240, 1890, 9.75},
    {3240, 2160, 9.75}, {3240, 2430, 9.75}, {3240, 2700, 9.75}, {4365, 3780, 14.25},
};

constexpr HeadingPlace kFirmHeading[9] = {
    {1080, 1080, 9.75}, {1080, 1440, 9.75}, {1080, 1800, 9.75}, {1080, 2160, 9.75}, {1080, 2520, 9.75},
    {1080, 2880, 9.75}, {7560, 2160, 9.75}, {7560, 2520, 9.75}, {7560, 2880, 9.75},
};

struct FieldCaption {
    double left, top;
    const char* caption;
};

// Labels 9 to 20: the captions of the event, client and venue fields.
constexpr FieldCaption kFieldCaptions[12] = {
    {1080, 4140, "Event Date"},     {10080, 4140, "Event Time"},     {5220, 5040, "Client Information"},
    {1800, 5580, "Client's Name"},  {1800, 5940, "Street Address"}, {1800, 6300, "City, State Zip"},
    {1800, 6660, "Home Phone #"},   {1800, 7020, "Work Phone #"},   {1800, 7380, "Cell Phone #"},
    {5760, 8280, "Venue"},          {1800, 8820, "Location"},       {1800, 9180, "Address"},
};

// This is the common look of all 34 labels; size and bold are set per label after it.
void SetDefaultLabelFont(vb::Label& l)
{
    vb::FontSpec f = l.Font();
    f.Name = QStringLiteral("Times New Roman");
    f.Size = 9.75;
    f.Bold = true;
    f.Italic = true;
    f.Underline = false;
    l.SetFont(f);
    l.SetForeColor(vb::vbBlack);
}

void PlaceLabel(vb::Label& l, double left, double top, const QString& caption)
{
    l.SetCaption(caption);
    l.SetLeft(left);
    l.SetTop(top);
}

// Loads the logo named by the preferences into page 1's picture box and puts
// it at its stored place. A missing or unreadable picture is reported and the
// page goes on without it.
void LoadPage1Logo(frmP1& page)
{
    RunReported(QStringLiteral("LoadPage1Controls"), [&page] {
        page.pic.SetPicture(LoadLogoPicture(Page1LogoPath()));
        page.pic.SetLeft(gPrefLogoLeft);
        page.pic.SetTop(gPrefLogoTop);
    });
}

}  // namespace

void LoadPage1Controls()
{
    // Element 0 of each control array already exists, so loading starts at 1. The eight box lines
    // (0 to 7) match kBoxLines.
    frmP1& page = vb::Instance<frmP1>();

    for (int i = 1; i <= kPage1LastArea; ++i)
        page.txt.Load(i);
    for (int i = 1; i <= kPage1LastArea; ++i)
        page.imgNoTax.Load(i);
    for (int i = 1; i <= 33; ++i)
        page.lbl.Load(i);
    for (int i = 1; i <= 7; ++i)
        page.lne.Load(i);

    // The picture is hidden first and shown again only when the logo preference is on. With no
    // logo file named, nothing is loaded.
    page.pic.SetVisible(false);
    if (!gPrefLogoFile.isEmpty())
        LoadPage1Logo(page);
    if (gLogoVisible)
        page.pic.SetVisible(true);

    for (int i = 0; i <= kPage1LastArea; ++i) {
        const AreaPlace p = Page1AreaPlace(i);
        page.txt(i).Move(p.left, p.top, p.width, 255);
    }

    // The defaults run before the tags and marks are set, and they hide every area. The areas
    // therefore stay hidden until ShowPage1Controls at the end.
    SetPage1Defaults();

    for (int i = 0; i < 8; ++i) {
        const LinePoints& l = kBoxLines[i];
        page.lne(i).SetPoints(l.x1, l.y1, l.x2, l.y2);
    }

    for (int i = 0; i <= kPage1LastArea; ++i)
        page.txt(i).SetTag(Page1AreaTag(i));
    for (int i = 0; i <= 9; ++i)
        page.txt(i).SetToolTipText(Page1AreaHint(i));

    // The window tag holds the form name and the highest area index, which the overflow repaint
    // reads back with WindowTagHighestIndex.
    page.SetTag(QStringLiteral("frmP1.") + QString::number(kPage1LastArea));

    for (int i = 0; i <= kPage1LastArea; ++i) {
        vb::TextBox& area = page.txt(i);
        vb::Image& mark = page.imgNoTax(i);
        // Each tax-exempt mark sits 90 twips right of its area and is tagged hidden. For area 20
        // that is 10080 + 1260 + 90 = 11430.
        mark.SetLeft(area.Left() + area.Width() + 90);
        mark.SetTop(area.Top());
        mark.SetTag(kHideTag);
    }

    ShowPage1Controls();
}

void ShowPage1Controls()
{
    frmP1& page = vb::Instance<frmP1>();
    for (int i = 0; i <= kPage1LastArea; ++i)
        page.txt(i).SetVisible(true);
    // Bold comes back only for areas whose stored format properties of page index 0 say so. With
    // no format open, the areas stay plain.
    if (gFormatOpen) {
        for (int i = 0; i <= kPage1LastArea; ++i) {
            if (gFormatTextProps(0, i).FontBold)
                page.txt(i).SetFontBold(true);
        }
    }
    if (gLogoVisible)
        page.pic.SetVisible(true);
    for (int i = 0; i <= 33; ++i) {
        if (page.lbl(i).Tag() != kHideTag)
            page.lbl(i).SetVisible(true);
    }
    for (int i = 0; i <= 7; ++i)
        page.lne(i).SetVisible(true);
}

void SetPage1Defaults()
{
    frmP1& page = vb::Instance<frmP1>();

    for (int i = 0; i <= kPage1LastArea; ++i) {
        page.txt(i).SetFontBold(false);
        page.txt(i).SetVisible(false);
    }
    // Item rows go back to full row width, the same left and width Page1AreaPlace gives them.
    for (int i = 10; i <= 19; ++i) {
        page.txt(i).SetLeft(900);
        page.txt(i).SetWidth(8640);
    }
    // The quantity columns are touched only once page 1's have been made. Their texts are then
    // cleared, and they are hidden and tagged kHideTag.
    if (RowPage::ColumnsLoadedFlag(0)) {
        for (int i = 0; i <= 19; ++i) {
            page.txtQty(i).SetText(QString());
            page.txtAmt(i).SetText(QString());
            page.txtQty(i).SetVisible(false);
            page.txtAmt(i).SetVisible(false);
            page.lblAt(i).SetVisible(false);
            page.lblEach(i).SetVisible(false);
            page.txtQty(i).SetTag(kHideTag);
            page.txtAmt(i).SetTag(kHideTag);
            page.lblAt(i).SetTag(kHideTag);
            page.lblEach(i).SetTag(kHideTag);
        }
    }
    for (int i = 0; i <= 33; ++i)
        page.lbl(i).SetVisible(false);
    for (int i = 0; i <= 33; ++i)
        SetDefaultLabelFont(page.lbl(i));

    // Seeing the settings file sets the flag; nothing here clears it when the file is absent.
    if (FileExists(gProposalsFolder, QStringLiteral("FNW Settings.txt")))
        gFirmLayout = true;

    const QString company[9] = {gCompanyName,    gCompanyAddress1, gCompanyAddress2,
                                gCompanyCityStateZip, gCompanyPhone, gCompanyFax,
                                gCompanyWebsite, gCompanyEmail,    gCompanyPageTitle};
    for (int i = 0; i <= 8; ++i) {
        vb::Label& l = page.lbl(i);
        // Under the firm layout, labels 0 to 8 take the firm positions and blank captions.
        // Otherwise they take the company fields in the array's order, with the page title as
        // label 8 at 14.25 points.
        const HeadingPlace& h = gFirmLayout ? kFirmHeading[i] : kCompanyHeading[i];
        l.SetFontSize(h.size);
        l.SetFontBold(true);
        PlaceLabel(l, h.left, h.top, gFirmLayout ? QString() : company[i]);
    }

    for (int i = 9; i <= 20; ++i) {
        const FieldCaption& c = kFieldCaptions[i - 9];
        PlaceLabel(page.lbl(i), c.left, c.top, QString::fromLatin1(c.caption));
    }

    // Currency labels 21 to 30 sit left of amount areas 20 to 29 on the same tops: label 21 at
    // 10260, label 30 at 10260 + 360 × 9 = 13500.
    for (int i = 21; i <= 30; ++i)
        PlaceLabel(page.lbl(i), 9900, 10260.0 + 360 * (i - 21), gCurrencySymbol);

    PlaceLabel(page.lbl(31), 900, 15030, QStringLiteral("Page 1 of 6"));
    vb::Label& note = page.lbl(32);
    note.SetCaption(QStringLiteral("Continued on Page 2"));
    // Label 32's right edge lines up with area 29's right edge, 10080 + 1260 = 11340, less the
    // label's own width.
    note.SetLeft(page.txt(29).Left() + page.txt(29).Width() - note.Width());
    note.SetTop(15030);
    PlaceLabel(page.lbl(33), 4860, 15030, QStringLiteral("Proposal for (Client's Name)"));
}
