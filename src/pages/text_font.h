// The common text font of the page text areas, and the routines that put it
// on every page window and clear the pages' tax-exempt marks.
#pragma once

#include "shared/text_font_state.h"  // gFontName .. gFontItalic, gFontUpdate

// Puts the common text font on every text box, the quantity-column labels,
// the currency labels and each page window's own font, on all seven page
// windows; then makes bold again the text areas the layout tables mark bold.
void ApplyTextFont();

// Hides every tax-exempt mark of the seven page windows and tags it "Hide".
void HideNoTaxImages();

