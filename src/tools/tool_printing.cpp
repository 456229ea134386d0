#include "tools/tool_printing.h"

#include "shared/error_report.h"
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
    // A failure is reported as Print All reports one; a job that could not be
    // printed whole is dropped rather than sent half done.
    const auto report = [] { ShowProgramError(QStringLiteral("PrintToolDocument")); };
    vb::Printer& printer = vb::ThePrinter();
    const bool printed = vb::TryCatch(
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
        report);
    if (!printed) {
        printer.KillDoc();
        return;
    }
    vb::TryCatch([&] { printer.EndDoc(); }, report);
}
