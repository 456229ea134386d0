// Switching the shown page and scrolling it. The seven page windows (pages 1
// to 6 and the client's copy of page 6) are children of the main window, all
// at the top left of its page area; the shown one is in front. A page is as
// tall as a letter sheet and is scrolled by moving it up: its Top is minus
// the value of the main window's scroll bar VScroll1.
#pragma once

#include "platform/form.h"

class PageWindow;

// Shows page `page` (0 to 5 for pages 1 to 6, 6 for the client's copy) and,
// except for the copy, makes it the current page. A value outside 0 to 6
// only releases the page buttons, resets the preview menu items and scrolls
// to the top. Errors after that are reported as "UpdatePageButtons".
void UpdatePageButtons(int page);

// Gives all seven page buttons their released pictures.
void ResetPageButtonImages();

// Sizes `window` to a letter sheet at the top of the page area, clears its
// drawing and fits the scroll bar to the page area's height. Errors are
// reported as "ReAdjustScrollBar".
void ReAdjustScrollBar(vb::Form& window);

// Moves `window` to the scroll bar's value.
void ScrollPage(vb::Form& window);

// PageUp (33) goes up one page-area height, PageDown (34) down half of one,
// not beyond the end of the sheet; any other key only refreshes the scroll
// bar's large step. The window argument is not used: the scroll bar's Change
// moves the shown page.
void ScrollByKey(vb::Form& window, int keyCode);

