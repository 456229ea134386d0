// Writing the preferences and reading them back while a proposal is open.
#pragma once

#include <QString>

// SaveUserPreferences, then GetUserPreferences; the re-read would make the
// default text font and the preference logo current again, so the open
// proposal's common text font and logo (path and place) are kept.
void SavePreferencesKeepingProposalLook();

// Sets preference line `line` (counted from 0) to `text` in gPrefs.
void SetPreferenceLine(int line, const QString& text);
