// What the open proposal asks of printing: switching the page switch back
// from a print preview to the editable page. Start-up (InstallSeams) fills
// it in; while it is missing that step is skipped.
#pragma once

#include <functional>

class PageWindow;

struct DocumentServices {
    // Ends a print preview of `page` and shows its controls again.
    std::function<void(PageWindow* page)> resumeEditing;
};
extern DocumentServices gDocumentServices;
