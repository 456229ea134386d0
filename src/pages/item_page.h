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
