#include "tools/bound_windows.h"

#include <array>
#include <iterator>

#include "platform/form.h"
#include "platform/program_state.h"
#include "shared/document_state.h"
#include "shared/error_report.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmLabelProps.h"
#include "tools/frmNotes.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"

namespace {

// Closes `F` as its close box does, when it is open; false when the user
// kept it open.
template <class F>
bool CloseIfOpen()
{
    return !vb::InstanceExists<F>() || vb::Instance<F>().Unload(vb::vbFormControlMenu);
}

// A window that asks before it closes.
struct AskingWindow {
    bool (*isOpen)();
    long long (*loadNumber)();
    bool (*close)();  // as its close box does; false when kept open
};

template <class F>
constexpr AskingWindow AskingWindowOf()
{
    return {&vb::InstanceExists<F>, [] { return vb::Instance<F>().LoadNumber(); }, &CloseIfOpen<F>};
}

// The footnotes window first, so that changed notes can still be saved under
// the old proposal's name before they are cleared; then the deposits window
// and the contract editor.
constexpr AskingWindow kAskingWindows[] = {
    AskingWindowOf<frmNotes>(),
    AskingWindowOf<frmDeposits>(),
    AskingWindowOf<frmEditor>(),
};
constexpr int kAskingWindowCount = static_cast<int>(std::size(kAskingWindows));

// A window kept open when it was asked: the proposal then on view and the
// opening of the window (its load number; 0: none).
struct AskedMark {
    int proposal = -1;
    long long load = 0;
    bool operator==(const AskedMark&) const = default;
};

// What this file keeps between calls, put back as a whole by the reset.
struct BoundWindowsState {
    std::array<AskedMark, kAskingWindowCount> asked{};
    bool operator==(const BoundWindowsState&) const = default;
};
BoundWindowsState& TheBoundWindowsState() { return vb::ProgramState<BoundWindowsState>(); }

}  // namespace

bool CloseAskingWindowsOfTheProposal(KeptOpen kept, WindowsToAsk which, const QString& procedure)
{
    bool allClosed = true;
    for (int i = 0; i < kAskingWindowCount; ++i) {
        const AskingWindow& window = kAskingWindows[i];
        if (!window.isOpen())
            continue;
        const AskedMark now{ProposalTurn(), window.loadNumber()};
        AskedMark& mark = TheBoundWindowsState().asked[i];
        if (which == WindowsToAsk::NotYetAskedForThisProposal && mark == now)
            continue;
        bool closed = false;
        RunReported(procedure, [&] { closed = window.close(); });
        if (closed)
            continue;
        mark = now;
        allClosed = false;
        if (kept == KeptOpen::CommandStops)
            break;
    }
    return allClosed;
}

void CloseSilentWindowsOfTheProposal()
{
    if (vb::InstanceExists<frmTitle>()) {
        vb::Instance<frmTitle>().Unload(vb::vbFormControlMenu);
        // A title typed there and never saved is no change of the next
        // proposal: its headings stay as its file has them.
        gTitleChanged = false;
    }
    // Its close box puts back the font it opened with; the reset then gives
    // the pages the next proposal's font.
    CloseIfOpen<frmTextProps>();
    // Its close box commits the label edit; the live edits belong to the
    // proposal being left and, committed now, would stay in the format's
    // table under the next proposal. They are put back, as Cancel does.
    if (vb::InstanceExists<frmLabelProps>()) {
        gLabelEditCancelled = true;
        if (!vb::Instance<frmLabelProps>().Unload(vb::vbFormControlMenu))
            gLabelEditCancelled = false;
    }
}
