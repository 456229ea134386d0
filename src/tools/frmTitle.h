// The page titles dialog: the proposal's title, which heads every page, and
// its subtitle under page 1's heading; the title can become the default
// title of new proposals.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

class frmTitle : public vb::Form {
public:
    frmTitle();
    void Form_Load() override;
    void txtTitle_Change();
    void cmdClear_Click(int Index);
    void cmdDefault_Click();
    void cmdOK_Click();

    vb::Label lblTitle{this, QStringLiteral("lblTitle")};
    vb::TextBox txtTitle{this, QStringLiteral("txtTitle")};
    vb::ControlArray<vb::CommandButton> cmdClear{this, QStringLiteral("cmdClear")};
    vb::CommandButton cmdDefault{this, QStringLiteral("cmdDefault")};
    vb::Label lblSubTitle{this, QStringLiteral("lblSubTitle")};
    vb::TextBox txtSubTitle{this, QStringLiteral("txtSubTitle")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
};
