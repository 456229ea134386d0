/*
 * Forwards the close requests to the two hooks in gProposalWindows, skipping any hook left unset,
 * and counts each replacement of the displayed proposal in program state that the reset puts back.
 */
#include "document/proposal_windows.h"

#include "platform/program_state.h"
#include "shared/error_report.h"

ProposalWindowsLink gProposalWindows;

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct ProposalWindowsState {
    int onView = 0;
    bool operator==(const ProposalWindowsState&) const = default;
};
ProposalWindowsState& TheProposalWindowsState() { return vb::ProgramState<ProposalWindowsState>(); }

}  // namespace

bool CloseAskingWindowsBeforeCommand(KeptOpen kept)
{
    // An unset closeAsking counts as every window closed, so the command goes on.
    return !gProposalWindows.closeAsking ||
           gProposalWindows.closeAsking(kept, WindowsToAsk::EveryOpenOne,
                                        QStringLiteral("CloseAskingWindowsBeforeCommand"));
}

void CloseProposalWindowsAtReset()
{
    const QString procedure = QStringLiteral("StartNewFile");
    if (gProposalWindows.closeAsking)
        gProposalWindows.closeAsking(KeptOpen::CommandGoesOn, WindowsToAsk::NotYetAskedForThisProposal, procedure);
    RunReported(procedure, [] {
        if (gProposalWindows.closeSilent) gProposalWindows.closeSilent();
    });
    // The count rises whatever closeAsking returned, after both kinds of window have been dealt
    // with, so ProposalTurn changes once per reset.
    ++TheProposalWindowsState().onView;
}

int ProposalTurn() { return TheProposalWindowsState().onView; }
