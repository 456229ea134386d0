#include "tools/frmPrinters.h"

#include "document/preference_reread.h"
#include "document/page_guides.h"
#include "shared/printer_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "storage/preferences.h"
#include "tools/dialog_helpers.h"

namespace {
// The preferences line for the default printer is written as its key followed by the device name.
constexpr int kDefaultPrinterLine = 22;
}

frmPrinters::frmPrinters() : vb::Form(QStringLiteral("frmPrinters"))
{
    SetCaption(QStringLiteral("Available Printers"));
    SetBorderStyle(3);
    SetInnerSize(*this, 3450, 1860);

    lblSelect.SetCaption(QStringLiteral("Select from Available Printers Below"));
    lblSelect.SetAutoSize(true);
    lblSelect.SetAlignment(2);
    lblSelect.Move(435, 180);
    cmdExit.SetCaption(QStringLiteral("Exit Without Changing"));
    cmdExit.Move(180, 540, 3075, 315);
    cmbPrinters.SetStyle(0);
    cmbPrinters.Move(180, 960, 3075, 315);
    cmdPrinter.SetCaption(QStringLiteral("Make This My Default Printer"));
    cmdPrinter.Move(180, 1380, 3075, 315);

    cmdExit.Events.Click = [this](int) { cmdExit_Click(); };
    cmdPrinter.Events.Click = [this](int) { cmdPrinter_Click(); };
}

void frmPrinters::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
    const QStringList names = vb::PrinterNames();
    for (const QString& name : names)
        cmbPrinters.AddItem(name);
    // With no printers the box stays empty and nothing is preselected.
    if (names.isEmpty())
        return;
    // A stored name that is no longer installed is replaced in the box by a notice text.
    if (names.contains(gDefaultPrinter))
        cmbPrinters.SetText(gDefaultPrinter);
    else
        cmbPrinters.SetText(QStringLiteral("No Default Printer Found"));
}

void frmPrinters::cmdExit_Click() { Unload(); }

void frmPrinters::cmdPrinter_Click()
{
    bool stored = true;
    const bool done = vb::TryCatch(
        [this, &stored] {
            const QString name = cmbPrinters.Text();
            // The name must match a device exactly. With no match no printer is selected, but the
            // name is still recorded below.
            for (const QString& device : vb::PrinterNames()) {
                if (device == name) {
                    vb::SelectPrinter(device);
                    // The message shows the device name the printer reports after the switch.
                    vb::MsgBox(vb::ThePrinter().DeviceName());
                    break;
                }
            }
            gDefaultPrinter = name;
            gPrefs[kDefaultPrinterLine] = PreferenceKey(kDefaultPrinterLine) + name;
            stored = SavePreferencesKeepingProposalLook();
        },
        [] {
            // Only the printer error gets a message. On any error done is false, so the window
            // stays open.
            if (vb::Err().Number == vb::errPrinterError)
                vb::MsgBox(QStringLiteral("Printers not found"));
        });
    // A choice that was not stored stays in the window to be saved again.
    if (done && stored)
        Unload();
}

void ChangeDefaultPrinter()
{
    // gNoPrinter is checked first, so the dialog never opens without printers.
    if (gNoPrinter) {
        vb::MsgBox(QStringLiteral("Printer Error 482. No printers found."));
        return;
    }
    vb::Instance<frmPrinters>().Show();
}
