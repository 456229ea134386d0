/*
 * The text of the drag in progress; the calculator's result box sets it as its drag begins.
 */
#include "tools/drag_text.h"

QString gDragText;
