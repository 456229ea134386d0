// The sales tax window: shows the stored rate and takes a new one.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The sales tax window is loaded (set by its load, cleared by its unload).
extern bool& gTaxFormLoaded;

class frmTax : public vb::Form {
public:
    frmTax();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void txtTaxRate_KeyPress(int& keyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();

    vb::Frame fraTaxRate{this, QStringLiteral("fraTaxRate")};
    vb::Label lblTaxRate{this, QStringLiteral("lblTaxRate")};
    vb::Label lblNewRate{this, QStringLiteral("lblNewRate")};
    vb::TextBox txtTaxRate{this, QStringLiteral("txtTaxRate")};
    vb::Label lblPerc{this, QStringLiteral("lblPerc")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};
};

// Whether a typed rate can become a rate: digits with at most one point.
bool IsTaxRateEntry(const QString& entry);
