#include "document/proposal_windows.h"

#include "document/companion_files.h"
#include "platform/program_state.h"
#include "shared/error_report.h"

ProposalWindowsLink gProposalWindows;

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct ProposalWindowsState {
    int onView = 0;
    // The proposal whose asking windows a command asked last (-1: none yet).
    int askedFor = -1;
    bool operator==(const ProposalWindowsState&) const = default;
};
ProposalWindowsState& TheProposalWindowsState() { return vb::ProgramState<ProposalWindowsState>(); }

// The footnotes window first, so that changed notes can still be saved
// under the old proposal's name before they are cleared; then the deposits
// window and the contract editor. A window whose closing fails counts as
// kept open.
bool CloseAskingWindows(const QString& procedure, KeptOpen kept)
{
    bool notesClosed = false;
    RunReported(procedure, [&] { notesClosed = !gFootnotesWindow.close || gFootnotesWindow.close(); });
    if (!notesClosed && kept == KeptOpen::CommandStops)
        return false;
    bool othersClosed = false;
    RunReported(procedure,
                [&] { othersClosed = !gProposalWindows.closeAsking || gProposalWindows.closeAsking(kept); });
    return notesClosed && othersClosed;
}

}  // namespace

bool CloseWindowsOfProposalOnView(KeptOpen kept)
{
    const bool allClosed = CloseAskingWindows(QStringLiteral("CloseWindowsOfProposalOnView"), kept);
    // Whatever the user answered, the reset asks these windows no second
    // time while this proposal is on view.
    TheProposalWindowsState().askedFor = ProposalTurn();
    return allClosed;
}

void CloseProposalWindows()
{
    ProposalWindowsState& state = TheProposalWindowsState();
    const QString procedure = QStringLiteral("StartNewFile");
    if (state.askedFor != state.onView)
        CloseAskingWindows(procedure, KeptOpen::CommandGoesOn);
    RunReported(procedure, [] {
        if (gProposalWindows.closeSilent) gProposalWindows.closeSilent();
    });
    ++state.onView;
}

int ProposalTurn() { return TheProposalWindowsState().onView; }
