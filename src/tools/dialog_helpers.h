// Small helpers the tool dialogs share.
#pragma once

#include "platform/form.h"

// Sizes a window so that its inner area (below the title bar, inside the
// border) is `width` by `height` twips, the size the dialogs are designed in.
void SetInnerSize(vb::Form& form, double width, double height);

// Makes the window's controls that are designed visible appear on the screen.
void ShowDesignedControls(vb::Form& form);
