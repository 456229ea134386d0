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

    // Editing handlers of the six totals boxes.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void txt_Change(int Index);
    void txt_DragDrop(int Index, vb::Control* Source, double X, double Y);
    void txt_GotFocus(int Index);
    void txt_KeyDown(int Index, int& KeyCode, int Shift);
    void txt_KeyPress(int Index, int& KeyAscii);
    void txt_KeyUp(int Index, int& KeyCode, int Shift);
    void txt_LostFocus(int Index);
    void txt_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void txt_MouseUp(int Index, int Button, int Shift, double X, double Y);

private:
    // Connects element 0 of the totals boxes to the handlers above (the
    // elements loaded later copy them); runs during construction.
    bool WireEditingEvents();
    bool editingWired_ = WireEditingEvents();
};
