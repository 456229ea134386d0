#include "pages/columns.h"

#include <cmath>

#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"

namespace {

constexpr double kQtyLeft = 900;
constexpr double kAtLeft = 7710;
constexpr double kAmtLeft = 8145;
constexpr double kEachLeft = 9165;

// Every step that fails is passed over and the loader goes on with the next
// one, telling nothing: a control that cannot be made or placed leaves its row
// without columns, and the page still counts as loaded.
template <class Page>
void LoadColumns(Page& page, int highest, bool& loaded)
{
    vb::Try([&] { page.txtQty(0).SetText(QString()); });
    for (int i = 1; i <= highest; ++i) {
        vb::Try([&] { page.txtQty.Load(i); });
        vb::Try([&] { page.txtAmt.Load(i); });
        vb::Try([&] { page.lblAt.Load(i); });
        vb::Try([&] { page.lblEach.Load(i); });
    }
    for (int i = 0; i <= highest; ++i) {
        vb::Try([&] { page.txtQty(i).SetLeft(kQtyLeft); });
        vb::Try([&] { page.lblEach(i).SetLeft(kEachLeft); });
        vb::Try([&] { page.txtAmt(i).SetLeft(kAmtLeft); });
        vb::Try([&] { page.lblAt(i).SetLeft(kAtLeft); });
        vb::Try([&] {
            const double top = page.txt(i).Top();
            page.txtQty(i).SetTop(top);
            page.txtAmt(i).SetTop(top);
            page.lblAt(i).SetTop(top);
            page.lblEach(i).SetTop(top);
        });
        vb::Try([&] {
            page.txtQty(i).SetTag(QStringLiteral("Hide"));
            page.txtAmt(i).SetTag(QStringLiteral("Hide"));
            page.lblAt(i).SetTag(QStringLiteral("Hide"));
            page.lblEach(i).SetTag(QStringLiteral("Hide"));
        });
    }
    loaded = true;
}

}  // namespace

// Page 1's column elements stand beside text areas 0 to 19; those of rows 10
// to 19 serve its item rows.
void LoadPage1Columns() { LoadColumns(vb::Instance<frmP1>(), 19, RowPage::ColumnsLoadedFlag(0)); }
void LoadPage2Columns() { LoadColumns(vb::Instance<frmP2>(), 32, RowPage::ColumnsLoadedFlag(1)); }
void LoadPage3Columns() { LoadColumns(vb::Instance<frmP3>(), 32, RowPage::ColumnsLoadedFlag(2)); }
void LoadPage4Columns() { LoadColumns(vb::Instance<frmP4>(), 32, RowPage::ColumnsLoadedFlag(3)); }
void LoadPage5Columns() { LoadColumns(vb::Instance<frmP5>(), 32, RowPage::ColumnsLoadedFlag(4)); }

// A row page's columns, loaded here with the other pages' so that the rows
// need not know how each page makes them.
void RowPage::LoadColumnsOfPage(int page)
{
    switch (page) {
    case 0: LoadPage1Columns(); break;
    case 1: LoadPage2Columns(); break;
    case 2: LoadPage3Columns(); break;
    case 3: LoadPage4Columns(); break;
    default: LoadPage5Columns(); break;
    }
}

// ---- Switching a row's columns ------------------------------------------------------

namespace {

constexpr double kColumnsRowLeft = 1440;
constexpr double kColumnsRowWidth = 6270;
constexpr double kFullRowLeft = 900;
constexpr double kFullRowWidth = 8640;

const QString kQtyPlaceholder = QStringLiteral("Qty.");
const QString kAmtPlaceholder = QStringLiteral("Amt.");

}  // namespace

