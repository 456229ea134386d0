/*
 * Sets the snap step gSnapStep, held in twips, from a preset button or a typed entry in inches.
 * Load adds presets 1 to 4 beside the designed button 0 and puts the current step, in inches and
 * fully selected, into the box. A preset click stores its step at once. OK first checks that the
 * entry is a number and not below the smallest step, then stores it. Enter in the box acts as OK,
 * and every way out ends in Unload.
 */
#include "tools/frmSnap.h"

#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "tools/dialog_helpers.h"

namespace {
// These are the captions of the five presets in inches, and kPresetLeft gives each button's left
// edge, 660 twips apart.
const char* const kPresets[] = {".03125", "0.0625", "0.125", "0.1875", "0.25"};
const int kPresetLeft[] = {120, 780, 1440, 2100, 2760};
}  // namespace

double SnapTwips(double inches) { return static_cast<float>(inches) * 1440.0f; }

frmSnap::frmSnap() : vb::Form(QStringLiteral("frmSnap"))
{
    SetCaption(QStringLiteral("Snap Value"));
    SetBorderStyle(1);
    SetInnerSize(*this, 3495, 1650);

    lblSnapValue.SetCaption(QStringLiteral("Current Snap Value is"));
    lblSnapValue.Move(120, 60, 3255, 255);
    lblSnap.SetCaption(QStringLiteral("Change to..."));
    lblSnap.Move(1380, 480, 1035, 255);
    txtSnap.Move(2460, 420, 915, 285);
    cmdSnap(0).SetCaption(QString::fromLatin1(kPresets[0]));
    cmdSnap(0).Move(kPresetLeft[0], 840, 615, 255);
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(120, 1260, 915, 255);
    cmdOK.SetCaption(QStringLiteral("OK"));
    cmdOK.Move(2460, 1260, 915, 255);

    txtSnap.Events.KeyPress = [this](int, int& keyAscii) { txtSnap_KeyPress(keyAscii); };
    cmdSnap.Design().Events.Click = [this](int index) { cmdSnap_Click(index); };
    cmdSnap.Design().Events.MouseMove = [this](int index, int button, int shift, double x, double y) {
        cmdSnap_MouseMove(index, button, shift, x, y);
    };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmSnap::Form_Load()
{
    // The five preset buttons are one array: element 0 is the design.
    for (int i = 1; i < 5; ++i) {
        cmdSnap.Load(i);
        cmdSnap(i).SetCaption(QString::fromLatin1(kPresets[i]));
        cmdSnap(i).Move(kPresetLeft[i], 840, 615, 255);
        cmdSnap(i).SetVisible(true);
    }
    ShowDesignedControls(*this);
    // gSnapStep is in twips, so dividing by 1440 shows inches: 360 twips reads as 0.25.
    txtSnap.SetText(vb::CStrSingle(static_cast<float>(gSnapStep / 1440)));
    txtSnap.SetSelStart(0);
    txtSnap.SetSelLength(static_cast<int>(txtSnap.Text().size()));
}

void frmSnap::cmdSnap_Click(int Index)
{
    const QString caption = cmdSnap(Index).Caption();
    txtSnap.SetText(caption);
    // A preset skips OK's minimum check; the smallest preset, .03125, is 45 twips, above the 14.4
    // floor.
    gSnapStep = SnapTwips(vb::Val(caption));
    Unload();
}

void frmSnap::cmdSnap_MouseMove(int Index, int button, int shift, double x, double y)
{
    // The tooltip gives the preset in twips, for example 180 for 0.125.
    cmdSnap(Index).SetToolTipText(vb::CStrNum(SnapTwips(vb::Val(cmdSnap(Index).Caption())))
                                  + QStringLiteral(" Twips"));
}

void frmSnap::txtSnap_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        // Zeroing the key keeps the Enter from reaching the box.
        keyAscii = 0;
        cmdOK_Click();
    }
}

void frmSnap::cmdOK_Click()
{
    const QString entry = txtSnap.Text();
    if (!vb::IsNumeric(entry)) {
        vb::MsgBox(QStringLiteral("Not a Number"));
        return;
    }
    const double step = SnapTwips(vb::CDbl(entry));
    // A step of zero or below stalls the grid; a tiny one floods the page with points.
    if (!(step >= SnapTwips(kMinSnapInches))) {
        vb::MsgBox(QStringLiteral("The snap value must be at least 0.01 inch."));
        return;
    }
    gSnapStep = step;
    Unload();
}

void frmSnap::cmdCancel_Click() { Unload(); }
