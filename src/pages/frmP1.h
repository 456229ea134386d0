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
    vb::Shape* SelectionBand() override { return &shpSelect; }

    // The event-date warning has been shown and confirmed (once per run).
    bool DateWarned = false;

    // Editing handlers: keys, changes, focus, mouse and drops of the text
    // areas, and the quantity and unit-amount boxes of the item rows.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void txt_Change(int Index);
    void txt_KeyDown(int Index, int& KeyCode, int Shift);
    void txt_KeyPress(int Index, int& KeyAscii);
    void txt_KeyUp(int Index, int& KeyCode, int Shift);
    void txt_GotFocus(int Index);
    void txt_LostFocus(int Index);
    void txt_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void txt_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void txt_DblClick(int Index);
    void txt_DragDrop(int Index, vb::Control* Source, double X, double Y);
    void txtQty_Change(int Index);
    void txtQty_GotFocus(int Index);
    void txtQty_KeyDown(int Index, int& KeyCode, int Shift);
    void txtQty_KeyPress(int Index, int& KeyAscii);
    void txtQty_LostFocus(int Index);
    void txtQty_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void txtAmt_Change(int Index);
    void txtAmt_GotFocus(int Index);
    void txtAmt_KeyDown(int Index, int& KeyCode, int Shift);
    void txtAmt_KeyPress(int Index, int& KeyAscii);
    void txtAmt_LostFocus(int Index);
    void txtAmt_MouseDown(int Index, int Button, int Shift, double X, double Y);
    // Page 1's labels have a change handler that does nothing.
    void lbl_Change(int Index) {}
    // Repaints the overflow colours of the page in front.
    void ResetMyTextBoxColors();
    // The rubber band on the page background and the tax-exempt marks.
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void imgNoTax_Click(int Index);
    // The mouse went down on the page background (a band may follow).
    bool BandArmed = false;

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

private:
    // Connects element 0 of the editing arrays to the handlers above (the
    // elements loaded later copy them); runs during construction.
    bool WireEditingEvents();
    bool editingWired_ = WireEditingEvents();
};
