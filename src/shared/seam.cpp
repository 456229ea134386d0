#include "shared/seam.h"

#include <algorithm>

namespace {

std::vector<const SeamHookBase*>& Hooks()
{
    // Kept across the reset: the list of the seam hooks that exist. Never
    // destroyed, so hooks destroyed at exit in any order can leave it.
    static auto* hooks = new std::vector<const SeamHookBase*>;
    return *hooks;
}

}  // namespace

SeamHookBase::SeamHookBase(const char* name, SeamFiller filler) : name_(name), filler_(filler)
{
    Hooks().push_back(this);
}

SeamHookBase::SeamHookBase(const SeamHookBase& other) : SeamHookBase(other.name_, other.filler_) {}

SeamHookBase::~SeamHookBase()
{
    auto& hooks = Hooks();
    hooks.erase(std::find(hooks.begin(), hooks.end(), this));
}

const std::vector<const SeamHookBase*>& SeamHooks() { return Hooks(); }

std::vector<const char*> EmptySeams(SeamFiller filler)
{
    std::vector<const char*> empty;
    for (const SeamHookBase* hook : Hooks())
        if (hook->Filler() == filler && !hook->Filled())
            empty.push_back(hook->Name());
    return empty;
}
