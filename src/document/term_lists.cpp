/*
 * Switches the current terms file from the keyboard and adds a page's selection to the current
 * terms. ListFUTFiles swaps the terms list for the folder's *.fut list. SelectFUTFile makes the
 * file at gFUTIndex current, reads it and swaps back. NextFUTFile runs both around advancing
 * gFUTIndex. The terms window is reached only through gTermsWindowParts, which Parts requires to
 * be filled in.
 */
#include "document/term_lists.h"
#include "platform/program_state.h"

#include "document/terms_edits.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/vbstrings.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/terms_file.h"
#include "document/terms_reading.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct TermListsState {
    int FUTIndex = 0;
    MainWindowSeam<TermsWindowParts()> termsWindowParts{"gTermsWindowParts"};
    bool operator==(const TermListsState&) const = default;
};
TermListsState& TheTermListsState() { return vb::ProgramState<TermListsState>(); }

}  // namespace

int& gFUTIndex = TheTermListsState().FUTIndex;
MainWindowSeam<TermsWindowParts()>& gTermsWindowParts = TheTermListsState().termsWindowParts;


namespace {

TermsWindowParts Parts()
{
    // An unset seam raises the object-not-set error for the caller's handler instead of calling an
    // empty function.
    if (!gTermsWindowParts)
        vb::Raise(vb::errObjectVariableNotSet);
    return gTermsWindowParts();
}

void FocusCurrentArea()
{
    if (gCurrentForm)
        gCurrentForm->txt(gCurrentArea).SetFocus();
}

}  // namespace

void ListFUTFiles()
{
    const TermsWindowParts w = Parts();
    // A hidden window leaves the lists and menus as they are.
    if (!w.window->Visible())
        return;
    w.lstMoreFUT->Clear();
    w.lstMoreFUT->AddItems(vb::Dir(gProposalsFolder, QStringLiteral("*.fut")));
    w.mnuFile->SetEnabled(false);
    w.lstFUT->SetVisible(false);
    w.lstMoreFUT->SetVisible(true);
    w.mnuFileDelete->SetEnabled(false);
    w.lstMoreFUT->SetFocus();
}

void SelectFUTFile()
{
    const TermsWindowParts w = Parts();
    w.lstMoreFUT->SetListIndex(gFUTIndex);
    gFUTFile = w.lstMoreFUT->List(gFUTIndex);
    ReadFrequentlyUsedTerms();
    w.lstMoreFUT->SetVisible(false);
    w.lstFUT->SetVisible(true);
    w.mnuFileDelete->SetEnabled(true);
    FocusCurrentArea();
}

void NextFUTFile()
{
    // The list is filled again first, so the count includes files added to the folder since.
    ListFUTFiles();
    const int n = Parts().lstMoreFUT->ListCount();
    // Wraps around: with three files, index 2 goes back to 0; an empty list also gives 0.
    if (gFUTIndex < n - 1)
        ++gFUTIndex;
    else
        gFUTIndex = 0;
    SelectFUTFile();
}

void AddSelectionToFUT()
{
    PageWindow* page = MainWindow().ActiveForm();
    if (!page)
        return;
    const QString term = vb::Trim(vb::LCase(page->txt(gCurrentArea).SelText()));
    // A selection of blanks only would become an empty term.
    if (term.isEmpty()) {
        vb::MsgBox(QStringLiteral("No term has been added to save."));
        return;
    }
    // Goes to gFUTFile of the proposals folder, SaveFrequentlyUsedTerms' defaults, which also
    // tells the user about a duplicate or a full list.
    SaveFrequentlyUsedTerms({TermsEdit::Add, term, {}});
}
