#include "tools/tool_printing.h"

#include "shared/printer_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "storage/preferences.h"

void PrintToolDocument(const QString& docName, const std::function<void(vb::Printer&)>& print)
{
    if (!gPrinterAvailable) {
        vb::MsgBox(QStringLiteral("Could not find Printer."));
        return;
    }
    vb::Printer& printer = vb::ThePrinter();
    vb::TryCatch(
        [&] {
            printer.DocName = docName;
            printer.PdfFolder = gProposalsFolder + QStringLiteral("Printed/");
            // The lines are placed on the sheet itself, not shifted like the pages.
            printer.ScaleLeft = 0;
            printer.ScaleTop = 0;
            printer.CurrentX = vb::Printer::kPrintMarginTwips;
            printer.CurrentY = vb::Printer::kPrintMarginTwips;
            print(printer);
        },
        [] {});
    vb::TryCatch([&] { printer.EndDoc(); }, [] {});
}
