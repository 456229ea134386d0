// The one reset of the program-wide state. Each module that keeps state
// between calls (the g… globals) registers the function that puts its state
// back to the start of a run, beside the state itself:
//
//     namespace { const bool kStateReset = RegisterStateReset(&ResetDocumentState); }
//
// ResetProgramState runs every registered reset and then puts the layer's
// test hooks back (vb::ResetTestHooks). Tests run it before and after each
// case, so a global a test changed cannot reach the next one.
#pragma once

using StateReset = void (*)();

// Adds `reset` to the resets ResetProgramState runs; returns true, so it can
// initialise a constant at namespace scope.
bool RegisterStateReset(StateReset reset);

// Every registered reset, in the order they were registered, then the layer's
// test hooks.
void ResetProgramState();

// How many resets are registered (tests).
int RegisteredStateResetCount();
