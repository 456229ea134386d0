// What the page handlers of labels and the logo need of the label editor and
// of the main window's menus, which live on higher floors. Each service is
// filled in at start-up by its owner; while one is missing the handlers skip
// that step.
#pragma once

#include <QString>
#include <functional>

#include "shared/seam.h"

class PageWindow;

struct LabelEditorServices {
    // A press is about to make `label` of `page` the current label (the
    // label properties window keeps the edits of the label it leaves).
    StartUpSeam<void(PageWindow& page, int label)> labelPressing{"gLabelServices.labelPressing"};
    // Loads the label edit buffer from the current label (gCurrentForm,
    // gCurrentPage, gCurrentLabel) and records its look as its last one.
    StartUpSeam<void()> loadLabelEditBuffer{"gLabelServices.loadLabelEditBuffer"};
    // Commits a label of the current page released at a new place.
    StartUpSeam<void(int label, double left, double top)> storeMovedLabel{"gLabelServices.storeMovedLabel"};
    // Records where page 1's logo was released as the layout's logo place
    // (the logo counts as changed).
    StartUpSeam<void(double left, double top)> logoPlaced{"gLabelServices.logoPlaced"};
    // Pops up the main window's Label and Logo menus at the pointer.
    StartUpSeam<void()> popupLabelMenu{"gLabelServices.popupLabelMenu"};
    StartUpSeam<void()> popupLogoMenu{"gLabelServices.popupLogoMenu"};
};
extern LabelEditorServices gLabelServices;

// One move event of a snap-step drag along one axis: the new coordinate of an
// object at `position` grabbed at `grab` with the pointer at `pointer` (all
// relative to the object, twips). A step of 0 or less moves nothing.
double SnapDragStep(double position, double grab, double pointer, double step);

// The tooltip of a released label: its place in inches.
QString LabelPlaceTip(double left, double top);
