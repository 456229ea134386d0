// Small helpers for laying out a window the way it was designed.
#pragma once

#include "platform/form.h"

namespace vb {

// Sizes a window so that its inner area (below the title bar, inside the
// border) is `width` by `height` twips, the size the windows are designed in.
void SetInnerSize(Form& form, double width, double height);

// Brings the visible controls of `holder` (a panel or frame of `form`) that
// run past its right edge back inside: each moves left into the free room
// up to its neighbour, and where that room is too small its font gets
// smaller, half a point at a time, down to 6 points. For bars and panels
// that the window narrower than designed (a small screen) would cut.
void KeepWithin(Form& form, Control& holder);

// Makes the window's controls that are designed visible appear on the screen.
void ShowDesignedControls(Form& form);

}  // namespace vb
