#include "document/printer_offsets.h"

#include "document/save_consent.h"
#include "shared/error_report.h"
#include "storage/preferences.h"
#include "shared/printer_state.h"
#include "storage/printer_offsets_file.h"

bool SavePrinterOffsets(const QString& xInches, const QString& yInches)
{
    bool stored = true;
    return RunReported(QStringLiteral("SavePrinterOffsets"), [&] {
        gPrinterOffsetX = OffsetTwips(xInches);
        gPrinterOffsetY = OffsetTwips(yInches);
        // The window showed the offsets read when it opened: another
        // computer's save since, or the file of a proposals folder set up
        // since, is asked about before it is replaced; No stores nothing.
        if (!ReplaceFileAsRead(PrinterOffsetsFileAsRead(), gProposalsFolder, PrinterOffsetsFile,
                               [] { WritePrinterOffsetsFile({gPrinterOffsetX, gPrinterOffsetY}); }))
            stored = false;
    }) && stored;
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
