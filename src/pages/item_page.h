// The item pages 2 to 5: four windows of one design, each with 33 priced item
// rows and their amount boxes, the quantity columns of each row and the rubber
// band of a box selection.
#pragma once

#include "pages/row_page_window.h"

class ItemPage : public RowPageWindow {
public:
    // `pageIndex` 1 to 4 (page 2 to page 5).
    ItemPage(const QString& name, int pageIndex);

    // The page's number as printed: 2 to 5.
    int PageNumber() const { return PageIndex() + 1; }

    // The item rows are areas 0 to 32.
    RowPage Rows() override;

    // The rubber band of a box selection.
    vb::Shape shpSelect{this, QStringLiteral("shpSelect")};
    vb::Shape* SelectionBand() override { return &shpSelect; }

    // The item pages' rules for their areas: changes, keys, focus loss and
    // double-clicks.
    void txt_Change(int Index) override;
    void txt_KeyDown(int Index, int& KeyCode, int Shift) override;
    void txt_LostFocus(int Index) override;
    void txt_DblClick(int Index) override;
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
