// Closes the windows loaded from the proposal on view before another
// proposal takes the pages (document/proposal_windows.h); start-up hands it
// to the reset. False when the user kept one open.
#pragma once

bool CloseWindowsOfTheProposal();
