// A seam: a hook by which a lower floor asks something of a higher one (see
// docs/architecture.md). Each hook says who fills it: start-up
// (InstallSeams), the main window when it attaches its commands, or a
// window while it is open. Every hook of the program is listed as it is
// made, so a test finds each one its filler left empty: a seam forgotten
// would otherwise make its feature vanish without a word.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

enum class SeamFiller {
    StartUp,     // InstallSeams
    MainWindow,  // the main window, as it attaches its menu commands
    Window,      // the window the seam reaches, while it is open
};

class SeamHookBase {
public:
    SeamHookBase(const char* name, SeamFiller filler);
    SeamHookBase(const SeamHookBase& other);
    // A hook keeps its own name and place when another's function is copied in.
    SeamHookBase& operator=(const SeamHookBase&) { return *this; }
    virtual ~SeamHookBase();

    const char* Name() const { return name_; }
    SeamFiller Filler() const { return filler_; }
    virtual bool Filled() const = 0;

private:
    const char* name_;
    SeamFiller filler_;
};

// Every seam hook that exists now (the program's, and any a test makes).
const std::vector<const SeamHookBase*>& SeamHooks();

// The names of the hooks of `filler` that are empty.
std::vector<const char*> EmptySeams(SeamFiller filler);

template <class Signature, SeamFiller Who>
class SeamHook : public SeamHookBase {
public:
    explicit SeamHook(const char* name) : SeamHookBase(name, Who) {}
    SeamHook(const SeamHook&) = default;
    SeamHook& operator=(const SeamHook& other)
    {
        function_ = other.function_;
        return *this;
    }
    template <class F>
        requires(!std::is_base_of_v<SeamHookBase, std::decay_t<F>>)
    SeamHook& operator=(F&& f)
    {
        function_ = std::forward<F>(f);
        return *this;
    }

    bool Filled() const override { return static_cast<bool>(function_); }
    explicit operator bool() const { return Filled(); }
    template <class... Args>
    decltype(auto) operator()(Args&&... args) const
    {
        return function_(std::forward<Args>(args)...);
    }
    // Two hooks compare by being filled or not: a state that holds one is
    // at its start while it is empty.
    friend bool operator==(const SeamHook& a, const SeamHook& b) { return a.Filled() == b.Filled(); }

private:
    std::function<Signature> function_;
};

template <class Signature>
using StartUpSeam = SeamHook<Signature, SeamFiller::StartUp>;
template <class Signature>
using MainWindowSeam = SeamHook<Signature, SeamFiller::MainWindow>;
template <class Signature>
using WindowSeam = SeamHook<Signature, SeamFiller::Window>;
