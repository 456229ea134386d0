#include "shared/core_state.h"
#include "shared/state_reset.h"

#include "platform/units.h"

QString gProgramFolder;
double gTwipsPerPixelX = 15;
double gTwipsPerPixelY = 15;
QString gComputerName;
bool gFirstStart = false;
bool gProgramEnding = false;

void ResetCoreState()
{
    gProgramFolder.clear();
    gTwipsPerPixelX = 15;
    gTwipsPerPixelY = 15;
    gComputerName.clear();
    gFirstStart = false;
    gProgramEnding = false;
}

namespace {
const bool kResetCoreStateRegistered = RegisterStateReset(&ResetCoreState);
}  // namespace

bool IsWideScreen() { return vb::Screen::Width() / gTwipsPerPixelX >= 1024; }
