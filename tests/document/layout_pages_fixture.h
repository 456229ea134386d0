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
#include "support/program_fixture.h"

namespace testing_support {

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
