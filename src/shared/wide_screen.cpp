/*
 * Divides the screen width in twips by gTwipsPerPixelX, then compares the pixels with 1024.
 */
#include "shared/wide_screen.h"

#include "shared/core_state.h"
#include "platform/units.h"

bool IsWideScreen() { return vb::Screen::Width() / gTwipsPerPixelX >= 1024; }
