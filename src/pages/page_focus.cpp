// Entering and leaving the text areas of pages 1 to 5, the mouse on them and
// drops of a frequent term or a calculator result.
#include "pages/page_focus.h"

#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/columns.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "pages/overflow.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "platform/errors.h"
#include "platform/keys_owner.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/terms_file.h"
#include "shared/drag_text.h"

namespace {

const QString kAmountPattern = QStringLiteral("###,##0.00");

void EnterArea(const RowPage& rows, int i)
{
    PageWindow& w = *rows.window;
    if (!rows.ColumnsLoaded())
        rows.LoadColumns();
    if (gMovePending)
        return;
    vb::TextBox& area = w.txt(i);
    gAreaLimit = TagLimit(area.Tag());
    gAreaWidth = area.Width();
    if (area.BackColor() != kBlockSelectColor)
        area.SetBackColor(AreaOverflows(w, i) ? kOverflowColor : kFocusColor);
    gCurrentForm = &w;
    gCurrentPage = rows.page;
    gCurrentArea = i;
    if (gBoxSelectMode && gPageServices.updateEditMenuState) {
        QString mode = gBoxClipboard ? QStringLiteral("Enable Paste") : QStringLiteral("BoxesSelected");
        gPageServices.updateEditMenuState(mode);
    }
    if (gStatusHold)
        gStatusHold = false;
    else
        MainWindow().lblTextNum.SetCaption(rows.StatusPrefix() + QString::number(i + 1));
}

void AreaMouseDown(const RowPage& rows, int i, int Button)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);
    gCaretPos = area.SelStart();
    ShowCaretLocation(gCaretPos);
    ShowPrinterTextPosition(area, gCaretPos);
    if (Button != vb::vbRightButton)
        return;
    if (!gBoxSelectMode)
        ShowTextOverflow();
    gStatusHold = true;
    gCaseArea = i;
    gFocusArea = i;
    gCaseForm = &w;
    // Disabled while the menu comes up, so the area's own menu cannot open;
    // the selected text the case commands work on survives it.
    const int selStart = area.SelStart();
    const int selLength = area.SelLength();
    area.SetEnabled(false);
    area.SetSelStart(selStart);
    area.SetSelLength(selLength);
    QString mode;
    if (gPageServices.updateEditMenuState)
        gPageServices.updateEditMenuState(mode);
    vb::DoEvents();
    gCurrentArea = i;
    area.SetEnabled(true);
    area.SetSelStart(selStart);
    area.SetSelLength(selLength);
    w.PopupMenu(MainWindow().mnuEditTextBox);
}

// A term or a calculator result dropped onto an area.
void DropOnArea(const RowPage& rows, int i, vb::Control* Source)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);
    if (rows.IsAmountArea(i)) {
        // An amount box takes a dropped number in place of its text; anything
        // else would leave it showing no number while its amount counts.
        if (vb::IsNumeric(gDragText))
            area.SetText(vb::Trim(gDragText));
    } else {
        QString term, price;
        SplitTermPrice(gDragText, &term, &price);
        w.CompletionTerm = term;
        // A term without a price part carries no price, whatever an earlier
        // term left behind.
        w.CompletionPrice = price;
        area.SetText(area.Text().isEmpty() ? term : area.Text() + QStringLiteral(" ") + term);
        // Only an item row has an amount to take the term's price.
        if (rows.IsRow(i) && !w.CompletionPrice.isEmpty() && vb::IsNumeric(w.CompletionPrice)) {
            if (rows.ShowsColumns(i))
                rows.Amt(i).SetText(w.CompletionPrice);
            else
                rows.Area(i + rows.amountOffset).SetText(w.CompletionPrice);
            w.CompletionPrice.clear();
            rows.Area(i + rows.amountOffset).SetFocus();
        }
    }
    if (Source && (Source->Name() == QLatin1String("lstFUT") || Source->Name() == QLatin1String("txtR")))
        Source->Drag(vb::vbEndDrag);
    area.SetSelStart(static_cast<int>(area.Text().size()));
    area.SetFocus();
}

}  // namespace

namespace {

// The amount box's text as its row's amount (and taxable amount).
void TakeInAmount(const RowPage& rows, int i)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);
    const int p = rows.page;
    if (vb::Trim(area.Text()).isEmpty()) {
        gItemAmounts[p][i] = 0;
        gItemTaxable[p][i] = 0;
    } else {
        const double amount = vb::CDbl(area.Text());
        gItemAmounts[p][i] = amount;
        const bool exempt = w.imgNoTax.Exists(i) && w.imgNoTax(i).Visible();
        gItemTaxable[p][i] = exempt ? 0 : amount;
    }
}

}  // namespace

void LeaveArea(const RowPage& rows, int i)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);
    area.SetBackColor(kAreaColor);
    gAreaLimit = TagLimit(area.Tag());
    if (gAreaLimit != QLatin1String("020"))
        return;
    const int p = rows.page;
    if (!IsAmountText(area.Text())) {
        if (gItemAmounts[p][i] == 0)
            return;
        area.SetText(vb::Format(gItemAmounts[p][i], kAmountPattern));
    }
    const QString trimmed = vb::Trim(area.Text());
    TakeInAmount(rows, i);
    area.SetText(vb::Format(trimmed, kAmountPattern));
    w.CalculateMyTotals();
    if (gPageDocument.updateTotals)
        gPageDocument.updateTotals();
}

void CountFocusedAmount()
{
    vb::Control* focused = vb::FocusedControl();
    if (!focused || focused->Name() != QLatin1String("txt"))
        return;
    for (int page = 0; page <= 4; ++page) {
        const RowPage rows = RowPageOfIndex(page);
        if (focused->Parent() != rows.window)
            continue;
        const int i = focused->Index();
        if (!rows.IsAmountArea(i) || !IsAmountText(rows.Area(i).Text()))
            return;
        TakeInAmount(rows, i);
        rows.window->CalculateMyTotals();
        if (gPageDocument.updateTotals)
            gPageDocument.updateTotals();
        return;
    }
}

// ---- Pages 1 to 5 ----------------------------------------------------------------

void RowPageWindow::txt_GotFocus(int Index) { EnterArea(Rows(), Index); }

void RowPageWindow::txt_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    AreaMouseDown(Rows(), Index, Button);
}

void RowPageWindow::txt_MouseUp(int Index, int Button, int Shift, double X, double Y) { gCaretPos = txt(Index).SelStart(); }

void RowPageWindow::txt_DragDrop(int Index, vb::Control* Source, double X, double Y)
{
    DropOnArea(Rows(), Index, Source);
}

// ---- Item pages 2 to 5 ----------------------------------------------------------

void ItemPage::txt_LostFocus(int Index)
{
    if (gBoxSelectMode) {
        if (txt(Index).BackColor() != kBlockSelectColor)
            txt(Index).SetBackColor(kAreaColor);
        return;
    }
    LeaveArea(RowPageOf(*this), Index);
}

void ItemPage::txt_DblClick(int Index)
{
    gCurrentArea = Index;
    if (Index >= 0 && Index <= 32)
        ToggleQtyAmtColumns();
}
