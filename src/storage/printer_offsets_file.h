// The printer offsets file "PrinterOffsets.txt" of the proposals folder:
// "Printer X Offset:" and the X offset in inches, CR LF, "Printer Y Offset:"
// and the Y offset, nothing after it.
#pragma once

#include <QString>


// The offsets file's name.
inline const QString PrinterOffsetsFile = QStringLiteral("PrinterOffsets.txt");

// The offsets as the file holds them, in twips.
struct PrinterOffsets {
    double x = 0;
    double y = 0;
    bool operator==(const PrinterOffsets&) const = default;
};

// An offset typed in inches, in twips; raises on a text that is no number.
double OffsetTwips(const QString& inches);

// Writes the offsets file of the proposals folder, replaced whole: a failed
// write leaves the old file. Raises on an error, and when there is no
// proposals folder (no preferences read) to write to. SavePrinterOffsets
// (document/printer_offsets.h) takes the typed values and reports.
void WritePrinterOffsetsFile(const PrinterOffsets& offsets);

// The offsets file's offsets: both 0 when it is missing, the X offset alone
// without the Y key, both 0 without the X key or the CR LF after it. Raises
// on a value that is no number. ReadPrinterOffsets
// (document/printer_offsets.h) sets gPrinterOffsetX and gPrinterOffsetY.
PrinterOffsets ReadPrinterOffsetsFile();

// The offsets file's content for two offsets in twips.
QString PrinterOffsetsText(double offsetXTwips, double offsetYTwips);
