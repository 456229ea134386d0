// The common text font of the page text areas, and the routines that put it
// on every page window and clear the pages' tax-exempt marks.
#pragma once

#include <QString>

// The common text font in effect for the page text areas.
extern QString gFontName;
extern double gFontSize;   // points
extern long gFontColor;    // colour number
extern bool gFontItalic;

// True while ApplyTextFont runs; the page change handlers ignore its edits.
extern bool gFontUpdate;

// Puts the common text font on every text box, the quantity-column labels,
// the currency labels and each page window's own font, on all seven page
// windows; then makes bold again the text areas the layout tables mark bold.
void ApplyTextFont();

// Hides every tax-exempt mark of the seven page windows and tags it "Hide".
void HideNoTaxImages();

// Puts the common text font back to its start value (tests).
void ResetTextFontState();
