#include "document/new_proposal.h"

#include "storage/footnotes_file.h"

#include <functional>

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/block_memory.h"
#include "document/block_undo.h"
#include "document/page_switch.h"
#include "document/page_titles.h"
#include "document/totals.h"
#include "pages/frmP1.h"
#include "pages/item_page_builder.h"
#include "pages/page1_builder.h"
#include "pages/page6_builder.h"
#include "shared/company_info_state.h"
#include "shared/page_data.h"
#include "pages/page_links.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "pages/text_font.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "document/format_file.h"
#include "storage/layout_lines.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "document/proposal_windows.h"

namespace {

const QString kProcedure = QStringLiteral("StartNewFile");


// A stored path names a folder when it holds either separator.
bool HoldsFolder(const QString& path)
{
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'));
}

QString WithSlashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

void HideLogo()
{
    MainWindowFace& main = MainWindow();
    vb::Instance<frmP1>().pic.SetVisible(false);
    main.mnuEditLogoVisible.SetChecked(false);
}

void ShowLogoPicture(const QString& path, double left, double top)
{
    frmP1& page1 = vb::Instance<frmP1>();
    page1.pic.SetPicture(LoadLogoPicture(path));
    page1.pic.Move(left, top);
}

// The logo of page 1 once the format (if any) is applied.
void ResetLogo()
{
    if (gFormatOpen) {
        if (gFormatLogoSet) {
            gFormatLogoSet = false;
            if (HoldsFolder(gFormatLogoFile))
                ShowLogoPicture(WithSlashes(gFormatLogoFile), gFormatLogoLeft, gFormatLogoTop);
            else
                HideLogo();
        } else if (!gPrefLogoFile.isEmpty()) {
            if (HoldsFolder(gPrefLogoFile))
                ShowLogoPicture(WithSlashes(gPrefLogoFile), gPrefLogoLeft, gPrefLogoTop);
            else if (FileExists(gProgramFolder, gPrefLogoFile))
                ShowLogoPicture(gProgramFolder + gPrefLogoFile, gPrefLogoLeft, gPrefLogoTop);
            // otherwise the picture stays as it is
        } else {
            HideLogo();
        }
        return;
    }
    if (!gPrefLogoFile.isEmpty()) {
        const QString path = gPrefLogoFile == QStringLiteral("events.jpg") ? gProgramFolder + gPrefLogoFile
                                                                           : WithSlashes(gPrefLogoFile);
        ShowLogoPicture(path, gPrefLogoLeft, gPrefLogoTop);
    } else {
        HideLogo();
    }
}

}  // namespace

void HideCurrencyLabels()
{
    for (int p = 0; p <= 4; ++p) {
        PageWindow& page = PageWindowOf(p);
        for (int i = 0; i <= page.lbl.UBound(); ++i) {
            if (page.lbl.Exists(i) && page.lbl(i).Caption() == gCurrencySymbol) {
                page.lbl(i).SetVisible(false);
                page.lbl(i).SetTag(kHideTag);
            }
        }
    }
}

