// The one reset of the program-wide state. Every module keeps what it holds
// between calls in one struct reached through vb::ProgramState
// (platform/program_state.h), which registers it with this reset the first
// time it is reached; the layer's test hooks are kept the same way.
// ResetProgramState puts every one back to the start of a run. Tests run it
// before and after each case, so a global a test changed cannot reach the
// next one.
#pragma once

// Lets the background writes finish, then puts every registered state back.
void ResetProgramState();

// How many states the reset puts back (tests).
int RegisteredStateResetCount();
