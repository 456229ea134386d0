#include "pages/page_links.h"

#include "shared/state_reset.h"

PageEditorServices gPageServices;
PageDocumentServices gPageDocument;
int gMovedArea = 0;
bool gBoxClipboard = false;
int gCaseArea = 0;
int gFocusArea = 0;
PageWindow* gCaseForm = nullptr;

void ResetPageLinks()
{
    gPageServices = PageEditorServices{};
    gMovedArea = 0;
    gBoxClipboard = false;
    gCaseArea = 0;
    gFocusArea = 0;
    gCaseForm = nullptr;
}

namespace {
const bool kResetPageLinksRegistered = RegisterStateReset(&ResetPageLinks);
}  // namespace
