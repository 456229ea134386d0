#include "core/frmMain.h"

#include "platform/form_layout.h"

#include "document/preference_reading.h"
#include "document/event_date_list.h"
#include "document/tax_rate.h"
#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "core/startup.h"
#include "core/tool_commands.h"
#include "core/text_box_commands.h"
#include "shared/document_state.h"
#include "document/label_positions.h"
#include "document/new_proposal.h"
#include "document/page_guides.h"
#include "document/page_switch.h"
#include "document/page_titles.h"
#include "core/file_commands.h"
#include "core/help_commands.h"
#include "core/label_commands.h"
#include "core/option_commands.h"
#include "addressbook/address_commands.h"
#include "output/output_commands.h"
#include "output/printer_fonts.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "pages/item_page_builder.h"
#include "pages/page1_builder.h"
#include "pages/page6_builder.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "storage/terms_file.h"
#include "tools/frmFUT.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/units.h"
#include "document/change_check.h"
#include "storage/event_dates.h"
#include "storage/folder_sweep.h"
#include "storage/layout_props.h"
#include "pages/columns.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "document/journal_report.h"
#include "document/proposal_save.h"
#include "document/proposal_windows.h"
#include "shared/proposal_state.h"
#include "storage/sales_tax.h"
#include "tools/companion_commands.h"
#include "document/terms_reading.h"
#include "document/old_proposal_files.h"
#include "document/printer_offsets.h"

namespace {

const QString kLoad = QStringLiteral("MDIForm_Load");

// Bars that take room from the page area when they are shown.
double TopBarsHeight(const MainWindowBars& bars)
{
    double h = 0;
    if (bars.picTop.Visible())
        h += kToolbarHeight;
    if (bars.picInfo.Visible())
        h += kInfoBarHeight;
    if (bars.picStorage.Visible())
        h += kStorageBarHeight;
    return h;
}

}  // namespace

frmMain::frmMain()
{
    arrangeBars_ = [this] { LayOutBars(); };
    SetCaption(QStringLiteral("Ambrovel"));
    SetBackColor(vb::vbApplicationWorkspace);
    SetWidth(11265);
    SetHeight(8310);
    DesignBars();
    ConnectBarEvents();
    AttachOutputCommands(*this);
    AttachFileCommands(*this);
    AttachOptionCommands(*this);
    AttachHelpCommands(*this);
    AttachToolCommands(*this);
    AttachAddressBookCommands(*this);
    AttachLabelCommands(*this);
    AttachCompanionCommands(*this);
    AttachTextBoxCommands(*this);
    SetDesignMenuStates();
}

double frmMain::ScaleWidth() const
{
    const double inner = vb::Form::ScaleWidth() - (picScroll.Visible() ? kScrollBarWidth : 0);
    return std::max(0.0, inner);
}

double frmMain::ScaleHeight() const
{
    const double inner = vb::Form::ScaleHeight() - TopBarsHeight(*this) - (picBottom.Visible() ? kStatusBarHeight : 0);
    return std::max(0.0, inner);
}

void frmMain::LayOutBars()
{
    const double width = vb::Form::ScaleWidth();
    const double height = vb::Form::ScaleHeight();
    double top = 0;
    picTop.Move(0, top, width, kToolbarHeight);
    if (picTop.Visible())
        top += kToolbarHeight;
    picInfo.Move(0, top, width, kInfoBarHeight);
    if (picInfo.Visible())
        top += kInfoBarHeight;
    picStorage.Move(0, top, width, kStorageBarHeight);
    if (picStorage.Visible())
        top += kStorageBarHeight;
    const double bottom = picBottom.Visible() ? kStatusBarHeight : 0;
    picBottom.Move(0, height - kStatusBarHeight, width, kStatusBarHeight);
    // On a small screen the status texts stay whole.
    vb::KeepWithin(*this, picBottom);
    const double pagesHeight = std::max(0.0, height - top - bottom);
    picScroll.Move(width - kScrollBarWidth, top, kScrollBarWidth, pagesHeight);
    SetMdiAreaGeometry(0, top, std::max(0.0, width - kScrollBarWidth), pagesHeight);
}

