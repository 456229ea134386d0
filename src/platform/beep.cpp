#include "platform/beep.h"

#include <QApplication>

#include "platform/program_state.h"

namespace vb {
namespace {
// The beeps of this run (tests count them), put back by the reset.
struct BeepState {
    int beeps = 0;
    bool operator==(const BeepState&) const = default;
};
int& g_beeps = ProgramState<BeepState>().beeps;
}

void Beep()
{
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() { return g_beeps; }

}  // namespace vb
