// What the program tidies in the folders it writes: old-style proposal files
// renamed, saves cut short settled, and its own leftover files removed.
#pragma once

#include <QString>
#include <QStringList>

// Gives old-style proposal files "*.qwf" of the proposals folder the extension
// ".qef", in listing order; raises at the first that cannot be renamed (the
// ones before it stay renamed). ConvertOldFiles (document/old_proposal_files.h)
// reports it.
void RenameOldProposalFiles();

// Removes what a save killed half-way leaves in the program folder, the
// proposals folder and its backup folder. A save of a proposal pair cut short
// is settled first (storage/save_journal.h), under the proposal's lock; then
// the hidden files the program makes for a while beside its own files go
// (the temporary file of a replacing write, ".Jane Smith.qef.k3x9a0"; a kept
// old file, its staged copy or the temporary file of the copy a linked
// layout file is kept as; the full-disk check beside a lock file) once
// nobody has made or written them for an hour (another computer may be
// saving into a shared proposals folder right now), except the kept file of
// a save that could not be settled; and the lock files of those files left
// by processes of this computer that have ended. Nothing else is touched,
// and a file that cannot be removed is left without a word. Returns how many
// such files stay. What is told of save journals that did not fit (removed
// unfollowed), and of lock names where something stands that is not a plain
// file (a pipe, a socket, a folder: left, never opened), is added to
// `setAsideJournals`.
int RemoveStaleTemporaryFiles(QStringList* setAsideJournals = nullptr);

// The same for a folder a proposal is opened from, when it is none of those
// three: what a save made there is swept there.
void SweepProposalFolder(const QString& folder, QStringList* setAsideJournals = nullptr);
