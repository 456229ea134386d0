// What the user is told about a name that cannot become a file, and the
// question before an existing file is replaced. The proposal saver, the terms
// file creator, the format saver, the companion files and the text report use
// them; the checks themselves are storage/file_names.h's.
#pragma once

#include <QString>

#include "storage/file_names.h"

// True, after telling the user, when `name` may not become a file name
// (FileNameRefused): that it holds a character no file name may hold, or
// that it is too long. An empty name, also an extension alone, passes here:
// every caller refuses it with a message of its own.
bool IllegalFileName(const QString& name);

// Tells why a companion file `name` (deposits, footnotes) was not written:
// the proposal has no name yet ("Please enter the client's name ..."), or its
// name cannot be a file's (IllegalFileName's message). True when it was not
// written for one of these.
bool TellCompanionNameRefused(CompanionWrite outcome, const QString& name);

// Asks whether to replace the existing file `name` of `folder`, naming its
// date. Yes clears the file's read-only attribute so that the write that
// follows can replace it (the replacement is atomic: the old file stays whole
// until the new one is complete); No shows "File not saved." and sets
// gSaveCancelled.
void ShowDuplicateFileOptions(const QString& folder, const QString& name);
