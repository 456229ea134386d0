#include "shared/document_state.h"
#include "shared/state_reset.h"

// gBalance and gPageTitle are defined with the settings that reading the
// preferences fills (storage/preference_targets.cpp).

double gSubTotal = 0;
double gTaxableSubTotal = 0;
double gSalesTax = 0;
double gTotal = 0;
double gDeposit = 0;
double gRunningTotal = 0;
double gCheckTotal = 0;

int gCurrentPage = 0;
PageWindow* gCurrentForm = nullptr;
int gCurrentArea = 0;
int gCurrentLabel = 0;
int gAreaMax = 0;
int gLabelMax = 0;
int gPageCount = 6;
QString gPrintFormName;

bool gSuppressPageEvents = false;
bool gMovePending = false;
bool gNoAutoRecalc = false;
bool gLineComputing = false;
bool gMainLoading = false;
bool gBoxSelectMode = false;
int gSelectedCount = 0;
long gKeyCount = 0;
QStringList gRecentSearches;

std::array<QString, 7> gPageNames;
std::array<QString, 7> gPageOfPrefixes;
QString gProposalSubtitle;
bool gTitleChanged = false;
double gPageCenterX = 6120;

bool gHoverSuppressed = false;
bool gScrollIgnoreOnce = false;
bool gHideTotals = false;

void ResetDocumentState()
{
    gSubTotal = gTaxableSubTotal = gSalesTax = gTotal = gDeposit = gBalance = 0;
    gRunningTotal = gCheckTotal = 0;
    gCurrentPage = 0;
    gCurrentForm = nullptr;
    gCurrentArea = gCurrentLabel = 0;
    gAreaMax = gLabelMax = 0;
    gPageCount = 6;
    gPrintFormName.clear();
    gSuppressPageEvents = gMovePending = gNoAutoRecalc = gLineComputing = false;
    gMainLoading = gBoxSelectMode = false;
    gSelectedCount = 0;
    gKeyCount = 0;
    gRecentSearches.clear();
    gPageNames = {};
    gPageOfPrefixes = {};
    gPageTitle.clear();
    gProposalSubtitle.clear();
    gTitleChanged = false;
    gPageCenterX = 6120;
    gHoverSuppressed = gScrollIgnoreOnce = gHideTotals = false;
}

namespace {
const bool kResetDocumentStateRegistered = RegisterStateReset(&ResetDocumentState);
}  // namespace
