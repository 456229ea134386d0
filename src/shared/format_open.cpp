#include "shared/format_open.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FormatOpenState {
    bool formatOpen = false;
    bool operator==(const FormatOpenState&) const = default;
};
FormatOpenState& TheFormatOpenState() { return vb::ProgramState<FormatOpenState>(); }

}  // namespace

bool& gFormatOpen = TheFormatOpenState().formatOpen;
