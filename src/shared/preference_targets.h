// Settings that reading the preferences and the tax rate file (storage/) set
// and that the pages, the document and the windows above read: the proposal
// title, the logo, the terms file, the auto-complete switch and the balance
// due. They live on this floor because both sides of that use them.
#pragma once

#include <QString>

extern QString& gPageTitle;        // the proposal's title line

extern QString& gLogoFile;         // the logo picture of page 1 (a full path)
extern QString& gFormatLogoFile;   // the logo of the format in effect
extern double& gFormatLogoLeft;    // its place on page 1, twips
extern double& gFormatLogoTop;

extern QString& gFUTFile;          // the current terms file (name only, in the proposals folder)
extern bool& gUsePrefFUTFile;      // the preferences name the terms file to load

extern bool& gAutoComplete;        // auto-complete from the terms is on
extern int& gAutoCompleteStart;    // characters of a word typed before completion starts

extern double& gBalance;           // the balance due of the proposal's totals
