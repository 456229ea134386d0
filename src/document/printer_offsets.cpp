#include "document/printer_offsets.h"

#include "shared/error_report.h"
#include "shared/printer_state.h"
#include "storage/printer_offsets_file.h"

bool SavePrinterOffsets(const QString& xInches, const QString& yInches)
{
    return RunReported(QStringLiteral("SavePrinterOffsets"), [&] {
        gPrinterOffsetX = OffsetTwips(xInches);
        gPrinterOffsetY = OffsetTwips(yInches);
        WritePrinterOffsetsFile({gPrinterOffsetX, gPrinterOffsetY});
    });
}

void ReadPrinterOffsets()
{
    gPrinterOffsetX = 0;
    gPrinterOffsetY = 0;
    RunReported(QStringLiteral("ReadPrinterOffsets"), [] {
        const PrinterOffsetTexts texts = ReadPrinterOffsetsFile();
        // X is taken first: a Y that is no number leaves X as read.
        if (texts.x)
            gPrinterOffsetX = OffsetTwips(*texts.x);
        if (texts.y)
            gPrinterOffsetY = OffsetTwips(*texts.y);
    });
}
