// Saving the displayed proposal: Save, Save As, the automatic backup copy and
// putting a viewed backup copy in place of its original.
#pragma once

#include <QString>
#include <functional>

// What a call of SaveEventFile writes: the proposal (Save), the proposal
// under the new name Save As has just given it (its property file always
// written), or the automatic backup copy.
enum class SaveKind { Save, SaveAs, BackupCopy };

// Save: writes the file of the proposal on view (ProposalFilePath() of
// document/proposal_on_view.h: in the folder it was opened from or last
// saved to; a new proposal's first save goes where new proposals go, never
// into "Backup/") with its layout file when the layout changed, the two
// under the proposal file's lock (see platform/file_lock.h); the status bar
// then names the proposal's folder, and the user is told "File was saved as "
// and the name. Before it replaces a file it asks, with no lock held, about
// the files as found with the locks held; every check is made again once the
// locks are taken back, and a Yes holds for the files as they stood when
// asked: about a file of a new name (a first save) or of an edited client's
// name ("Duplicate File Name on Record"), and about another computer's save
// of a file opened or saved here. The backup copy goes to the proposals
// folder's "Backup/" folder instead, alone and without a word.
// Returns true when the file was written; false when the name was refused,
// the user refused to replace a file, a row was too long for its field, the
// file was in use on another computer or the write failed (the previous file
// is then whole: the file is replaced atomically).
bool SaveEventFile(SaveKind kind = SaveKind::Save);

// Runs `hook` in each save of the proposal once its checks are made and
// before it takes its locks (the moment another computer's save may land
// unseen); an empty hook runs nothing.
void SetBeforeSaveLocksForTesting(std::function<void()> hook);

// Save As: asks for a new base name and saves the proposal under it, with its
// property file, where new proposals go (never into "Backup/", also from a
// backup copy on view: the proposal saved is no copy), and copies the
// footnote and deposit files to the new name.
// Asks once ("Preparing to Overwrite Existing Event File") before it replaces
// any file of the new name that it writes, wherever that file lies.
// When the save does not happen the proposal keeps its old names.
void SaveEventFileAs();

// The automatic backup copy (every 20th key): writes only the proposal file,
// into "Backup/" of the proposals folder, and changes no saved state.
void BackupThisFile();

// Replace Original Proposal with this Backup Copy: while a backup copy is
// displayed (gViewingBackup), asks first, naming the copy's date and time
// (No changes nothing), then copies it over the proposal of the same name in
// the proposals folder (atomically: the original stays whole until the copy is
// complete) and makes that proposal the displayed one. The question is asked
// with no lock held and judged under the original's lock, as a save's are:
// when the original or the copy changed while it was open (another
// computer's save), it is asked again. A failure is reported and changes
// nothing else.
void RestoreOriginalFromBackup();

// The first text of pages 1 to 5 whose stored form would not fit its field;
// false when all fit. `page` is the page index, `area` the text-area index.
bool FindTooLongField(int* page, int* area, int* length, int* width);
// Before a command replaces the displayed proposal: when text or layout
// changed, asks "Some text has been changed. Do you want to save the
// changes?" (Yes, No, Cancel). Yes saves; a Yes whose save fails or is refused
// counts as Cancel. Cancel sets gNewCancelled, which the caller reads and clears.
void AskSaveChanges();
