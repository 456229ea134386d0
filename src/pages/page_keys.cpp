// The keys of pages 1 to 5: the window's key preview (scrolling, block moves,
// the term-file keys), the text areas' key down (backup counter, F8, Enter,
// Tab and the arrows walking the page, the status line, numeric paste and
// accepting a completion) and key press (the amount boxes' character filter).
#include "shared/main_window_face.h"
#include "pages/page_windows.h"
#include "shared/document_state.h"
#include "pages/columns.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/vbformat.h"
#include "shared/preference_targets.h"

namespace {

// Enter or Tab in an item row goes on to its unit amount when the row's
// columns show, else to its amount; in an amount box, to the next row's
// quantity box when it shows, else to the next row.
template <class Page>
void FocusAfterEnter(Page& page, const RowPage& rows, int Index)
{
    if (rows.IsRow(Index)) {
        if (page.txtAmt.Exists(Index) && page.txtAmt(Index).Visible())
            page.txtAmt(Index).SetFocus();
        else
            page.txt(Index + rows.amountOffset).SetFocus();
        return;
    }
    const int next = Index - rows.amountOffset + 1;
    if (page.txtQty.Exists(next) && page.txtQty(next).Visible())
        page.txtQty(next).SetFocus();
    else
        page.txt(next).SetFocus();
}

constexpr int kBackupEveryKeys = 20;

double VisibleTop(const PageWindow& w) { return -w.Top(); }
double VisibleBottom(const PageWindow& w) { return -w.Top() + MainWindow().ScaleHeight(); }

bool TermsWindowOpen() { return gPageServices.termsWindowOpen && gPageServices.termsWindowOpen(); }

// The page scrolls down half a screen when the area the key left, plus two
// rows, lies below the visible part of the page.
void ScrollDownPast(PageWindow& w, const vb::Control& left)
{
    if (VisibleBottom(w) < left.Top() + 510) {
        int key = vb::vbKeyPageDown;
        w.Form_KeyDown(key, 1);
    }
}

void ScrollUpPast(PageWindow& w, const vb::Control& left)
{
    if (VisibleTop(w) > left.Top() - 300) {
        int key = vb::vbKeyPageUp;
        w.Form_KeyDown(key, 1);
    }
}

void ScrollUp(PageWindow& w)
{
    int key = vb::vbKeyPageUp;
    w.Form_KeyDown(key, 1);
}

void ScrollDown(PageWindow& w)
{
    int key = vb::vbKeyPageDown;
    w.Form_KeyDown(key, 1);
}

// The window's key preview, shared by page 1 and the item pages.
void RowPageFormKeyDown(const RowPage& rows, int KeyCode, int Shift)
{
    PageWindow& w = *rows.window;
    if (gPageDocument.scrollByKey)
        gPageDocument.scrollByKey(w, KeyCode);

    gPageHasSelection = false;
    const int highest = WindowTagHighestIndex(w.Tag());
    for (int i = 0; i <= highest; ++i) {
        if (w.txt.Exists(i) && w.txt(i).BackColor() == kBlockSelectColor) {
            gPageHasSelection = true;
            break;
        }
    }

    // From here a failing step is passed over.
    gCurrentForm = &w;
    gCurrentPage = rows.page;
    const int moveScrollLimit = rows.page == 0 ? 17 : 30;
    if (gPageHasSelection && KeyCode == vb::vbKeyDown && Shift == vb::vbShiftMask) {
        vb::Try([&] {
            if (gPageServices.moveContentsDown)
                gPageServices.moveContentsDown(w);
        });
        vb::Try([&] {
            if (gPageDocument.scrollByKey && gMovedArea <= moveScrollLimit
                && VisibleBottom(w) < w.txt(gMovedArea + 2).Top() + 255)
                gPageDocument.scrollByKey(w, vb::vbKeyPageDown);
        });
    } else if (gPageHasSelection && KeyCode == vb::vbKeyUp && Shift == vb::vbShiftMask) {
        vb::Try([&] {
            if (gPageServices.moveContentsUp)
                gPageServices.moveContentsUp(w);
        });
        vb::Try([&] {
            if (gPageDocument.scrollByKey && gMovedArea >= 2 && VisibleTop(w) > w.txt(gMovedArea - 2).Top())
                gPageDocument.scrollByKey(w, vb::vbKeyPageUp);
        });
    }
    // F5 and F6 pass over their errors (an empty list of terms files): the
    // state reached so far stays.
    if (TermsWindowOpen()) {
        if (KeyCode == vb::vbKeyF5)
            vb::Try([] {
                if (gPageServices.listFUTFiles)
                    gPageServices.listFUTFiles();
            });
        else if (KeyCode == vb::vbKeyF6)
            vb::Try([] {
                if (gPageServices.nextFUTFile)
                    gPageServices.nextFUTFile();
            });
    }
}

void RowPageFormKeyUp(int Shift)
{
    if (gMovePending && Shift == 0) {
        gMovePending = false;
        if (gPageServices.refreshTextAreas)
            gPageServices.refreshTextAreas(1);
    }
}

// Every key in a page text area counts towards the automatic backup copy.
// The amount being typed is in the amount table already, while the page sums
// wait for the box to be left; they are brought up to date first, so the copy
// and the save's cross-check of the totals see the amounts the page shows.
void CountKeyForBackup(const RowPage& rows, int i, bool mayBackUp)
{
    gKeyCount = gKeyCount + 1;
    if (gKeyCount >= kBackupEveryKeys && mayBackUp) {
        if (IsAmountTag(rows.Area(i).Tag()))
            rows.window->CalculateMyTotals();
        if (gPageDocument.backupThisFile)
            gPageDocument.backupThisFile();
        gKeyCount = 0;
    }
}

// Shows page `pageIndex` and puts the focus into its first text area.
void GoToNextPage(int pageIndex)
{
    if (gPageDocument.updatePageButtons)
        gPageDocument.updatePageButtons(pageIndex);
    PageWindowOf(pageIndex).txt(0).SetFocus();
}

// A numeric price of the accepted term goes into the row's unit-amount box
// when the row shows its columns, else into the row's amount. Only an item
// row has an amount to take it.
bool WriteCompletionPrice(const RowPage& rows, PageWindow& w, int i)
{
    if (w.CompletionPrice.isEmpty() || !vb::IsNumeric(w.CompletionPrice) || !rows.IsRow(i))
        return false;
    if (rows.ShowsColumns(i))
        rows.Amt(i).SetText(w.CompletionPrice);
    else
        rows.Area(i + rows.amountOffset).SetText(w.CompletionPrice);
    w.CompletionPrice.clear();
    return true;
}

// Any key but the navigation keys: the caret position and printer position
// on the status line, a numeric paste into an amount box, and the keys that
// accept a pending completion.
void KeyInArea(const RowPage& rows, int i, int& KeyCode, int Shift)
{
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);

