// The windows loaded from the proposal on view (footnotes, deposits, page
// titles, contract language, common text font, label properties) hold that
// proposal's values until their buttons write them back. When another
// proposal takes the pages (an open, New, a deleted proposal, a format
// opened or cleared), each of them is closed as the user closes it, so none
// writes one client's values into another's proposal.
#pragma once

#include <QString>

#include "shared/seam.h"

// What a window the user keeps open does to the command that asked it.
enum class KeptOpen {
    CommandGoesOn,  // the windows after it are asked too
    CommandStops,   // the windows after it are left as they are, unasked
};

// Which of the open windows with a question of their own are asked.
enum class WindowsToAsk {
    // Every one (a command, before its own question); each kept open is
    // marked as asked for the proposal on view.
    EveryOpenOne,
    // Those not marked as asked for the proposal on view in this opening of
    // the window (the reset): a window opened, or opened again, after the
    // command asked is asked now; one the user kept open then is not asked
    // a second time.
    NotYetAskedForThisProposal,
};

struct ProposalWindowsLink {
    // Closes the windows with a question of their own (footnotes, deposits,
    // contract editor, in that order) when open, as their close boxes do;
    // false when the user kept one open, which then stays with the proposal
    // it was loaded from. A window whose closing fails counts as kept open
    // and is reported under `procedure`.
    StartUpSeam<bool(KeptOpen, WindowsToAsk, const QString& procedure)> closeAsking{"gProposalWindows.closeAsking"};
    // Closes the page titles, common text font and label properties windows
    // when open, asking nothing: what was typed there and not applied is put
    // back.
    StartUpSeam<void()> closeSilent{"gProposalWindows.closeSilent"};
};
extern ProposalWindowsLink gProposalWindows;

// Before a command leaves the proposal on view (New, an open, Delete
// Displayed Proposal, the format commands, Exit): closes the footnotes
// window, then the deposits window and the contract editor, each asking its
// own question, so that what a Yes saves there (a deposit total put on page
// 6) is a change of the proposal that the proposal's own save question then
// covers. The windows that ask nothing stay open: the command may yet be
// cancelled, and when it goes ahead the reset closes them (at Exit, where no
// reset runs, the shut-down does). False when the user kept one open.
bool CloseAskingWindowsBeforeCommand(KeptOpen kept);

// Run by the reset before the pages are emptied: closes the footnotes,
// deposits and contract editor windows not yet asked for this proposal (one
// the user kept open when a command asked stays with its proposal), then the
// windows that ask nothing; then counts the proposal now coming on view.
void CloseProposalWindowsAtReset();

// A number that changes each time the displayed proposal is replaced: a
// window that notes it when it loads knows whether the pages still show its
// proposal.
int ProposalTurn();
