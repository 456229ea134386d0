// Telling the user about save journals in a shared folder that could not be
// followed (storage sets them aside and says why; it shows no window).
#pragma once

#include <QStringList>

// One message box listing `descriptions` (none: nothing is shown). Call it
// with no lock held.
void ReportSetAsideJournals(const QStringList& descriptions);
