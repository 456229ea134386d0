// The text a drag carries from the calculator's result box or from the
// frequent-terms list to a page (a term may end in a price in square
// brackets). The window that starts the drag sets it; the page that takes the
// drop reads it.
#pragma once

#include <QString>

extern QString& gDragText;
