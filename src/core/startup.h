// Program start and shut-down: the start procedure, the program-wide values it
// fills, the font test and the shut-down that unloads every window.
#pragma once

#include <functional>

#include <QString>

// The start procedure and the program's only entry point. Refuses a second
// running instance, fills the program-wide values, runs the first-start checks
// and shows the splash window. A file-not-found error is passed over (the next
// action runs); any other error ends it silently.
void Main();

// Fills gProgramFolder, gTwipsPerPixelX/Y and gComputerName.
void InitProgramGlobals();

// Sets gFirstStart when line 0 of "UserPreferences.txt" ("App First Instance:")
// holds True. Only reads the file; a missing file raises 53, an empty one
// leaves gFirstStart as it is.
void ReadFirstStartFlag();

// True when text in the font `name` shows as that font (vb::Screen::FontAvailable).
bool IsFontInstalled(const QString& name);

// Sets gProgramEnding, unloads every loaded window (the last loaded first) and
// ends the program. An error while a window is unloaded ends it at once.
[[noreturn]] void ShutDownProgram();

// Shows the splash window modeless unless it is already loaded (gSplashLoaded).
// Its first sizing runs the splash sequence before it returns.
void ShowSplashScreen();
// Tests of the start's own steps put a recorder in place of the splash.
void SetSplashShowerForTesting(std::function<void()> shower);

// Routes errors that escape an event handler to ShowProgramError with the
// handler's name.
void InstallUnhandledErrorReporter();
