// The auto-complete start window: after how many typed characters of a word
// the pages begin to complete it from the frequent terms.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

class frmACStart : public vb::Form {
public:
    frmACStart();
    void Form_Load() override;
    void txtACStart_KeyPress(int& keyAscii);
    void cmdOK_Click();

    vb::Label Label1{this, QStringLiteral("Label1")};
    vb::ControlArray<vb::OptionButton> optACStart{this, QStringLiteral("optACStart")};
    vb::Label Label2{this, QStringLiteral("Label2")};
    vb::TextBox txtACStart{this, QStringLiteral("txtACStart")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
};

// The largest start position taken (a 16-bit whole number); larger entries are limited to it.
inline constexpr int kMaxAutoCompleteStart = 32767;
