// Telling the user about save journals in a shared folder that could not be
// followed, and about names there that are not plain files (storage sets
// them aside and says why; it shows no window).
#pragma once

#include <QStringList>

// One message box with the first few of `descriptions` and how many more
// there are (none: nothing is shown); every one goes to "Error.log". Call
// it with no lock held.
void ReportSetAsideJournals(const QStringList& descriptions);
