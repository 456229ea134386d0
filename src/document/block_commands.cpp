#include "document/block_commands.h"

#include "document/block_memory.h"
#include "shared/document_state.h"
#include "document/totals.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "storage/layout_props.h"

namespace {

// A block's rows and amounts as the paste and the moves write them.
void GreyArea(vb::TextBox& area) { area.SetColors(kAreaColor, vb::vbBlack); }

void GreyColumn(vb::TextBox& box) { box.SetColors(kColumnColor, vb::vbBlack); }

void BlueBox(vb::TextBox& box) { box.SetColors(kBlockSelectColor, vb::vbWhite); }

// An emptied row: no columns, full width, no text, plain, grey.
void EmptyRow(const RowPage& rows, int i)
{
    SetRowColumns(rows, i, kHideTag, QString());
    if (rows.txtQty->Exists(i)) {
        GreyColumn(rows.Qty(i));
        GreyColumn(rows.Amt(i));
    }
    vb::TextBox& area = rows.Area(i);
    area.SetText(QString());
    area.SetFontBold(false);
    GreyArea(area);
}

void EmptyAmount(PageWindow& page, int i)
{
    vb::TextBox& area = page.txt(i);
    area.SetText(QString());
    area.SetFontBold(false);
    GreyArea(area);
    SetNoTaxMark(page, i, false);
}

// A quantity or unit-amount box holds something besides its placeholder.
bool ColumnHoldsText(const RowPage& rows, vb::ControlArray<vb::TextBox>* column, int i, const QString& placeholder)
{
    if (!column->Exists(i) || !(*column)(i).Visible())
        return false;
    const QString t = (*column)(i).Text();
    return !t.isEmpty() && t != placeholder;
}

bool RowHoldsText(const RowPage& rows, int i)
{
    return !rows.Area(i).Text().isEmpty() || ColumnHoldsText(rows, rows.txtQty, i, QStringLiteral("Qty."))
           || ColumnHoldsText(rows, rows.txtAmt, i, QStringLiteral("Amt."));
}

// The box's change handling takes in its text again.
void ReassignText(vb::TextBox& box) { box.RaiseChange(); }

void RefreshPage(PageWindow& page)
{
    LineComputingScope computing;
    for (int i = 0; i <= page.HighestArea(); ++i) {
        if (page.txt.Exists(i))
            ReassignText(page.txt(i));
    }
    RowPage rows;
    if (FindRowPage(page, &rows)) {
        for (auto* column : {rows.txtQty, rows.txtAmt}) {
            for (int i = 0; i <= rows.lastColumn; ++i) {
                if (column->Exists(i))
                    ReassignText((*column)(i));
            }
        }
    }
}

// A row of the block memory carries a quantity and a unit amount whose product
// the page writes into the row's amount.
bool MemoryRowPriced(int k)
{
    const size_t e = static_cast<size_t>(k);
    return gMemQty[e] != kHideTag && vb::IsNumeric(gMemQty[e]) && vb::IsNumeric(gMemAmt[e]);
}

enum class Direction { Down, Up };

// Whether the selected block may move one row down or up: room on the page,
// empty rows where it goes, and a memory that holds this block. A refusal with
// a reason is told.
bool BlockMayMove(PageWindow& page, const RowPage& rows, bool down)
{
    const int highest = WindowTagHighestIndex(page.Tag());
    const auto refuse = [](const QString& message) {
        vb::MsgBox(message);
        return false;
    };
    if (down ? gSelAtBottom : gSelAtTop)
        return refuse(down ? QStringLiteral("Cannot move contents down. Out of space.")
                           : QStringLiteral("Cannot move contents up any higher."));
    const QString occupied = down ? QStringLiteral("Cannot move contents down. Text exists in destination.")
                                  : QStringLiteral("Cannot move contents up. Text exists in destination.");
    const int leftDest = down ? gSelLast[0] + 1 : gSelFirst[0] - 1;
    const int rightDest = down ? gSelRightLast[0] + 1 : gSelRightFirst[0] - 1;
    if (leftDest < 0 || leftDest > rows.lastRow || (gRightRunSelected && (rightDest < 0 || rightDest > highest)))
        return false;
    if (RowHoldsText(rows, leftDest))
        return refuse(occupied);
    const int leftCount = gSelLast[0] - gSelFirst[0];
    if (gRightRunSelected && !page.txt(rightDest).Text().isEmpty())
        return refuse(occupied);
    // The memory must hold this block; and rows whose columns price them
    // move only with their amounts, or the page would count each amount twice.
    bool countsMatch = gMemLeftLast == leftCount && (!gRightRunSelected || gMemLeftLast == gMemRightLast);
    if (!gRightRunSelected) {
        for (int k = 0; k <= gMemLeftLast && countsMatch; ++k)
            countsMatch = !MemoryRowPriced(k);
    }
    if (!countsMatch)
        return refuse(QStringLiteral("Cannot move text. The number of right-hand boxes") + QStringLiteral("\r\n")
                      + QStringLiteral("must match the number of left-hand boxes."));
    return true;
}

// The remembered rows of the left run written one row further; the row left
// behind is emptied.
void WriteLeftRunMoved(const RowPage& rows, bool down, int step)
{
    for (int k = 0; k <= gMemLeftLast; ++k) {
        const size_t e = static_cast<size_t>(k);
        const int d = gSelFirst[0] + k + step;
        SetRowColumns(rows, d, gMemQty[e], gMemAmt[e]);
        if (gMemQty[e] != kHideTag) {
            BlueBox(rows.Qty(d));
            BlueBox(rows.Amt(d));
        } else if (rows.txtQty->Exists(d)) {
            GreyColumn(rows.Qty(d));
            GreyColumn(rows.Amt(d));
        }
        vb::TextBox& area = rows.Area(d);
        area.SetText(gMemText[e]);
        area.SetFontBold(gMemBold[e]);
        BlueBox(area);
    }
    EmptyRow(rows, down ? gSelFirst[0] : gSelLast[0]);
}

// The remembered amounts of the right run written one row further, with
// their tax marks; the amount left behind is emptied.
void WriteRightRunMoved(PageWindow& page, bool down, int step)
{
    EmptyAmount(page, down ? gSelRightFirst[0] : gSelRightLast[0]);
    for (int k = 0; k <= gMemRightLast; ++k) {
        const size_t e = static_cast<size_t>(k);
        const int d = gSelRightFirst[0] + k + step;
        vb::TextBox& area = page.txt(d);
        area.SetText(gMemRightText[e]);
        area.SetFontBold(gMemRightBold[e]);
        SetNoTaxMark(page, d, gMemRightNoTax[e]);
        BlueBox(area);
    }
    gSelRightFirst[0] += step;
    gSelRightLast[0] += step;
}

void MoveBlock(PageWindow& page, Direction dir)
{
    gMovePending = true;
    FindSelectionRanges(page);
    const bool down = dir == Direction::Down;
    const RowPage rows = gSelFirst[0] == -1 ? RowPage{} : BlockRows(page);
    if (gSelFirst[0] == -1 || !BlockMayMove(page, rows, down)) {
        // A move that ends early leaves nothing to complete: the flag goes at
        // once, so a Shift release lost to a message box never blocks typing.
        gMovePending = false;
        return;
    }
    const int step = down ? 1 : -1;
    WriteLeftRunMoved(rows, down, step);
    if (gRightRunSelected)
        WriteRightRunMoved(page, down, step);
    gSelFirst[0] += step;
    gSelLast[0] += step;
    gMovedArea = down ? gSelLast[0] : gSelFirst[0];
}

}  // namespace

