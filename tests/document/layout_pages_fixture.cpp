/*
 * Gives the layout tests a program folder with a Proposals subfolder and a fresh set of pages
 * built as at start-up. SetUp runs the base fixture, makes the folder and calls FreshPages.
 * FreshPages resets every form and the program state, points the proposals, current and format
 * folders at Proposals, names a proposal Smith and fixes company, currency and font. It then loads
 * each page window and builds its controls, ending with page 1's columns. SetQtyRow and
 * SetTaxExempt change rows and areas the way the page editor does.
 */
#include "document/layout_pages_fixture.h"

#include <QDir>

#include "pages/page_windows.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "pages/item_page_builder.h"
#include "pages/page1_builder.h"
#include "pages/page6_builder.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "platform/form.h"
#include "document/format_file.h"
#include "shared/format_open.h"
#include "storage/layout_lines.h"
#include "document/layout_pages.h"
#include "storage/layout_props.h"
#include "pages/columns.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "shared/state_reset.h"

namespace testing_support {

void LayoutPagesFixture::SetUp()
{
    ProgramFixture::SetUp();
    ASSERT_TRUE(QDir(ProgramFolder()).mkpath(QStringLiteral("Proposals")));
    FreshPages();
}

void LayoutPagesFixture::FreshPages()
{
    // A new run of the program in the same folder.
    vb::ResetAllForms();
    ResetProgramState();
    UseProgramFolder();
    gProposalsFolder = Proposals();
    gCurrentFolder = Proposals();
    gFormatFolder = Proposals();
    NameNewProposal(QStringLiteral("Smith"));
    gCompanyName = QStringLiteral("Blossom & Vine Events");
    gCurrencySymbol = QStringLiteral("$");
    gFontName = QStringLiteral("Arial");
    gFontSize = 10;

    P1().Load();
    LoadPage1Controls();
    for (int n = 2; n <= 5; ++n)
        Item(n).Load();
    LoadPage2Controls();
    LoadPage3Controls();
    LoadPage4Controls();
    LoadPage5Controls();
    P6().Load();
    LoadPage6Controls();
    P6Copy().Load();
    LoadPage6CopyControls();
    // Page 1's columns come with the main window's load.
    LoadPage1Columns();
}

void LayoutPagesFixture::SetQtyRow(int page, int row, bool on, const QString& qty, const QString& amt)
{
    EnsurePageColumns(page);
    ShowRowColumns(page, row, on);
    const RowColumns c = PageRowColumns(page);
    // When the columns are switched off, the boxes' text is left as it was.
    if (on) {
        (*c.txtQty)(row).SetText(qty);
        (*c.txtAmt)(row).SetText(amt);
    }
}

void LayoutPagesFixture::SetTaxExempt(int page, int area)
{
    vb::Image& mark = PageWindowOf(page).imgNoTax(area);
    mark.SetVisible(true);
    // A visible mark with an empty tag is what marks an area tax-exempt; a reset hides the mark
    // again and tags it kHideTag.
    mark.SetTag(QString());
}

}  // namespace testing_support
