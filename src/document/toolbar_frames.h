// The button looks of the main window's toolbar images: a raised frame while
// the mouse is over an image and a pressed frame while an image is held down
// or its command runs, each four lines placed 30 twips outside the image.
#pragma once

#include "platform/controls.h"

// Clears gHoverSuppressed, hides the pressed frame and shows the raised frame
// around `image`.
void ShowHoverFrame(vb::Image& image);
// Sets gHoverSuppressed, hides the raised frame and shows the pressed frame
// around `image`.
void ShowPressedFrame(vb::Image& image);
// Hides the raised frame.
void HideHoverFrame();
// Clears gHoverSuppressed and hides the pressed frame.
void HidePressedFrame();
// Clears gHoverSuppressed and hides both frames.
void ClearToolbarButtonFrames();
// Hides both frames; gHoverSuppressed is left alone.
void HideToolbarButtonFrames();
