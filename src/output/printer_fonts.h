// The font list the font choices offer, built once per run from the printer's
// fonts (or the screen's when there is no printer). The printer offsets that
// shift the printed page are read and written by storage/printer_offsets_file.
#pragma once

#include <QString>
#include <QStringList>

#include "shared/printer_state.h"  // gFontNames .. gPrinterOffsetY
#include "storage/printer_offsets_file.h"

// Builds gFontNames from the printer's fonts, yielding to the event loop
// after each font; the first time it also tells the splash screen the fonts
// are loaded. Without a printer it says so and builds the list from the
// screen's fonts. Errors are reported as "LoadTheFonts".
void LoadTheFonts();
