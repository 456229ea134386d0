// Frequent terms files ("*.fut" in the proposals folder): one term per line,
// CRLF between lines and none after the last. A term may end in a price in
// square brackets ("Roses [12.50]"). The current file is gFUTFile
// (storage/preference_targets.h).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "shared/seam.h"

// The terms of the current file in file order, and the highest index in use
// (-1 when there is none).
extern QStringList& gTerms;
extern int& gTermCount;
// The last CreateNewFUTFile call created a file.
extern bool& gNewFUTCreated;

// What the terms files need of the terms window frmFUT. The window fills this
// in when it is built; while a piece is missing, that step is skipped (no
// window: reading still fills gTerms, saving finds no terms to save).
struct TermsWindowLink {
    MainWindowSeam<bool()> isOpen{"gTermsWindow.isOpen"};                      // the window is loaded (gFUTOpen)
    MainWindowSeam<void(const QString&)> setCaption{"gTermsWindow.setCaption"};    // caption; loads the window when not loaded
    MainWindowSeam<void()> enableFileMenu{"gTermsWindow.enableFileMenu"};              // its File menu
    MainWindowSeam<QStringList()> listItems{"gTermsWindow.listItems"};            // the items of lstFUT in list order
    MainWindowSeam<void(const QStringList&)> fillList{"gTermsWindow.fillList"};  // empties lstFUT and adds these
    bool operator==(const TermsWindowLink&) const = default;
};
extern TermsWindowLink& gTermsWindow;

// Reads gFUTFile of the proposals folder into gTerms (creating it empty when
// missing), captions the terms window and refills its list when it is open.
void ReadFrequentlyUsedTerms();
// One change the user makes to the current terms list.
struct TermsEdit {
    enum Kind { Add, Replace, Remove };
    Kind kind = Add;
    QString term;      // the term added, the new text of a replaced term, or the term removed
    QString replaced;  // Replace: the term as it was listed
};

// What became of one edit of the terms file.
enum class TermsEditOutcome {
    Written,
    // A removed or replaced term was no longer listed: nothing to change.
    Unchanged,
    // An add refused: the term is listed already, or the list is full.
    AlreadyListed,
    ListFull,
    // The edit would leave the list empty: an empty list is never written.
    NothingToSave,
};

// Writes one add, edit or removal to gFUTFile, which other computers sharing
// the proposals folder may have changed since it was read here: under the
// file's lock it reads the file as it is now, applies the one change (and a
// case change made with the terms window's case buttons since), keeps the
// terms in the order the sorted list shows them and replaces the file
// atomically. An add of a term already listed, ignoring letter case and the
// blanks around listed terms, or to a full list is refused (nothing written).
// An empty list is never written: removing the last term is NothingToSave and
// the file keeps it; removing a term another computer removed already changes
// nothing. Sets *written when the file was
// written. Raises on an error, and for a file in use on another computer past
// the wait. SaveFrequentlyUsedTerms (document/terms_edits.h) says what follows.
TermsEditOutcome WriteTermsEdit(const TermsEdit& edit, bool* written);

// A change of case of every term (vb::vbLowerCase, vbProperCase or
// vbUpperCase) shown in the terms window but not yet written: the next
// SaveFrequentlyUsedTerms writes it with its own change. Reading the terms
// file again drops it.
extern int& gPendingTermsCase;
// True when gFUTFile is in the proposals folder, spelled exactly so, and not hidden.
bool FUTFileExists();
// True when an item of the terms list, trimmed, equals `term` ignoring letter case.
bool TermAlreadyInList(const QString& term);
// The most terms a list holds: an add is refused once it holds this many.
inline constexpr int kMaxTerms = 32001;
// Makes `name`, a new and empty terms file (an existing one is emptied), the
// current one; raises on a failed write. CreateNewFUTFile
// (document/terms_edits.h) asks for the name.
void StartTermsFile(const QString& name);

// A term's text and its price: a term holding "[" and, after it, "]" has the
// price between the first "[" and the first "]" and the text before the "[".
// A term whose first "]" comes before its first "[" (such as "a]b[c") is an
// ordinary term without a price. Returns true when there is a price part.
bool SplitTermPrice(const QString& term, QString* text, QString* price);
