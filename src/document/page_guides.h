// Small procedures of the document window: layout guides drawn onto a page,
// and centring a window on the screen.
#pragma once

#include "platform/form.h"

// Seven vertical and seven horizontal lines at every eighth of the page's
// inner size, the middle ones red (&HFF), the others green (&HFF00).
void DrawCenterLines(vb::Form& page);

// A dot at every snap step (gSnapStep twips) over the page, rows and columns
// starting at one step. Does nothing for a step that is not positive. Errors
// are reported as "DrawGrid".
void DrawGrid(vb::Form& page);


// Places a window that is not minimised at the centre of the screen.
void CenterForm(vb::Form& window);
