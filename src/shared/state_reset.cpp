#include "shared/state_reset.h"

#include <vector>

#include "platform/test_hooks.h"

namespace {

// Made on first use, so modules can register while the program's statics
// are being initialised, in any order.
std::vector<StateReset>& Resets()
{
    static std::vector<StateReset> resets;
    return resets;
}

}  // namespace

bool RegisterStateReset(StateReset reset)
{
    Resets().push_back(reset);
    return true;
}

void ResetProgramState()
{
    for (StateReset reset : Resets())
        reset();
    vb::ResetTestHooks();
}

int RegisteredStateResetCount() { return static_cast<int>(Resets().size()); }
