// The program's event loop: it runs for as long as a window is loaded, hidden
// windows included, and ends when the last one is unloaded.
#pragma once

#include <functional>

namespace vb {

// The whole run of a program: makes the application (a hidden window keeps the
// program running; it ends when the last window is unloaded), runs `start`,
// then the event loop while a window is loaded; returns the exit status.
int RunProgram(int& argc, char** argv, const std::function<void()>& start);

// Runs the event loop until no window is loaded; returns the exit status.
int RunWhileWindowsLoaded();

}  // namespace vb
