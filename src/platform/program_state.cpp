#include "platform/program_state.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace vb {

namespace {

// Made on first use, so states can register while the program's statics are
// being initialised, in any order.
std::vector<RegisteredState>& States()
{
    // Kept across the reset: the list of what the reset puts back.
    static std::vector<RegisteredState> states;
    return states;
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void RegisterProgramState(const RegisteredState& state) { States().push_back(state); }

void ResetProgramStates()
{
    // A state's start values may reach a state not reached before, which
    // registers itself and grows the list while it is walked: the list is
    // walked by index to its end as it is then, so the newcomer is put back
    // too, and no entry is read from storage the growth has moved.
    for (size_t i = 0; i < States().size(); ++i) {
        const auto reset = States()[i].reset;
        reset();
    }
}

std::vector<std::string> StatesAwayFromStart()
{
    std::vector<std::string> away;
    for (size_t i = 0; i < States().size(); ++i) {
        const RegisteredState state = States()[i];
        if (!state.atStart())
            away.push_back(TypeName(*state.type));
    }
    return away;
}

int ProgramStateCount() { return static_cast<int>(States().size()); }

}  // namespace vb
