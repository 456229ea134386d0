/*
 * Designs the window shared by item pages 2 to 5, and maps a printed page number to that page's
 * default instance. The constructor captions the page from its index and places the designed
 * element of the four column controls on the row line, hidden.
 */
#include "pages/item_page.h"

#include "shared/page_data.h"
#include "platform/errors.h"

ItemPage::ItemPage(const QString& name, int pageIndex) : RowPageWindow(name, pageIndex, kItemPageLastArea)
{
    // Index 1 gives "Page 2".
    SetCaption(QStringLiteral("Page %1").arg(pageIndex + 1));
    SetBackColor(vb::vbWindowBackground);
    AutoRedraw = true;

    // The four column controls stand on the row's line; in the design they
    // sit where a row with columns has them.
    vb::TextBox& qty = txtQty.Design();
    qty.SetBorderStyle(0);
    qty.SetBackColor(kColumnColor);
    qty.SetText(QStringLiteral("Qty."));
    // The four controls fit the row's full span. Qty starts at the row's left (900). "@ $" runs
    // 7710 to 8145, Amt 8145 to 9165 and "ea." 9165 to 9540, which is 900 + 8640, the right edge
    // of a full-width row.
    qty.Move(900, 0, 540, 255);
    qty.SetHideSelection(false);
    qty.SetVisible(false);

    vb::Label& at = lblAt.Design();
    at.SetCaption(QStringLiteral("@ $"));
    at.SetBackColor(kColumnColor);
    at.Move(7710, 0, 435, 255);
    at.SetVisible(false);

    vb::TextBox& amt = txtAmt.Design();
    amt.SetBorderStyle(0);
    amt.SetBackColor(kColumnColor);
    amt.SetText(QStringLiteral("Amt."));
    amt.Move(8145, 0, 1020, 255);
    amt.SetHideSelection(false);
    amt.SetVisible(false);

    vb::Label& each = lblEach.Design();
    each.SetCaption(QStringLiteral("ea."));
    each.SetBackColor(kColumnColor);
    each.Move(9165, 0, 375, 255);
    each.SetVisible(false);

    shpSelect.SetBorderStyle(4);
    shpSelect.SetWidth(855);
    shpSelect.SetHeight(375);
    shpSelect.SetTag(kHideTag);
    shpSelect.SetVisible(false);
}

ItemPage& ItemPageWindow(int pageNumber)
{
    // Page number 1 is not an item page, so it raises subscript out of range like any number
    // outside 2 to 5.
    switch (pageNumber) {
    case 2: return vb::Instance<frmP2>();
    case 3: return vb::Instance<frmP3>();
    case 4: return vb::Instance<frmP4>();
    case 5: return vb::Instance<frmP5>();
    default: vb::Raise(vb::errSubscriptOutOfRange);
    }
}
