// The print commands of the main window's File > Print menu and the small
// "Printing" dialog with its Cancel Print button that shows while a page is
// drawn onto the printer.
#pragma once

#include <QString>
#include <functional>

#include "platform/controls.h"
#include "platform/form.h"

// Set by Cancel Print; Print All stops before its next page when it is set.
// Each Print All starts with it cleared, so a cancel stops only its own run.
extern bool& gPrintCancelled;

// The progress dialog: "Printing", a centred message and Cancel Print.
class frmDialog : public vb::Form {
public:
    frmDialog();
    void cmdCancelPrint_Click();

    vb::Label lblMessage{this, QStringLiteral("lblMessage")};
    vb::CommandButton cmdCancelPrint{this, QStringLiteral("cmdCancelPrint")};
};

// Prints one page window ("frmP1" .. "frmP6_1") with `progressText` in the
// dialog; without a printer (gNoPrinter) it does nothing. The page numbers
// are brought up to date first.
void PrintPageCommand(const QString& formName, const QString& progressText);

// The eight single-page commands: page 1 to 5 (number 1..5), page 6 (6) and
// the client's copy (7).
void PrintPageNumber(int number);

// Print All: pages 1 to N-1, the client's copy, then page 6, as one print
// job (on the PDF printer one file named after the proposal). Without a
// printer it says "Printer Error 482. Printer not found." once. The status
// bar names the PDF file written.
void PrintAllPages();

// The name of the PDF file a single page is printed to: the proposal's name
// and the page as printed ("Smith Wedding - Page 2 of 3").
QString PrintJobName(const QString& formName);

// Tests: called after the dialog is shown, before the page is drawn.
void SetPrintObserverForTesting(std::function<void(const QString& formName)> observer);
