#include "shared/preference_targets.h"
#include "shared/state_reset.h"

QString gPageTitle;
QString gLogoFile;
QString gFormatLogoFile;
double gFormatLogoLeft = 0;
double gFormatLogoTop = 0;
QString gFUTFile;
bool gUsePrefFUTFile = false;
bool gAutoComplete = false;
int gAutoCompleteStart = 0;
double gBalance = 0;

void ResetPreferenceTargets()
{
    gPageTitle.clear();
    gLogoFile.clear();
    gFormatLogoFile.clear();
    gFormatLogoLeft = 0;
    gFormatLogoTop = 0;
    gFUTFile.clear();
    gUsePrefFUTFile = false;
    gAutoComplete = false;
    gAutoCompleteStart = 0;
    gBalance = 0;
}

namespace {
const bool kResetPreferenceTargetsRegistered = RegisterStateReset(&ResetPreferenceTargets);
}  // namespace
