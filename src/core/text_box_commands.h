// The Edit Control menu's Text Box commands (columns, bold, the case of the
// selected text, the block commands, tax marks, deselection), the Label
// menu's DeSelect All, and the Text Box menu's enabled state.
#pragma once

#include <QString>

class frmMain;

// Decides the Text Box menu's mode for the current area and selection
// ("NothingSelected", "OnlyTextSelected", "BoxesSelected" or "Enable Paste",
// returned in `mode`) and enables the menu's items to match.
void UpdateEditMenuState(QString& mode);

// Connects the commands to the main window's menu items and the page
// windows' block services to the block editor.
void AttachTextBoxCommands(frmMain& main);
