// The seven page windows as one list: kept apart from page_window.h so the
// base class does not depend on its own subclasses.
#pragma once

#include <vector>

class PageWindow;

// The seven page windows' default instances, in the order frmP1 to frmP5,
// frmP6, frmP6_1 (creating them when needed).
std::vector<PageWindow*> AllPageWindows();
