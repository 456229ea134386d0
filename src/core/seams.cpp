/*
 * Fills the function slots that lower folders expose with lambdas that forward to the main window,
 * the splash, the tax, deposit and proposal windows, and the document, output and file-browser
 * procedures. Until these slots are filled, those lower folders cannot reach the higher windows.
 * Each lambda looks its target up when it runs, not here, so installing touches no window. The
 * label seams and the lock-left report are wired by their own installers, called at the end.
 */
#include "core/seams.h"

#include "addressbook/frmAddress.h"
#include "core/frmMain.h"
#include "core/label_commands.h"
#include "core/splash.h"
#include "core/splash_state.h"
#include "document/document_links.h"
#include "document/page_switch.h"
#include "document/page_titles.h"
#include "document/proposal_save.h"
#include "document/proposal_windows.h"
#include "document/totals.h"
#include "output/output_links.h"
#include "output/print_preview.h"
#include "output/text_report.h"
#include "pages/page_links.h"
#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "document/tax_deposit_links.h"
#include "tools/bound_windows.h"
#include "tools/frmFile.h"
#include "tools/frmTax.h"
#include "tools/tax_window.h"

void InstallSeams()
{
    // Lower folders get the main window only through its MainWindowFace base.
    SetMainWindowMaker([]() -> MainWindowFace& { return vb::Instance<frmMain>(); });
    SetAddressViewMaker([]() -> AddressView& { return AddressWindow(); });

    gPageDocument.updateTotals = [] { UpdateTotals(); };
    gPageDocument.scrollByKey = [](vb::Form& window, int keyCode) { ScrollByKey(window, keyCode); };
    gPageDocument.updatePageButtons = [](int page) { UpdatePageButtons(page); };
    gPageDocument.backupThisFile = [] { BackupThisFile(); };
    gPageDocument.updateEventNameLabels = [] { UpdateEventNameLabels(); };
    // InstanceExists is checked first, so only a splash that already exists is hidden.
    gPageDocument.hideSplash = [] {
        if (vb::InstanceExists<frmSplash>())
            vb::Instance<frmSplash>().Hide();
    };

    // frmMain is looked up on each call, so installing before the main window exists is enough.
    gTaxAndDepositWindows.setTaxRateCaption = [](const QString& caption) { vb::Instance<frmMain>().cmdTaxRate.SetCaption(caption); };
    gTaxAndDepositWindows.setRecalculateColor = [](long colour) { vb::Instance<frmMain>().cmdReCalc.SetBackColor(colour); };
    // Reads gTaxFormLoaded when called, so callers see its current value, not the value at install
    // time.
    gTaxAndDepositWindows.taxWindowLoaded = [] { return gTaxFormLoaded; };
    gTaxAndDepositWindows.showTaxWindow = [](bool modal) { ShowTaxWindow(modal); };
    gTaxAndDepositWindows.showDepositTotal = [](double total) { ShowDepositTotal(total); };

    // The three arguments pass through unchanged and the result is returned to the caller.
    gProposalWindows.closeAsking = [](KeptOpen kept, WindowsToAsk which, const QString& procedure) {
        return CloseAskingWindowsOfTheProposal(kept, which, procedure);
    };
    gProposalWindows.closeSilent = [] { CloseSilentWindowsOfTheProposal(); };

    gDocumentServices.resumeEditing = [](PageWindow* page) { ResumeEditing(page); };

    gOutputServices.fontsLoaded = [] { ShowFontsLoadedOnSplash(); };

    InstallLabelSeams();

    gFileBrowserServices.readTextFile = [](const QString& folder) { ReadTextFile(folder); };

    InstallLockLeftReport();
}
