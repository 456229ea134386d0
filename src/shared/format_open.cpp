#include "shared/format_open.h"

bool gFormatOpen = false;

void ResetFormatOpenState() { gFormatOpen = false; }
