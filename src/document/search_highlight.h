// Showing a search hit (its page, the phrase selected in its text area and
// scrolled into view) and the phrases searched for while the program runs.
// A hit is keyed by the page window's name, a colon and the text area's index
// ("frmP2:34").
#pragma once

#include <QString>

namespace vb {
class ComboBox;
}

extern QString& gSearchPhrase;     // the phrase searched for (the search box's text)
extern bool& gSearchAllPages;      // search all pages (else only the page shown)
extern int& gRecentSearchCount;    // phrases remembered in gRecentSearches
extern bool& gSearchResultsOpen;   // the search results window is loaded

// Shows the page of `key`, puts the focus into its text area, selects the
// first occurrence of gSearchPhrase there (any letter case) and scrolls the
// page one step when the area is out of sight. A key whose text area no
// longer holds the phrase selects nothing. A key that cannot be read shows
// "Error encountered while highlighting search phrase." with the error.
void HighlightSearchPhrase(const QString& key);

// Makes room for the next phrase and lists the remembered phrases, oldest
// first, in the search window's box.
void UpDateRecentSearches(vb::ComboBox& cmbSearch);

// Remembers `phrase` unless it is remembered already (ignoring letter case);
// true when it was added.
bool RememberSearchPhrase(const QString& phrase);
