// Writing the preferences and reading them back while something is on view.
#pragma once

#include <QString>

// The one way a command stores a changed preference once the program runs:
// SaveUserPreferences, then GetUserPreferences. The re-read would make the
// default text font and the preference logo current again, while the pages
// still show the proposal's or the format's own; the next layout save would
// then write the default font and logo over them. So the common text font
// and the logo (path and place) of what is on view are kept. The rest of the
// reading (folders, title, terms file, settings) takes effect as read. True
// when the file was written; a failed write has been reported.
bool SavePreferencesKeepingProposalLook();

// Asks for the shared folder that is to hold the proposals ("Proposals/"
// under it), stores it as line 1, writes and reads the preferences
// (SavePreferencesKeepingProposalLook).
void RequestNetworkSharePath();

// Sets preference line `line` (counted from 0) to `text` in gPrefs.
void SetPreferenceLine(int line, const QString& text);
