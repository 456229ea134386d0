// Leaving a text area of pages 1 to 5, shared by page 1's own focus-loss
// handling and the item pages'.
#pragma once

struct RowPage;

// The area turns grey; an amount box that holds a number or nothing takes its
// amount, shows it formatted "###,##0.00" and brings the page's sums and the
// grand totals up to date. An amount box left holding a text that is no
// number shows its amount again when that amount is not 0, so the box never
// shows something else than the totals count.
void LeaveArea(const RowPage& rows, int i);

// The amount being typed in the focused amount box of pages 1 to 5 counts now,
// as it will when the box is left (the box keeps its text and the focus), so
// a save's totals check sees the totals the page shows.
void CountFocusedAmount();
