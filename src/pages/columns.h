// The quantity and unit-amount columns of the item rows of pages 1 to 5.
// (The columns-loaded flags gPage1ColumnsLoaded.. are with the page data.)
#pragma once

#include "shared/page_data.h"

// Build the column controls of one page: for every row a quantity box, the
// "@" label, a unit-amount box and the "ea." label, hidden and tagged "Hide".
// Each sets its page's columns-loaded flag.
void LoadPage1Columns();
void LoadPage2Columns();
void LoadPage3Columns();
void LoadPage4Columns();
void LoadPage5Columns();

// Switches the quantity columns of the current row (gCurrentPage,
// gCurrentArea) on or off; anything but an item row of pages 1 to 5 is left
// alone. On: the row narrows, the boxes show "Qty." and "Amt." and the
// quantity box takes the focus. Off: the row takes its full width again and
// the boxes are hidden and emptied; the row's amount stays.
void ToggleQtyAmtColumns();
