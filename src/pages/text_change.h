// The steps of a text area's change handling that page 1 and the item pages
// share (each page's txt_Change runs them with its own guards and extras).
#pragma once

struct RowPage;

// The page text of area i (an item row showing columns as its packed form)
// and the row's quantity state in both text-area property tables.
void StoreAreaText(const RowPage& rows, int i);
// gPushText, gAreaKind, gAreaLimit, gAreaWidth and the area's bold state (and,
// for areas that are not amount boxes, its text) in both property tables.
void NoteChangedArea(const RowPage& rows, int i);
// An amount box that holds a number or nothing: its amount, taxable amount
// and currency label, the stale-totals mark, and the page sums while the
// program computes the row itself.
void TakeAmountChange(const RowPage& rows, int i);
// A "Push" row wider than its area pushes its last words on; then an
// overflowing area turns red (never back: focus changes repaint).
void PushAndMarkOverflow(const RowPage& rows, int i);
