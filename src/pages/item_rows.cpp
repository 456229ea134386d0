/*
 * Describes the item rows of a page as a RowPage: which text areas are rows, how far each row's
 * amount box lies from it, and the page's four column-control arrays. RowPageOf builds one for
 * page 1 or an item page, and RowPageOfIndex and FindRowPage reach it from a page index or a
 * window. The helpers that follow serve the editing handlers. They check whether an area overflows
 * its tagged limit or width, and report the caret and its printed position. They also flag stale
 * totals, swallow keys a text box does not use, and keep amount boxes to numeric text while typing
 * and pasting.
 */
#include "pages/item_rows.h"

#include "shared/main_window_face.h"
#include "shared/printer_state.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/row_page_window.h"
#include "shared/page_data.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"

vb::TextBox& RowPage::Area(int i) const { return window->txt(i); }

// Indexes 0 to 3 are pages 1 to 4. Every other index, negative ones included, returns page 5's
// flag.
bool& RowPage::ColumnsLoadedFlag(int page)
{
    switch (page) {
    case 0: return gPage1ColumnsLoaded;
    case 1: return gPage2ColumnsLoaded;
    case 2: return gPage3ColumnsLoaded;
    case 3: return gPage4ColumnsLoaded;
    default: return gPage5ColumnsLoaded;
    }
}

RowPage RowPageOf(frmP1& page)
{
    RowPage r;
    r.window = &page;
    r.txtQty = &page.txtQty;
    r.txtAmt = &page.txtAmt;
    r.lblAt = &page.lblAt;
    r.lblEach = &page.lblEach;
    // Page 1's rows are areas 10 to 19, and each amount box is 10 further on: row 12's amount is
    // area 22.
    r.page = 0;
    r.firstRow = 10;
    r.lastRow = 19;
    r.amountOffset = 10;
    r.lastArea = kPage1LastArea;
    r.lastColumn = 19;
    return r;
}

RowPage RowPageOf(ItemPage& page)
{
    RowPage r;
    r.window = &page;
    r.txtQty = &page.txtQty;
    r.txtAmt = &page.txtAmt;
    r.lblAt = &page.lblAt;
    r.lblEach = &page.lblEach;
    r.page = page.PageIndex();
    // Item rows are areas 0 to 32, and row k's amount is area k + 33.
    r.firstRow = 0;
    r.lastRow = 32;
    r.amountOffset = 33;
    r.lastArea = kItemPageLastArea;
    r.lastColumn = 32;
    return r;
}

RowPage frmP1::Rows() { return RowPageOf(*this); }

RowPage ItemPage::Rows() { return RowPageOf(*this); }

// Index 0 is page 1, and 1 to 4 are pages 2 to 5 through ItemPageWindow. Any other index raises
// subscript out of range.
RowPage RowPageOfIndex(int page)
{
    if (page == 0)
        return RowPageOf(vb::Instance<frmP1>());
    if (page >= 1 && page <= 4)
        return RowPageOf(ItemPageWindow(page + 1));
    vb::Raise(vb::errSubscriptOutOfRange);
}

bool FindRowPage(PageWindow& window, RowPage* rows)
{
    auto* page = dynamic_cast<RowPageWindow*>(&window);
    // Windows without item rows, such as the page 6 windows, give false and leave *rows as it was.
    if (!page)
        return false;
    *rows = page->Rows();
    return true;
}

QString PackedRowText(const RowPage& rows, int i)
{
    return PackedItemLine(rows.Qty(i).Text(), rows.Area(i).Text(), rows.Amt(i).Text());
}

// Three checks run in order. Is the text longer than the tag's limit? Is the text wider than the
// box in the window's font? For a row showing its columns, is the packed line of quantity,
// description and amount over the limit? With a limit of 40, a 35-character row whose packed line
// reaches 42 overflows.
bool AreaOverflows(PageWindow& window, int index)
{
    const vb::TextBox& area = window.txt(index);
    const QString text = area.Text();
    const double limit = vb::Val(TagLimit(area.Tag()));
    if (text.size() > limit)
        return true;
    if (window.TextWidth(text) > area.Width())
        return true;
    RowPage rows;
    if (FindRowPage(window, &rows) && rows.IsRow(index) && rows.ShowsColumns(index))
        return PackedRowText(rows, index).size() > limit;
    return false;
}

