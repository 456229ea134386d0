#include "tools/bound_windows.h"

#include "platform/form.h"
#include "shared/document_state.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"
#include "tools/frmTitle.h"

namespace {

// Closes `F` as its close box does, when it is open.
template <class F>
void CloseIfOpen()
{
    if (vb::InstanceExists<F>())
        vb::Instance<F>().Unload(vb::vbFormControlMenu);
}

}  // namespace

void CloseWindowsOfTheProposal()
{
    // The windows with a question about work not yet saved come first, in
    // the order the user opened them from the menus.
    CloseIfOpen<frmDeposits>();
    CloseIfOpen<frmEditor>();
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
