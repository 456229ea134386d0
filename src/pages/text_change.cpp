/*
 * Handles a change to an item page's text area in four steps run in order. First it stores the
 * text in the page's text list. Next it copies the area's state into the shared push variables and
 * the props records. Then it takes an amount change into the page's sums. Last it pushes
 * overflowing text onward and colours an area that still overflows. NoteChangedArea must come
 * before the last two steps: TakeAmountChange tests the gAreaLimit it sets, and
 * PushAndMarkOverflow reads its gPushText and gAreaKind.
 */
#include "pages/text_change.h"

#include "shared/document_state.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/word_push.h"
#include "pages/text_font.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/layout_props.h"

// There are three cases. A row showing its columns gets packed text, QtyBox set, and its quantity
// and amount values saved. A row without columns gets trimmed text, QtyBox cleared and both values
// emptied. Any other area only gets its trimmed text, and its props are left alone.
void StoreAreaText(const RowPage& rows, int i)
{
    const std::span<QString> texts = PageTexts(rows.page);
    vb::TextBox& area = rows.Area(i);
    const int p = rows.page;
    if (rows.IsRow(i) && rows.ShowsColumns(i)) {
        texts[static_cast<size_t>(i)] = PackedRowText(rows, i);
        gTextProps(p, i).QtyBox = true;
        gFormatTextProps(p, i).QtyBox = true;
        gFormatTextProps(p, i).QtyValue = rows.Qty(i).Text();
        gFormatTextProps(p, i).AmtValue = rows.Amt(i).Text();
    } else if (rows.IsRow(i)) {
        texts[static_cast<size_t>(i)] = vb::Trim(area.Text());
        gTextProps(p, i).QtyBox = false;
        gFormatTextProps(p, i).QtyBox = false;
        gFormatTextProps(p, i).QtyValue.clear();
        gFormatTextProps(p, i).AmtValue.clear();
    } else {
        texts[static_cast<size_t>(i)] = vb::Trim(area.Text());
    }
}

void NoteChangedArea(const RowPage& rows, int i)
{
    vb::TextBox& area = rows.Area(i);
    const int p = rows.page;
    // gPushText keeps the untrimmed text, which is what the push step measures.
    gPushText = area.Text();
    gAreaKind = TagKind(area.Tag());
    gAreaLimit = TagLimit(area.Tag());
    gTextProps(p, i).FontBold = area.FontBold();
    gFormatTextProps(p, i).FontBold = area.FontBold();
    // Areas with limit tag 020, the ones TakeAmountChange treats as amounts, do not have their
    // text copied into the props records.
    if (gAreaLimit != QLatin1String("020")) {
        gTextProps(p, i).Text = area.Text();
        gFormatTextProps(p, i).Text = area.Text();
    }
    gAreaWidth = area.Width();
}

// Acts only on amount areas whose text passes IsAmountText. An emptied area zeroes both sums and
// hides its currency label. Otherwise the text is parsed and counted as taxable unless the mark is
// visible: 12.50 with the mark shown stores 12.5 and a taxable value of 0.
void TakeAmountChange(const RowPage& rows, int i)
{
    vb::TextBox& area = rows.Area(i);
    if (gAreaLimit != QLatin1String("020") || !IsAmountText(area.Text()))
        return;
    const int p = rows.page;
    PageWindow& w = *rows.window;
    // From here a failing step is passed over and the next one runs.
    if (vb::Trim(area.Text()).isEmpty()) {
        vb::Try([&] {
            gItemAmounts[p][i] = 0;
            gItemTaxable[p][i] = 0;
        });
        vb::Try([&] {
            vb::Label& currency = w.lbl(rows.CurrencyLabel(i));
            currency.SetTag(kHideTag);
            currency.SetVisible(false);
        });
    } else {
        vb::Try([&] {
            // If parsing fails, this step leaves the old amount in place, but the next step still
            // shows the currency label.
            const double amount = vb::CDbl(area.Text());
            gItemAmounts[p][i] = amount;
            const bool exempt = w.imgNoTax.Exists(i) && w.imgNoTax(i).Visible();
            gItemTaxable[p][i] = exempt ? 0 : amount;
        });
        vb::Try([&] {
            vb::Label& currency = w.lbl(rows.CurrencyLabel(i));
            currency.SetTag(QString());
            currency.SetVisible(true);
        });
    }
    // The totals are always marked stale, but the page's sums are only recomputed while
    // gLineComputing is set.
    vb::Try([] { ShowTotalsStale(); });
    if (gLineComputing)
        vb::Try([&] { w.CalculateMyTotals(); });
}

// Text is pushed only when an area marked Push holds text wider than the area, measured with the
// window's font. PushTheText then runs only if gPushPending is set after CheckTextPush.
void PushAndMarkOverflow(const RowPage& rows, int i)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = rows.Area(i);
    if (w.TextWidth(gPushText) > area.Width() && gAreaKind == QLatin1String("Push")) {
        CheckTextPush();
        if (gPushPending)
            PushTheText(w, i);
    }
    // In box select mode the overflow colour is not applied, and this step never turns the colour
    // back.
    if (gBoxSelectMode)
        return;
    if (AreaOverflows(w, i))
        area.SetBackColor(kOverflowColor);
}

void ItemPage::txt_Change(int Index)
{
    // Returns early while fonts change, page events are suppressed, a file loads or a move is
    // pending, so those writes do not reach the stored data.
    if (gFontUpdate || gSuppressPageEvents || gLoadingFile || gMovePending)
        return;
    // In box select mode a change is only taken while line computing is on.
    if (gBoxSelectMode && !gLineComputing)
        return;
    const RowPage rows = RowPageOf(*this);
    StoreAreaText(rows, Index);
    NoteChangedArea(rows, Index);
    TakeAmountChange(rows, Index);
    PushAndMarkOverflow(rows, Index);
}
