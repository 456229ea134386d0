/*
 * Builds and resets the controls of item pages 2 to 5. LoadItemPageControls runs once per page: it
 * creates every element beyond element 0, places and tags the rows, amount boxes and tax-exempt
 * marks, and ends with SetItemPageDefaults. SetItemPageDefaults hides everything and restores
 * default fonts, captions and places. ShowItemPageControls later makes the areas and untagged
 * labels visible and restores bold from an open format. The per-page wrappers apply each routine
 * to the default instance of frmP2 to frmP5.
 */
#include "pages/item_page_builder.h"

#include "pages/item_rows.h"

#include "shared/document_state.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "shared/format_open.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

namespace {

// Row k is area k and its amount box is area k + 33. Row 32's amount is therefore area 65.
constexpr int kLastRow = 32;          // rows 0 to 32; the amount of row k is area k + 33
constexpr int kFirstAmountArea = 33;
constexpr int kLastLabel = 36;
// Row k's top is 1800 + 360k, so row 32 starts at 13320 and ends at 13575, well above the footer
// at 15030.
constexpr double kRowTop = 1800;      // first row
constexpr double kRowPitch = 360;
constexpr double kRowLeft = 900;
constexpr double kRowWidth = 8640;
constexpr double kAmountLeft = 10080;
constexpr double kAmountWidth = 1260;
constexpr double kAreaHeight = 255;
constexpr double kMarkGap = 90;       // between an area's right edge and its tax-exempt mark
constexpr double kFooterTop = 15030;

// The default label font of the item pages, set at once so the label is
// measured once.
void SetDefaultLabelFont(vb::Label& label)
{
    vb::FontSpec font = label.Font();
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 9.75;
    font.Bold = true;
    font.Italic = true;
    font.Underline = false;
    label.SetFont(font);
    label.SetForeColor(vb::vbBlack);
}

}  // namespace

void LoadItemPageControls(ItemPage& page)
{
    // Element 0 of each array already exists. The text areas are loaded before the marks because
    // the marks are placed from the areas' positions further down.
    for (int i = 1; i <= kItemPageLastArea; ++i)
        page.txt.Load(i);
    for (int i = 1; i <= kItemPageLastArea; ++i)
        page.imgNoTax.Load(i);
    for (int i = 1; i <= kLastLabel; ++i)
        page.lbl.Load(i);

    // Only the designed "@" label gets the currency caption here.
    page.lblAt(0).SetCaption(QStringLiteral("@ ") + gCurrencySymbol);

    // A row and its amount box share a top, so they line up: row 3 and area 36 are both at 1800 +
    // 3 × 360 = 2880.
    for (int k = 0; k <= kLastRow; ++k)
        page.txt(k).Move(kRowLeft, kRowTop + kRowPitch * k, kRowWidth, kAreaHeight);
    for (int k = 0; k <= kLastRow; ++k)
        page.txt(kFirstAmountArea + k).Move(kAmountLeft, kRowTop + kRowPitch * k, kAmountWidth, kAreaHeight);

    // AreaOverflows reads each area's length limit from this tag through TagLimit. The last row
    // gets a Stop tag instead of Push, and the amount boxes get their own limit.
    for (int k = 0; k < kLastRow; ++k)
        page.txt(k).SetTag(QStringLiteral("Push.120"));
    page.txt(kLastRow).SetTag(QStringLiteral("Stop.120"));
    for (int i = kFirstAmountArea; i <= kItemPageLastArea; ++i)
        page.txt(i).SetTag(QStringLiteral("Amount.020"));

    // The window's tag is its name, a dot and the index of its last area.
    page.SetTag(page.Name() + QStringLiteral(".") + QString::number(kItemPageLastArea));

    // Each mark sits 90 to the right of its area at the same top. A full-width row's mark is at
    // 900 + 8640 + 90 = 9630, an amount box's at 10080 + 1260 + 90 = 11430. All marks start tagged
    // Hide.
    for (int i = 0; i <= kItemPageLastArea; ++i) {
        const vb::TextBox& area = page.txt(i);
        vb::Image& mark = page.imgNoTax(i);
        mark.Move(area.Left() + area.Width() + kMarkGap, area.Top());
        mark.SetTag(kHideTag);
    }

    // The defaults hide every area and label, so a freshly loaded page shows nothing until
    // ShowItemPageControls runs.
    SetItemPageDefaults(page);
}

void ShowItemPageControls(ItemPage& page)
{
    // Column controls and tax-exempt marks are not touched here.
    for (int i = 0; i <= kItemPageLastArea; ++i)
        page.txt(i).SetVisible(true);
    for (int i = 0; i <= kLastLabel; ++i) {
        if (page.lbl(i).Tag() != kHideTag)
            page.lbl(i).SetVisible(true);
    }
    // Only sets bold. Clearing bold is left to SetItemPageDefaults, which makes every area plain.
    if (gFormatOpen) {
        for (int i = 0; i <= kItemPageLastArea; ++i) {
            if (gFormatTextProps(page.PageIndex(), i).FontBold)
                page.txt(i).SetFontBold(true);
        }
    }
}

