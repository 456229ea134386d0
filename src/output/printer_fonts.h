// The font list the font choices offer, built once per run from the printer's
// fonts (or the screen's when there is no printer), and the printer offsets
// that shift the printed page, stored in "PrinterOffsets.txt" of the
// proposals folder in inches.
#pragma once

#include <QString>
#include <QStringList>

#include "shared/printer_state.h"  // gFontNames .. gPrinterOffsetY

// The offsets file's name.
inline const QString PrinterOffsetsFile = QStringLiteral("PrinterOffsets.txt");

// Builds gFontNames from the printer's fonts, yielding to the event loop
// after each font; the first time it also tells the splash screen the fonts
// are loaded. Without a printer it says so and builds the list from the
// screen's fonts. Errors are reported as "LoadTheFonts".
void LoadTheFonts();

// Sets the offsets from two inch values as typed (the X and Y boxes of the
// printer offsets window) and writes them to the offsets file. A text that is
// no number is reported as "SavePrinterOffsets"; the file then stays as it was.
// True when the file was written.
bool SavePrinterOffsets(const QString& xInches, const QString& yInches);

// Reads the offsets file into the offsets (both 0 when it is missing or
// incomplete). Errors are reported as "ReadPrinterOffsets".
void ReadPrinterOffsets();

// The offsets file's content for two offsets in twips.
QString PrinterOffsetsText(double offsetXTwips, double offsetYTwips);

// Puts the font list and printer state back to their start values (tests).
void ResetPrinterFontsState();
