// The controls of item pages 2 to 5: built once at start-up, given their
// default captions, fonts and places for every new proposal, and shown when
// the page is shown.
#pragma once

class ItemPage;

// Create the page's text areas, tax-exempt marks and labels from element 0,
// place and tag the 33 rows and their amount boxes, give the unit-price label
// its currency caption, tag the window, then the page's defaults. The
// controls stay hidden until the page is first shown.
void LoadPage2Controls();
void LoadPage3Controls();
void LoadPage4Controls();
void LoadPage5Controls();

// Make the page's text areas and the labels not tagged "Hide" visible, and
// make bold again the rows an open format marks bold. Hides nothing.
void ShowPage2Controls();
void ShowPage3Controls();
void ShowPage4Controls();
void ShowPage5Controls();

// Put the page back into the layout of a new proposal: plain, hidden text
// areas at full row width, hidden quantity columns, and every label's
// default font, caption and place. Shows nothing.
void SetPage2Defaults();
void SetPage3Defaults();
void SetPage4Defaults();
void SetPage5Defaults();

// The same routines for any item page window.
void LoadItemPageControls(ItemPage& page);
void ShowItemPageControls(ItemPage& page);
void SetItemPageDefaults(ItemPage& page);
