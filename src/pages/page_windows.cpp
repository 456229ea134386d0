/*
 * Maps page indexes to the seven page windows in one fixed order, frmP1 to frmP6_1 as indexes 0 to
 * 6. PageWindowOf rebuilds the list on each call and raises subscript out of range for any index
 * outside it.
 */
#include "pages/page_windows.h"

#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "platform/errors.h"

std::vector<PageWindow*> AllPageWindows()
{
    std::vector<PageWindow*> pages;
    pages.push_back(&vb::Instance<frmP1>());
    pages.push_back(&vb::Instance<frmP2>());
    pages.push_back(&vb::Instance<frmP3>());
    pages.push_back(&vb::Instance<frmP4>());
    pages.push_back(&vb::Instance<frmP5>());
    pages.push_back(&vb::Instance<frmP6>());
    pages.push_back(&vb::Instance<frmP6_1>());
    return pages;
}

PageWindow& PageWindowOf(int page)
{
    const std::vector<PageWindow*> pages = AllPageWindows();
    // This rejects -1, the page index the client's copy reports itself, because here that window
    // is reached as 6.
    if (page < 0 || page >= static_cast<int>(pages.size()))
        vb::Raise(vb::errSubscriptOutOfRange);
    return *pages[static_cast<size_t>(page)];
}
