// The frequent terms files as the user changes them: one add, edit or removal
// written (storage/terms_file.h's WriteTermsEdit), a new terms file, and what
// the user is told or asked on the way.
#pragma once

#include "storage/terms_file.h"

// Writes one add, edit or removal to `file` (gFUTFile when empty) of `folder`
// (the proposals folder when empty;
// WriteTermsEdit), then reads the current list again (ReadFrequentlyUsedTerms). An add of a term already listed
// says "Term already in the list.", an add to a full list "List is full, term
// cannot be added."; either leaves the list as shown. An empty list is never
// written: removing the last term says "There are no Frequently Used Terms to
// save." and the file keeps it. Returns true when the
// file was written. Errors, and a file in use on another computer past the
// wait, are reported as "SaveFrequentlyUsedTerms".
bool SaveFrequentlyUsedTerms(const TermsEdit& edit, const QString& file = QString(),
                             const QString& folder = QString());

// Asks for a name and makes a new, empty terms file the current one (asking
// before an existing file of the name is emptied). The file is emptied under
// its lock, and only as it stood when the user said Yes: one another computer
// changed or made meanwhile is asked about again.
void CreateNewFUTFile();
