// The program's state between calls, kept so that it can be put back to the
// start of a run as a whole. Each module keeps its globals in one struct
// whose default member values are the start of a run; the names the program
// uses are references to its members:
//
//     struct FileBrowserState { bool deleteMode = false; ... bool operator==(...) const = default; };
//     FileBrowserState& TheFileBrowserState() { return vb::ProgramState<FileBrowserState>(); }
//     bool& gFileDeleteMode = TheFileBrowserState().deleteMode;
//
// The struct is registered with the reset the first time it is reached, so a
// global kept this way cannot miss it; ResetProgramState (shared/state_reset.h)
// puts every one back (`state = {}`). The layer's test hooks are kept the
// same way, beside the hook, in structs of TestHook members.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace vb {

struct RegisteredState {
    const std::type_info* type;  // the struct, for messages
    void (*reset)();             // puts it back to its start
    bool (*atStart)();           // it holds its start values
};

// Adds a state to the ones ResetProgramStates puts back (ProgramState does).
void RegisterProgramState(const RegisteredState& state);

// The one instance of `State`, registered with the reset on first use.
template <class State>
State& ProgramState()
{
    static_assert(std::equality_comparable<State>,
                  "a program state compares with its start: give it operator== (= default)");
    // The registered state itself: its reset, registered below, puts it back.
    static State state;
    static const bool registered = [] {
        RegisterProgramState({&typeid(State), [] { ProgramState<State>() = State{}; },
                              [] { return ProgramState<State>() == State{}; }});
        return true;
    }();
    (void)registered;
    return state;
}

// Puts every registered state back to its start values, a state first
// reached (and registered) while the reset runs included.
void ResetProgramStates();

// The registered states that do not hold their start values, by type name.
std::vector<std::string> StatesAwayFromStart();

// How many states are registered.
int ProgramStateCount();

// A test hook: a std::function that compares by being set or not, so a
// struct of hooks compares with its start (every hook empty).
template <class Signature>
class TestHook : public std::function<Signature> {
public:
    using std::function<Signature>::function;
    TestHook() = default;
    TestHook(std::function<Signature> f) : std::function<Signature>(std::move(f)) {}
    friend bool operator==(const TestHook& a, const TestHook& b)
    {
        return static_cast<bool>(a) == static_cast<bool>(b);
    }
};

}  // namespace vb
