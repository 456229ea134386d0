/*
 * Delete Contents snapshots every area of a block page into the undo vectors and then empties the
 * blue ones; UndoDelete writes back only the areas the Delete emptied that are still empty. The
 * snapshot lives in one BlockUndoState held by vb::ProgramState and is reached through the g
 * references. DropUndoBuffer shrinks it back to one-element vectors with no snapshot held. Both
 * commands set gLineComputing around their writes and call UpdateTotals only after clearing it.
 */
#include "document/block_undo.h"
#include "platform/program_state.h"

#include <algorithm>

#include "shared/error_report.h"
#include "document/block_memory.h"
#include "shared/document_state.h"
#include "document/totals.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "storage/layout_props.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct BlockUndoState {
    // Each vector starts with one element, the same shape DropUndoBuffer gives back.
    std::vector<QString> undoText = std::vector<QString>(1);
    std::vector<bool> undoBold = std::vector<bool>(1);
    std::vector<bool> undoTaxExempt = std::vector<bool>(1);
    std::vector<QString> undoQty = std::vector<QString>(1);
    std::vector<QString> undoAmt = std::vector<QString>(1);
    std::vector<bool> undoEmptied = std::vector<bool>(1);
    int undoLast = 0;
    int undoPage = 0;
    bool undoAvailable = false;
    bool operator==(const BlockUndoState&) const = default;
};
// The g references below are bound to the members of this one instance.
BlockUndoState& TheBlockUndoState() { return vb::ProgramState<BlockUndoState>(); }

}  // namespace

std::vector<QString>& gUndoText = TheBlockUndoState().undoText;
std::vector<bool>& gUndoBold = TheBlockUndoState().undoBold;
std::vector<bool>& gUndoTaxExempt = TheBlockUndoState().undoTaxExempt;
std::vector<QString>& gUndoQty = TheBlockUndoState().undoQty;
std::vector<QString>& gUndoAmt = TheBlockUndoState().undoAmt;
std::vector<bool>& gUndoEmptied = TheBlockUndoState().undoEmptied;
int& gUndoLast = TheBlockUndoState().undoLast;
int& gUndoPage = TheBlockUndoState().undoPage;
bool& gUndoAvailable = TheBlockUndoState().undoAvailable;

namespace {

// Sets the given background with black text.
void Grey(vb::TextBox& box, long back) { box.SetColors(back, vb::vbBlack); }

// The area shows nothing the user could have typed since the Delete.
bool StillEmpty(const RowPage& rows, int i)
{
    // Any text counts as typed since the Delete.
    if (!rows.Area(i).Text().isEmpty())
        return false;
    // Only a row can show columns; for any other area empty text is enough.
    return !(rows.IsRow(i) && rows.ShowsColumns(i));
}

}  // namespace

// gUndoPage keeps its value; with gUndoAvailable false, UndoDelete never reads it.
void DropUndoBuffer()
{
    gUndoText.assign(1, QString());
    gUndoBold.assign(1, false);
    gUndoTaxExempt.assign(1, false);
    gUndoQty.assign(1, QString());
    gUndoAmt.assign(1, QString());
    gUndoEmptied.assign(1, false);
    gUndoLast = 0;
    gUndoAvailable = false;
}


