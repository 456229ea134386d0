// Opening a proposal file (current layout or one of the three older ones)
// into the freshly reset pages.
#pragma once

#include <QString>

// Reads gCurrentFolder + gSelectedFile into the pages: texts, quantity
// columns, tax-exempt marks, amounts and totals, the proposal's kind and
// names. Afterwards the proposal counts as open and unchanged, and it is the
// proposal on view (gOnView), a backup copy when the folder it was read from
// is the proposals folder's "Backup/".
// Callers: set gSelectedFile, gCurrentFolder and gFileOpen, run StartNewFile,
// then this, then ReadFileProperties unless properties are ignored.
// Errors are reported as "<file name>:OpenEventFile"; the proposal then does
// not count as open.
void OpenEventFile();
