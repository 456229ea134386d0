// The controls of page 6 and of its client's copy: built once at start-up,
// given their default captions, fonts and places for every new proposal, and
// shown when the page is shown.
#pragma once

#include <QString>
#include <QStringList>

class Page6Window;

// Create the totals boxes, labels and lines from element 0, place the boxes,
// draw the frame of the totals block and the remit-to box, tag and lock the
// boxes, tag the window, then SetPage6Defaults.
void LoadPage6Controls();
// The same on the client's copy: every box locked, no kind Tags, then
// SetPage6CopyDefaults.
void LoadPage6CopyControls();

// Make the six boxes, all 65 labels (whatever their Tags) and the 16 lines
// visible. Hides nothing.
void ShowPage6Controls();
void ShowPage6CopyControls();

// Put page 6 (our copy) or the client's copy back into the layout of a new
// proposal: plain, hidden totals boxes and every label's default font,
// caption and place, with the placeholder or the firm's contract lines and
// the remit-to block from the company preferences. Shows nothing.
void SetPage6Defaults();
void SetPage6CopyDefaults();

// Places the four sides of the remit-to box on page 6 and on its copy; the
// box is 270 twips shorter when the company has no second address line.
void SetRemitBoxLines();

// The caption of placeholder contract line n (1 to 35).
QString ContractPlaceholder(int n);
// The firm's 30 contract lines, for labels 13 to 42, with `companyName` where
// the text names the firm.
QStringList FirmContractLines(const QString& companyName);
