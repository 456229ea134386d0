#include "tools/term_dialogs.h"

#include "document/terms_edits.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbstrings.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/terms_file.h"
#include "tools/colour_picker_link.h"
#include "tools/dialog_helpers.h"

namespace {

const QString kNoTerm = QStringLiteral("No term has been added to save.");

// A term is one line of the terms file: a pasted line break would make two
// terms of it, and a tab or another control character would be stored in it.
bool RefusedAsControlText(const QString& term)
{
    if (!HoldsControlCharacter(term))
        return false;
    vb::MsgBox(QStringLiteral("A term can't hold a line break, a tab or other control character."),
               vb::vbOKOnly | vb::vbExclamation);
    return true;
}

}  // namespace

// ---- Adding terms ---------------------------------------------------------------

frmAddFUT::frmAddFUT() : vb::Form(QStringLiteral("frmAddFUT"))
{
    SetCaption(QStringLiteral("Add Frequently Used Term(s)"));
    SetBorderStyle(3);
    SetWidth(3615);
    SetHeight(1290);
    lblAddFUT.SetCaption(QStringLiteral("Enter Frequently Used Term(s) Below"));
    lblAddFUT.Move(120, 60, 3315, 255);
    txtAddFUT.Move(120, 300, 3315, 285);
    cmdSave.SetCaption(QStringLiteral("Save"));
    cmdSave.Move(120, 660, 975, 255);
    cmdClear.SetCaption(QStringLiteral("Clear"));
    cmdClear.Move(1290, 660, 975, 255);
    cmdExit.SetCaption(QStringLiteral("Done"));
    cmdExit.Move(2460, 660, 975, 255);

    txtAddFUT.Events.KeyPress = [this](int, int& keyAscii) { txtAddFUT_KeyPress(keyAscii); };
    cmdSave.Events.Click = [this](int) { cmdSave_Click(); };
    cmdClear.Events.Click = [this](int) { cmdClear_Click(); };
    cmdExit.Events.Click = [this](int) { cmdExit_Click(); };
}

void frmAddFUT::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
}

void frmAddFUT::txtAddFUT_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    cmdSave_Click();
}

void frmAddFUT::cmdSave_Click()
{
    // An entry of blanks only would become an empty term.
    if (vb::Trim(txtAddFUT.Text()).isEmpty()) {
        vb::MsgBox(kNoTerm);
        return;
    }
    const QString term = vb::Trim(txtAddFUT.Text());
    if (RefusedAsControlText(term))
        return;
    // Whether the list is full or holds the term already is decided on the
    // terms file as it is now: another computer may have changed it.
    if (!SaveFrequentlyUsedTerms({TermsEdit::Add, term, {}}))
        return;
    // Each step of adding a term is passed over when it fails; the terms
    // writer has reported its own failures.
    vb::Try([&] { txtAddFUT.SetText(QString()); });
    vb::Try([&] { txtAddFUT.SetFocus(); });
}

void frmAddFUT::cmdClear_Click()
{
    txtAddFUT.SetText(QString());
    txtAddFUT.SetFocus();
}

void frmAddFUT::cmdExit_Click() { Unload(); }

// ---- Editing a term ----------------------------------------------------------------

frmEditFUT::frmEditFUT() : vb::Form(QStringLiteral("frmEditFUT"))
{
    SetCaption(QStringLiteral("Edit Frequently Used Term"));
    SetBorderStyle(3);
    SetWidth(3615);
    SetHeight(1290);
    lblEditFUT.SetCaption(QStringLiteral("Edit Term Below"));
    lblEditFUT.Move(120, 60, 3315, 255);
    txtEditFUT.Move(120, 300, 3315, 285);
    cmdSave.SetCaption(QStringLiteral("Save Changes and Exit"));
    cmdSave.Move(120, 660, 2055, 255);
    cmdExit.SetCaption(QStringLiteral("Cancel"));
    cmdExit.Move(2460, 660, 975, 255);

    cmdSave.Events.Click = [this](int) { cmdSave_Click(); };
    cmdExit.Events.Click = [this](int) { cmdExit_Click(); };
}

void frmEditFUT::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
}

void OpenTermEditor(const QString& term)
{
    frmEditFUT& editor = vb::Instance<frmEditFUT>();
    editor.EditedTerm = term;
    editor.EditedFile = gFUTFile;
    editor.EditedFolder = gProposalsFolder;
    editor.txtEditFUT.SetText(term);
    editor.Show();
}

void frmEditFUT::cmdSave_Click()
{
    const QString term = vb::Trim(txtEditFUT.Text());
    // An edit to nothing would leave an empty term in place of the old one.
    if (term.isEmpty()) {
        vb::MsgBox(kNoTerm);
        return;
    }
    if (RefusedAsControlText(term))
        return;
    // The edited term is replaced, and no other, in its own terms file as it
    // is now, in the folder it was read from (the proposals folder may have
    // moved since); when another computer removed it, the new text is added.
    // An edit that was not written stays in the window.
    if (!SaveFrequentlyUsedTerms({TermsEdit::Replace, term, EditedTerm}, EditedFile, EditedFolder))
        return;
    Unload();
}

void frmEditFUT::cmdExit_Click() { Unload(); }
