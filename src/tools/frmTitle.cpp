/*
 * Edits the proposal title and subtitle. Load fills the boxes from gPageTitle and from page 1's
 * label 33, each selected whole. Typing a title that differs from gPageTitle sets gTitleChanged.
 * Make Default writes only the title line of the preference file and clears that flag. Save and
 * Exit stores both texts, sets the proposal type, updates the event name labels and page numbers,
 * and closes the window.
 */
#include "tools/frmTitle.h"

#include "document/preference_reread.h"
#include "shared/document_state.h"
#include "document/page_titles.h"
#include "pages/frmP1.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "tools/dialog_helpers.h"

namespace {
// This is the preference line that holds the default title.
constexpr int kTitleLine = 27;

void SelectAll(vb::TextBox& box)
{
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}
}  // namespace

frmTitle::frmTitle() : vb::Form(QStringLiteral("frmTitle"))
{
    SetCaption(QStringLiteral("Proposal Page Titles"));
    SetBorderStyle(3);
    SetInnerSize(*this, 4050, 2640);

    lblTitle.SetCaption(QStringLiteral("Your Current Proposal is Titled..."));
    lblTitle.SetAutoSize(true);
    lblTitle.Move(180, 120);
    txtTitle.Move(120, 420, 3795, 285);
    // Element 1 is loaded here and gets its own Click handler below. Index 0 clears the title box
    // and index 1 the subtitle box.
    cmdClear.Load(1);
    cmdClear(0).SetCaption(QStringLiteral("Clear"));
    cmdClear(0).Move(120, 780, 1455, 255);
    cmdDefault.SetCaption(QStringLiteral("Make This Title Default"));
    cmdDefault.Move(1620, 780, 2295, 255);
    lblSubTitle.SetCaption(QStringLiteral("Your Current Proposal is Sub-titled..."));
    lblSubTitle.SetAutoSize(true);
    lblSubTitle.Move(180, 1320);
    txtSubTitle.Move(120, 1620, 3795, 285);
    cmdClear(1).SetCaption(QStringLiteral("Clear"));
    cmdClear(1).Move(120, 1980, 1455, 255);
    cmdClear(1).SetVisible(true);
    cmdOK.SetCaption(QStringLiteral("Save and Exit"));
    cmdOK.Move(2580, 1980, 1335, 255);

    txtTitle.Events.Change = [this](int) { txtTitle_Change(); };
    cmdClear.Design().Events.Click = [this](int i) { cmdClear_Click(i); };
    cmdClear(1).Events.Click = [this](int i) { cmdClear_Click(i); };
    cmdDefault.Events.Click = [this](int) { cmdDefault_Click(); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
}

void frmTitle::Form_Load()
{
    ShowDesignedControls(*this);
    txtTitle.SetText(gPageTitle);
    txtSubTitle.SetText(vb::Instance<frmP1>().lbl(33).Caption());
    SelectAll(txtTitle);
    SelectAll(txtSubTitle);
}

void frmTitle::txtTitle_Change()
{
    // The flag is only ever set here; equal text, as when Load fills the box, leaves it alone.
    if (txtTitle.Text() != gPageTitle)
        gTitleChanged = true;
}

void frmTitle::cmdClear_Click(int Index)
{
    vb::TextBox& box = Index == 0 ? txtTitle : txtSubTitle;
    box.SetText(QString());
    box.SetFocus();
}

void frmTitle::cmdDefault_Click()
{
    gDefaultPageTitle = txtTitle.Text();
    // Only the title line is this window's: every other line stays as the
    // file holds it now, whatever was stored while the window stood open.
    TakeStoredPreferenceLines();
    SetPreferenceLine(kTitleLine, PreferenceKey(kTitleLine) + gDefaultPageTitle);
    SavePreferencesKeepingProposalLook();
    // Storing the default clears the changed flag, and the window stays open.
    gTitleChanged = false;
}

void frmTitle::cmdOK_Click()
{
    gPageTitle = txtTitle.Text();
    gProposalType = QStringLiteral("Event");
    // An empty subtitle becomes "Proposal for " plus gProposalBaseName, so a base name of Gala
    // gives "Proposal for Gala".
    gProposalSubtitle = txtSubTitle.Text().isEmpty() ? QStringLiteral("Proposal for ") + gProposalBaseName
                                                     : txtSubTitle.Text();
    UpdateEventNameLabels();
    UpdatePageNumbers();
    Unload();
}
