// The client's copy of page 6: the same controls as page 6, nothing editable;
// page 6 copies every change of its boxes into it.
#pragma once

#include "pages/frmP6.h"

class frmP6_1 : public Page6Window {
public:
    frmP6_1();

    // Keys on the copy only scroll it.
    void Form_KeyDown(int& KeyCode, int Shift) override;
};
