// The windows loaded from the proposal on view (deposits, page titles,
// contract language, common text font, label properties) hold that
// proposal's values until their buttons write them back. When another
// proposal takes the pages (an open, New, a deleted proposal, a format
// opened or cleared), each of them is closed as the user closes it, so none
// writes one client's values into another's proposal.
#pragma once

#include "shared/seam.h"

struct ProposalWindowsLink {
    // Closes every such window that is open, as its close box does (asking
    // where it holds changes not yet applied); a window the user keeps open
    // stays with the proposal it was loaded from.
    StartUpSeam<void()> close{"gProposalWindows.close"};
};
extern ProposalWindowsLink gProposalWindows;

// Run by the reset before the pages are emptied: closes the windows, then
// counts the proposal now coming on view.
void CloseProposalWindows();

// A number that changes each time the displayed proposal is replaced: a
// window that notes it when it loads knows whether the pages still show its
// proposal.
int ProposalTurn();
