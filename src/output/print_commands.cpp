#include "output/print_commands.h"

#include <exception>
#include "platform/program_state.h"

#include "shared/document_state.h"
#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "document/page_titles.h"
#include "document/proposal_on_view.h"
#include "document/totals.h"
#include "document/toolbar_frames.h"
#include "output/page_renderer.h"
#include "output/printer_fonts.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PrintCommandsState {
    bool printCancelled = false;
    bool stopPrintAll = false;
    vb::TestHook<void(const QString&)> observer{};
    bool operator==(const PrintCommandsState&) const = default;
};
PrintCommandsState& ThePrintCommandsState() { return vb::ProgramState<PrintCommandsState>(); }

}  // namespace

bool& gPrintCancelled = ThePrintCommandsState().printCancelled;

namespace {


// Print All stops when a page found no printer: one message is enough.
bool& g_stopPrintAll = ThePrintCommandsState().stopPrintAll;
vb::TestHook<void(const QString&)>& g_observer = ThePrintCommandsState().observer;

QString PrintedFolder() { return gProposalsFolder + QStringLiteral("Printed/"); }

// The status bar names the PDF file a print run wrote (no box to click away).
void ShowPdfWritten(qsizetype writtenBefore)
{
    const QStringList& files = vb::ThePrinter().PdfFilesWritten();
    if (files.size() <= writtenBefore)
        return;
    const QString path = files.last();
    MainWindow().lblPrinted.SetCaption(QStringLiteral("Printed to ")
                                                  + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

}  // namespace

frmDialog::frmDialog() : vb::Form(QStringLiteral("frmDialog"), vb::kMdiChild)
{
    SetCaption(QStringLiteral("Printing"));
    SetBorderStyle(1);
    SetWidth(4680);
    SetHeight(975);
    lblMessage.Move(300, 60, 3975, 255);
    lblMessage.SetAlignment(2);
    cmdCancelPrint.SetCaption(QStringLiteral("Cancel Print"));
    cmdCancelPrint.Move(1680, 540, 1395, 315);
    cmdCancelPrint.Events.Click = [this](int) { cmdCancelPrint_Click(); };
}

void frmDialog::cmdCancelPrint_Click()
{
    gPrintCancelled = true;
    // A run's pages stay in its one job, which the run ends. The dialog
    // closes either way; a document that cannot be ended (its file not
    // written) is then reported as the click's error.
    std::exception_ptr failed;
    if (!gPrintRunOpen) {
        try {
            vb::ThePrinter().EndDoc();
        } catch (...) {
            failed = std::current_exception();
        }
    }
    Unload();
    if (failed)
        std::rethrow_exception(failed);
}

QString PrintJobName(const QString& formName)
{
    const QString proposal = PrintName();
    const QString n = QString::number(gPageCount);
    QString page;
    if (formName == QStringLiteral("frmP6"))
        page = QStringLiteral("Page ") + n + QStringLiteral(" of ") + n;
    else if (formName == QStringLiteral("frmP6_1"))
        page = QStringLiteral("Page ") + n + QStringLiteral(" of ") + n + QStringLiteral(" Copy");
    else
        page = QStringLiteral("Page ") + formName.mid(4) + QStringLiteral(" of ") + n;
    return proposal + QStringLiteral(" - ") + page;
}

void PrintPageCommand(const QString& formName, const QString& progressText)
{
    if (gNoPrinter)
        return;
    FindHighestPage();
    UpdatePageNumbers();
    gPrintFormName = formName;
    const qsizetype written = vb::ThePrinter().PdfFilesWritten().size();
    frmDialog& dialog = vb::Instance<frmDialog>();
    dialog.lblMessage.SetCaption(progressText);
    dialog.Show();
    if (g_observer)
        g_observer(formName);
    vb::Printer& printer = vb::ThePrinter();
    if (!gPrintRunOpen) {
        printer.DocName = PrintJobName(formName);
        printer.PdfFolder = PrintedFolder();
    }
    PageWindow* page = nullptr;
    PrintTheForm(printer, page);
    if (LastPrintFoundNoPrinter())
        g_stopPrintAll = true;
    if (dialog.IsLoaded() && !dialog.Unloaded())
        dialog.Unload();
    HideToolbarButtonFrames();
    if (!gPrintRunOpen)
        ShowPdfWritten(written);
}

void PrintPageNumber(int number)
{
    // The progress text names the page by the count as it stands after the
    // count is refreshed, so it is built inside the command.
    const auto text = [number]() {
        FindHighestPage();
        const QString n = QString::number(gPageCount);
        if (number == 6)
            return QStringLiteral("Printing Page ") + n + QStringLiteral(" of ") + n;
        if (number == 7)
            return QStringLiteral("Printing Page ") + n + QStringLiteral(" of ") + n + QStringLiteral(" Copy");
        return QStringLiteral("Printing Page ") + QString::number(number) + QStringLiteral(" of ") + n;
    };
    if (gNoPrinter)
        return;
    const QString name = number == 7 ? QStringLiteral("frmP6_1") : QStringLiteral("frmP") + QString::number(number);
    PrintPageCommand(name, text());
}

void PrintAllPages()
{
    if (gNoPrinter) {
        vb::MsgBox(QStringLiteral("Printer Error 482. Printer not found."));
        return;
    }
    FindHighestPage();
    const int n = gPageCount;
    if (n < 2 || n > 6)
        return;
    gPrintCancelled = false;
    g_stopPrintAll = false;
    std::vector<int> order;
    for (int i = 1; i <= n - 1; ++i)
        order.push_back(i);
    order.push_back(7);
    order.push_back(6);
    // The pages go into one job: on the PDF printer one file of the whole
    // proposal, named after it, which is what goes to the client.
    vb::Printer& printer = vb::ThePrinter();
    const qsizetype written = printer.PdfFilesWritten().size();
    printer.DocName = PrintName();
    printer.PdfFolder = PrintedFolder();
    gPrintRunOpen = true;
    for (int number : order) {
        if (gPrintCancelled || g_stopPrintAll)
            break;
        PrintPageNumber(number);
    }
    gPrintRunOpen = false;
    RunReported(QStringLiteral("PrintAllPages"), [&] { printer.EndDoc(); });
    ShowPdfWritten(written);
    gPrintCancelled = false;
    g_stopPrintAll = false;
}

void SetPrintObserverForTesting(std::function<void(const QString&)> observer) { g_observer = std::move(observer); }
