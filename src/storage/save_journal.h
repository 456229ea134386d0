// A save that replaces two files as one pair (a proposal file and its layout
// file beside it) cannot rename both in one step. Before the first rename it
// writes a journal beside the proposal file: the layout file it replaces,
// where the old one is kept, and what the new proposal and layout files
// hold. A save cut short (the program killed between the two renames) leaves
// its journal, and the next start, open or save of that proposal, on any
// computer sharing the folder, settles it under the proposal's lock: the
// pair becomes wholly new when the new proposal file is in place, else
// wholly old.
//
// A journal in a shared folder may have been written by another computer,
// cut short, left from long ago or made up: it is followed only when it
// names the proposal's own layout file and a kept copy made for it beside
// it, and each file is changed only when it holds what the save wrote. A
// journal that does not fit is removed unfollowed, and the caller is told.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SaveJournal {
public:
    // Writes the journal of a save of the proposal file `proposalPath` (its
    // lock held) that replaces `layoutPath` (beside it) with `newLayout`,
    // whose old file is kept as `keptPath` ("" when there was none), and then
    // `newProposal` into the proposal file: the journal names both files'
    // new contents by their digests, and the save writes the two files
    // itself. Raises the journal write's error.
    SaveJournal(const QString& proposalPath, const QString& layoutPath, const QString& keptPath,
                const QByteArray& newProposal, const QByteArray& newLayout);
    // Removes the journal: the save is done or undone. Unless Keep was called.
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    // The save could be neither finished nor undone: the journal stays, so
    // that the next one settles it and no sweep removes the kept file.
    void Keep() { keep_ = true; }

private:
    QString path_;
    bool keep_ = false;
};

// The journal of a save of `proposalPath`: "." + its name + ".save" beside it.
QString SaveJournalPathFor(const QString& proposalPath);

// The description of the error that leaves the old layout file at `keptPath`
// because it could not take the place of `layoutPath` again.
QString NotPutBackDescription(const QString& layoutPath, const QString& keptPath);

// What the settling of one proposal's journal found.
struct JournalSettling {
    // A journal that does not fit its proposal: what the user is told (it
    // names the journal file and says why it was not followed). It has been
    // removed, or could not be; no file was changed by it.
    QString setAside;
    // False when a journal is there and its lock could not be taken (held by
    // another computer, or no lock file can be made: a read-only share):
    // nothing was changed, and `journal` holds the journal as it was read.
    bool lockTaken = true;
    bool heldElsewhere = false;
    QByteArray journal;
};

// Settles the save of `proposalPath` cut short, when its journal is there;
// the caller holds the proposal's lock. The kept old layout file is put back
// (or the new one removed when there was none) when the new layout file is
// in place and the new proposal file is not; the journal is then removed.
// Raises 75 (NotPutBackDescription) when the old layout file cannot be put
// back: the journal stays.
JournalSettling SettleCutShortSave(const QString& proposalPath);

// SettleCutShortSave under the proposal's lock, for a reader: nothing is
// done when there is no journal. When the lock cannot be taken nothing is
// changed (the result says so).
JournalSettling SettleCutShortSaveOf(const QString& proposalPath);

// After a read of the proposal file `proposalRead` that could not settle
// the journal `journalBytes` (SettleCutShortSaveOf): whether that journal is
// still there and the pair on disk is one file of each save, the new layout
// file beside the old proposal file. A save of another computer that ended
// in between took its journal away with it.
bool CutShortSaveMixes(const QString& proposalPath, const QByteArray& journalBytes, const QByteArray& proposalRead);

// Settles each save cut short whose journal is among `names` (the entries of
// `folder`, as one listing of it gave them), each under its proposal's lock,
// raising nothing. A journal beside its lock file (a save may be at work on
// it, its files not yet listed) is read only under that lock, and left as
// it is while another holds it. Returns the kept files of those that
// stay unsettled (a save at work on another computer holds the lock, or the
// old layout file could not be put back): no sweep may remove them. The
// descriptions of the journals that did not fit are added to `setAside`.
QStringList SettleCutShortSavesIn(const QString& folder, const QStringList& names, QStringList* setAside = nullptr);
