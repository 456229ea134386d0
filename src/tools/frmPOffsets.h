// The printer offsets dialog: how far the printed pages are shifted on the
// sheet, in inches, to make up for a printer that does not print centred.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

class frmPOffsets : public vb::Form {
public:
    frmPOffsets();
    void Form_Load() override;
    void txtX_KeyPress(int& keyAscii);
    void txtY_KeyPress(int& keyAscii);
    void cmdOK_Click();
    void cmdSavePrinterOffsets_Click();
    void mnuHelpExplain_Click();

    vb::Label lblXOffset{this, QStringLiteral("lblXOffset")};
    vb::Label lblXEnter{this, QStringLiteral("lblXEnter")};
    vb::TextBox txtX{this, QStringLiteral("txtX")};
    vb::Label lblYOffset{this, QStringLiteral("lblYOffset")};
    vb::Label lblYEnter{this, QStringLiteral("lblYEnter")};
    vb::TextBox txtY{this, QStringLiteral("txtY")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdSavePrinterOffsets{this, QStringLiteral("cmdSavePrinterOffsets")};

    vb::Menu mnuHelp{this, QStringLiteral("mnuHelp"), QStringLiteral("Help")};
    vb::Menu mnuHelpExplain{&mnuHelp, QStringLiteral("mnuHelpExplain"), QStringLiteral("Explain Printer Offsets")};

private:
    // True when both boxes hold offsets; otherwise says so and selects the
    // first box that does not.
    bool BoxesHoldOffsets();
};

// Whether a typed offset is a number of inches: an optional minus sign,
// digits and at most one point, at least one digit.
bool IsOffsetEntry(const QString& entry);