namespace {


// The proposal has no file and no name.
void ForgetTheProposalFile()
{
    RunReported(kProcedure, [] {
        gProposalSubtitle.clear();
        gFileOpen = false;
        MainWindow().mnuFileDelete.SetEnabled(false);
        // The PDF last printed belongs to the proposal being left.
        MainWindow().lblPrinted.SetCaption(QString());
        // No copy is on view any more either: Restore has nothing to put back.
        ViewNewProposal();
        gFootnoteText.clear();
        gFootnoteSavedText.clear();
        gKeyCount = 0;
    });
}

// The title and captions of a proposal without a name; page 1's first area
// is current, with no block selected and no delete to undo.
void ResetTitlesAndPosition()
{
    RunReported(kProcedure, SetDefaultPageTitle);
    RunReported(kProcedure, UpdateEventNameLabels);
    RunReported(kProcedure, [] { MainWindow().SetCaption(QStringLiteral("Ambrovel")); });
    RunReported(kProcedure, [] { gSelectedCount = 0; });
    RunReported(kProcedure, ClearSelectionMemory);
    RunReported(kProcedure, DropUndoBuffer);
    RunReported(kProcedure, [] {
        gCurrentForm = &vb::Instance<frmP1>();
        gCurrentArea = 0;
        gCurrentLabel = 0;
    });
}

// The default layout of every page, empty layout tables and the default text
// font. From here on the page change handlers ignore the program's edits.
void RestoreDefaultLayout()
{
    RunReported(kProcedure, [] { gSuppressPageEvents = true; });
    // While the main window loads, the builders have just set the defaults.
    if (!gMainLoading) {
        for (void (*setDefaults)() : {SetPage1Defaults, SetPage2Defaults, SetPage3Defaults, SetPage4Defaults,
                                      SetPage5Defaults, SetPage6Defaults, SetPage6CopyDefaults})
            RunReported(kProcedure, setDefaults);
    }
    RunReported(kProcedure, [] { gPageCount = 6; });
    RunReported(kProcedure, [] {
        MainWindowFace& main = MainWindow();
        main.imgFootNotes.SetPicture(main.imgFNote(0).Picture());
    });
    RunReported(kProcedure, [] {
        gFormatTextProps.Clear();
        gTextProps.Clear();
        gLabelProps.Clear();
        gLabelPropsSaved.Clear();
        gPropLines = QStringList{QString()};
        gPropLineLast = 0;
    });
    RunReported(kProcedure, [] {
        gFontName = gDefaultFontName;
        gFontSize = gDefaultFontSize;
        gFontColor = gDefaultFontColor;
        gFontItalic = gDefaultFontItalic;
        ApplyTextFont();
    });
}

// Every text area empty and plain, every stored text and its twin blank.
void EmptyTextAreas()
{
    const QString blanks(120, QLatin1Char(' '));
    for (int p = 0; p <= 5; ++p) {
        PageWindow& page = PageWindowOf(p);
        const std::span<QString> texts = PageTexts(p);
        const std::span<QString> saved = PageSavedTexts(p);
        for (int i = 0; i <= page.HighestArea(); ++i) {
            // Page 6's change handling copies each emptied box into its stored
            // text whatever the guard flags say, so the blanks come last.
            RunReported(kProcedure, [&] { page.txt(i).SetText(QString()); });
            RunReported(kProcedure, [&] { page.txt(i).SetFontBold(false); });
            RunReported(kProcedure, [&] {
                texts[static_cast<size_t>(i)] = blanks;
                saved[static_cast<size_t>(i)] = blanks;
            });
        }
    }
    PageWindow& copy = PageWindowOf(6);
    for (int i = 0; i <= kPage6LastArea; ++i) {
        RunReported(kProcedure, [&] { copy.txt(i).SetText(QString()); });
        RunReported(kProcedure, [&] { copy.txt(i).SetFontBold(false); });
    }
}

// Every label of the seven pages untagged and visible.
void ShowEveryLabel()
{
    const int lastLabel[7] = {33, 36, 36, 36, 36, 64, 64};
    for (int p = 0; p <= 6; ++p) {
        PageWindow& page = PageWindowOf(p);
        for (int i = 0; i <= lastLabel[p]; ++i) {
            RunReported(kProcedure, [&] { page.lbl(i).SetTag(QString()); });
            RunReported(kProcedure, [&] { page.lbl(i).SetVisible(true); });
        }
    }
}

// No currency label or tax-exempt mark shows, every amount and total is 0.
void ZeroAmountsAndTotals()
{
    RunReported(kProcedure, HideCurrencyLabels);
    RunReported(kProcedure, HideNoTaxImages);
    RunReported(kProcedure, [] {
        gPageSubTotals = {};
        gPageTaxable = {};
        for (auto& row : gItemAmounts)
            row.fill(0);
        for (auto& row : gItemTaxable)
            row.fill(0);
        gSubTotal = gTaxableSubTotal = gSalesTax = gTotal = gDeposit = gBalance = 0;
    });
    RunReported(kProcedure, [] {
        MainWindowFace& main = MainWindow();
        ShowRunningSubTotal(0);
        main.cmdReCalc.SetBackColor(kButtonFaceColor);
        main.lblHighestPage.SetCaption(QStringLiteral("Available Pages = ") + QString::number(gPageCount));
    });
}

// The default format (a named file with the setting to load it) or the
// format already open is laid over the empty pages; then page 1's logo.
void ApplyFormatAndLogo()
{
    RunReported(kProcedure, [] {
        if (gDefaultFormatFile.isEmpty() || !gLoadDefaultFormat)
            return;
        const QString path = gDefaultFormatFile;
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        TakeFormatFile(WithSlashes(path.left(cut + 1)), path.mid(cut + 1));
        gFormatOpen = true;
    });
    RunReported(kProcedure, [] {
        if (gFormatOpen)
            OpenFormatFile();
    });
    RunReported(kProcedure, ResetLogo);
}

// The page change handlers take edits again; page 1 is shown with its page
// numbers and the Text Box menu for no selection.
void ShowPageOne()
{
    RunReported(kProcedure, [] { gSuppressPageEvents = false; });
    RunReported(kProcedure, UpdatePageNumbers);
    RunReported(kProcedure, [] { UpdatePageButtons(0); });
    // Edited company data: the remit-to box fits the new address lines.
    RunReported(kProcedure, [] {
        if (gCompanyInfoChanged) {
            gCompanyInfoChanged = false;
            SetRemitBoxLines();
        }
    });
    RunReported(kProcedure, [] { vb::Instance<frmP1>().SetVisible(true); });
    RunReported(kProcedure, [] {
        QString mode = QStringLiteral("NothingSelected");
        if (gPageServices.updateEditMenuState)
            gPageServices.updateEditMenuState(mode);
    });
}

}  // namespace

void StartNewFile()
{
    CloseProposalWindowsAtReset();
    ForgetTheProposalFile();
    ResetTitlesAndPosition();
    RestoreDefaultLayout();
    EmptyTextAreas();
    ShowEveryLabel();
    ZeroAmountsAndTotals();
    ApplyFormatAndLogo();
    ShowPageOne();
}

void FocusFirstArea()
{
    // Passed over: only the focus; a page that cannot take it yet (hidden
    // while the program starts) loses nothing.
    vb::Try([] { vb::Instance<frmP1>().txt(0).SetFocus(); });
}
