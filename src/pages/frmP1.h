// Page 1 of a proposal: the firm's heading and logo, the event date and time,
// the client and venue fields and the first ten priced item rows.
#pragma once

#include "pages/row_page_window.h"

class frmP1 : public RowPageWindow {
public:
    frmP1();

    // Drag step, logo from the preferences, the common text font, SetMyFonts.
    void Form_Load() override;

    // The item rows are areas 10 to 19 (their columns' elements 10 to 19).
    RowPage Rows() override;

    // The sides of the client box (0 to 3) and the venue box (4 to 7).
    vb::ControlArray<vb::Line> lne{this, QStringLiteral("lne")};
    // The firm's logo.
    vb::PictureBox pic{this, QStringLiteral("pic")};
    // The rubber band of a box selection.
    vb::Shape shpSelect{this, QStringLiteral("shpSelect")};
    vb::Shape* SelectionBand() override { return &shpSelect; }

    // The event-date warning has been shown and confirmed (once per run).
    bool DateWarned = false;

    // Page 1's own rules for its fields: changes, keys, focus loss and
    // double-clicks; the other editing handlers are shared with the item pages.
    void txt_Change(int Index) override;
    void txt_KeyDown(int Index, int& KeyCode, int Shift) override;
    void txt_LostFocus(int Index) override;
    void txt_DblClick(int Index) override;

    // Mouse on the logo: a right press pops up the Logo menu, another press
    // starts a drag in snap steps, every release records the logo's place,
    // a double-click shows the picture's path and place as the tooltip.
    void pic_MouseDown(int Button, int Shift, double X, double Y);
    void pic_MouseMove(int Button, int Shift, double X, double Y);
    void pic_MouseUp(int Button, int Shift, double X, double Y);
    void pic_DblClick();
    bool LogoDragging = false;
    double LogoGrabX = 0;
    double LogoGrabY = 0;
};
