#include "shared/drag_text.h"

QString gDragText;
