#include "tools/bound_windows.h"

#include "platform/form.h"
#include "shared/document_state.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"

namespace {

// Closes `F` as its close box does, when it is open; false when the user
// kept it open.
template <class F>
bool CloseIfOpen()
{
    return !vb::InstanceExists<F>() || vb::Instance<F>().Unload(vb::vbFormControlMenu);
}

}  // namespace

bool CloseAskingWindowsOfTheProposal(KeptOpen kept)
{
    // In the order the user opened them from the menus.
    const bool depositsClosed = CloseIfOpen<frmDeposits>();
    if (!depositsClosed && kept == KeptOpen::CommandStops)
        return false;
    return CloseIfOpen<frmEditor>() && depositsClosed;
}

void CloseSilentWindowsOfTheProposal()
{
    if (vb::InstanceExists<frmTitle>()) {
        vb::Instance<frmTitle>().Unload(vb::vbFormControlMenu);
        // A title typed there and never saved is no change of the next
        // proposal: its headings stay as its file has them.
        gTitleChanged = false;
    }
    // Its close box puts back the font it opened with; the reset then gives
    // the pages the next proposal's font.
    CloseIfOpen<frmTextProps>();
    // Its close box commits the label edit; the live edits belong to the
    // proposal being left and, committed now, would stay in the format's
    // table under the next proposal. They are put back, as Cancel does.
    if (vb::InstanceExists<frmLabelProps>()) {
        gLabelEditCancelled = true;
        if (!vb::Instance<frmLabelProps>().Unload(vb::vbFormControlMenu))
            gLabelEditCancelled = false;
    }
}
