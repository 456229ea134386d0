// Delete Contents and its one-step undo: the blue areas of a page are emptied
// after a snapshot of the page; Undo Delete gives the emptied areas back.
#pragma once

#include <QString>
#include <vector>

class PageWindow;

// The snapshot of the last Delete Contents, by area index of its page.
extern std::vector<QString>& gUndoText;
extern std::vector<bool>& gUndoBold;
extern std::vector<bool>& gUndoTaxExempt;  // the amount's tax-exempt mark showed
extern std::vector<QString>& gUndoQty;      // the row's quantity while it showed its columns, else ""
extern std::vector<QString>& gUndoAmt;      // the row's unit amount while it showed its columns, else ""
extern std::vector<bool>& gUndoEmptied;     // the Delete emptied this area
extern int& gUndoLast;
extern int& gUndoPage;        // 0 to 4
extern bool& gUndoAvailable;  // a snapshot is held

// Empties every blue text area of `page` (rows lose their columns, amounts
// their marks) after taking a snapshot of the page, then ends the block
// selection everywhere. A page without a blue area keeps the held snapshot.
void DeleteTextContents(PageWindow& page);
// Writes the snapshot's areas back where the Delete emptied them and nothing
// has been typed since; does nothing while no snapshot is held.
void UndoDelete();
// Drops the snapshot (a new or opened proposal).
void DropUndoBuffer();