void CopySelectedTextAreas()
{
    if (!gBoxSelectMode || !gCurrentForm)
        return;
    FindSelectionRanges(*gCurrentForm);
    CopySelectionToMemory(*gCurrentForm);
    gBoxClipboard = true;
}

void CutSelectedTextAreas(PageWindow& page)
{
    if (gSelFirst[0] == -1 || gSelPage != &page)
        return;
    const bool done = vb::TryCatch(
        [&] {
            gLineComputing = true;
            gBoxClipboard = true;
            const RowPage rows = BlockRows(page);
            for (int i = gSelFirst[0]; i <= gSelLast[0]; ++i)
                EmptyRow(rows, i);
            if (gRightRunSelected) {
                for (int i = gSelRightFirst[0]; i <= gSelRightLast[0]; ++i)
                    EmptyAmount(page, i);
            }
            // The rows were emptied before their columns went: store them again.
            RefreshPage(page);
        },
        [] {
            gLineComputing = false;
            vb::MsgBox(QStringLiteral("An error occurred while cutting text."));
        });
    if (!done)
        return;
    gLineComputing = false;
    UpdateTotals();
}

void PasteTextAreas(PageWindow& page)
{
    if (!gMemHeld)
        return;
    RowPage rows;
    if (gCurrentPage == 5 || (gCurrentPage == 0 && gCurrentArea < 10) || !FindRowPage(page, &rows)) {
        vb::MsgBox(QStringLiteral("Cannot paste here."));
        return;
    }
    gSelFirst[1] = gCurrentArea;
    gSelLast[1] = gSelFirst[1] + gMemLeftLast;
    if (gRightRunSelected) {
        gSelRightFirst[1] = gCurrentArea + rows.amountOffset;
        gSelRightLast[1] = gSelRightFirst[1] + gMemRightLast;
    }
    const bool fits = gSelLast[1] <= rows.lastRow && (!gRightRunSelected || gSelRightLast[1] <= rows.lastArea);
    if (!fits) {
        vb::MsgBox(QStringLiteral("Cannot paste here. Out of space."));
    } else {
        bool present = false;
        for (int i = gSelFirst[1]; i <= gSelLast[1] && !present; ++i)
            present = RowHoldsText(rows, i);
        if (gRightRunSelected) {
            for (int i = gSelRightFirst[1]; i <= gSelRightLast[1] && !present; ++i)
                present = !page.txt(i).Text().isEmpty();
        }
        if (present
            && vb::MsgBox(QStringLiteral("Text is present in destination areas. Over-write this text with that in memory?"),
                          vb::vbYesNo, QStringLiteral("Text areas are not all empty.")) != vb::vbYes) {
            vb::MsgBox(QStringLiteral("Action Cancelled."));
            return;
        }
        // The paste goes on with its next step after a failing one: an area
        // that cannot take its text keeps what it had.
        for (int k = 0; k <= gMemLeftLast; ++k) {
            const size_t e = static_cast<size_t>(k);
            const int i = gSelFirst[1] + k;
            vb::Try([&] { SetRowColumns(rows, i, gMemQty[e], gMemAmt[e]); });
            vb::Try([&] {
                page.txt(i).SetText(gMemText[e]);
                page.txt(i).SetFontBold(gMemBold[e]);
            });
        }
        if (gRightRunSelected) {
            for (int k = 0; k <= gMemRightLast; ++k) {
                const size_t e = static_cast<size_t>(k);
                const int i = gSelRightFirst[1] + k;
                vb::Try([&] {
                    page.txt(i).SetText(gMemRightText[e]);
                    page.txt(i).SetFontBold(gMemRightBold[e]);
                    SetNoTaxMark(page, i, gMemRightNoTax[e]);
                    gTextProps(gCurrentPage, i).TaxExempt = gMemRightNoTax[e];
                });
            }
        }
    }
    RefreshTextAreas();
    UpdateTotals();
}

void RefreshTextAreas()
{
    if (gCurrentForm)
        RefreshPage(*gCurrentForm);
}

void MoveContentsDown(PageWindow& page) { MoveBlock(page, Direction::Down); }

void MoveContentsUp(PageWindow& page) { MoveBlock(page, Direction::Up); }
