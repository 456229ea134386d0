// The state of the displayed proposal that the page switch, the totals, the
// new-proposal reset and the page titles keep: the grand totals, the current
// page and position, the guard flags that silence the page change handlers,
// the page captions, and the toolbar and scroll flags.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "shared/proposal_state.h"  // gLoadingFile: set while a proposal file is read
// gFontUpdate (set while the common text font is applied) is kept with the text font: pages/text_font.h.
// The sales tax rate gTaxRate (percent) is kept with the rate file: storage/sales_tax.h.

class PageWindow;

// ---- Grand totals -----------------------------------------------------------
// Money is held as double and rounded to cents only where it is shown.
extern double& gSubTotal;         // all item amounts of pages 1 to 5
extern double& gTaxableSubTotal;  // the amounts not marked tax-exempt
extern double& gSalesTax;         // gTaxableSubTotal x gTaxRate x 0.01
extern double& gTotal;            // gSubTotal + gSalesTax
extern double& gDeposit;          // the deposit received (page 6's deposit box)
extern double& gBalance;          // gTotal - gDeposit (defined with the preference targets)
extern double& gRunningTotal;     // gTotal as UpdateTotals last computed it
extern double& gCheckTotal;       // gTotal as RecalculateTotals last computed it

// ---- Current position ---------------------------------------------------------
extern int& gCurrentPage;          // 0 (frmP1) to 5 (frmP6); never the client's copy
extern PageWindow*& gCurrentForm;  // the page window being edited
extern int& gCurrentArea;          // index of the current text area of that page
extern int& gCurrentLabel;         // index of the current label of that page
extern int& gAreaMax;              // highest text-area index of the shown page: 29, 65 or 5
extern int& gLabelMax;             // highest label index of the shown page: 33, 36 or 64
extern int& gPageCount;            // pages in use, 2 to 6
extern QString& gPrintFormName;    // the page window the print and preview code draws

// ---- Guard flags ----------------------------------------------------------------
// While one of gSuppressPageEvents, gLoadingFile, gFontUpdate or gMovePending is
// set the page change handlers ignore the program's own edits.
extern bool& gSuppressPageEvents;
extern bool& gMovePending;     // a block move is under way
extern bool& gNoAutoRecalc;    // the full recalculation writes page 6: no nested UpdateTotals
extern bool& gLineComputing;   // the program writes text areas itself; handlers run and recompute
extern bool& gMainLoading;     // the main window's load is running
extern bool& gBoxSelectMode;   // a block of text areas is selected

// Sets gLineComputing for the writes of one step and puts back what it found:
// a step that runs inside a block command (a row's amount computed from its
// quantity while an undo writes the page) leaves the command's flag set, so
// the amounts written after it still reach the page sums.
class LineComputingScope {
public:
    LineComputingScope() : was_(gLineComputing) { gLineComputing = true; }
    ~LineComputingScope() { gLineComputing = was_; }
    LineComputingScope(const LineComputingScope&) = delete;
    LineComputingScope& operator=(const LineComputingScope&) = delete;

private:
    bool was_;
};

// Number of block-selected text areas.
extern int& gSelectedCount;

// Keys typed in page text areas since the last automatic backup copy.
extern long& gKeyCount;

// Phrases searched for, oldest first.
extern QStringList& gRecentSearches;

// ---- Page captions ----------------------------------------------------------------
extern std::array<QString, 7>& gPageNames;       // "Page 1" .. "Page 6", element 6 "Page 6"
extern std::array<QString, 7>& gPageOfPrefixes;  // "Page 1 of " .. "Page 6 of ", element 6 "Page 6 of 6"
extern QString& gPageTitle;         // begins the headings of pages 2 to 6 (defined with the preference targets)
extern QString& gProposalSubtitle;  // shown on every page
extern bool& gTitleChanged;         // the title was edited and not made the default
extern double& gPageCenterX;        // horizontal centre of a letter page, twips

// ---- Toolbar, scroll bar and options ------------------------------------------------
extern bool& gHoverSuppressed;   // a pressed frame shows: New, Open and Footnotes draw no hover frame
extern bool& gScrollIgnoreOnce;  // the next Change of the page scroll bar does not move the page
extern bool& gHideTotals;        // option "Hide Grand Totals on Final Page"

// The money pattern of page 6 and the status bar.
inline const QString kTotalsPattern = QStringLiteral("##,##0.00");

// Height and width of a letter-size page window, twips.
constexpr double kSheetWidth = 12240;
constexpr double kSheetHeight = 15840;

// The Recalculate button's colour while the totals are current.
constexpr long kButtonFaceColor = static_cast<long>(static_cast<int>(0x8000000F));
