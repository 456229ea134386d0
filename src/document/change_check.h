// Whether the displayed proposal holds unsaved work, found by comparing state
// (page texts against their saved twins, layout flags against what has been
// listed). The question that asks to save it is AskSaveChanges
// (proposal_save.h).
#pragma once

// Some page text differs from its saved twin, blanks at both ends ignored.
bool ProposalTextChanged();
// The client's name (page 1 area 2) differs from its saved twin, exactly.
bool ClientNameChanged();
// The proposal's layout tables hold changes not yet in its property file.
bool ProposalPropsChanged();
// The current format holds anything at all; first copies the proposal's bold
// areas into the format table.
bool FormatHasChanges();
