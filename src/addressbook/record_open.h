// Opening a record of the open book: the one whose entry was clicked in the
// name list, or the next one Find comes upon.
#pragma once

// The list's clicked entry: its record is shown (after the question about a
// changed record on view).
void ActivateCurrentRecord();
// Find (gFindAgain false: asks what to look for) or Find Again.
void FindRecord();
