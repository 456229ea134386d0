// Telling the user about save journals in a shared folder that could not be
// followed, and about names there that are not plain files (storage sets
// them aside and says why; it shows no window).
#pragma once

#include <QStringList>

// One message box with the first few of `descriptions` and how many more
// there are (none: nothing is shown); each one goes to "Error.log" as an
// entry of its own, a path/file access error (75) in `procedure`: the name
// the program reports that procedure's errors by ("MDIForm_Load" for the
// start, "<file name>:OpenEventFile" for an open, "SaveEventFile" for a save,
// the default). Call it with no lock held.
void ReportSetAsideJournals(const QStringList& descriptions, const QString& procedure = QStringLiteral("SaveEventFile"));