void ShowCaretLocation(int caret)
{
    MainWindow().lblCurPos.SetCaption(QStringLiteral("Cursor Location = ") + QString::number(caret));
}

void ShowPrinterTextPosition(const vb::TextBox& area, int caret)
{
    MainWindowFace& main = MainWindow();
    // Without a printer there is no surface to measure on, so the position label is hidden.
    if (gNoPrinter) {
        main.lblTextPos.SetVisible(false);
        return;
    }
    vb::Printer& printer = vb::ThePrinter();
    // The printer's font is set to the area's font, so the width is measured as it would print.
    vb::FontSpec font = printer.SurfaceFont();
    font.Name = area.FontName();
    font.Size = area.FontSize();
    font.Bold = area.FontBold();
    font.Italic = area.FontItalic();
    printer.SetSurfaceFont(font);
    // A negative caret measures the empty string. The width is divided by 1440 twips per inch:
    // 2160 gives 1.5.
    const double inches = printer.TextWidth(vb::Left(area.Text(), std::max(0, caret))) / 1440;
    main.lblTextPos.SetCaption(QStringLiteral("Printer Text Position = ") + vb::Format(inches, QStringLiteral("##.##")));
}

// Colours the recalculate button to show that the totals need recalculating.
void ShowTotalsStale() { MainWindow().cmdReCalc.SetBackColor(kRecalcNeededColor); }

void ConsumeKeyTheBoxDoesNotUse(int& KeyCode)
{
    // Page Up, Page Down, Escape and F1 to F12 are set to 0 so the text box does not act on them.
    const bool unused = KeyCode == vb::vbKeyPageUp || KeyCode == vb::vbKeyPageDown || KeyCode == vb::vbKeyEscape
                        || (KeyCode >= vb::vbKeyF1 && KeyCode <= vb::vbKeyF12);
    if (unused)
        KeyCode = 0;
}

// Empty or blank text counts as an amount, so an amount box may be cleared.
bool IsAmountText(const QString& text) { return vb::Trim(text).isEmpty() || vb::IsNumeric(text); }

namespace {

// The text the box would hold after the key, as the text box itself edits.
QString TextAfterKey(const vb::TextBox& box, int keyAscii)
{
    QString text = box.Text();
    // The selection is clamped to the text. With "12", SelStart 1 and no selection, typing '5'
    // gives "152".
    const int start = std::clamp(box.SelStart(), 0, static_cast<int>(text.size()));
    const int length = std::clamp(box.SelLength(), 0, static_cast<int>(text.size()) - start);
    text.replace(start, length, QString(QChar(keyAscii)));
    return text;
}

// A number, or the beginning of one that more digits complete.
bool IsNumberOnTheWay(const QString& text)
{
    // Partial input is accepted when appending a 0 would make it numeric, so a number can be typed
    // character by character.
    return IsAmountText(text) || vb::IsNumeric(text + QLatin1Char('0'));
}

}  // namespace

bool KeepsAmountTyping(const vb::TextBox& box, int keyAscii)
{
    // Backspace always works, wherever the caret is: what it leaves is
    // judged when the box is left.
    if (keyAscii < 32 || keyAscii > 126)
        return true;
    return IsNumberOnTheWay(TextAfterKey(box, keyAscii));
}

void PasteNumberInto(vb::TextBox& box)
{
    const QString clip = vb::Clipboard::GetText();
    // A non-numeric clipboard pastes nothing.
    if (!vb::IsNumeric(clip))
        return;
    QString text = box.Text();
    const int start = std::clamp(box.SelStart(), 0, static_cast<int>(text.size()));
    const int length = std::clamp(box.SelLength(), 0, static_cast<int>(text.size()) - start);
    text.replace(start, length, clip);
    // The whole result must also be numeric. Pasting "3" after "5" gives "53" and goes in; a paste
    // that breaks the number is dropped and the box is unchanged.
    if (!vb::IsNumeric(text))
        return;
    box.SetSelText(clip);
}