void ToggleQtyAmtColumns()
{
    // Every step that fails is passed over and the next one runs: a row
    // whose columns cannot be switched whole keeps what could be switched.
    if (gCurrentPage < 0 || gCurrentPage > 4)
        return;
    RowPage rows;
    if (!vb::Try([&] { rows = RowPageOfIndex(gCurrentPage); }))
        return;
    if (rows.page != 0 && !rows.ColumnsLoaded())
        vb::Try([&] { rows.LoadColumns(); });
    const int i = gCurrentArea;
    if (!rows.IsRow(i) || !rows.txtQty->Exists(i))
        return;
    vb::TextBox& row = rows.Area(i);
    if (!rows.Qty(i).Visible()) {
        vb::Try([&] { row.SetWidth(kColumnsRowWidth); });
        vb::Try([&] { row.SetLeft(kColumnsRowLeft); });
        vb::Try([&] {
            rows.Qty(i).SetVisible(true);
            rows.Qty(i).SetText(kQtyPlaceholder);
        });
        vb::Try([&] {
            rows.Amt(i).SetVisible(true);
            rows.Amt(i).SetText(kAmtPlaceholder);
        });
        vb::Try([&] { (*rows.lblAt)(i).SetVisible(true); });
        vb::Try([&] { (*rows.lblEach)(i).SetVisible(true); });
        vb::Try([&] { rows.Qty(i).SetFocus(); });
        vb::Try([&] {
            rows.Qty(i).SetTag(QString());
            rows.Amt(i).SetTag(QString());
            (*rows.lblAt)(i).SetTag(QString());
            (*rows.lblEach)(i).SetTag(QString());
        });
    } else {
        vb::Try([&] { row.SetWidth(kFullRowWidth); });
        vb::Try([&] { row.SetLeft(kFullRowLeft); });
        vb::Try([&] {
            rows.Qty(i).SetVisible(false);
            rows.Qty(i).SetText(QString());
        });
        vb::Try([&] {
            rows.Amt(i).SetVisible(false);
            rows.Amt(i).SetText(QString());
        });
        vb::Try([&] { (*rows.lblAt)(i).SetVisible(false); });
        vb::Try([&] { (*rows.lblEach)(i).SetVisible(false); });
        vb::Try([&] {
            rows.Qty(i).SetTag(kHideTag);
            rows.Amt(i).SetTag(kHideTag);
            (*rows.lblAt)(i).SetTag(kHideTag);
            (*rows.lblEach)(i).SetTag(kHideTag);
        });
    }
}

// ---- The quantity and unit-amount boxes -------------------------------------------

namespace {

bool ColumnChangeIgnored()
{
    return gMovePending || gSuppressPageEvents || gLoadingFile || (gBoxSelectMode && !gLineComputing);
}

// Quantity times unit amount, "###,###.00", into the row's amount box; false
// when either is no number (a placeholder, empty) or the product is no number.
bool WriteRowProduct(const RowPage& rows, int i)
{
    const QString qty = rows.Qty(i).Text();
    const QString amt = rows.Amt(i).Text();
    if (!vb::IsNumeric(qty) || !vb::IsNumeric(amt))
        return false;
    const double product = vb::CDbl(qty) * vb::CDbl(amt);
    if (!std::isfinite(product))
        return false;
    rows.Area(i + rows.amountOffset).SetText(vb::Format(product, QStringLiteral("###,###.00")));
    return true;
}

// The row's stored form grows with its quantity and unit amount: the row
// shows red while that form would not fit its field.
void MarkRowOverflow(const RowPage& rows, int i)
{
    if (!rows.IsRow(i) || !rows.ShowsColumns(i))
        return;
    vb::TextBox& row = rows.Area(i);
    const QString kind = TagKind(row.Tag());
    if (row.BackColor() == kBlockSelectColor || (kind != QLatin1String("Push") && kind != QLatin1String("Stop")))
        return;
    if (AreaOverflows(*rows.window, i))
        row.SetBackColor(kOverflowColor);
    else if (row.BackColor() == kOverflowColor)
        row.SetBackColor(row.HasFocus() ? kFocusColor : kAreaColor);
}

void ColumnChange(const RowPage& rows, int i)
{
    if (ColumnChangeIgnored())
        return;
    if (vb::IsNumeric(rows.Qty(i).Text()) && vb::IsNumeric(rows.Amt(i).Text())) {
        LineComputingScope computing;
        WriteRowProduct(rows, i);
    }
    MarkRowOverflow(rows, i);
}

void FilterColumnKey(vb::TextBox& box, const QString& placeholder, bool unitAmount, int& KeyAscii)
{
    if (gBoxSelectMode) {
        KeyAscii = 0;
        return;
    }
    if (unitAmount && (gSuppressPageEvents || gLoadingFile))
        return;
    if (KeyAscii > 13 && box.Text() == placeholder)
        box.SetText(QString());
    const bool passes = KeyAscii == 8 || KeyAscii == 46 || (KeyAscii >= 48 && KeyAscii <= 57);
    if (!passes)
        KeyAscii = 0;
}

// Down and Up along a column: to the next box of the column when it shows,
// else to the next row's text area; the page scrolls as the text areas do.
void ColumnArrowKey(const RowPage& rows, vb::ControlArray<vb::TextBox>& column, int i, int KeyCode)
{
    PageWindow& w = *rows.window;
    const double leftTop = column(i).Top();
    if (KeyCode == vb::vbKeyDown) {
        if (i == rows.lastColumn)
            return;
        if (column.Exists(i + 1) && column(i + 1).Visible())
            column(i + 1).SetFocus();
        else
            w.txt(i + 1).SetFocus();
        if (-w.Top() + MainWindow().ScaleHeight() < leftTop + 510) {
            int key = vb::vbKeyPageDown;
            w.Form_KeyDown(key, 0);
        }
    } else if (KeyCode == vb::vbKeyUp && i != 0) {
        if (column.Exists(i - 1) && column(i - 1).Visible())
            column(i - 1).SetFocus();
        else
            w.txt(i - 1).SetFocus();
        if (-w.Top() > leftTop - 300) {
            int key = vb::vbKeyPageUp;
            w.Form_KeyDown(key, 0);
        }
    }
}

void QtyKeyDown(const RowPage& rows, int i, int& KeyCode)
{
    if (gBoxSelectMode)
        return;
    if (KeyCode == vb::vbKeyReturn || KeyCode == vb::vbKeyTab) {
        vb::TextBox& row = rows.Area(i);
        row.SetFocus();
        row.SetSelStart(0);
        KeyCode = 0;
    } else if (KeyCode == vb::vbKeyDown || KeyCode == vb::vbKeyUp) {
        ColumnArrowKey(rows, *rows.txtQty, i, KeyCode);
        KeyCode = 0;
    }
    ConsumeKeyTheBoxDoesNotUse(KeyCode);
}

void AmtKeyDown(const RowPage& rows, int i, int& KeyCode)
{
    if (gBoxSelectMode || gSuppressPageEvents || gLoadingFile)
        return;
    // Steps that fail are passed over: the key only moves the focus.
    if (KeyCode == vb::vbKeyReturn || KeyCode == vb::vbKeyTab) {
        vb::Try([&] { rows.Area(i + rows.amountOffset).SetFocus(); });
        KeyCode = 0;
    } else if (KeyCode == vb::vbKeyDown || KeyCode == vb::vbKeyUp) {
        vb::Try([&] { ColumnArrowKey(rows, *rows.txtAmt, i, KeyCode); });
        KeyCode = 0;
    }
    ConsumeKeyTheBoxDoesNotUse(KeyCode);
}

void QtyLostFocus(const RowPage& rows, int i)
{
    if (gBoxSelectMode)
        return;
    rows.Qty(i).SetBackColor(kColumnColor);
    WriteRowProduct(rows, i);
}

void AmtLostFocus(const RowPage& rows, int i)
{
    if (gBoxSelectMode)
        return;
    // Steps that fail are passed over and the next one runs: the box is
    // left as far as it could be tidied.
    vb::Try([&] { rows.Amt(i).SetBackColor(kColumnColor); });
    vb::Try([&] {
        vb::TextBox& amt = rows.Amt(i);
        if (!amt.Text().isEmpty() && vb::IsNumeric(amt.Text()))
            amt.SetText(vb::Format(amt.Text(), QStringLiteral("###,##0.00")));
    });
    vb::Try([&] { WriteRowProduct(rows, i); });
}

}  // namespace

