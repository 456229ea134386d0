// What the open proposal asks of printing: switching the page switch back
// from a print preview to the editable page. Start-up (InstallSeams) fills
// it in; while it is missing that step is skipped.
#pragma once

#include <functional>

#include "shared/seam.h"

class PageWindow;

struct DocumentServices {
    // Ends a print preview of `page` and shows its controls again.
    StartUpSeam<void(PageWindow* page)> resumeEditing{"gDocumentServices.resumeEditing"};
};
extern DocumentServices gDocumentServices;
