// The grand totals of the proposal, computed two ways: the running totals
// from the page sums that the pages keep as amounts are typed, and the full
// recalculation that reads every amount box again. Both show the totals on
// page 6, its client's copy and the main window's status bar, and leave
// their grand total in a control total of their own for saving to compare.
#pragma once

#include <QString>

#include "shared/document_state.h"  // kTotalsPattern

// Sums the page sums into the grand totals, writes them into page 6's boxes
// (not the deposit box) and its client's copy, shows the running sub-total
// and paints the Recalculate button as current. While the totals are hidden
// it only writes the deposit into both deposit boxes. An error shows "Error
// encountered while recalculating totals." with its number and description
// and leaves the rest undone.
void UpdateTotals();

// Sums the amount boxes of pages 1 to 5 as they read now (taxable unless
// their tax-exempt mark shows), writes page 6 and its copy, shows the
// running sub-total and paints the Recalculate button as current. Does
// nothing while the totals are hidden. Errors pass to the caller.
void RecalculateTotals();

// Sets gPageCount from the last page (of 1 to 5) that holds any text: that
// page's number plus 1. Leaves it alone when no page holds text.
void FindHighestPage();

// "Running Sub-Total = ", the currency symbol, a blank and the amount, into
// the main window's status label.
void ShowRunningSubTotal(double subTotal);

// Puts the deposits' total into page 6's deposit box in its plain number form
// (page 6's change handling takes it in as the deposit received). The same
// amount the proposal was opened or saved with is the program's own rewrite,
// not a change: the proposal then still counts as unchanged.
void ShowDepositTotal(double total);
