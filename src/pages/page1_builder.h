// Page 1's controls: built once at start-up, given their default captions,
// fonts and places for every new proposal, and shown when page 1 is shown.
#pragma once

#include <QString>

#include "platform/controls.h"

// The firm layout (blank letterhead on page 1, the firm's contract text on
// page 6): set once "FNW Settings.txt" was seen in the proposals folder;
// never cleared while the program runs.
extern bool& gFirmLayout;

// Creates page 1's text areas, tax-exempt marks, labels and box lines, loads
// the logo, places and tags the areas, then SetPage1Defaults and
// ShowPage1Controls. Called once by the main window's load.
void LoadPage1Controls();

// Makes page 1's text areas, labels not tagged "Hide", logo (when the logo
// preference says so) and box lines visible, and restores an open format's
// bold rows. Hides nothing.
void ShowPage1Controls();

// Puts page 1 back into the layout of a new proposal: plain, hidden text
// areas at full row width, hidden quantity columns, and every label's default
// font, caption and place. Shows nothing.
void SetPage1Defaults();

// The path the logo preference names: unchanged when it holds a folder,
// else in the program folder.
QString Page1LogoPath();

// Loads the picture at `path`, finding its name without regard to letter
// case; raises 53 when it is missing and 481 when it is no picture.
vb::Picture LoadLogoPicture(const QString& path);
