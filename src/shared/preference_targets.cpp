/*
 * Keeps the settings read from the preferences in one struct held by vb::ProgramState, and
 * publishes each field as a global reference bound at static initialisation. Readers and writers
 * therefore share one storage that the reset puts back. At the start and after a reset, the
 * strings are empty, the numbers are zero and the switches are off.
 */
#include "shared/preference_targets.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PreferenceTargetsState {
    QString pageTitle{};
    QString logoFile{};
    QString formatLogoFile{};
    double formatLogoLeft = 0;
    double formatLogoTop = 0;
    QString FUTFile{};
    bool usePrefFUTFile = false;
    bool autoComplete = false;
    // A zero start means no threshold has been read yet.
    int autoCompleteStart = 0;
    double balance = 0;
    bool operator==(const PreferenceTargetsState&) const = default;
};
PreferenceTargetsState& ThePreferenceTargetsState() { return vb::ProgramState<PreferenceTargetsState>(); }

}  // namespace

QString& gPageTitle = ThePreferenceTargetsState().pageTitle;
QString& gLogoFile = ThePreferenceTargetsState().logoFile;
QString& gFormatLogoFile = ThePreferenceTargetsState().formatLogoFile;
double& gFormatLogoLeft = ThePreferenceTargetsState().formatLogoLeft;
double& gFormatLogoTop = ThePreferenceTargetsState().formatLogoTop;
QString& gFUTFile = ThePreferenceTargetsState().FUTFile;
bool& gUsePrefFUTFile = ThePreferenceTargetsState().usePrefFUTFile;
bool& gAutoComplete = ThePreferenceTargetsState().autoComplete;
int& gAutoCompleteStart = ThePreferenceTargetsState().autoCompleteStart;
double& gBalance = ThePreferenceTargetsState().balance;
