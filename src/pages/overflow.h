// Repainting the overflow marks of the page in front: every text area red
// where its text runs over (too wide, too long, or too long once its row's
// quantity columns are packed with it), grey elsewhere; the quantity and
// unit-amount boxes of rows that show columns red where their text is too
// wide, their own grey elsewhere.
#pragma once

void ShowTextOverflow();
