// The captions of every page that depend on the open proposal: the subtitle
// on every page, the headings of pages 2 to 6 and the page numbers, all
// centred on the page; and the main window's caption and status labels that
// follow them.
#pragma once

#include "platform/controls.h"

// Fills gPageNames and gPageOfPrefixes and sets the first gPageTitle: the
// "Page Titles:" preference, or the company name followed by
// " - Event Proposal - ".
void InitPageCaptions();

// The title new proposals start with (the same rule as InitPageCaptions).
void SetDefaultPageTitle();

// Writes the subtitle (or "Proposal for (Client's Name)") on every page,
// " - Our Copy" and " - Client's Copy" added on the totals pages, centres
// each, records the subtitle labels of pages 1 to 6 in gLabelProps, shows the
// subtitle in the info bar and sets the main window's caption. Errors are
// reported as "UpdateEventNameLabels".
void UpdateEventNameLabels();

// The subtitle records of pages 1 to 6 count as already listed for the
// property file: the captions that opening a proposal writes are the
// program's own, no layout change to ask the user about.
void TakeSubtitlesAsListed();

// Writes "Page n of N" on every page, the headings of pages 2 to 6, centres
// the headings, records them when the title was changed, and shows the pages
// in use in the status bar.
void UpdatePageNumbers();

// Centres a page label on the page (Left = gPageCenterX minus half its width).
void CenterPageLabel(vb::Label& label);
