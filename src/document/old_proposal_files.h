// Proposal files of the old kind, brought up to date as the program starts.
#pragma once

// Gives old-style proposal files "*.qwf" of the proposals folder the extension
// ".qef" (RenameOldProposalFiles). A name that cannot be given stops the
// renaming; it is reported as "ConvertOldFiles", with the mouse pointer put
// back first.
void ConvertOldFiles();
