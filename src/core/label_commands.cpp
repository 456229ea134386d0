/*
 * Carries out the label and logo commands of the Edit menu and the font defaults, and fills
 * gLabelServices with the callbacks that page handlers call when a label is pressed, moved or
 * popped up and when the logo is placed. Logo visibility is held in four places: the menu check,
 * page 1's picture, the gLogoVisible flag and a preference line. SetLogoShown changes all four
 * together. Most commands end by saving preferences through SavePreferencesKeepingProposalLook.
 */
#include "core/label_commands.h"

#include <cmath>

#include "core/frmMain.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "document/label_edit.h"
#include "document/preference_reread.h"
#include "pages/frmP1.h"
#include "pages/label_links.h"
#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "document/format_file.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "tools/colour_picker_link.h"
#include "tools/frmFile.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"

const char* const kLogoPattern = "*.jpg;*.bmp;*.gif;*.png";

namespace {

// Shows or hides the logo of page 1 with its menu check and line 33.
void SetLogoShown(bool shown)
{
    frmMain& main = vb::Instance<frmMain>();
    frmP1& page1 = vb::Instance<frmP1>();
    main.mnuEditLogoVisible.SetChecked(shown);
    page1.pic.SetVisible(shown);
    // The tag "Hide" marks a hidden logo on the picture itself; a shown logo has an empty tag.
    page1.pic.SetTag(shown ? QString() : QStringLiteral("Hide"));
    page1.Refresh();
    gLogoVisible = shown;
    SetPreferenceLine(33, shown ? QStringLiteral("Logo Visible:True") : QStringLiteral("Logo Visible:False"));
}

}  // namespace

void EditLabelProperties() { OpenLabelProperties(); }

void SelectAllLabelsCommand()
{
    // Errors of either step are passed over: the dialog opens on what was
    // selected.
    vb::Try(SelectAllLabels);
    if (gLabelPropsOpen)
        return;
    OpenLabelProperties();
}

void DeselectAllLabelsCommand() { DeselectAllLabels(); }

void SelectDifferentLogo()
{
    // The shared file-dialog settings are filled first so they are in place when the browser
    // window opens.
    gFileDialogPattern = QString::fromLatin1(kLogoPattern);
    gFileDialogOther = true;
    frmFile& browser = vb::Instance<frmFile>();
    browser.SetCaption(QStringLiteral("Opening Graphic File"));
    browser.Show();
}

void SaveLogoAsDefault()
{
    // The name is written as a single preference line, so a control character is refused before
    // anything is stored.
    if (HoldsControlCharacter(gLogoFile)) {
        vb::MsgBox(QStringLiteral("The logo's file name can't hold a line break or other control character."),
                   vb::vbOKOnly | vb::vbExclamation);
        return;
    }
    SetPreferenceLine(11, QStringLiteral("Logo File:") + gLogoFile);
    // When a format is open and has no logo of its own, it takes this logo too and is marked
    // changed.
    if (gFormatOpen && gFormatLogoFile.isEmpty()) {
        gFormatLogoFile = gLogoFile;
        gLogoChanged = true;
    }
    const frmP1& page1 = vb::Instance<frmP1>();
    SetPreferenceLine(12, QStringLiteral("Logo Left:") + vb::CStrNum(page1.pic.Left()));
    SetPreferenceLine(13, QStringLiteral("Logo Top:") + vb::CStrNum(page1.pic.Top()));
    SavePreferencesKeepingProposalLook();
}

void ToggleLogoVisible()
{
    SetLogoShown(!vb::Instance<frmMain>().mnuEditLogoVisible.Checked());
    SavePreferencesKeepingProposalLook();
}

void ToggleLogoBorder()
{
    frmMain& main = vb::Instance<frmMain>();
    frmP1& page1 = vb::Instance<frmP1>();
    // Turning the border off only changes the check and the picture's style and saves nothing;
    // turning it on also shows the logo and saves preferences.
    if (main.mnuEditLogoBorder.Checked()) {
        main.mnuEditLogoBorder.SetChecked(false);
        page1.pic.SetBorderStyle(0);
        return;
    }
    main.mnuEditLogoBorder.SetChecked(true);
    page1.pic.SetBorderStyle(1);
    SetLogoShown(true);
    SavePreferencesKeepingProposalLook();
}

void EditAllTextFonts() { vb::Instance<frmTextProps>().Show(); }

void SaveCurrentFontAsDefault()
{
    StoreTextFontAsDefault();
    SavePreferencesKeepingProposalLook();
}

void AttachLabelCommands(frmMain& main)
{
    main.mnuEditLabelProps.Click = EditLabelProperties;
    main.mnuEditLabelSelectAll.Click = SelectAllLabelsCommand;
    main.mnuEditLabelDeselectAll.Click = DeselectAllLabelsCommand;
    main.mnuEditLogoOpen.Click = SelectDifferentLogo;
    main.mnuEditLogoSave.Click = SaveLogoAsDefault;
    main.mnuEditLogoVisible.Click = ToggleLogoVisible;
    main.mnuEditLogoBorder.Click = ToggleLogoBorder;
    main.mnuEditAllTextFonts.Click = EditAllTextFonts;
    main.mnuOptSetDefaultFonts.Click = SaveCurrentFontAsDefault;
}

void InstallLabelSeams()
{
    gLabelServices.labelPressing = [](PageWindow& page, int label) {
        // While the properties window edits one label, a press on another one
        // makes that the label edited from then on: the edits shown on the
        // label left behind are committed rather than lost.
        if (gLabelPropsOpen && gCurrentForm && (gCurrentForm != &page || gCurrentLabel != label)
            && !MultipleLabelsSelected())
            ApplyLabelProperties(gCurrentLabel);
    };
    gLabelServices.loadLabelEditBuffer = LoadLabelEditBuffer;
    gLabelServices.storeMovedLabel = CommitMovedLabel;
    // Both popups show menus of the main window, fetched each time the page handlers call them.
    gLabelServices.popupLabelMenu = [] { vb::Instance<frmMain>().mnuEditLabel.Popup(); };
    gLabelServices.popupLogoMenu = [] { vb::Instance<frmMain>().mnuEditLogo.Popup(); };
    // A placed logo updates the open format's logo position and marks it changed; preferences are
    // not touched here.
    gLabelServices.logoPlaced = [](double left, double top) {
        gFormatLogoLeft = left;
        gFormatLogoTop = top;
        gLogoChanged = true;
    };
}
