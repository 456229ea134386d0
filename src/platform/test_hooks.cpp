#include "platform/test_hooks.h"

#include <vector>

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
    for (TestHookReset reset : HookResets())
        reset();
}

}  // namespace vb
