// Small helpers the tool dialogs share; the layout ones live in the layer.
#pragma once

#include "platform/form_layout.h"

using vb::SetInnerSize;
using vb::ShowDesignedControls;

// A twips value placed on whole screen pixels, as the window system places
// windows (`perPixel` twips per pixel).
double OnWholePixels(double twips, double perPixel);

// Shows "Left = l: Top = t: Width = w: Height = h" with the window's outer
// rectangle in twips (the floating windows' double-click aid).
void ShowWindowRectangle(const vb::Form& form);
