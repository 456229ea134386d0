// Page 6, the totals page: six totals boxes, the contract language, the
// signature and date lines and the remit-to block; and the window design it
// shares with its client's copy (frmP6_1).
#pragma once

#include "pages/page_window.h"

// The design common to page 6 and its client's copy.
class Page6Window : public PageWindow {
public:
    Page6Window(const QString& name, int pageIndex);

    // Text boxes get the common text font's name and size; labels "Times New Roman".
    void SetMyFonts() override;

    // The frame of the totals block and the remit-to box.
    vb::ControlArray<vb::Line> lne{this, QStringLiteral("lne")};
};

class frmP6 : public Page6Window {
public:
    frmP6();

    // The rubber band of a box selection.
    vb::Shape shpSelect{this, QStringLiteral("shpSelect")};
};
