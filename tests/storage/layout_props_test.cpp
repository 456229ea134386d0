/*
 * Checks the global layout property tables. DimensionLayoutTables resets every entry to its
 * default. A page or index outside the bounds raises error 9 and leaves every entry untouched.
 * From the cases, text tables take pages 0 to 5 and indices 0 to 65, and label tables take pages 0
 * to 5 and indices 0 to 64.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "storage/layout_props.h"

TEST(LayoutTables, DimensionEmptiesEveryTable)
{
    gTextProps(4, 65).FontBold = true;
    gTextProps(0, 12).Text = "x";
    gFormatTextProps(2, 7).QtyValue = "3";
    gLabelProps(5, 64).Caption = "Terms";
    gFormatLabelProps(0, 33).Left = 720;
    gLabelPropsSaved(3, 0).ForeColor = 255;
    // One entry in each of the six tables is set first, so the reset is seen in every table.
    DimensionLayoutTables();
    EXPECT_FALSE(gTextProps(4, 65).FontBold);
    EXPECT_TRUE(gTextProps(0, 12).Text.isEmpty());
    EXPECT_TRUE(gFormatTextProps(2, 7).QtyValue.isEmpty());
    EXPECT_TRUE(gLabelProps(5, 64).Caption.isEmpty());
    EXPECT_EQ(gFormatLabelProps(0, 33).Left, 0);
    EXPECT_EQ(gLabelPropsSaved(3, 0).ForeColor, 0);
}

TEST(LayoutTables, IndexOutsideTheBoundsRaisesSubscriptError)
{
    // Resetting first makes every Changed flag false, so the final sweep would spot any write that
    // landed.
    DimensionLayoutTables();
    const struct { int page, index; bool label; } cases[] = {
        {6, 0, false}, {-1, 0, false}, {0, 66, false}, {0, -1, false},
        {6, 0, true}, {0, 65, true}, {5, -1, true},
    };
    for (const auto& c : cases) {
        try {
            if (c.label) gLabelProps(c.page, c.index).Changed = true;
            else gTextProps(c.page, c.index).Changed = true;
            ADD_FAILURE() << c.page << "," << c.index << " was accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    // Nothing inside the tables was touched by the refused writes.
    for (int p = 0; p < 6; ++p) {
        for (int i = 0; i <= 65; ++i) EXPECT_FALSE(gTextProps(p, i).Changed);
        for (int i = 0; i <= 64; ++i) EXPECT_FALSE(gLabelProps(p, i).Changed);
    }
}
