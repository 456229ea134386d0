// A fixture for the layout file tests: a program folder with a "Proposals/"
// folder, program state reset, and all seven page windows loaded hidden and
// built as the main window's load builds them (page 1's quantity columns
// included).
#pragma once

#include <QString>

#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "storage/layout_props.h"
#include "support/program_fixture.h"

namespace testing_support {

// A label's look as a layout records it: moved, captioned and in its font
// (marked changed, as a label the user edited).
inline LabelProps Look(double left, double top, const QString& caption, const QString& font, bool bold,
                       double size, long color, bool italic, bool underline)
{
    LabelProps p;
    p.Changed = true;
    p.Left = left;
    p.Top = top;
    p.Caption = caption;
    p.FontName = font;
    p.FontBold = bold;
    p.FontSize = size;
    p.ForeColor = color;
    p.FontItalic = italic;
    p.FontUnderline = underline;
    return p;
}

class LayoutPagesFixture : public ProgramFixture {
protected:
    void SetUp() override;

    // Unloads every window, puts the program state back (ResetProgramState)
    // and builds the pages anew: a fresh set of pages as after start-up, in
    // the same folder.
    void FreshPages();

    // The proposals folder (program folder + "Proposals/").
    QString Proposals() const { return ProgramFolder() + QStringLiteral("Proposals/"); }

    // Shows or hides the quantity columns of an item row as the page editor
    // does (building the page's columns first).
    void SetQtyRow(int page, int row, bool on, const QString& qty = {}, const QString& amt = {});
    // Marks an area tax-exempt as the page editor does.
    void SetTaxExempt(int page, int area);

    frmP1& P1() const { return vb::Instance<frmP1>(); }
    ItemPage& Item(int pageNumber) const { return ItemPageWindow(pageNumber); }
    frmP6& P6() const { return vb::Instance<frmP6>(); }
    frmP6_1& P6Copy() const { return vb::Instance<frmP6_1>(); }
};

}  // namespace testing_support
