// The main window's toolbar and bars: the pictures the program draws for the
// toolbar's command images and page buttons. The bars' controls are declared
// in shared/main_window_bars.h; their handlers are frmMain's (toolbar.cpp).
#pragma once

#include <QString>

#include "platform/controls.h"
#include "shared/main_window_bars.h"

// The pictures of the toolbar, drawn by the program.
enum class ToolbarPicture { New, Open, Save, SaveAs, SpellCheck, Search, Print, Footnotes, FootnotesPresent };
vb::Picture DrawToolbarPicture(ToolbarPicture which);
// A page button's picture: the page's number ("1" to "6", "C" for the
// client's copy) on a raised or a pressed button.
vb::Picture DrawPageButtonPicture(int index, bool pressed);