    gCaretPos = area.SelStart();
    ShowCaretLocation(gCaretPos);
    gLastKeyChar = QString(QChar(KeyCode));
    ShowPrinterTextPosition(area, gCaretPos);

    if (rows.IsAmountArea(i)) {
        if (KeyCode == 86 && Shift == vb::vbCtrlMask) {
            PasteNumberInto(area);
        } else if (KeyCode == vb::vbKeyInsert && Shift == vb::vbShiftMask) {
            // The box's own paste would take any text; only a number goes in.
            PasteNumberInto(area);
            KeyCode = 0;
            return;
        }
    }

    if (!gAutoComplete || !w.CompletionPending)
        return;
    // Accepting a completion passes over a failing step and goes on with the
    // next: the typed text stays whatever the caret or the price did.
    const auto accept = [&] {
        w.CompletionPending = false;
        w.CompletionTerm.clear();
        vb::Try([&] {
            const int end = static_cast<int>(area.Text().size());
            area.SetSelStart(end);
            gCaretPos = end;
        });
    };
    if (Shift == vb::vbShiftMask) {
        if (KeyCode == vb::vbKeySpace) {
            accept();
        } else if (KeyCode == vb::vbKeyRight || KeyCode == vb::vbKeyReturn) {
            accept();
            vb::Try([&] { WriteCompletionPrice(rows, w, i); });
        }
    } else if (Shift == 0) {
        if (KeyCode == vb::vbKeyReturn) {
            accept();
            bool written = false;
            vb::Try([&] { written = WriteCompletionPrice(rows, w, i); });
            if (written)
                vb::Try([&] { rows.Area(i + rows.amountOffset).SetFocus(); });
        } else if (KeyCode == vb::vbKeyInsert || KeyCode == vb::vbKeyRight) {
            accept();
        }
    }
}

void FilterAreaKey(PageWindow& w, int i, int& KeyAscii)
{
    if (gBoxSelectMode) {
        KeyAscii = 0;
        return;
    }
    vb::TextBox& area = w.txt(i);
    gAreaLimit = TagLimit(area.Tag());
    if (gAreaLimit == QLatin1String("020")) {
        const bool allowed = KeyAscii == 8 || KeyAscii == 9 || KeyAscii == 13 || KeyAscii == 44
                             || KeyAscii == 45 || KeyAscii == 46 || (KeyAscii >= 48 && KeyAscii <= 57);
        if (!allowed || !KeepsAmountTyping(area, KeyAscii))
            KeyAscii = 0;
    }
    if (KeyAscii == 9 || KeyAscii == 13)
        KeyAscii = 0;
}

}  // namespace

