// The printer offsets file "PrinterOffsets.txt" of the proposals folder:
// "Printer X Offset:" and the X offset in inches, CR LF, "Printer Y Offset:"
// and the Y offset, nothing after it. The offsets are kept in twips
// (gPrinterOffsetX, gPrinterOffsetY).
#pragma once

#include <QString>

#include "shared/printer_state.h"

// The offsets file's name.
inline const QString PrinterOffsetsFile = QStringLiteral("PrinterOffsets.txt");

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
