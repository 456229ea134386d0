// Where the files of the proposal on view are (gOnView,
// shared/proposal_state.h), whatever folder the file browser lists now.
#pragma once

#include <QString>

// The folder a new proposal's first save goes to: the folder the file
// browser lists (the proposals folder when there is none yet), but never the
// backup folder, whose copies Options > Empty Backup Folder deletes.
QString NewProposalFolder();
// The folder of the proposal on view's file, or NewProposalFolder() while it
// has none.
QString ProposalFolder();

// True when `folder` is the proposals folder's "Backup/" folder.
bool IsProposalBackupFolder(const QString& folder);
