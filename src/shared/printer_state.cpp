#include "shared/printer_state.h"

QStringList gFontNames;
int gFontLast = -1;
bool gPreferredFontFound = false;
bool gFontsLoaded = false;
bool gPrinterAvailable = false;
bool gNoPrinter = false;
double gPrinterOffsetX = 0;
double gPrinterOffsetY = 0;
