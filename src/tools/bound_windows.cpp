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

bool CloseWindowsOfTheProposal()
{
    // The windows with a question about work not yet saved come first, in
    // the order the user opened them from the menus.
    bool allClosed = CloseIfOpen<frmDeposits>();
    allClosed = CloseIfOpen<frmEditor>() && allClosed;
    if (vb::InstanceExists<frmTitle>()) {
        allClosed = vb::Instance<frmTitle>().Unload(vb::vbFormControlMenu) && allClosed;
        // A title typed there and never saved is no change of the next
        // proposal: its headings stay as its file has them.
        gTitleChanged = false;
    }
    // Its close box puts back the font it opened with; the reset then gives
    // the pages the next proposal's font.
    allClosed = CloseIfOpen<frmTextProps>() && allClosed;
    // Its close box commits the label edit; the live edits belong to the
    // proposal being left and, committed now, would stay in the format's
    // table under the next proposal. They are put back, as Cancel does.
    if (vb::InstanceExists<frmLabelProps>()) {
        gLabelEditCancelled = true;
        if (!vb::Instance<frmLabelProps>().Unload(vb::vbFormControlMenu)) {
            gLabelEditCancelled = false;
            allClosed = false;
        }
    }
    return allClosed;
}
