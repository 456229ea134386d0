// The label edit buffer, picking for a group edit and the commits, on the
// real pages.
#include <gtest/gtest.h>

#include "document/label_edit.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::OpenedMainWindowFixture;

// Each test starts from the opened main window; page arguments are zero-based indexes, so
// MakeCurrent(1, 0) pairs with ItemPageNumber(2) and with row 1 of the label tables.
class LabelEditTest : public OpenedMainWindowFixture {
protected:
    static void MakeCurrent(int page, int label)
    {
        UpdatePageButtons(page);
        gCurrentLabel = label;
    }
};

// Labels 0 to 36 all share size 11 and no italic, but label 20's font name differs, so
// SelectAllLabels writes only size and italic and gLabelFont keeps its preset.
TEST_F(LabelEditTest, SelectAllTakesOnlyTheFontValuesAllLabelsShare)
{
    MakeCurrent(1, 0);
    ItemPage& page = ItemPageNumber(2);
    for (int i = 0; i <= 36; ++i) {
        page.lbl(i).SetFontName("Liberation Serif");
        page.lbl(i).SetFontSize(11);
        page.lbl(i).SetFontItalic(false);
    }
    page.lbl(20).SetFontName("DejaVu Sans");
    page.lbl(36).SetCaption("Proposal for Ann");
    // These presets show whether SelectAllLabels wrote a field: the name must stay at this
    // sentinel, while the size must turn from 0 to 11.
    gLabelFont = "Unchanged";
    gLabelSize = 0;
    SelectAllLabels();
    EXPECT_EQ(gLabelFont, "Unchanged");
    EXPECT_EQ(gLabelSize, 11);
    EXPECT_FALSE(gLabelItalic);
    // The currency labels are recorded but never picked.
    EXPECT_EQ(page.lbl(5).Caption(), "$");
    EXPECT_NE(page.lbl(5).BackColor(), kPickedLabelColor);
    EXPECT_EQ(gLabelPropsSaved(1, 5).Caption, "$");
    // A picked label is painted kPickedLabelColor with BackStyle 1; cancelling a group edit sets
    // BackStyle back to 0.
    EXPECT_EQ(page.lbl(36).BackColor(), kPickedLabelColor);
    EXPECT_EQ(page.lbl(36).BackStyle(), 1);
    EXPECT_EQ(gLabelPropsSaved(1, 36).Caption, "Proposal for Ann");
}

// Picks are counted over all pages: one picked label on page 2 alone is no group, and a second one
// on page 3 makes one.
TEST_F(LabelEditTest, PickedLabelsCountOnEveryPage)
{
    MakeCurrent(1, 0);
    ItemPageNumber(2).lbl(34).SetBackColor(kPickedLabelColor);
    EXPECT_FALSE(MultipleLabelsSelected());
    ItemPageNumber(3).lbl(34).SetBackColor(kPickedLabelColor);
    EXPECT_TRUE(MultipleLabelsSelected());
}

// Once a group edit is cancelled, size and colour come back from gLabelPropsSaved, while the move
// to Left 100 and the caption stay as the edit left them.
TEST_F(LabelEditTest, CancellingAGroupEditRestoresTheSavedFontsButNotCaptionsOrPlaces)
{
    MakeCurrent(5, 7);
    SelectAllLabels();
    frmP6& page = Page6();
    const QString caption = page.lbl(7).Caption();
    const double size = page.lbl(7).FontSize();
    page.lbl(7).SetFontSize(20);
    page.lbl(7).SetForeColor(0xFF);
    page.lbl(7).Move(100, 100);
    UnselectLabels();
    EXPECT_EQ(page.lbl(7).FontSize(), size);
    EXPECT_EQ(page.lbl(7).ForeColor(), gLabelPropsSaved(5, 7).ForeColor);
    EXPECT_EQ(page.lbl(7).Left(), 100);
    EXPECT_EQ(page.lbl(7).Caption(), caption);
    EXPECT_EQ(page.lbl(7).BackStyle(), 0);
    EXPECT_FALSE(MultipleLabelsSelected());
}

TEST_F(LabelEditTest, ASidewaysDragCommitsTheNewLeftWithTheTopOfThePress)
{
    MakeCurrent(3, 36);
    ItemPage& page = ItemPageNumber(4);
    page.lbl(36).Move(2000, 3000);
    // The buffer is loaded while the label sits at 2000, which is why gLabelPropsSaved still holds
    // Left 2000 after the commit.
    LoadLabelEditBuffer();
    page.lbl(36).SetLeft(2180);
    CommitMovedLabel(36, 2180, 3000);
    // The commit writes the proposal table and the format table alike: Left 2180 from the drag,
    // Top 3000 from the press, Changed raised and Listed cleared.
    for (LabelPropsTable* table : {&gLabelProps, &gFormatLabelProps}) {
        EXPECT_EQ((*table)(3, 36).Left, 2180);
        EXPECT_EQ((*table)(3, 36).Top, 3000);
        EXPECT_TRUE((*table)(3, 36).Changed);
        EXPECT_FALSE((*table)(3, 36).Listed);
    }
    EXPECT_EQ(gLabelPropsSaved(3, 36).Left, 2000);
    EXPECT_EQ(page.lbl(36).BackStyle(), 0);
}

}  // namespace
