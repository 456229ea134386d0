// The Edit Control menu's Label and Logo commands, Edit All Text Area Fonts,
// Save Current Font Properties as Default; and the services the page
// handlers of labels and the logo call (InstallLabelSeams).
#pragma once

class frmMain;

void AttachLabelCommands(frmMain& main);
// Fills the services the page handlers of labels and the logo call.
void InstallLabelSeams();

void EditLabelProperties();
void SelectAllLabelsCommand();
void DeselectAllLabelsCommand();
void SelectDifferentLogo();
void SaveLogoAsDefault();
void ToggleLogoVisible();
void ToggleLogoBorder();
void EditAllTextFonts();
void SaveCurrentFontAsDefault();

// The file pattern of the pictures a logo can be chosen from.
extern const char* const kLogoPattern;
