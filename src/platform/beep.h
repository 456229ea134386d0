// The system's warning sound, which small dialogs give for a refused key.
#pragma once

namespace vb {

void Beep();
// How many beeps were given since the program started (tests count them).
int BeepCount();

}  // namespace vb
