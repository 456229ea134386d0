// Block selection of item rows on pages 1 to 5: the selection ranges found
// from the blue areas of a page, the block memory that holds a copy of the
// selected rows and amounts, the rubber band's selection and the clearing of
// every selection. The copy, cut, paste, move and delete commands build on it
// (block_commands.h, block_undo.h).
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "pages/item_rows.h"

class PageWindow;

// Selection ranges. Element 0: the selected block (-1 for none); element 1:
// where the last paste wrote the block.
extern std::array<int, 2>& gSelFirst;       // first row area of the block
extern std::array<int, 2>& gSelLast;        // last row area of the block
extern std::array<int, 2>& gSelRightFirst;  // first amount area of the block
extern std::array<int, 2>& gSelRightLast;   // last amount area of the block
extern bool& gRightRunSelected;  // the block has amounts
extern bool& gSelAtTop;          // the page's first item row is selected
extern bool& gSelAtBottom;       // the page's last item row is selected
// The page on which the ranges were last found (nullptr when none were).
extern PageWindow*& gSelPage;

// The block memory: element k of the left arrays is row gSelFirst(0) + k at
// the time of the copy, element k of the right arrays amount gSelRightFirst(0) + k.
extern std::vector<QString>& gMemText;   // the row's text, untrimmed
extern std::vector<bool>& gMemBold;
extern std::vector<QString>& gMemQty;    // the row's quantity, or "Hide" for a row without columns
extern std::vector<QString>& gMemAmt;    // the row's unit amount ("" for a row without columns)
extern std::vector<QString>& gMemRightText;
extern std::vector<bool>& gMemRightBold;
extern std::vector<bool>& gMemRightNoTax;  // the amount's tax-exempt mark shows
extern int& gMemLeftLast;
extern int& gMemRightLast;
extern bool& gMemHeld;  // the memory holds a copied block (false while empty)

// The message of a block whose rows or amounts have gaps in them.
inline const QString kBlockGapMessage =
    QStringLiteral("The selected areas are not one unbroken block. Please select the rows and their amounts again.");

// Finds the block on `page` from its blue areas: the run of rows and the run
// of amounts after it, the top and bottom flags, and gives the block's first
// area the focus. A selection of amounts only, or one with unselected areas
// inside its runs, is refused with a message and every selection is cleared.
void FindSelectionRanges(PageWindow& page);
// Copies the rows and amounts of the ranges found on `page` into the block
// memory; "Nothing Selected" when no block was found (the memory stays).
void CopySelectionToMemory(PageWindow& page);
// After a rubber band: selects the row and amount areas of the page in front
// that lie wholly inside the band, and copies the block into the memory.
void SelectTextAreasInRectangle();
// Ends every block selection: pages 1 to 5 grey, ranges -1, memory empty,
// the block flags cleared, the status bar unmarked.
void ClearSelectionMemory();
// Gives every block-selected (blue) text box of the page its normal colours
// back, counting gSelectedCount down for each text area, then ends every
// block selection and empties the block memory (ClearSelectionMemory).
// Errors are reported as "DeSelectAllControls".
void DeSelectAllControls(vb::Form& page);
// Paints one text area grey (the case commands, before they move the focus).
void ClearTextAreaHighlight(PageWindow& page, int area);

// Whether text area i of the page is block-selected.
bool IsBlockSelected(PageWindow& page, int i);
// The rows of a block page; raises 5 for page 6 and its copy.
RowPage BlockRows(PageWindow& page);
// Gives row i its quantity columns with these texts (Left 1440, Width 6270),
// or takes them away ("Qty." and "Amt." in the hidden boxes, Left 900,
// Width 8640) when `qty` is "Hide".
void SetRowColumns(const RowPage& rows, int i, const QString& qty, const QString& amt);
// Shows or hides amount i's tax-exempt mark; its Tag follows, so the printed
// page shows exactly the marks the screen shows.
void SetNoTaxMark(PageWindow& page, int i, bool visible);
