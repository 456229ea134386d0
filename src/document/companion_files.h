// The proposal's companion files as the user saves and opens them: the
// deposits (storage/deposits_file.h) and the footnotes
// (storage/footnotes_file.h), the windows that show them, and what the user
// is told about them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "shared/seam.h"

// What the deposit procedures need of the deposits window frmDeposits. The
// window fills this in when it is built; a missing piece is skipped.
struct DepositsWindowLink {
    WindowSeam<QString()> payer{"gDepositsWindow.payer"};                       // txtName
    WindowSeam<void(const QString&)> setPayer{"gDepositsWindow.setPayer"};
    WindowSeam<QStringList()> listItems{"gDepositsWindow.listItems"};               // the lines of lst in list order
    WindowSeam<void(const QString&)> addListItem{"gDepositsWindow.addListItem"};
    WindowSeam<void(const QString&)> setTotalCaption{"gDepositsWindow.setTotalCaption"};  // lblTotal
};
extern DepositsWindowLink gDepositsWindow;

// What the footnote procedures need of the footnotes window frmNotes and of
// the main window's footnote indicator. The windows fill this in when they are
// built; a missing piece is skipped.
struct FootnotesWindowLink {
    WindowSeam<void(const QString&)> setNotesText{"gFootnotesWindow.setNotesText"};  // txtNotes
    WindowSeam<void()> show{"gFootnotesWindow.show"};                        // shows the window modeless
    // The main window's footnote icon: true = the look of a proposal with notes
    // (imgFNote(1)), false = without (imgFNote(0)).
    MainWindowSeam<void(bool)> showFootnoteIcon{"gFootnotesWindow.showFootnoteIcon"};
};
extern FootnotesWindowLink gFootnotesWindow;

// The deposits and footnotes windows each write back the file they read
// (noted as it was then, with the proposal then on view): while that
// proposal is on view, into its file of the kind (the copy Save As made
// included); kept open while another proposal came on view, into the file
// read. A file that is not the one read, or no longer as read, is asked
// about first (ReplaceFileAsRead, document/save_consent.h).

// Fills the deposits window from the deposit file beside the proposal
// (ReadDepositFile) and sums gDepositTotal into the window's total; says
// "This deposit does not match with the one in the proposal." when the total
// read differs from the proposal's deposit. Without a file only the total is
// cleared.
void ReadDepositInfo();
// Sums the deposits window's list into gDepositTotal and shows it.
void RecalcDepositTotal();
// Writes the deposit file from the window (WriteDepositFile), puts the total
// into page 6's deposit box and clears gDepositsChanged. A window kept open
// while another proposal came on view leaves the pages alone. A proposal
// without a name, or a name that cannot be a file's, is told and nothing
// changes; with no deposits and no file "There are no Deposits to save." is
// said; a file the user keeps changes nothing. Errors are reported as
// "SaveDepositInfo".
void SaveDepositInfo();

// Reads the proposal on view's footnote file (FootnoteFileName,
// document/proposal_on_view.h), when it exists, into gFootnoteText,
// gFootnoteSavedText and the window, and shows the window.
// Errors are reported as "OpenFootnoteFile".
void OpenFootnoteFile();
// Writes `text` as the footnote file read (WriteFootnoteFile). While its
// proposal is on view the text becomes gFootnoteText and gFootnoteSavedText
// and the footnote icon shows a proposal with notes. A proposal without a
// name, or a name that cannot be a file's, is told. Errors are reported as
// "SaveFootnoteFile". True when the file was written.
bool SaveFootnotes(const QString& text);
// Whether the footnotes last read are the proposal on view's: false once
// another proposal came on view while the footnotes window was kept open.
bool FootnotesOfProposalOnView();
// Save As copied the companion file at `from` to `name` of `folder`: a
// window that read `from`, its proposal on view, writes the copy from now
// on, as it read the original (a copy of an original changed since is asked
// about first).
void FollowCompanionCopy(const QString& from, const QString& folder, const QString& name);
// Sets the footnote icon from FootnoteFileExists.
void ShowFootnoteIndicator();
