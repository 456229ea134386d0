#include "storage/preferences.h"

#include "shared/state_reset.h"

QStringList gPrefs;
int gPrefLast = -1;
bool gPrefsLoaded = false;
QString gSharedRoot;
QString gProposalsFolder;
QString gCurrentFolder;
QString gFormatFolder;
QString gCompanyName;
QString gCompanyAddress1;
QString gCompanyAddress2;
QString gCompanyCityStateZip;
QString gCompanyPhone;
QString gCompanyFax;
QString gCompanyWebsite;
QString gCompanyEmail;
QString gCompanyPageTitle;
QString gPrefLogoFile;
double gPrefLogoLeft = 0;
double gPrefLogoTop = 0;
bool gPrefAutoComplete = false;
int gPrefAutoStartPos = 0;
bool gPrefShowFUT = false;
bool gPrefMinimizeFUT = false;
bool gPrefShowCalc = false;
QString gDefaultFormatFile;
bool gLoadDefaultFormat = false;
QString gDefaultPrinter;
QString gCurrencySymbol;
QString gPrefFUTFile;
bool gPrefLoadFUT = false;
QString gDefaultPageTitle;
QString gFUTPositionText;
double gFUTLeft = 0;
double gFUTTop = 0;
double gFUTWidth = 0;
double gFUTHeight = 0;
QString gDefaultFontName;
double gDefaultFontSize = 0;
long gDefaultFontColor = 0;
bool gDefaultFontItalic = false;
bool gLogoVisible = false;

void ResetPreferencesState()
{
    gPrefs.clear();
    gPrefLast = 0;
    gPrefsLoaded = false;
    gSharedRoot.clear();
    gProposalsFolder.clear();
    gCurrentFolder.clear();
    gFormatFolder.clear();
    gCompanyName.clear();
    gCompanyAddress1.clear();
    gCompanyAddress2.clear();
    gCompanyCityStateZip.clear();
    gCompanyPhone.clear();
    gCompanyFax.clear();
    gCompanyWebsite.clear();
    gCompanyEmail.clear();
    gCompanyPageTitle.clear();
    gPrefLogoFile.clear();
    gPrefLogoLeft = 0;
    gPrefLogoTop = 0;
    gPrefAutoComplete = false;
    gPrefAutoStartPos = 0;
    gPrefShowFUT = false;
    gPrefMinimizeFUT = false;
    gPrefShowCalc = false;
    gDefaultFormatFile.clear();
    gLoadDefaultFormat = false;
    gDefaultPrinter.clear();
    gCurrencySymbol.clear();
    gPrefFUTFile.clear();
    gPrefLoadFUT = false;
    gDefaultPageTitle.clear();
    gFUTPositionText.clear();
    gFUTLeft = 0;
    gFUTTop = 0;
    gFUTWidth = 0;
    gFUTHeight = 0;
    gDefaultFontName.clear();
    gDefaultFontSize = 0;
    gDefaultFontColor = 0;
    gDefaultFontItalic = false;
    gLogoVisible = false;
    gPrefLast = -1;
}

namespace {
const bool kResetPreferencesStateRegistered = RegisterStateReset(&ResetPreferencesState);
}  // namespace