// ---- Pages 1 to 5 ----------------------------------------------------------------

void RowPageWindow::Form_KeyDown(int& KeyCode, int Shift) { RowPageFormKeyDown(Rows(), KeyCode, Shift); }

void RowPageWindow::Form_KeyUp(int& KeyCode, int Shift) { RowPageFormKeyUp(Shift); }

void RowPageWindow::txt_KeyPress(int Index, int& KeyAscii) { FilterAreaKey(*this, Index, KeyAscii); }

// ---- Item pages 2 to 5 ----------------------------------------------------------

void ItemPage::txt_KeyDown(int Index, int& KeyCode, int Shift)
{
    const RowPage rows = RowPageOf(*this);
    const int last = kItemPageLastArea;
    CountKeyForBackup(rows, Index, true);

    if (KeyCode == vb::vbKeyF8 && rows.IsRow(Index)) {
        ToggleQtyAmtColumns();
        KeyCode = 0;
        return;
    }
    if (CompletionPending && txt(Index).SelLength() == 0)
        CompletionPending = false;

    const bool enterOrTab = KeyCode == vb::vbKeyReturn || KeyCode == vb::vbKeyTab;
    if ((enterOrTab && !CompletionPending) || (KeyCode == vb::vbKeyDown && Index == last)) {
        if (Index == last) {
            GoToNextPage(PageIndex() + 1);
            KeyCode = 0;
            return;
        }
        FocusAfterEnter(*this, rows, Index);
        ScrollDownPast(*this, txt(Index));
        KeyCode = 0;
        return;
    }
    if (KeyCode == vb::vbKeyDown) {
        txt(Index + 1).SetFocus();
        if (Index == 32)
            ScrollUp(*this);  // the first amount stands at the top of the page
        else
            ScrollDownPast(*this, txt(Index));
        KeyCode = 0;
        return;
    }
    if (KeyCode == vb::vbKeyUp) {
        if (Index == 0) {
            ScrollUp(*this);
        } else {
            txt(Index - 1).SetFocus();
            if (Index == 33)
                ScrollDown(*this);  // the last row stands at the bottom of the page
            else
                ScrollUpPast(*this, txt(Index));
        }
        KeyCode = 0;
        return;
    }
    KeyInArea(rows, Index, KeyCode, Shift);
    ConsumeKeyTheBoxDoesNotUse(KeyCode);
}

// ---- Page 1 ---------------------------------------------------------------------

// Page 1 walks its own layout: the client fields one after the other into the
// first item row, each row to its amount, each amount to the next row; keys
// in the client's name never start a backup copy.
void frmP1::txt_KeyDown(int Index, int& KeyCode, int Shift)
{
    const RowPage rows = RowPageOf(*this);
    const int last = kPage1LastArea;
    CountKeyForBackup(rows, Index, Index != 2);

    if (KeyCode == vb::vbKeyF8 && rows.IsRow(Index)) {
        ToggleQtyAmtColumns();
        KeyCode = 0;
        return;
    }
    if (CompletionPending && txt(Index).SelLength() == 0)
        CompletionPending = false;

    const bool enterOrTab = KeyCode == vb::vbKeyReturn || KeyCode == vb::vbKeyTab;
    if ((enterOrTab && !CompletionPending) || (KeyCode == vb::vbKeyDown && Index == last)) {
        if (Index == last) {
            GoToNextPage(1);
            KeyCode = 0;
            return;
        }
        if (Index <= 9) {
            txt(Index + 1).SetFocus();  // the venue address leads to the first row
        } else {
            FocusAfterEnter(*this, rows, Index);
        }
        ScrollDownPast(*this, txt(Index));
        KeyCode = 0;
        return;
    }
    if (KeyCode == vb::vbKeyDown) {
        txt(Index + 1).SetFocus();
        ScrollDownPast(*this, txt(Index));
        KeyCode = 0;
        return;
    }
    if (KeyCode == vb::vbKeyUp) {
        if (Index != 0) {
            txt(Index == 20 ? 10 : Index - 1).SetFocus();
            ScrollUpPast(*this, txt(Index));
        }
        KeyCode = 0;
        return;
    }
    KeyInArea(rows, Index, KeyCode, Shift);
    ConsumeKeyTheBoxDoesNotUse(KeyCode);
}
