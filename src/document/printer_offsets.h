// The printer offsets as the printer offsets window and start-up take them:
// the values kept in twips (gPrinterOffsetX, gPrinterOffsetY) and what is
// reported about their file (storage/printer_offsets_file.h).
#pragma once

#include <QString>

// Sets the offsets from two inch values as typed (the X and Y boxes of the
// printer offsets window) and writes them to the offsets file. A text that is
// no number is reported as "SavePrinterOffsets" (an X offset taken before it
// stays); the file then stays as it was. A file that no longer holds what the
// window read is asked about first; No writes nothing. True when the file was
// written.
bool SavePrinterOffsets(const QString& xInches, const QString& yInches);

// Reads the offsets file into the offsets (both 0 when it is missing or
// incomplete). Errors are reported as "ReadPrinterOffsets"; an offset taken
// before the error stays (a Y that is no number keeps the X read before it),
// the other is 0.
void ReadPrinterOffsets();
