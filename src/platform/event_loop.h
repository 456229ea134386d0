// The program's event loop: it runs for as long as a window is loaded, hidden
// windows included, and ends when the last one is unloaded.
#pragma once

namespace vb {

// Runs the event loop until no window is loaded; returns the exit status.
int RunWhileWindowsLoaded();

}  // namespace vb
