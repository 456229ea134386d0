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

}  // namespace

void CloseProposalWindows()
{
    RunReported(QStringLiteral("StartNewFile"), [] {
        if (gProposalWindows.close)
            gProposalWindows.close();
    });
    ++vb::ProgramState<ProposalWindowsState>().onView;
}

int ProposalTurn() { return vb::ProgramState<ProposalWindowsState>().onView; }
