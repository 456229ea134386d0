// Reading and writing the preferences as the user meets them: the questions
// the reading asks (a shared folder without its "Proposals" folder), what it
// tells (a folder that cannot be listed, a printer error), the preferred
// printer and the report of a failed write.
// The file itself is storage/preferences.h's.
#pragma once

// Reads "UserPreferences.txt" of the program folder (ReadPreferences), asking
// what the reading needs to know. Sets gPrefsLoaded; errors are reported as
// "GetUserPreferences". It makes the default text font current: the start
// reads with it, while a command that changed a line writes and reads back
// with SavePreferencesKeepingProposalLook (document/preference_reread.h).
void GetUserPreferences();

// Writes gPrefs to "UserPreferences.txt" (WritePreferencesFile). Errors are
// reported as "SaveUserPreferences"; true when the file was written.
bool SaveUserPreferences();

// Tells that a folder could not be listed while it was looked for, with the
// error being handled (vb::Err()): a folder check's failure (FolderExists).
void SayFolderCheckFailed();
