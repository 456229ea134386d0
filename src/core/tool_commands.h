// The main window's commands for the floating helpers (the frequent terms
// window and the calculator), the search, and the frequent-term items of the
// Text Box menu; and how the helpers follow the main window.
#pragma once

class frmMain;

// Attaches the commands to the main window's menu items and connects the
// terms window to the terms files and the pages' F5 and F6.
void AttachToolCommands(frmMain& main);

// At start-up on wide screens: the terms window as the preferences ask
// (shown, minimised, or closed with auto-complete off) and the calculator.
void OpenFloatingHelpers();

// After New: the calculator when the preferences ask for it and it is closed.
void ShowCalculatorAfterNew();

// On wide screens the loaded helpers are minimised with the main window and
// set back to normal when it is maximised again.
void FollowMainWindowState(int windowState);

// The commands, as the menu items run them.
void ShowFrequentTermsWindow();
void ShowCalculator();
void FindPhrase();
void AddToFrequentTerms();
void EditThisFrequentTerm();
void RemoveFromFrequentTerms();
