#include "shared/core_state.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct CoreState {
    QString programFolder{};
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    QString computerName{};
    bool firstStart = false;
    bool programEnding = false;
    bool operator==(const CoreState&) const = default;
};
CoreState& TheCoreState() { return vb::ProgramState<CoreState>(); }

}  // namespace

QString& gProgramFolder = TheCoreState().programFolder;
double& gTwipsPerPixelX = TheCoreState().twipsPerPixelX;
double& gTwipsPerPixelY = TheCoreState().twipsPerPixelY;
QString& gComputerName = TheCoreState().computerName;
bool& gFirstStart = TheCoreState().firstStart;
bool& gProgramEnding = TheCoreState().programEnding;