// Each step of the load runs on its own: a step that fails is reported and
// the load goes on, so the window always opens.
void frmMain::MDIForm_Load()
{
    gMainLoading = true;
    RunReported(kLoad, [this] { ShowBarsAndControls(); });
    ReadStartingSettings();
    SetStartingModes();
    BuildHiddenPages();
    StartFirstProposal();
    ShowCommandsAndColumns();
    gMainLoading = false;
}

void frmMain::ShowBarsAndControls()
{
    // The bars and their controls come up with the window.
    for (vb::PictureBox* bar : {&picTop, &picInfo, &picBottom, &picScroll})
        bar->SetVisible(true);
    for (vb::Control* c : Controls()) {
        if (c->Visible() && c->Container() && c->Container()->Visible())
            c->SetVisible(true);
    }
    // The hover frames and the folder's tooltip follow the mouse without a button held.
    for (vb::Control* c : std::initializer_list<vb::Control*>{&imgNew, &imgOpen, &imgSave, &imgSaveAs,
                                                               &imgSpellCheck, &imgSearch, &imgPrint,
                                                               &imgFootNotes, &picTop, &picInfo, &lblDir})
        c->Widget()->setMouseTracking(true);
    DisableCommandsNotBuilt();
    EnableToolbarImages();
    SetWindowState(vb::vbMaximized);
    ArrangeBars();
}

void frmMain::ReadStartingSettings()
{
    RunReported(kLoad, [] {
        if (!gPrefsLoaded)
            GetUserPreferences();
    });
    // The stored printer offsets hold from the first print of the run.
    RunReported(kLoad, ReadPrinterOffsets);
    RunReported(kLoad, [] {
        if (!gFontsLoaded)
            LoadTheFonts();
    });
    gPageCenterX = 6120;
    RunReported(kLoad, GetTaxRate);
    gFileDialogPattern = QStringLiteral("*.qef");
    gProposalType = QStringLiteral("Event");
    RunReported(kLoad, [] {
        const QString first = gRecentSearches.isEmpty() ? QString() : gRecentSearches.first();
        gRecentSearches = QStringList{first};
    });
    RunReported(kLoad, DimensionLayoutTables);
    RunReported(kLoad, ApplyTextFont);
}

void frmMain::SetStartingModes()
{
    gSuppressPageEvents = true;
    mnuOptCopyToBusinessAddressBook.SetEnabled(false);
    mnuOptCopyToPersonalAddressBook.SetEnabled(false);
    gAutoComplete = gPrefAutoComplete;
    gAutoCompleteStart = gPrefAutoStartPos;
    RunReported(kLoad, [this] { LoadPageButtonCursors(); });
    for (vb::Menu* item : {&mnuAdminConvert, &mnuAdminPrintAll, &mnuAdminRecalc, &mnuEditTextDeselect,
                           &mnuEditTextMoveDown, &mnuEditTextMoveUp, &mnuEditTextPaste, &mnuEditTextUndo,
                           &mnuFileRestoreFromBackup})
        item->SetEnabled(false);
    mnuOptEnableOverwriteFmtTextBoxes.SetChecked(true);
    mnuOptUnderline.SetChecked(true);
    gUnderlineCategories = true;
    gOverwriteFormatText = true;
}

void frmMain::BuildHiddenPages()
{
    // The seven page windows, hidden, the client's copy first.
    RunReported(kLoad, [] { vb::Instance<frmP6_1>().SetVisible(false); });
    RunReported(kLoad, [] { vb::Instance<frmP6>().SetVisible(false); });
    for (int number = 5; number >= 2; --number)
        RunReported(kLoad, [number] { ItemPageWindow(number).SetVisible(false); });
    RunReported(kLoad, [] { vb::Instance<frmP1>().SetVisible(false); });
    RunReported(kLoad, InitPageCaptions);
    RunReported(kLoad, ConvertOldFiles);
    RunReported(kLoad, [] {
        QStringList setAside;
        RemoveStaleTemporaryFiles(&setAside);
        ReportSetAsideJournals(setAside, kLoad);
    });
    RunReported(kLoad, RemoveStaleShortcutTemporaries);
    vb::DoEvents();
    for (void (*build)() : {LoadPage1Controls, LoadPage2Controls, LoadPage3Controls, LoadPage4Controls,
                            LoadPage5Controls, LoadPage6Controls, LoadPage6CopyControls})
        RunReported(kLoad, build);
}

