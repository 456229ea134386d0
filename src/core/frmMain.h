// The main window: the multiple-document window that holds the proposal pages.
// Its bars, menus and the pages are added on top of this window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

class frmMain : public vb::Form {
public:
    frmMain();
    void Form_Load() override;

    // Toolbar buttons whose captions and colours the settings set; they are
    // shown once the window has loaded.
    vb::CommandButton cmdReCalc{this, QStringLiteral("cmdReCalc")};
    vb::CommandButton cmdTaxRate{this, QStringLiteral("cmdTaxRate")};
};
