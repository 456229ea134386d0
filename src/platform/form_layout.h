// Small helpers for laying out a window the way it was designed.
#pragma once

#include "platform/form.h"

namespace vb {

// Sizes a window so that its inner area (below the title bar, inside the
// border) is `width` by `height` twips, the size the windows are designed in.
void SetInnerSize(Form& form, double width, double height);

// Makes the window's controls that are designed visible appear on the screen.
void ShowDesignedControls(Form& form);

}  // namespace vb
