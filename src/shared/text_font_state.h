// The common text font in effect for the page text areas: the preferences
// and format files set it, the pages put it on their text areas.
#pragma once

#include <QString>

extern QString& gFontName;
extern double& gFontSize;   // points
extern long& gFontColor;    // colour number
extern bool& gFontItalic;

// True while ApplyTextFont runs; the page change handlers ignore its edits.
extern bool& gFontUpdate;
