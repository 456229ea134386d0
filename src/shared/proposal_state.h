// What the proposal files keep of the displayed proposal: its names, whether
// it has a file, where it came from, and the flags that saving and opening
// hand to their callers; with the footnote and deposit state of its companion
// files.
#pragma once

#include <QString>

#include "platform/files.h"

// The proposal's file name (base name + ".qef") and base name, as older
// code reads them (titles, captions, the name of a failed open in its
// messages): copies of the record gOnView below, set only by its setters. No
// file is found by them: document/proposal_on_view.h names each file of the
// proposal on view, its footnotes and deposits included.
extern const QString& gProposalFileName;
extern const QString& gProposalBaseName;
// The text file the report's viewer opens, set by the command that opens it:
// the proposal's report (ReportFileName(), document/proposal_on_view.h), or
// a text file opened with File > Open Text File.
extern QString& gTextFileName;

// The file name (no folder) that OpenEventFile opens from gCurrentFolder.
extern QString& gSelectedFile;

// The displayed proposal has a file (opened or saved at least once).
extern bool& gFileOpen;
// The displayed proposal is a copy opened from the proposals folder's
// "Backup/" folder: gOnView.backupCopy, copied here by its setters.
extern const bool& gViewingBackup;

// The proposal on view and where its own files are: the one record of it.
// Only the commands that change which proposal is on view set it, and only
// through the setters below: an open, New (every reset to an empty
// proposal), typing a new proposal's client name, the first save, Save As,
// Restore and Delete. Other commands move gCurrentFolder (the folder the file
// browser lists and where a new proposal goes): the save, the delete, the
// automatic copy and the proposal's companion files take their files from
// here instead (document/proposal_on_view.h).
struct ProposalOnView {
    // The folder of its file, ending in "/"; empty until the proposal has a
    // file (a new proposal's first save goes where new proposals go).
    QString folder;
    // Its base name and file name (base name + ".qef"): the opened or saved
    // file's, or the client's name of a new proposal; empty while no
    // proposal is named (also after an open that failed).
    QString baseName;
    QString fileName;
    // A copy opened from the proposals folder's "Backup/" folder.
    bool backupCopy = false;
    bool operator==(const ProposalOnView&) const = default;
};
extern const ProposalOnView& gOnView;

// The setters. Each copies the record into gProposalFileName,
// gProposalBaseName and gViewingBackup; ViewNothingAfterFailedOpen then
// gives gProposalFileName the failed open's name.
// An open, the first save, Save As and Restore: the proposal on view is the
// file `fileName` of `folder`.
void ViewProposalFile(const QString& folder, const QString& fileName, bool backupCopy);
// New, Delete and every reset: an empty proposal with no file and no name.
void ViewNewProposal();
// An open that failed: nothing is on view, and no save or copy writes a
// file of the chosen name `fileName`; gProposalFileName keeps it, for the
// messages that name the failed open.
void ViewNothingAfterFailedOpen(const QString& fileName);
// A proposal with no file takes the client's name as it is typed (and has
// no folder yet).
void NameNewProposal(const QString& baseName);
// A record kept before a command that did not happen (a Save As refused or
// failed) is the record again.
void ViewAgain(const ProposalOnView& kept);

// "Event" or "Wedding": the kind of the opened proposal.
extern QString& gProposalType;

// The proposal file as this program last read or wrote it: its path and its
// size and time then. A save that finds the file changed since asks before
// replacing another computer's work.
extern QString& gProposalStampPath;
extern vb::FileStamp& gProposalStamp;
// The layout file as this program last read or wrote it: its path and its
// stamp then. Saves of the proposal and of its backup copies on view write
// that one file, from any computer: a save that writes it asks first when
// it is no longer what it was.
extern QString& gLayoutStampPath;
extern vb::FileStamp& gLayoutStamp;
// The user refused to replace an existing file; the caller clears it.
extern bool& gSaveCancelled;
// The user cancelled the save question; the calling command clears it.
extern bool& gNewCancelled;
// Set while a proposal file is read into the pages: the page change handlers
// ignore the program's own edits.
extern bool& gLoadingFile;

// Footnotes as typed and as last read or saved.
extern QString& gFootnoteText;
extern QString& gFootnoteSavedText;
// Sum of the deposit list; the list changed since it was read or saved.
extern double& gDepositTotal;
extern bool& gDepositsChanged;
