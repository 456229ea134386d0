// The colour picker: mixes a colour on three scroll bars, shows it with its
// hexadecimal, decimal and web codes, and gives it on Apply to the labels of
// the label properties window or to the common text colour.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

class frmRGB : public vb::Form {
public:
    frmRGB();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void ChangeRedValue();
    void ChangeGreenValue();
    void ChangeBlueValue();
    void cmdNormInc_Click();
    void cmdSmInc_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    vb::CommandButton cmdNormInc{this, QStringLiteral("cmdNormInc")};
    vb::CommandButton cmdSmInc{this, QStringLiteral("cmdSmInc")};
    vb::Label lblHexColor{this, QStringLiteral("lblHexColor")};
    vb::TextBox txtHexValue{this, QStringLiteral("txtHexValue")};
    vb::Label lblInteger{this, QStringLiteral("lblInteger")};
    vb::TextBox txtIntValue{this, QStringLiteral("txtIntValue")};
    vb::Label lblHttp{this, QStringLiteral("lblHttp")};
    vb::TextBox txtHttpValue{this, QStringLiteral("txtHttpValue")};
    vb::TextBox txtHex{this, QStringLiteral("txtHex")};
    vb::Label lblRGB{this, QStringLiteral("lblRGB")};
    vb::ControlArray<vb::Label> lblR{this, QStringLiteral("lblR")};
    vb::ControlArray<vb::Label> lblG{this, QStringLiteral("lblG")};
    vb::ControlArray<vb::Label> lblB{this, QStringLiteral("lblB")};
    vb::Label lblRed{this, QStringLiteral("lblRed")};
    vb::Label lblGrn{this, QStringLiteral("lblGrn")};
    vb::Label lblBlu{this, QStringLiteral("lblBlu")};
    vb::VScrollBar Red{this, QStringLiteral("Red")};
    vb::VScrollBar Grn{this, QStringLiteral("Grn")};
    vb::VScrollBar Blu{this, QStringLiteral("Blu")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};

private:
    // One component: its bar's value into its decimal and hexadecimal labels,
    // then the colour and the three codes from all three.
    void ChangeComponent(vb::VScrollBar& bar, vb::ControlArray<vb::Label>& labels);
};

// The three codes of a colour: "&H" + blue, green, red in two hexadecimal
// digits each and "&" (a blue of 0 left out, and green too when both are 0);
// the colour value in decimal; "#" + red, green, blue.
QString ColourHexCode(int red, int green, int blue);
QString ColourWebCode(int red, int green, int blue);
