// The new-proposal reset: turns the displayed proposal into an empty one with
// the default page layout, font and logo, applies the format new proposals
// start with and shows page 1. Every command that replaces the displayed
// proposal runs it.
#pragma once

// Each failing step is reported as "StartNewFile" and the reset goes on with
// the next step, so it always ends with page 1 shown.
void StartNewFile();

// Gives the keyboard to page 1's first area (Event Date), page 1's window
// active, as at start-up: after a new proposal and after an open, the user
// types on there. Nothing happens when that area cannot take the focus.
void FocusFirstArea();

// Hides every label of pages 1 to 5 whose caption is exactly the currency
// symbol and tags it "Hide"; the page editor shows it again beside an amount
// that gets a value.
void HideCurrencyLabels();
