#include "document/proposal_windows.h"

#include "document/companion_files.h"
#include "platform/program_state.h"
#include "shared/error_report.h"

ProposalWindowsLink gProposalWindows;

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct ProposalWindowsState {
    int onView = 0;
    // The proposal whose windows a command closed last (-1: none yet).
    int closedFor = -1;
    bool operator==(const ProposalWindowsState&) const = default;
};
ProposalWindowsState& TheProposalWindowsState() { return vb::ProgramState<ProposalWindowsState>(); }

// The footnotes window first, so that changed notes can still be saved
// under the old proposal's name before they are cleared; then the others.
// A window whose closing fails counts as kept open.
bool CloseAll(const QString& procedure)
{
    bool notesClosed = false;
    bool othersClosed = false;
    RunReported(procedure, [&] { notesClosed = !gFootnotesWindow.close || gFootnotesWindow.close(); });
    RunReported(procedure, [&] { othersClosed = !gProposalWindows.close || gProposalWindows.close(); });
    return notesClosed && othersClosed;
}

}  // namespace

bool CloseWindowsOfProposalOnView()
{
    const bool allClosed = CloseAll(QStringLiteral("CloseWindowsOfProposalOnView"));
    // A window the user kept open is not asked again by the reset.
    TheProposalWindowsState().closedFor = ProposalTurn();
    return allClosed;
}

void CloseProposalWindows()
{
    ProposalWindowsState& state = TheProposalWindowsState();
    if (state.closedFor != state.onView)
        CloseAll(QStringLiteral("StartNewFile"));
    ++state.onView;
}

int ProposalTurn() { return TheProposalWindowsState().onView; }
