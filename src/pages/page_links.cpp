/*
 * Keeps the page editor's service hooks and shared block state together in one record held by
 * vb::ProgramState. The header's global references are bound to that record's fields, so resetting
 * the record resets all of them. gPageDocument is an ordinary global and is not part of that
 * record.
 */
#include "pages/page_links.h"
#include "platform/program_state.h"


namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PageLinksState {
    PageEditorServices pageServices{};
    int movedArea = 0;
    bool boxClipboard = false;
    int caseArea = 0;
    int focusArea = 0;
    PageWindow* caseForm = nullptr;
    bool operator==(const PageLinksState&) const = default;
};
PageLinksState& ThePageLinksState() { return vb::ProgramState<PageLinksState>(); }

}  // namespace

PageEditorServices& gPageServices = ThePageLinksState().pageServices;
PageDocumentServices gPageDocument;
int& gMovedArea = ThePageLinksState().movedArea;
bool& gBoxClipboard = ThePageLinksState().boxClipboard;
int& gCaseArea = ThePageLinksState().caseArea;
int& gFocusArea = ThePageLinksState().focusArea;
PageWindow*& gCaseForm = ThePageLinksState().caseForm;
