// The proposal's footnote file: its base name + ".qxt" in the proposals
// folder, holding the notes exactly as typed (bytes unchanged, no header).
#pragma once

#include <QString>
#include <functional>

#include "shared/seam.h"
#include "storage/file_names.h"

// What the footnote procedures need of the footnotes window frmNotes and of
// the main window's footnote indicator. The windows fill this in when they are
// built; a missing piece is skipped.
struct FootnotesWindowLink {
    WindowSeam<void(const QString&)> setNotesText{"gFootnotesWindow.setNotesText"};  // txtNotes
    WindowSeam<void()> show{"gFootnotesWindow.show"};                        // shows the window modeless
    // The main window's footnote icon: true = the look of a proposal with notes
    // (imgFNote(1)), false = without (imgFNote(0)).
    MainWindowSeam<void(bool)> showFootnoteIcon{"gFootnotesWindow.showFootnoteIcon"};
    // Closes the window as the user does (asking to save changed notes);
    // false when the user kept it open.
    WindowSeam<bool()> close{"gFootnotesWindow.close"};
};
extern FootnotesWindowLink gFootnotesWindow;

// The footnotes window is loaded.
extern bool& gNotesOpen;

// True when gFootnoteFileName is in the proposals folder, spelled exactly so,
// and not hidden.
bool FootnoteFileExists();
// Names the footnote file after gProposalBaseName, reads it (when it exists)
// into gFootnoteText, gFootnoteSavedText and the window, and shows the window.
void OpenFootnoteFile();
// Writes gFootnoteText as the footnote file (an atomic replace) and marks the
// proposal as having notes; nothing for a proposal without a usable name.
// Raises on a failed write. The messages are SaveFootnoteFile's
// (document/companion_files.h).
CompanionWrite WriteFootnoteFile();
// Sets the footnote icon from FootnoteFileExists.
void ShowFootnoteIndicator();
