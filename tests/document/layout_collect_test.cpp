// Collecting the text areas' layout features into both tables, and the
// stored text of every item row, before a proposal or format save.
#include <gtest/gtest.h>

#include "shared/document_state.h"
#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "document/collect_features.h"
#include "document/layout_pages.h"
#include "document/layout_pages_fixture.h"
#include "storage/layout_props.h"

using testing_support::LayoutPagesFixture;

namespace {

// These are the two marker characters packed rows are built from; a row in quantity mode is stored
// as A5, quantity, A5, trimmed text, A7, amount.
const QString A5 = QString(QChar(0xA5));
const QString A7 = QString(QChar(0xA7));

using LayoutCollectTest = LayoutPagesFixture;

// Rows whose quantity columns are shown are packed with quantity and amount left untrimmed; other
// rows are stored trimmed, yet their box contents still reach QtyValue and AmtValue in both
// tables.
TEST_F(LayoutCollectTest, RowsAreStoredPackedOrTrimmed)
{
    P1().txt(12).SetText("  Bouquets  ");
    SetQtyRow(0, 12, true, " 3 ", "");
    P1().txt(13).SetText(" Arch ");
    SetQtyRow(0, 13, true, "", "");
    P1().txt(14).SetText("  Plain row ");  // columns hidden, boxes holding "Qty." and "Amt."
    P1().txtQty(14).SetText("Qty.");
    P1().txtAmt(14).SetText("Amt.");
    EnsurePageColumns(1);
    Item(2).txt(0).SetText("Linens ");
    SetQtyRow(1, 0, true, "12", "4.50 ");
    SaveTextBoxFeatures();

    // Worked example: qty " 3 ", an empty amount and the text "  Bouquets  " give A5, " 3 ", A5,
    // "Bouquets", A7, with nothing after.
    EXPECT_EQ(gPage1Texts[12], A5 + " 3 " + A5 + "Bouquets" + A7);
    EXPECT_EQ(gPage1Texts[13], A5 + A5 + "Arch" + A7);
    EXPECT_EQ(gPage1Texts[14], "Plain row");
    EXPECT_EQ(gPage2Texts[0], A5 + "12" + A5 + "Linens" + A7 + "4.50 ");
    for (TextPropsTable* table : {&gTextProps, &gFormatTextProps}) {
        EXPECT_TRUE((*table)(0, 12).QtyBox);
        EXPECT_TRUE((*table)(0, 12).QtyPending);
        EXPECT_EQ((*table)(0, 12).QtyValue, " 3 ");
        EXPECT_FALSE((*table)(0, 14).QtyBox);
        EXPECT_FALSE((*table)(0, 14).QtyPending);
        EXPECT_EQ((*table)(0, 14).QtyValue, "Qty.");
        EXPECT_EQ((*table)(0, 14).AmtValue, "Amt.");
        EXPECT_EQ((*table)(1, 0).AmtValue, "4.50 ");
    }
}

// Bold and tax-exempt flags are copied from the pages into both tables and overwrite stale table
// values; page index 5 is left alone.
TEST_F(LayoutCollectTest, BoldAndTaxExemptOfEveryAreaGoIntoBothTables)
{
    P1().txt(25).SetFontBold(true);  // an amount area
    SetTaxExempt(0, 4);              // a client field
    Item(5).txt(65).SetFontBold(true);
    SetTaxExempt(4, 60);
    P6().txt(2).SetFontBold(true);
    // This is set only in the table, so the collector must clear it from the page's non-bold area.
    gTextProps(1, 3).FontBold = true;  // no longer bold on the page
    SaveTextBoxFeatures();
    for (TextPropsTable* table : {&gTextProps, &gFormatTextProps}) {
        EXPECT_TRUE((*table)(0, 25).FontBold);
        EXPECT_TRUE((*table)(0, 4).TaxExempt);
        EXPECT_TRUE((*table)(4, 65).FontBold);
        EXPECT_TRUE((*table)(4, 60).TaxExempt);
        EXPECT_FALSE((*table)(1, 3).FontBold);
        EXPECT_FALSE((*table)(5, 2).FontBold);  // page 6 is never collected
    }
    // Changed, Text and FixedByFormat are not the collector's.
    EXPECT_FALSE(gTextProps(0, 25).Changed);
}

// On a page whose columns were never built, the stored row text and quantity fields are kept as
// they were, while the page's bold still reaches the table; page 5, built here, is collected as
// usual.
TEST_F(LayoutCollectTest, PagesWhoseColumnsWereNeverBuiltKeepTheirRows)
{
    ASSERT_FALSE(gPage4ColumnsLoaded);
    Item(4).txt(3).SetText("Typed before the columns");
    gPage4Texts[3] = "as the change handler stored it";
    gTextProps(3, 3).QtyValue = "earlier";
    gTextProps(3, 3).QtyBox = true;
    Item(4).txt(3).SetFontBold(true);
    EnsurePageColumns(4);  // page 5 built, page 4 not: page 5 is still collected
    SetQtyRow(4, 1, true, "1", "2");
    SaveTextBoxFeatures();
    EXPECT_EQ(gPage4Texts[3], "as the change handler stored it");
    EXPECT_EQ(gTextProps(3, 3).QtyValue, "earlier");
    EXPECT_TRUE(gTextProps(3, 3).QtyBox);
    EXPECT_TRUE(gTextProps(3, 3).FontBold);
    EXPECT_TRUE(gTextProps(4, 1).QtyBox);
    // Empty text leaves A7 right after the second A5: qty 1 and amount 2 give A5, 1, A5, A7, 2.
    EXPECT_EQ(gPage5Texts[1], A5 + "1" + A5 + A7 + "2");
}

// QtyPending is raised on each collection for a row in quantity mode, even after both tables
// cleared it; leaving quantity mode clears it together with QtyBox.
TEST_F(LayoutCollectTest, EverySaveRaisesQtyPendingAgain)
{
    SetQtyRow(0, 10, true, "1", "1");
    SaveTextBoxFeatures();
    gTextProps(0, 10).QtyPending = false;
    gFormatTextProps(0, 10).QtyPending = false;
    SaveTextBoxFeatures();
    EXPECT_TRUE(gTextProps(0, 10).QtyPending);
    EXPECT_TRUE(gFormatTextProps(0, 10).QtyPending);
    // A row that left quantity mode has both flags cleared.
    SetQtyRow(0, 10, false);
    SaveTextBoxFeatures();
    EXPECT_FALSE(gTextProps(0, 10).QtyPending);
    EXPECT_FALSE(gTextProps(0, 10).QtyBox);
}

// Unloading txtQty(15) makes the collector fail partway through the rows: the failure is reported
// in one message, row 11 keeps what was stored, and row 16, after the gap, is never written.
TEST_F(LayoutCollectTest, AMissingControlIsReportedAndWhatWasWrittenStays)
{
    gSuppressPageEvents = true;  // only the collector fills the page texts here
    P1().txt(11).SetText("first");
    P1().txt(16).SetText("after the gap");
    gSuppressPageEvents = false;
    P1().txtQty.Unload(15);
    dialogs.Answer(vb::vbOK);
    SaveTextBoxFeatures();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveTextBoxFeatures."));
    EXPECT_EQ(gPage1Texts[11], "first");
    EXPECT_EQ(gPage1Texts[16], "");
}

}  // namespace
