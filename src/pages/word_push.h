// Word push: when typing makes an item row wider than its text area, the
// row's last whole words move to the front of the next row, as a word
// processor wraps a line.
#pragma once

class PageWindow;

// Decides from gPushText, gCaretPos and gLastKeyChar whether this change of a
// row pushes (gPushPending), and whether the caret steps on in the row
// (gPushCaretStep) or focus and caret follow the pushed words (gPushFollows).
void CheckTextPush();

// Moves the last words of row `index` of `page` that no longer fit (measured
// in the page's font against gAreaWidth) to the front of row index + 1.
// Errors are reported as "PushTheText".
void PushTheText(PageWindow& page, int index);
