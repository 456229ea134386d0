// Closes the windows loaded from the proposal on view before another
// proposal takes the pages (document/proposal_windows.h); start-up hands
// these to that file, whose procedures run them before each command's own
// save question (the windows that ask) and at the reset (the others, and
// the asking ones no command has asked).
#pragma once

#include "document/proposal_windows.h"

// The deposits window, then the contract editor, each closed as its close
// box does; false when the user kept one open. With CommandStops the editor
// is left unasked when the deposits window was kept open.
bool CloseAskingWindowsOfTheProposal(KeptOpen kept);

// The page titles, common text font and label properties windows, closed
// with what was typed or chosen there and not applied put back.
void CloseSilentWindowsOfTheProposal();
