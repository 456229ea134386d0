// What the page editor needs of the block editor and of the frequent-terms
// window, which live elsewhere. Each service is a function that its owner
// fills in when it is built; while one is missing, the page handlers skip that
// step. The block state the handlers read is kept here for the same reason.
#pragma once

#include <QString>
#include <functional>

#include "shared/seam.h"

class PageWindow;
namespace vb {
class Form;
}

struct PageEditorServices {
    // Block moves of the selected rows (Shift+Down, Shift+Up); each leaves
    // the text-area index it reached in gMovedArea.
    MainWindowSeam<void(PageWindow&)> moveContentsDown{"gPageServices.moveContentsDown"};
    MainWindowSeam<void(PageWindow&)> moveContentsUp{"gPageServices.moveContentsUp"};
    // Rewrites every text area of the current page so the change handlers take
    // in moved rows (the direction is not used).
    MainWindowSeam<void(int direction)> refreshTextAreas{"gPageServices.refreshTextAreas"};
    // Works out the Text Box menu's state (into `mode`) and enables its items.
    MainWindowSeam<void(QString& mode)> updateEditMenuState{"gPageServices.updateEditMenuState"};
    // Selects the areas inside the rubber band of the page in front.
    MainWindowSeam<void()> selectTextAreasInRectangle{"gPageServices.selectTextAreasInRectangle"};
    // The terms window is open; the terms window's file list (F5) and the
    // next terms file (F6).
    MainWindowSeam<bool()> termsWindowOpen{"gPageServices.termsWindowOpen"};
    MainWindowSeam<void()> listFUTFiles{"gPageServices.listFUTFiles"};
    MainWindowSeam<void()> nextFUTFile{"gPageServices.nextFUTFile"};
    bool operator==(const PageEditorServices&) const = default;
};
extern PageEditorServices& gPageServices;

// Block editing state read by the page handlers.
extern int& gMovedArea;      // the text-area index a block move reached
extern bool& gBoxClipboard;  // the block memory holds a copied block

// The area the Text Box menu's case commands work on, and the area that gets
// the focus back after a Text Box menu command (set by a right click).
extern int& gCaseArea;
extern int& gFocusArea;
// The page of that right click (nullptr before the first).
extern PageWindow*& gCaseForm;

// What the page handlers ask of the open proposal and of start-up: the
// totals, the page switch and scrolling, the backup copy, the event name
// labels, and hiding the splash while the pages load. Filled by start-up
// (InstallSeams) and never cleared; as with every seam, a step whose hook is
// missing (pages built without start-up) is skipped.
struct PageDocumentServices {
    StartUpSeam<void()> updateTotals{"gPageDocument.updateTotals"};
    StartUpSeam<void(vb::Form& window, int keyCode)> scrollByKey{"gPageDocument.scrollByKey"};
    StartUpSeam<void(int page)> updatePageButtons{"gPageDocument.updatePageButtons"};
    StartUpSeam<void()> backupThisFile{"gPageDocument.backupThisFile"};
    StartUpSeam<void()> updateEventNameLabels{"gPageDocument.updateEventNameLabels"};
    StartUpSeam<void()> hideSplash{"gPageDocument.hideSplash"};
};
extern PageDocumentServices gPageDocument;