void DeleteTextContents(PageWindow& page)
{
    RowPage rows;
    // Page 6 has no blocks: nothing to delete and the snapshot of another page stays.
    if (!FindRowPage(page, &rows))
        return;
    // The scan stops at the first blue area; with none, the lambda below returns before touching
    // the snapshot.
    const int highest = WindowTagHighestIndex(page.Tag());
    bool anySelected = false;
    for (int i = 0; i <= highest && !anySelected; ++i)
        anySelected = IsBlockSelected(page, i);

    // If RunReported reports a failure, gLineComputing is cleared and the selection and totals are
    // left as they are.
    const bool done = RunReported(QStringLiteral("DeleteTextContents"), [&] {
        gLineComputing = true;
        if (!anySelected)
            return;
        // Every area from 0 to the highest is stored, blue or not; a highest index of 32 gives 33
        // elements.
        const size_t size = static_cast<size_t>(highest) + 1;
        gUndoText.assign(size, QString());
        gUndoBold.assign(size, false);
        gUndoTaxExempt.assign(size, false);
        gUndoQty.assign(size, QString());
        gUndoAmt.assign(size, QString());
        gUndoEmptied.assign(size, false);
        gUndoPage = rows.page;
        for (int i = 0; i <= highest; ++i) {
            const size_t e = static_cast<size_t>(i);
            vb::TextBox& area = page.txt(i);
            gUndoText[e] = area.Text();
            gUndoBold[e] = gTextProps(gUndoPage, i).FontBold;
            // Not every area has a mark, so its absence is stored as false.
            gUndoTaxExempt[e] = page.imgNoTax.Exists(i) && page.imgNoTax(i).Visible();
            // Columns are read only for rows up to rows.lastColumn; other areas keep "" for
            // quantity and amount.
            const bool columns = i <= rows.lastColumn && rows.ShowsColumns(i);
            if (columns) {
                gUndoQty[e] = rows.Qty(i).Text();
                gUndoAmt[e] = rows.Amt(i).Text();
            }
            // Areas that are not blue are stored but keep gUndoEmptied false, so an undo never
            // writes them.
            if (area.BackColor() != kBlockSelectColor)
                continue;
            gUndoEmptied[e] = true;
            // The columns go first, so the emptied row is stored without them;
            // the layout record keeps the area's bold.
            if (columns) {
                SetRowColumns(rows, i, kHideTag, QString());
                Grey(rows.Qty(i), kColumnColor);
                Grey(rows.Amt(i), kColumnColor);
            }
            // An already-empty area gets its change handling through RaiseChange instead of a text
            // write.
            if (area.Text().isEmpty())
                area.RaiseChange();
            else
                area.SetText(QString());
            Grey(area, kAreaColor);
            area.SetFontBold(false);
            if (page.imgNoTax.Exists(i))
                SetNoTaxMark(page, i, false);
        }
        // Reached only when some area was blue, so a snapshot is held only after a real Delete.
        gUndoLast = highest;
        gUndoAvailable = true;
    });
    if (!done) {
        gLineComputing = false;
        return;
    }
    ClearSelectionMemory();
    gLineComputing = false;
    UpdateTotals();
}

void UndoDelete()
{
    if (!gUndoAvailable)
        return;
    // gUndoPage came from FindRowPage, so it names a block page and BlockRows does not raise.
    PageWindow& page = PageWindowOf(gUndoPage);
    const RowPage rows = BlockRows(page);
    // Decided before anything is written: a row given back its columns
    // writes its amount, which must still count as emptied by the Delete.
    const int last = std::min(gUndoLast, rows.lastArea);
    std::vector<bool> restore(static_cast<size_t>(last) + 1, false);
    for (int i = 0; i <= last; ++i)
        restore[static_cast<size_t>(i)] = gUndoEmptied[static_cast<size_t>(i)] && StillEmpty(rows, i);
    gLineComputing = true;
    // The marks first: an amount's change handling reads its mark for the
    // taxable sum, and a row's columns write its amount.
    for (int i = 0; i <= last; ++i) {
        if (restore[static_cast<size_t>(i)] && page.imgNoTax.Exists(i))
            SetNoTaxMark(page, i, gUndoTaxExempt[static_cast<size_t>(i)]);
    }
    for (int i = 0; i <= last; ++i) {
        const size_t e = static_cast<size_t>(i);
        if (!restore[e])
            continue;
        // Only a row gets its columns back, and only when it had a quantity or amount stored.
        const bool columns = rows.IsRow(i) && (!gUndoQty[e].isEmpty() || !gUndoAmt[e].isEmpty());
        if (columns)
            SetRowColumns(rows, i, gUndoQty[e], gUndoAmt[e]);
        vb::TextBox& area = page.txt(i);
        // Bold before text, so the change handling sees the restored bold; the grey comes after
        // the text write.
        area.SetFontBold(gUndoBold[e]);
        area.SetText(gUndoText[e]);
        Grey(area, kAreaColor);
        if (columns) {
            Grey(rows.Qty(i), kColumnColor);
            Grey(rows.Amt(i), kColumnColor);
        }
    }
    // The snapshot goes after one undo, so a second UndoDelete does nothing.
    DropUndoBuffer();
    gLineComputing = false;
    UpdateTotals();
}
