// The layer's test hooks (the Set…ForTesting functions) put back in one call.
// Each hook registers how it is turned off, beside the hook itself:
//
//     namespace { const bool kHookReset = RegisterTestHookReset([] { g_hook = nullptr; }); }
#pragma once

namespace vb {

using TestHookReset = void (*)();

// Adds `reset` to the hooks ResetTestHooks turns off; returns true.
bool RegisterTestHookReset(TestHookReset reset);

// Turns every registered test hook off: the layer behaves as in the program.
void ResetTestHooks();

}  // namespace vb
