// The snap window: the step in which labels and the logo are dragged and the
// grid is drawn.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

// The smallest snap step taken, in inches (14.4 twips): a finer grid would
// hold about a million points on a page.
inline constexpr double kMinSnapInches = 0.01;

class frmSnap : public vb::Form {
public:
    frmSnap();
    void Form_Load() override;
    void cmdSnap_Click(int Index);
    void cmdSnap_MouseMove(int Index, int button, int shift, double x, double y);
    void txtSnap_KeyPress(int& keyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();

    vb::Label lblSnapValue{this, QStringLiteral("lblSnapValue")};
    vb::Label lblSnap{this, QStringLiteral("lblSnap")};
    vb::TextBox txtSnap{this, QStringLiteral("txtSnap")};
    vb::ControlArray<vb::CommandButton> cmdSnap{this, QStringLiteral("cmdSnap")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
};

// The step in twips for an entry in inches (single precision, as the presets
// give 45, 90, 180, 270 and 360).
double SnapTwips(double inches);
