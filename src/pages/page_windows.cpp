#include "pages/page_windows.h"

#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"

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
