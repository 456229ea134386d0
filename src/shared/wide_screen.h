// Whether the screen leaves room for the floating tool windows.
#pragma once

// True when the screen is at least 1024 pixels wide: the floating tool
// windows then stand at their own places, above the other windows.
bool IsWideScreen();
