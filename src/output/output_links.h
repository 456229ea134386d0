// What printing asks of start-up: telling the splash screen that the fonts
// are loaded. Start-up (InstallSeams) fills it in; while it is missing that
// step is skipped.
#pragma once

#include <functional>

#include "shared/seam.h"

struct OutputServices {
    // The first font list is built: the splash says so.
    StartUpSeam<void()> fontsLoaded{"gOutputServices.fontsLoaded"};
};
extern OutputServices gOutputServices;