void RowPageWindow::txtQty_Change(int Index) { ColumnChange(Rows(), Index); }

void RowPageWindow::txtAmt_Change(int Index) { ColumnChange(Rows(), Index); }

void RowPageWindow::txtQty_GotFocus(int Index)
{
    if (!gMovePending && !gBoxSelectMode)
        txtQty(Index).SetBackColor(kFocusColor);
}

void RowPageWindow::txtAmt_GotFocus(int Index)
{
    if (!gSuppressPageEvents && !gLoadingFile && !gBoxSelectMode)
        txtAmt(Index).SetBackColor(kFocusColor);
}

void RowPageWindow::txtQty_KeyPress(int Index, int& KeyAscii)
{
    FilterColumnKey(txtQty(Index), kQtyPlaceholder, false, KeyAscii);
}

void RowPageWindow::txtAmt_KeyPress(int Index, int& KeyAscii)
{
    FilterColumnKey(txtAmt(Index), kAmtPlaceholder, true, KeyAscii);
}

void RowPageWindow::txtQty_KeyDown(int Index, int& KeyCode, int Shift) { QtyKeyDown(Rows(), Index, KeyCode); }

void RowPageWindow::txtAmt_KeyDown(int Index, int& KeyCode, int Shift) { AmtKeyDown(Rows(), Index, KeyCode); }

void RowPageWindow::txtQty_LostFocus(int Index) { QtyLostFocus(Rows(), Index); }

void RowPageWindow::txtAmt_LostFocus(int Index) { AmtLostFocus(Rows(), Index); }

void RowPageWindow::txtQty_MouseDown(int, int, int, double, double) {}

void RowPageWindow::txtAmt_MouseDown(int, int, int, double, double) {}
