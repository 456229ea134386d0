// The printer offsets file "PrinterOffsets.txt" of the proposals folder:
// "Printer X Offset:" and the X offset in inches, CR LF, "Printer Y Offset:"
// and the Y offset, nothing after it.
#pragma once

#include <QString>
#include <optional>

#include "storage/file_as_read.h"

// The offsets file's name.
inline const QString PrinterOffsetsFile = QStringLiteral("PrinterOffsets.txt");

// The two offsets to write, in twips.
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
// (document/printer_offsets.h) takes the typed values, asks first when the
// file no longer holds what was read, and reports.
void WritePrinterOffsetsFile(const PrinterOffsets& offsets);

// The offsets file as this program last read (ReadPrinterOffsetsFile, when
// the printer offsets window opens) or wrote it; not known before.
const FileBytesAsRead& PrinterOffsetsFileAsRead();

// The offsets as the file writes them, in inches, not yet taken as numbers.
struct PrinterOffsetTexts {
    std::optional<QString> x;  // after the X key, up to the file's first CR LF
    std::optional<QString> y;  // after the Y key, to the end of the file
    bool operator==(const PrinterOffsetTexts&) const = default;
};

// The offsets file's two values: none when it is missing, nor without the X
// key or the CR LF after it; the X value alone without the Y key. Raises on a
// failed read. ReadPrinterOffsets (document/printer_offsets.h) takes them,
// X first, into gPrinterOffsetX and gPrinterOffsetY (OffsetTwips).
PrinterOffsetTexts ReadPrinterOffsetsFile();

// The offsets file's content for two offsets in twips.
QString PrinterOffsetsText(double offsetXTwips, double offsetYTwips);
