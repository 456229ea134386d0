// Closes the windows loaded from the proposal on view before another
// proposal takes the pages (document/proposal_windows.h); start-up hands
// these to that file, whose procedures run them before each command's own
// save question (the windows that ask) and at the reset (the others, and
// the asking ones not yet asked for the proposal on view).
#pragma once

#include <QString>

#include "document/proposal_windows.h"

// The windows with a question of their own, in the order they are asked:
// the footnotes window first, so that changed notes can still be saved under
// the old proposal's name before they are cleared; then the deposits window
// and the contract editor. Each open one that `which` names is closed as its
// close box does; one kept open is marked as asked for the proposal on view,
// in that opening of it. With CommandStops the windows after one kept open
// are left unasked. False when one was kept open; a window whose closing
// fails counts as kept open and is reported under `procedure`.
bool CloseAskingWindowsOfTheProposal(KeptOpen kept, WindowsToAsk which, const QString& procedure);

// The page titles, common text font and label properties windows, closed
// with what was typed or chosen there and not applied put back.
void CloseSilentWindowsOfTheProposal();