void SetItemPageDefaults(ItemPage& page)
{
    // n is the printed number, 2 to 5. It picks the page's name and the footer numbers.
    const int n = page.PageNumber();

    for (int i = 0; i <= kItemPageLastArea; ++i) {
        page.txt(i).SetFontBold(false);
        page.txt(i).SetVisible(false);
    }
    // Rows go back to the full width, undoing any narrowing made for quantity columns.
    for (int k = 0; k <= kLastRow; ++k) {
        page.txt(k).SetLeft(kRowLeft);
        page.txt(k).SetWidth(kRowWidth);
    }
    // The column controls exist only once this page's columns have been loaded, so an unloaded
    // page skips this block.
    if (RowPage::ColumnsLoadedFlag(page.PageIndex())) {
        for (int k = 0; k <= kLastRow; ++k) {
            page.txtQty(k).SetText(QStringLiteral("Qty."));
            page.txtAmt(k).SetText(QStringLiteral("Amt."));
            page.txtQty(k).SetVisible(false);
            page.txtAmt(k).SetVisible(false);
            page.lblAt(k).SetVisible(false);
            page.lblEach(k).SetVisible(false);
            page.txtQty(k).SetTag(kHideTag);
            page.txtAmt(k).SetTag(kHideTag);
            page.lblAt(k).SetTag(kHideTag);
            page.lblEach(k).SetTag(kHideTag);
        }
    }
    for (int i = 0; i <= kLastLabel; ++i)
        page.lbl(i).SetVisible(false);
    // Font, caption and place are reset for every label, and the heading then overrides its size
    // and bold below.
    for (int i = 0; i <= kLastLabel; ++i)
        SetDefaultLabelFont(page.lbl(i));

    vb::Label& heading = page.lbl(0);
    heading.Move(3130, 540);
    // The names are indexed from page 1: page 2 uses gPageNames[1].
    heading.SetCaption(gPageTitle + gPageNames[static_cast<size_t>(n - 1)]);
    heading.SetFontSize(15.75);
    heading.SetFontBold(false);
    heading.SetForeColor(vb::vbBlack);

    // Currency labels 1 to 33 follow the rows: label 1 at 1800, each next one 360 lower, so label
    // 33 is at 13320 like row 32. At 9900 they sit just left of the amount boxes at 10080.
    page.lbl(1).Move(9900, kRowTop);
    for (int i = 2; i <= 33; ++i)
        page.lbl(i).Move(9900, page.lbl(i - 1).Top() + kRowPitch);

    page.lbl(34).Move(900, kFooterTop);
    // Page 3's footer reads "Page 3 of 6".
    page.lbl(34).SetCaption(QStringLiteral("Page %1 of 6").arg(n));

    // The continuation note ends at the right edge of the last amount box;
    // its width is the one it takes with its new caption.
    vb::Label& note = page.lbl(35);
    note.SetCaption(QStringLiteral("Continued on Page %1").arg(n + 1));
    const vb::TextBox& lastAmount = page.txt(kItemPageLastArea);
    // The last amount box's right edge is 10080 + 1260 = 11340, so a note 2000 wide starts at
    // 9340.
    note.SetLeft(lastAmount.Left() + lastAmount.Width() - note.Width());
    note.SetTop(kFooterTop);

    page.lbl(36).Move(4860, kFooterTop);
    page.lbl(36).SetCaption(QStringLiteral("Proposal for (Client's Name)"));

    // Currency captions are set last, after the labels have been placed.
    for (int i = 1; i <= 33; ++i)
        page.lbl(i).SetCaption(gCurrencySymbol);
}

void LoadPage2Controls() { LoadItemPageControls(vb::Instance<frmP2>()); }
void LoadPage3Controls() { LoadItemPageControls(vb::Instance<frmP3>()); }
void LoadPage4Controls() { LoadItemPageControls(vb::Instance<frmP4>()); }
void LoadPage5Controls() { LoadItemPageControls(vb::Instance<frmP5>()); }

void ShowPage2Controls() { ShowItemPageControls(vb::Instance<frmP2>()); }
void ShowPage3Controls() { ShowItemPageControls(vb::Instance<frmP3>()); }
void ShowPage4Controls() { ShowItemPageControls(vb::Instance<frmP4>()); }
void ShowPage5Controls() { ShowItemPageControls(vb::Instance<frmP5>()); }

void SetPage2Defaults() { SetItemPageDefaults(vb::Instance<frmP2>()); }
void SetPage3Defaults() { SetItemPageDefaults(vb::Instance<frmP3>()); }
void SetPage4Defaults() { SetItemPageDefaults(vb::Instance<frmP4>()); }
void SetPage5Defaults() { SetItemPageDefaults(vb::Instance<frmP5>()); }
