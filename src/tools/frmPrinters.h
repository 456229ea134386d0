// The printer choice dialog: the installed printers by device name; the
// chosen one becomes the program's printer and the "Default Printer:"
// preference.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class frmPrinters : public vb::Form {
public:
    frmPrinters();
    void Form_Load() override;
    void cmdExit_Click();
    void cmdPrinter_Click();

    vb::Label lblSelect{this, QStringLiteral("lblSelect")};
    vb::CommandButton cmdExit{this, QStringLiteral("cmdExit")};
    vb::ComboBox cmbPrinters{this, QStringLiteral("cmbPrinters")};
    vb::CommandButton cmdPrinter{this, QStringLiteral("cmdPrinter")};
};

// The main window's Change Default Printer.
void ChangeDefaultPrinter();
