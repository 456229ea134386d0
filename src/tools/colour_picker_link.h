// The colours of the colour buttons of the label and text font windows, and
// which window the colour picker serves.
#pragma once

#include <QString>

struct ColourButton {
    long colour;
    const char* name;     // as "Current Font Color = " names it
    const char* tooltip;  // "" for none
};

// Red, orange, yellow, green, cyan, blue, magenta, black and white; the text
// font window offers the first eight.
inline constexpr ColourButton kColourButtons[9] = {
    {0xFF, "Red", "Make Label Red"},           {0x80FF, "Orange", "Make Label Orange"},
    {0xFFFF, "Yellow", "Make Label Yellow"},   {0xFF00, "Green", "Make Label Green"},
    {0xFFFF00, "Cyan", "Make Label Cyan"},     {0xFF0000, "Blue", "Make Label Blue"},
    {0xFF00FF, "Magenta", "Make Label Magenta"}, {0x0, "Black", "Make Label Black"},
    {0xFFFFFF, "White", ""},
};

// Set while the colour picker serves the label properties window; clear
// while it serves the common text font window.
extern bool& gColorForLabels;

// The window the colour picker works for. A picker opened by one window
// serves that window and closes with it.
enum class ColourTarget { None, Labels, TextFont };
extern ColourTarget& gColourTarget;

// Shows the colour picker for `target` (bringing it forward when it is open).
void ShowColourPicker(ColourTarget target);
// Closes the colour picker when it serves `target`.
void CloseColourPickerOf(ColourTarget target);

// True when `text` holds a line break or another control character, which no
// layout or preference line can carry.
bool HoldsControlCharacter(const QString& text);
