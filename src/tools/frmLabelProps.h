// The label properties window: caption, font name, size, colour, bold,
// italic and underline of the current label, or of every picked label of
// the current page at once. Changes show at once; OK or the close box
// commits them, Cancel puts the labels' look back.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class frmLabelProps;

extern bool& gLabelPropsOpen;              // the window is loaded
extern frmLabelProps*& gLabelPropsForm;    // the window in use
extern bool& gLabelEditCancelled;          // Cancel closes the window: restore, don't commit

class frmLabelProps : public vb::Form {
public:
    frmLabelProps();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void txtCaption_Change();
    void txtCaption_KeyDown(int& KeyCode, int Shift);
    void cmdSize_Click(int Index);
    void cmdColor_Click(int Index);
    void lstFont_Click();
    void chkBold_Click();
    void chkItalic_Click();
    void chkUnderline_Click();
    void cmdColors_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Places the lower panel below the caption and size panel and sizes the
    // window to hold both (the Label menu's commands do this before showing it).
    void PlaceLowerPanel(double top);

    vb::PictureBox picTop{this, QStringLiteral("picTop")};
    vb::PictureBox picBottom{this, QStringLiteral("picBottom")};
    vb::Label lblCaption{this, QStringLiteral("lblCaption")};
    vb::TextBox txtCaption{this, QStringLiteral("txtCaption")};
    vb::Label lblSize{this, QStringLiteral("lblSize")};
    vb::ControlArray<vb::CommandButton> cmdSize{this, QStringLiteral("cmdSize")};
    vb::Label lblFontName{this, QStringLiteral("lblFontName")};
    vb::Label lblFont{this, QStringLiteral("lblFont")};
    vb::ListBox lstFont{this, QStringLiteral("lstFont")};
    vb::ControlArray<vb::CommandButton> cmdColor{this, QStringLiteral("cmdColor")};
    vb::CheckBox chkBold{this, QStringLiteral("chkBold")};
    vb::CheckBox chkItalic{this, QStringLiteral("chkItalic")};
    vb::CheckBox chkUnderline{this, QStringLiteral("chkUnderline")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdColors{this, QStringLiteral("cmdColors")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};

private:
    // Runs `set` on the labels an edit reaches: the current label alone, or
    // every picked label of the current page that does not show the currency
    // symbol (setting the property's change flag first).
    template <typename Set>
    void ApplyToLabels(bool& changeFlag, Set set);
    bool loading_ = false;
};

// Opens the window for the current label or the picked labels, unless one is open.
void OpenLabelProperties();
