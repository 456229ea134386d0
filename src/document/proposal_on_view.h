// Which file of the proposal on view: the one answer, taken from its record
// (gOnView, shared/proposal_state.h), whatever folder the file browser lists
// now. The save, the delete, the open, the layout read, the footnotes, the
// deposits, the text report and the print find the proposal's files here.
#pragma once

#include <QString>

// The folder a new proposal's first save goes to, and a name given with
// Save As: the folder the file browser lists (the proposals folder when
// there is none yet), but never the backup folder, whose copies Options >
// Empty Backup Folder deletes and the automatic copy writes over.
QString NewProposalFolder();
// The folder of the proposal on view's file, or NewProposalFolder() while it
// has none.
QString ProposalFolder();
// The proposal file: ProposalFolder() + its file name.
QString ProposalFilePath();
// The copy opened from "Backup/" that is on view, as the folder holds it;
// "" while no backup copy is on view.
QString BackupCopyPath();
// The folder of the original that copy was made from, which holds it under
// the copy's file name: the proposals folder. "" while no backup copy is on
// view.
QString BackupOriginalFolder();

// The layout file ("<base name>.qpf"): beside the proposal, except that a
// backup copy on view shares the one of the proposal it was made from, in
// the proposals folder.
QString LayoutFileName();
QString LayoutFileFolder();
// Footnotes ("<base name>.qxt") are found in the proposals folder by name,
// wherever the proposal lies.
QString FootnoteFileName();
QString FootnoteFileFolder();
// Deposits ("<base name>.dep") are kept beside the proposal: ProposalFolder().
QString DepositFileName();
QString DepositFileFolder();
// The text report ("<base name>.txt"), written into the proposals folder;
// "" while the proposal has no name.
QString ReportFileName();
// The name print jobs carry: the base name, or "Untitled" without one.
QString PrintName();

// True when `folder` is the proposals folder's "Backup/" folder.
bool IsProposalBackupFolder(const QString& folder);
// True when `folder` is the proposals folder itself.
bool IsProposalsFolder(const QString& folder);
