#include "shared/format_open.h"
#include "shared/state_reset.h"

bool gFormatOpen = false;

void ResetFormatOpenState() { gFormatOpen = false; }

namespace {
const bool kResetFormatOpenStateRegistered = RegisterStateReset(&ResetFormatOpenState);
}  // namespace
