// What is known of the printer: the font list the font choices offer (built
// by output/printer_fonts.cpp), whether there is a printer, and the offsets
// that shift the printed page. The pages read it to show where a caret
// prints.
#pragma once

#include <QString>
#include <QStringList>

extern QStringList& gFontNames;     // 0 .. gFontLast, in the order the printer (or screen) lists them
extern int& gFontLast;
extern bool& gPreferredFontFound;   // the default text font name is among them (exact case)
extern bool& gFontsLoaded;          // a build has finished
extern bool& gPrinterAvailable;     // False when the list came from the screen
extern bool& gNoPrinter;            // there is no default printer; never cleared
extern double& gPrinterOffsetX;     // twips
extern double& gPrinterOffsetY;
