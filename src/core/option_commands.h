// The Options, Tools and hidden Administrator commands that carry logic of
// their own (the ones that only show a tool window are attached with it).
#pragma once

#include <QString>

class frmMain;

void AttachOptionCommands(frmMain& main);

// The administrator password setting. It has no value in this program, so
// Logon enables nothing until an installation gives it one.
extern QString& gAdminPassword;

void ChangeCurrencySymbol();
void ToggleHideTotals();
void EmptyBackupFolder();
void AlignFormToSnap();
// Shortcuts to the program (`displayName`, executable `fileName` of the
// program folder) on the desktop and among the user's applications.
// Returns false, having shown why, when either could not be made.
bool CreateProgramShortcuts(const QString& displayName, const QString& fileName);
// Removes what a shortcut write killed half-way left in the desktop and
// applications folders: the stale temporary files of the program's shortcuts.
void RemoveStaleShortcutTemporaries();
