// What pages 1 to 5 share: the quantity and unit-amount columns of their item
// rows, the rubber band's state and the editing handlers of their text areas
// and columns. A handler whose page has its own rules (page 1's fields) is
// virtual and given by the page.
#pragma once

#include "pages/page_window.h"

struct RowPage;

class RowPageWindow : public PageWindow {
public:
    RowPageWindow(const QString& name, int pageIndex, int highestArea) : PageWindow(name, pageIndex, highestArea) {}

    // Quantity and unit-amount columns of the item rows (element 0 only in
    // the design; the column loader creates the others).
    vb::ControlArray<vb::TextBox> txtQty{this, QStringLiteral("txtQty")};
    vb::ControlArray<vb::TextBox> txtAmt{this, QStringLiteral("txtAmt")};
    vb::ControlArray<vb::Label> lblAt{this, QStringLiteral("lblAt")};
    vb::ControlArray<vb::Label> lblEach{this, QStringLiteral("lblEach")};

    // Which areas of the page are item rows and amounts.
    virtual RowPage Rows() = 0;

    // Editing handlers: keys, changes, focus, mouse and drops of the text
    // areas, and the quantity and unit-amount boxes of the item rows.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    virtual void txt_Change(int Index) = 0;
    virtual void txt_KeyDown(int Index, int& KeyCode, int Shift) = 0;
    void txt_KeyPress(int Index, int& KeyAscii);
    void txt_KeyUp(int Index, int& KeyCode, int Shift);
    void txt_GotFocus(int Index);
    virtual void txt_LostFocus(int Index) = 0;
    void txt_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void txt_MouseUp(int Index, int Button, int Shift, double X, double Y);
    virtual void txt_DblClick(int Index) = 0;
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
    // The rubber band on the page background and the tax-exempt marks.
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void imgNoTax_Click(int Index);
    // The mouse went down on the page background (a band may follow).
    bool BandArmed = false;

private:
    // Connects element 0 of the editing arrays to the handlers above (the
    // elements loaded later copy them); runs during construction.
    bool WireEditingEvents();
    bool editingWired_ = WireEditingEvents();
};
