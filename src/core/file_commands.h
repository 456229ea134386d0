// Attaches the proposal-file and format-file commands of the File and File
// Format menus to the main window (the toolbar's Open and Save images run the
// same items).
#pragma once

class frmMain;

void AttachFileCommands(frmMain& main);

// The commands, as the menu items run them.
void NewProposalFile();
void OpenProposalFile();
void DeleteDisplayedProposal();
void ExitProgram();
void ClearCurrentFormat();
void OpenExistingFormat();
void SaveCurrentFormatAs();
void SetCurrentFormatAsDefault();
void DeleteThisFormat();
