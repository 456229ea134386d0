// What the editing handlers of pages 1 to 5 share: the layout of a page's
// item rows (which areas are rows and which amounts, where a row's amount
// and columns are), the overflow test, the status line and the rules that keep
// an amount box a number.
#pragma once

#include <QString>

#include "platform/controlarray.h"
#include "platform/controls.h"

class PageWindow;
class frmP1;
class ItemPage;

// A page with priced item rows (frmP1 to frmP5) and its constants.
struct RowPage {
    PageWindow* window = nullptr;
    vb::ControlArray<vb::TextBox>* txtQty = nullptr;
    vb::ControlArray<vb::TextBox>* txtAmt = nullptr;
    vb::ControlArray<vb::Label>* lblAt = nullptr;
    vb::ControlArray<vb::Label>* lblEach = nullptr;
    int page = 0;          // page index 0 to 4
    int firstRow = 0;      // 10 on page 1, 0 on pages 2 to 5
    int lastRow = 32;      // 19 on page 1 (its "Stop" row), 32 on pages 2 to 5
    int amountOffset = 33; // the amount of row k is area k + amountOffset
    int lastArea = 65;     // 29 on page 1
    int lastColumn = 32;   // highest column element: 19 on page 1

    bool IsRow(int i) const { return i >= firstRow && i <= lastRow; }
    bool IsAmountArea(int i) const { return i >= firstRow + amountOffset && i <= lastArea; }
    // The currency label beside amount area i.
    int CurrencyLabel(int i) const { return page == 0 ? i + 1 : i - 32; }
    // The status text before the area number: "Page 2, Text Area ".
    QString StatusPrefix() const { return QStringLiteral("Page %1, Text Area ").arg(page + 1); }

    vb::TextBox& Area(int i) const;
    vb::TextBox& Qty(int i) const { return (*txtQty)(i); }
    vb::TextBox& Amt(int i) const { return (*txtAmt)(i); }
    // Row i shows its quantity columns (its quantity box is visible).
    bool ShowsColumns(int i) const { return txtQty->Exists(i) && (*txtQty)(i).Visible(); }
    // Whether the page's column controls are made, and making them.
    bool ColumnsLoaded() const { return ColumnsLoadedFlag(page); }
    void LoadColumns() const { LoadColumnsOfPage(page); }
    // The columns-loaded flag of page index 0 to 4 (gPage1ColumnsLoaded to
    // gPage5ColumnsLoaded), and the making of a page's columns
    // (LoadPage1Columns to LoadPage5Columns): the one place each that maps a
    // page index to them. Past page index 4 the last item page's.
    static bool& ColumnsLoadedFlag(int page);
    static void LoadColumnsOfPage(int page);
};

RowPage RowPageOf(frmP1& page);
RowPage RowPageOf(ItemPage& page);
// The rows of page index 0 to 4; raises 9 for any other.
RowPage RowPageOfIndex(int page);
// The rows of a page window; false for page 6 and its copy.
bool FindRowPage(PageWindow& window, RowPage* rows);

// An area overflows when its text is wider than the area (measured in the
// page window's font), longer than the limit digits of its Tag, or, for an
// item row that shows quantity columns, when the row's stored form (quantity,
// text and unit amount packed together) is longer than that limit.
bool AreaOverflows(PageWindow& window, int index);
// Row i's stored form while its columns show.
QString PackedRowText(const RowPage& rows, int i);

// The status line: "Cursor Location = " and the caret position; the printer
// position of the text before the caret (hidden when there is no printer).
void ShowCaretLocation(int caret);
void ShowPrinterTextPosition(const vb::TextBox& area, int caret);
// The Recalculate button shows that the totals are out of date.
void ShowTotalsStale();

// Keys a one-line text box has no use for (PageUp, PageDown, Escape, F1 to
// F12) end with the box's key handling, once the window's key preview has
// had them, so that they reach no other handler of the window.
void ConsumeKeyTheBoxDoesNotUse(int& KeyCode);

// An amount box holds a number, or nothing.
bool IsAmountText(const QString& text);
// Whether the character may be typed into an amount box (Backspace always may):
// the box must still hold a number afterwards, or the beginning of one
// ("-", ".", "1,").
bool KeepsAmountTyping(const vb::TextBox& box, int keyAscii);
// Ctrl+V into an amount box: the clipboard's text goes in place of the
// selection only when it is a number and the box then still holds one.
void PasteNumberInto(vb::TextBox& box);
