#include "shared/state_reset.h"

#include "platform/background_writes.h"
#include "platform/program_state.h"

void ResetProgramState()
{
    // No case leaves a write behind for the next one to meet, nor a write
    // running while the state or the hooks it may read are put back.
    vb::FinishBackgroundWrites();
    vb::ResetProgramStates();
}

int RegisteredStateResetCount() { return vb::ProgramStateCount(); }
