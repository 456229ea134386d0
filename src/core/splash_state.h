// The splash screen's program state and the drawing the font loader asks of it.
#pragma once

extern bool& gSplashLoaded;   // from the splash's Load to its Unload
extern int& gSplashCenterX;   // the splash's centre, twips
extern int& gSplashCenterY;
extern int& gSplashBannerY;   // the y of the maker's name; the hint lines sit below it

// Clears the splash and draws its frame, the maker's name and slogan, and
// shows the logo. Sets gSplashBannerY.
void DrawSplashText();

// Redraws the splash's banner and tells the user the fonts are loaded: white
// text below the banner, the normal mouse pointer. Nothing happens when the
// splash is closed.
void ShowFontsLoadedOnSplash();
