// Program-wide values set at start-up.
#pragma once

#include <QString>

extern QString& gProgramFolder;   // the executable's folder, ending in "/"
extern double& gTwipsPerPixelX;
extern double& gTwipsPerPixelY;
extern QString& gComputerName;
extern bool& gFirstStart;         // this is the program's first start on this computer
extern bool& gProgramEnding;      // ShutDownProgram is unloading the windows

