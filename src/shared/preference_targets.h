// Settings of other parts of the program that reading the preferences and the
// tax rate file set: the proposal title, the logo, the terms file, the
// auto-complete switch and the balance due. They live here until the parts
// that own them are written; those parts then take the definitions over.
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
