// The common text font window: the one font all page text areas share (name,
// size 6 to 10, colour, italic), shown on a sample line; Apply gives it to
// the pages, Default also stores it in the preferences, Cancel and the close
// box put back the values found at opening.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class frmTextProps : public vb::Form {
public:
    frmTextProps();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void lstFont_Click();
    void optFontSize_Click(int Index);
    void chkItalic_Click();
    void cmdColor_Click(int Index);
    void cmdColors_Click();
    void cmdOK_Click();
    void cmdDefault_Click();
    void cmdCancel_Click();

    vb::ControlArray<vb::OptionButton> optFontSize{this, QStringLiteral("optFontSize")};
    vb::CheckBox chkItalic{this, QStringLiteral("chkItalic")};
    vb::TextBox txtSample{this, QStringLiteral("txtSample")};
    vb::PictureBox picBottom{this, QStringLiteral("picBottom")};
    vb::Label lblFontName{this, QStringLiteral("lblFontName")};
    vb::Label lblFont{this, QStringLiteral("lblFont")};
    vb::ListBox lstFont{this, QStringLiteral("lstFont")};
    vb::Label lblFontColor{this, QStringLiteral("lblFontColor")};
    vb::ControlArray<vb::CommandButton> cmdColor{this, QStringLiteral("cmdColor")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdColors{this, QStringLiteral("cmdColors")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};
    vb::CommandButton cmdDefault{this, QStringLiteral("cmdDefault")};

private:
    void RefreshSample();
    void RestoreOpeningFont();
    QString openName_;
    double openSize_ = 0;
    long openColor_ = 0;
    bool openItalic_ = false;
};

// Writes the common text font into the default text font and preference
// lines 29 to 32 ("Font Name:", "Font Size:", "Font Color:", "Font Italic:").
void StoreTextFontAsDefault();
