// A save that replaces two files as one pair (a proposal file and its layout
// file) cannot rename both in one step. Before the first rename it writes a
// journal beside the proposal file: the layout file it replaces, where the
// old one is kept, and what the new proposal file holds. A save cut short
// (the program killed between the two renames) leaves its journal, and the
// next start, open or save of that proposal, on any computer sharing the
// folder, settles it under the proposal's lock: the pair becomes wholly new
// when the new proposal file is in place, else wholly old.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SaveJournal {
public:
    // Writes the journal of a save of the proposal file `proposalPath` (its
    // lock held) that replaces `layoutPath`, whose old file is kept as
    // `keptPath` ("" when there was none), and then writes `newProposal`
    // into the proposal file. Raises the write's error.
    SaveJournal(const QString& proposalPath, const QString& layoutPath, const QString& keptPath,
                const QByteArray& newProposal);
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

// Settles the save of `proposalPath` cut short, when its journal is there;
// the caller holds the proposal's lock. The kept old layout file is put back
// (or the new one removed when there was none) unless the new proposal file
// was already in place; the journal is then removed. Raises 75
// (NotPutBackDescription) when the old layout file cannot be put back: the
// journal stays.
void SettleCutShortSave(const QString& proposalPath);

// SettleCutShortSave under the proposal's lock, for a reader: nothing is
// done when there is no journal, or while another computer holds the lock
// (its save is at work, and settles the journal first).
void SettleCutShortSaveOf(const QString& proposalPath);

// Settles each save cut short whose journal is among `names` (the entries of
// `folder`, as one listing of it gave them), each under its proposal's lock,
// raising nothing. Returns the kept files of those that
// stay unsettled (a save at work on another computer holds the lock, or the
// old layout file could not be put back): no sweep may remove them.
QStringList SettleCutShortSavesIn(const QString& folder, const QStringList& names);
