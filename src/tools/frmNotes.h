// The footnotes window: free-text notes about the event, kept beside the
// proposal as its footnote file and printed as the box wraps them.
#pragma once

#include <utility>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

class frmNotes : public vb::Form {
public:
    frmNotes();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void txtNotes_Change();
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    // The notes just read are the ones the window counts its changes from.
    void TakeSavedNotes();

    vb::Label lblFor{this, QStringLiteral("lblFor")};
    vb::Label lblEventName{this, QStringLiteral("lblEventName")};
    vb::TextBox txtNotes{this, QStringLiteral("txtNotes")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileSave{&mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S")};
    vb::Menu mnuFilePrint{&mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"), QStringLiteral("Ctrl+P")};

private:
    // Saves the notes the box shows into the file they were read from
    // (SaveFootnotes); true when written.
    bool SaveShownNotes();
    // The notes as this window last read or saved them.
    QString savedText_;
    bool painted_ = false;
    // The window's inside when it was first painted, until it changes.
    std::pair<double, double> paintedInside_{-1, -1};
    void NotePainted();
};

// The footnotes window is loaded (set by its load, cleared by its unload).
extern bool& gNotesOpen;

// The main window's Open Footnotes: names the proposal in the window and
// opens its footnote file there.
void OpenFootnotesWindow();
