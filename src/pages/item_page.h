// The item pages 2 to 5: four windows of one design, each with 33 priced item
// rows and their amount boxes, the quantity columns of each row and the rubber
// band of a box selection.
#pragma once

#include "pages/page_window.h"

class ItemPage : public PageWindow {
public:
    // `pageIndex` 1 to 4 (page 2 to page 5).
    ItemPage(const QString& name, int pageIndex);

    // The page's number as printed: 2 to 5.
    int PageNumber() const { return PageIndex() + 1; }

    // Quantity and unit-amount columns of item row i (element 0 only in the
    // design; the column loader creates the others).
    vb::ControlArray<vb::TextBox> txtQty{this, QStringLiteral("txtQty")};
    vb::ControlArray<vb::TextBox> txtAmt{this, QStringLiteral("txtAmt")};
    vb::ControlArray<vb::Label> lblAt{this, QStringLiteral("lblAt")};
    vb::ControlArray<vb::Label> lblEach{this, QStringLiteral("lblEach")};
    // The rubber band of a box selection.
    vb::Shape shpSelect{this, QStringLiteral("shpSelect")};
    vb::Shape* SelectionBand() override { return &shpSelect; }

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
    // Repaints the overflow colours of the page in front.
    void ResetMyTextBoxColors();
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

class frmP2 : public ItemPage {
public:
    frmP2() : ItemPage(QStringLiteral("frmP2"), 1) {}
};

class frmP3 : public ItemPage {
public:
    frmP3() : ItemPage(QStringLiteral("frmP3"), 2) {}
};

class frmP4 : public ItemPage {
public:
    frmP4() : ItemPage(QStringLiteral("frmP4"), 3) {}
};

class frmP5 : public ItemPage {
public:
    frmP5() : ItemPage(QStringLiteral("frmP5"), 4) {}
};

// The default instance of item page `pageNumber` (2 to 5); raises 9 for any other number.
ItemPage& ItemPageWindow(int pageNumber);