void frmMain::StartFirstProposal()
{
    RunReported(kLoad, StartNewFile);
    RunReported(kLoad, StoreLabelPositions);
    if (!gUsePrefFUTFile)
        gFUTFile = QStringLiteral("Default Terms.fut");
    RunReported(kLoad, OpenFloatingHelpers);
    // Without the terms window (a narrow screen) the terms are read as a new
    // proposal reads them, so the first proposal completes words as every
    // later one does.
    if (gPrefShowFUT && !gFUTOpen)
        RunReported(kLoad, ReadFrequentlyUsedTerms);
    RunReported(kLoad, FocusFirstArea);
    RunReported(kLoad, [this] { SetWindowState(vb::vbMaximized); });
    RunReported(kLoad, [] {
        if (!gPrinterAvailable)
            return;
        const vb::TextBox& first = vb::Instance<frmP1>().txt(0);
        vb::Printer& printer = vb::ThePrinter();
        vb::FontSpec font = printer.SurfaceFont();
        font.Name = first.FontName();
        font.Size = first.FontSize();
        font.Bold = false;
        printer.SetSurfaceFont(font);
    });
}

void frmMain::ShowCommandsAndColumns()
{
    gSuppressPageEvents = false;
    RunReported(kLoad, [this] {
        cmdReCalc.SetVisible(true);
        cmdTaxRate.SetVisible(true);
        cmdClearMem.SetVisible(true);
    });
    lblDir.SetCaption(QStringLiteral("Current Folder = ") + gCurrentFolder);
    if (gComputerName != QStringLiteral("RTLV")) {
        for (void (*columns)() : {LoadPage2Columns, LoadPage3Columns, LoadPage4Columns, LoadPage5Columns})
            RunReported(kLoad, columns);
    }
    RunReported(kLoad, LoadPage1Columns);
    RunReported(kLoad, ReadEventDates);
}

void frmMain::MDIForm_QueryUnload(int& cancel, int)
{
    // The program's own shut-down unloads this window again; it asks nothing twice.
    if (closing_)
        return;
    // The proposal's windows with a question of their own close first: what
    // a Yes there saves into the proposal is covered by the question below,
    // and a window the user keeps open keeps the program open, with the
    // windows not yet asked. Those that ask nothing close only at shut-down.
    if (!CloseAskingWindowsBeforeCommand(KeptOpen::CommandStops)) {
        cancel = 1;
        return;
    }
    if (!ProposalPropsChanged() && !ProposalTextChanged())
        return;
    const int answer = vb::MsgBox(QStringLiteral("The file has been changed. Do you want to save it?"),
                                  vb::vbYesNoCancel, QStringLiteral("Text has been Changed"));
    switch (answer) {
    case vb::vbNo:
        return;  // the close goes on and ends the program
    case vb::vbYes:
        // The proposal is saved and the program stays open; a save that
        // fails or is refused says so itself and loses nothing.
        SaveEventFile();
        cancel = 1;
        return;
    default:
        cancel = 1;
        return;
    }
}

void frmMain::MDIForm_Resize()
{
    ArrangeBars();
    FollowMainWindowState(WindowState());
    if (WindowState() == vb::vbNormal)
        CenterForm(*this);
    if (WindowState() != vb::vbMinimized) {
        picInfo.Line(0, 0, 1024, 0, picInfo.SurfaceForeColor());
        picInfo.Line(0, 0, Width(), 0, picInfo.SurfaceForeColor());
        vb::DoEvents();
        ReAdjustScrollBar(vb::Instance<frmP1>());
    }
}

void frmMain::MDIForm_Unload(int&)
{
    if (closing_)
        return;
    closing_ = true;
    ShutDownProgram();
}
