// Page 1's own handling of its client fields: the proposal takes its names
// from the client's name until it has a file, a change makes the client
// available to the address books, a double-click tidies a field, and leaving
// the event date warns once when it is no date.
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/columns.h"
#include "pages/frmP1.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/page_focus.h"
#include "pages/text_change.h"
#include "pages/text_font.h"
#include "pages/page_links.h"
#include "platform/dialogs.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "shared/proposal_state.h"

namespace {

constexpr int kEventDate = 0;
constexpr int kEventTime = 1;
constexpr int kClientName = 2;

// While the proposal has no file, its names follow the client's name.
void KeepNamesWithClient(frmP1& page)
{
    // The program's own edits are not the user naming the client: the reset
    // to a new proposal hides controls, which moves the focus out of the
    // client's box while it still holds the old name.
    if (gFileOpen || gSuppressPageEvents || gLoadingFile)
        return;
    // Blanks at either end are not kept in the file name: the text reopens
    // without its trailing ones, and the name must be the same afterwards.
    NameNewProposal(vb::Trim(page.txt(kClientName).Text()));
    gProposalSubtitle = QStringLiteral("Proposal for ") + gOnView.baseName;
    if (gPageDocument.updateEventNameLabels)
        gPageDocument.updateEventNameLabels();
}

QString DateWarningText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Text cannot be recognized as a date and will become useless for managing you events.") + crlf
           + crlf + QStringLiteral("Proper date format examples follow:") + crlf + QStringLiteral("January 15, 2008.")
           + crlf + QStringLiteral("Jan 15, 2008") + crlf + QStringLiteral("1/15/2008") + crlf + QStringLiteral("1/15/08")
           + crlf + QStringLiteral("1-15-08") + crlf
           + QStringLiteral("Do not include date extentions such as \"1rst\", \"2nd\", etc.");
}

}  // namespace

void frmP1::txt_Change(int Index)
{
    if (gFontUpdate || gSuppressPageEvents || gLoadingFile)
        return;
    if (Index == kClientName)
        KeepNamesWithClient(*this);
    // A completion waiting to be accepted is not taken in yet.
    if (gMovePending || (gBoxSelectMode && !gLineComputing) || CompletionPending)
        return;
    const RowPage rows = RowPageOf(*this);
    StoreAreaText(rows, Index);
    NoteChangedArea(rows, Index);
    MainWindowFace& main = MainWindow();
    EnableMenuCommand(main.mnuOptCopyToPersonalAddressBook, true);
    EnableMenuCommand(main.mnuOptCopyToBusinessAddressBook, true);
    TakeAmountChange(rows, Index);
    PushAndMarkOverflow(rows, Index);
}

void frmP1::txt_DblClick(int Index)
{
    gCurrentArea = Index;
    vb::TextBox& area = txt(Index);
    const QString text = area.Text();
    if (Index == kEventDate) {
        if (vb::IsDate(text))
            area.SetText(vb::FormatDate(vb::CDate(text), QStringLiteral("mmmm dd, yyyy")));
    } else if (Index == kEventTime) {
        area.SetText(vb::UCase(text));
    } else if ((Index >= 2 && Index <= 4) || Index == 8 || Index == 9) {
        area.SetText(vb::StrConv(text, vb::vbProperCase));
    } else if (Index >= 5 && Index <= 7) {
        if (vb::IsNumeric(text))
            area.SetText(vb::Format(text, QStringLiteral("(###) ###-####")));
    } else if (Index >= 10 && Index <= 19) {
        ToggleQtyAmtColumns();
    }
}

void frmP1::txt_LostFocus(int Index)
{
    if (gBoxSelectMode) {
        if (txt(Index).BackColor() != kBlockSelectColor)
            txt(Index).SetBackColor(kAreaColor);
        return;
    }
    if (Index == kClientName)
        KeepNamesWithClient(*this);
    LeaveArea(RowPageOf(*this), Index);
    const QString text = txt(Index).Text();
    if (!DateWarned && Index == kEventDate && !text.isEmpty() && !vb::IsDate(text)) {
        if (vb::MsgBox(DateWarningText(), vb::vbOKOnly, QStringLiteral("Date Format not Recognized")) == vb::vbOK)
            DateWarned = true;
    }
}
