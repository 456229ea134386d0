#include "platform/test_hooks.h"

#include <vector>

#include "platform/background_writes.h"

namespace vb {

namespace {

std::vector<TestHookReset>& HookResets()
{
    static std::vector<TestHookReset> resets;
    return resets;
}

}  // namespace

bool RegisterTestHookReset(TestHookReset reset)
{
    HookResets().push_back(reset);
    return true;
}

void ResetTestHooks()
{
    // No test leaves a write behind for the next one to meet, nor a write
    // running while the hooks it may read are turned off.
    FinishBackgroundWrites();
    for (TestHookReset reset : HookResets())
        reset();
}

}  // namespace vb
