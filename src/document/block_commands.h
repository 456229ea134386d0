// The block commands of the Text Box menu: copy, cut and paste of a selected
// block of rows and amounts, moving it a row down or up, and the refresh that
// lets the page change handlers take in what the block editor wrote.
#pragma once

class PageWindow;

// Refreshes the block memory from the block on the current page and allows
// pasting; does nothing while no block is selected.
void CopySelectedTextAreas();
// Empties the block's rows (without columns) and amounts (without marks) on
// `page`; only on the page the block was found on.
void CutSelectedTextAreas(PageWindow& page);
// Writes the block memory into `page` from the current row on, asking before
// it writes over text; does nothing while the memory holds no block.
void PasteTextAreas(PageWindow& page);
// Assigns every box of the current page its own text again, so that the page
// change handlers store the texts, layout records and page sums.
void RefreshTextAreas();
// Shift the selected block of `page` one row down or up, refusing with a
// message when it cannot move; the page is refreshed by the caller.
void MoveContentsDown(PageWindow& page);
void MoveContentsUp(PageWindow& page);
