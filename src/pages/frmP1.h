// Page 1 of a proposal: the firm's heading and logo, the event date and time,
// the client and venue fields and the first ten priced item rows.
#pragma once

#include "pages/page_window.h"

class frmP1 : public PageWindow {
public:
    frmP1();

    // Drag step, logo from the preferences, the common text font, SetMyFonts.
    void Form_Load() override;

    // Quantity and unit-amount columns of the item rows (elements 10 to 19
    // are used; the column loader creates them).
    vb::ControlArray<vb::TextBox> txtQty{this, QStringLiteral("txtQty")};
    vb::ControlArray<vb::TextBox> txtAmt{this, QStringLiteral("txtAmt")};
    vb::ControlArray<vb::Label> lblAt{this, QStringLiteral("lblAt")};
    vb::ControlArray<vb::Label> lblEach{this, QStringLiteral("lblEach")};
    // The sides of the client box (0 to 3) and the venue box (4 to 7).
    vb::ControlArray<vb::Line> lne{this, QStringLiteral("lne")};
    // The firm's logo.
    vb::PictureBox pic{this, QStringLiteral("pic")};
    // The rubber band of a box selection.
    vb::Shape shpSelect{this, QStringLiteral("shpSelect")};

    // The event-date warning has been shown and confirmed (once per run).
    bool DateWarned = false;
};
