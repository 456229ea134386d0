#include "shared/drag_text.h"
#include "platform/program_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct DragTextState {
    QString dragText{};
    bool operator==(const DragTextState&) const = default;
};
DragTextState& TheDragTextState() { return vb::ProgramState<DragTextState>(); }

}  // namespace

QString& gDragText = TheDragTextState().dragText;
