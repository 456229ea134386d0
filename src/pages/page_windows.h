// The seven page windows as one list: kept apart from page_window.h so the
// base class does not depend on its own subclasses.
#pragma once

#include <vector>

class PageWindow;

// The seven page windows' default instances, in the order frmP1 to frmP5,
// frmP6, frmP6_1 (creating them when needed).
std::vector<PageWindow*> AllPageWindows();
// The page window of page index 0 to 6 (0 to 5 for pages 1 to 6, 6 for the
// client's copy of page 6); raises 9 for any other. The one place that maps a
// page index to its window.
PageWindow& PageWindowOf(int page);
