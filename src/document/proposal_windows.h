// The windows loaded from the proposal on view (footnotes, deposits, page
// titles, contract language, common text font, label properties) hold that
// proposal's values until their buttons write them back. When another
// proposal takes the pages (an open, New, a deleted proposal, a format
// opened or cleared), each of them is closed as the user closes it, so none
// writes one client's values into another's proposal.
#pragma once

#include "shared/seam.h"

struct ProposalWindowsLink {
    // Closes every such window that is open, as its close box does (asking
    // where it holds changes not yet applied); false when the user kept one
    // open, which then stays with the proposal it was loaded from.
    StartUpSeam<bool()> close{"gProposalWindows.close"};
};
extern ProposalWindowsLink gProposalWindows;

// Before a command leaves the proposal on view (New, an open, Delete
// Displayed Proposal, the format commands, Exit): closes the footnotes
// window, then the windows above, each asking its own question, so that
// what a Yes saves there (a deposit total put on page 6) is a change of the
// proposal that the proposal's own save question then covers. False when
// the user kept one open. The reset that follows asks them no second time.
bool CloseWindowsOfProposalOnView();

// Run by the reset before the pages are emptied: closes the windows (unless
// the command that runs it has just done so), then counts the proposal now
// coming on view.
void CloseProposalWindows();

// A number that changes each time the displayed proposal is replaced: a
// window that notes it when it loads knows whether the pages still show its
// proposal.
int ProposalTurn();
