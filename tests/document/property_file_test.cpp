// The proposal's property file: building its lines from a known layout,
// the save writing them byte for byte, reading them back onto a fresh set of
// pages, and what a damaged file does (and does not do).
#include <gtest/gtest.h>

#include <QFile>

#include "shared/document_state.h"
#include "pages/page_windows.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "document/collect_features.h"
#include "storage/layout_lines.h"
#include "document/layout_pages.h"
#include "document/layout_pages_fixture.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "document/property_file.h"
#include "document/proposal_save.h"
#include "shared/proposal_state.h"

using testing_support::LayoutPagesFixture;
using testing_support::Look;

namespace {

// The property file of the known layout, exactly as it is to be written.
const QByteArray kKnownPropertyFile =
    "frmP1.txt(12).FontBold=True\r\n"
    "frmP2.txt(4).FontBold=True\r\n"
    "frmP1.txq(15).QtyBox=True\r\n"
    "frmP3.txq(7).QtyBox=True\r\n"
    "frmP1.lbl(5).Left=1440 .Top=2880 .Caption=  Moved caption .FontName=Arial .FontBold=False .FontSize=9.75 "
    ".ForeColor=255 .FontItalic=True .FontUnderline=False\r\n"
    "frmP6.lbl(13).Left=720 .Top=5040 .Caption=Terms .FontName=x .FontName=Times New Roman .FontBold=True "
    ".FontSize=10 .ForeColor=-2147483630 .FontItalic=False .FontUnderline=True\r\n"
    "UDP.FontName=Times New Roman .FontSize=11.5 .FontColor=8388608 .FontItalic=False\r\n";

class PropertyFileTest : public LayoutPagesFixture {
protected:
    // A layout with bold rows, quantity rows, a tax-exempt amount, a moved
    // and re-captioned label, a page-6 label and a common text font, made
    // on the pages and in the tables as the editing commands make it.
    void MakeKnownLayout()
    {
        P1().txt(12).SetFontBold(true);
        Item(2).txt(4).SetFontBold(true);
        SetQtyRow(0, 15, true, "", "");
        SetQtyRow(2, 7, true, "12", "35.00");
        SetTaxExempt(1, 40);
        gLabelProps(0, 5) = Look(1440, 2880, "  Moved caption", "Arial", false, 9.75, 255, true, false);
        gLabelProps(5, 13) = Look(720, 5040, "Terms .FontName=x", "Times New Roman", true, 10,
                                  static_cast<long>(static_cast<int>(0x80000012)), false, true);
        gFontName = "Times New Roman";
        gFontSize = 11.5;
        gFontColor = 8388608;
        gFontItalic = false;
    }

    QByteArray PropertyBytes() const { return ReadFile("Proposals/Smith.qpf"); }

    // Saves the proposal "Smith" as the Save command does, its layout with
    // it; true when the pair was written.
    bool Save()
    {
        if (!gFileOpen) NameNewProposal(QStringLiteral("Smith"));
        dialogs.Answer(vb::vbOK);  // "File was saved as Smith.qef"
        return SaveEventFile();
    }

    void WriteProperty(const QByteArray& bytes) const { WriteFile("Proposals/Smith.qpf", bytes); }

    // Every ParsePropertyFile report shown so far.
    int ParseReports() const
    {
        int n = 0;
        for (const auto& d : dialogs.Asked())
            n += d.title == "Program Error" && d.prompt.contains("An error occurred in Smith.qpf:ParsePropertyFile.");
        return n;
    }
};

TEST_F(PropertyFileTest, KnownLayoutIsWrittenExactlyAndReadBackOntoFreshPages)
{
    MakeKnownLayout();
    ASSERT_TRUE(Save());
    ASSERT_EQ(PropertyBytes(), kKnownPropertyFile);
    EXPECT_EQ(gPropLineLast, 6);

    FreshPages();
    ReadFileProperties();
    EXPECT_EQ(gPropLineLast, 6);
    EXPECT_EQ(ParseReports(), 0);

    // Bold rows, also after the common font line reset every area's bold.
    EXPECT_TRUE(P1().txt(12).FontBold());
    EXPECT_TRUE(Item(2).txt(4).FontBold());
    EXPECT_FALSE(Item(2).txt(5).FontBold());
    EXPECT_TRUE(gTextProps(1, 4).FontBold);
    EXPECT_FALSE(gTextProps(1, 4).Changed);
    // Quantity rows: page 3's columns were built for it.
    EXPECT_TRUE(gPage3ColumnsLoaded);
    for (auto [page, row] : {std::pair{0, 15}, std::pair{2, 7}}) {
        const vb::TextBox& area = PageWindowOf(page).txt(row);
        EXPECT_EQ(area.Left(), 1440);
        EXPECT_EQ(area.Width(), 6270);
        const RowColumns c = PageRowColumns(page);
        EXPECT_TRUE((*c.txtQty)(row).Visible());
        EXPECT_TRUE((*c.lblEach)(row).Visible());
        EXPECT_EQ((*c.txtAmt)(row).Tag(), "");
        EXPECT_TRUE(gTextProps(page, row).QtyBox);
    }
    EXPECT_EQ(Item(3).txt(8).Width(), 8640);
    // Labels on the page, page 6's also on the client copy, recorded as listed.
    EXPECT_EQ(P1().lbl(5).Left(), 1440);
    EXPECT_EQ(P1().lbl(5).Top(), 2880);
    EXPECT_EQ(P1().lbl(5).Caption(), "  Moved caption");
    EXPECT_EQ(P1().lbl(5).ForeColor(), 255);
    EXPECT_TRUE(P1().lbl(5).FontItalic());
    EXPECT_EQ(P1().lbl(5).FontSize(), 9.75);
    for (const PageWindow* w : {static_cast<PageWindow*>(&P6()), static_cast<PageWindow*>(&P6Copy())}) {
        EXPECT_EQ(w->lbl(13).Caption(), "Terms .FontName=x");
        EXPECT_EQ(w->lbl(13).FontName(), "Times New Roman");
        EXPECT_TRUE(w->lbl(13).FontUnderline());
        EXPECT_EQ(w->lbl(13).ForeColor(), static_cast<long>(static_cast<int>(0x80000012)));
    }
    EXPECT_TRUE(gLabelProps(0, 5).Changed);
    EXPECT_TRUE(gLabelProps(0, 5).Listed);
    EXPECT_EQ(gLabelProps(5, 13).Caption, "Terms .FontName=x");
    EXPECT_EQ(gLabelPropsSaved(0, 5).Caption, "  Moved caption");
    EXPECT_EQ(gLabelPropsSaved(0, 5).Left, 1440);
    // The common text font.
    EXPECT_EQ(gFontName, "Times New Roman");
    EXPECT_EQ(gFontSize, 11.5);
    EXPECT_EQ(gFontColor, 8388608);
    EXPECT_EQ(Item(4).txt(0).FontName(), "Times New Roman");

    // The opened proposal's layout gives the same bytes again.
    SaveTextBoxFeatures();
    AssignPropChanges();
    EXPECT_EQ(PropertyFileBytes(), kKnownPropertyFile);
}

TEST_F(PropertyFileTest, BuildingTheListSetsTheFlags)
{
    MakeKnownLayout();
    gTextProps(3, 9).Changed = true;   // bold then normal again before the save
    gLabelProps(2, 3).Changed = false;  // not changed: never listed
    SaveTextBoxFeatures();
    EXPECT_TRUE(gTextProps(2, 7).QtyPending);
    AssignPropChanges();
    EXPECT_FALSE(gTextProps(2, 7).QtyPending);
    EXPECT_FALSE(gTextProps(0, 15).QtyPending);
    EXPECT_FALSE(gTextProps(3, 9).Changed);
    EXPECT_TRUE(gLabelProps(0, 5).Listed);
    EXPECT_TRUE(gLabelProps(5, 13).Listed);
    EXPECT_FALSE(gLabelProps(2, 3).Listed);
    // A changed label is listed again at every build, with its current values.
    gLabelProps(0, 5).Left = 1500;
    gLabelProps(0, 5).Listed = false;
    AssignPropChanges();
    EXPECT_TRUE(gLabelProps(0, 5).Listed);
    EXPECT_TRUE(gPropLines.join("\n").contains("frmP1.lbl(5).Left=1500 "));
}

TEST_F(PropertyFileTest, EmptyLayoutGivesAZeroByteFileThatReadsAsNothing)
{
    for (double size : {0.0, 10.0}) {
        SCOPED_TRACE(size);
        // A new proposal in a fresh run each time.
        FreshPages();
        QFile::remove(PathOf("Proposals/Smith.qef"));
        QFile::remove(PathOf("Proposals/Smith.qpf"));
        gFontName = size == 0 ? "Arial" : "";  // a font without a name or of size 0 is not written
        gFontSize = size;
        // A row made bold and normal again: a layout change that lists nothing.
        gTextProps(0, 12).Changed = true;
        ASSERT_TRUE(Save());
        EXPECT_EQ(gPropLineLast, -1);
        ASSERT_TRUE(QFile::exists(PathOf("Proposals/Smith.qpf")));
        EXPECT_EQ(PropertyBytes(), QByteArray());
    }
    ReadFileProperties();
    EXPECT_EQ(gPropLineLast, -1);
}

TEST_F(PropertyFileTest, FontOfSizeZeroLeavesTheLastLabelLineLast)
{
    gLabelProps(1, 36) = Look(0, 0, "", "Arial", false, 8, 0, false, false);
    gFontName = "Arial";
    gFontSize = 0;
    ASSERT_TRUE(Save());
    EXPECT_EQ(PropertyBytes(),
              "frmP2.lbl(36).Left=0 .Top=0 .Caption= .FontName=Arial .FontBold=False .FontSize=8 .ForeColor=0 "
              ".FontItalic=False .FontUnderline=False\r\n");
}

// A read-only layout file is replaced by the save as any other, and left
// writable by its owner. (A backup copy's save writes the layout of its
// proposal: backup_copy_layout_test.cpp.)
TEST_F(PropertyFileTest, ASaveReplacesAReadOnlyLayoutFile)
{
    gLabelProps(0, 0) = Look(10, 20, "A", "Arial", false, 8, 0, false, false);
    ASSERT_TRUE(Save());
    ASSERT_TRUE(PropertyBytes().contains(".Caption=A "));
    ASSERT_TRUE(QFile::setPermissions(PathOf("Proposals/Smith.qpf"), QFileDevice::ReadOwner));
    // The label captioned again, as the label editor leaves it.
    gLabelProps(0, 0).Caption = "B";
    gLabelProps(0, 0).Listed = false;
    ASSERT_TRUE(Save());
    EXPECT_TRUE(PropertyBytes().contains(".Caption=B "));
    EXPECT_TRUE(QFile::permissions(PathOf("Proposals/Smith.qpf")) & QFileDevice::WriteOwner);
}

TEST_F(PropertyFileTest, ASaveIntoAMissingFolderIsReported)
{
    gCurrentFolder = ProgramFolder() + "Nowhere/";
    gLabelProps(0, 0) = Look(10, 20, "A", "Arial", false, 8, 0, false, false);
    EXPECT_FALSE(Save());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveEventFile."));
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("Error Number: 76"));
    EXPECT_FALSE(QFile::exists(PathOf("Nowhere")));
    // The layout change stays pending for the next save.
    EXPECT_FALSE(gLabelProps(0, 0).Listed);
}

TEST_F(PropertyFileTest, OnlyAFileOfExactlyTheProposalsNameIsRead)
{
    const QByteArray bold = "frmP2.txt(3).FontBold=True\r\n";
    WriteFile("Proposals/smith.qpf", bold);  // the name in another letter case
    ReadFileProperties();
    EXPECT_FALSE(Item(2).txt(3).FontBold());
    EXPECT_EQ(gPropLineLast, -1);

    WriteProperty(bold);
    ReadFileProperties();
    EXPECT_TRUE(Item(2).txt(3).FontBold());
    EXPECT_EQ(gPropLineLast, 0);
}

TEST_F(PropertyFileTest, EdgeLinesOfStoredFiles)
{
    WriteProperty(
        // an older label line with seven values: the label keeps its italic and underline
        "frmP2.lbl(3).Left=100 .Top=200 .Caption=   Three blanks .FontName=Arial .FontBold=True .FontSize=12 "
        ".ForeColor=16711680\r\n"
        // lines that begin with neither "frm" nor "UDP", or name no page or kind
        "Comment line\r\n"
        "frmP7.txt(1).FontBold=True\r\n"
        "frmP6_1.lbl(2).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=12 .ForeColor=0\r\n"
        "frmP1.pic.Picture=logo.jpg .Left=0 .Top=0\r\n"
        // a bold line with the value False
        "frmP2.txt(9).FontBold=False\r\n");
    Item(2).lbl(3).SetFontItalic(true);
    Item(2).txt(9).SetFontBold(true);
    const QString p6Label = P6Copy().lbl(2).Caption();
    ReadFileProperties();
    EXPECT_EQ(ParseReports(), 0);
    const vb::Label& l = Item(2).lbl(3);
    EXPECT_EQ(l.Caption(), "   Three blanks");
    EXPECT_EQ(l.ForeColor(), 16711680);
    EXPECT_TRUE(l.FontBold());
    EXPECT_TRUE(l.FontItalic());
    EXPECT_FALSE(l.FontUnderline());
    EXPECT_TRUE(gLabelProps(1, 3).FontItalic);
    EXPECT_EQ(gLabelProps(1, 3).Caption, "   Three blanks");
    EXPECT_EQ(P6Copy().lbl(2).Caption(), p6Label);
    EXPECT_FALSE(Item(2).txt(9).FontBold());
    EXPECT_FALSE(gTextProps(1, 9).FontBold);
}

TEST_F(PropertyFileTest, DamagedLinesAreReportedAndSkippedWithoutTouchingTheTables)
{
    const QByteArray damaged =
        "frmP2.txt(70).FontBold=True\r\n"           // no such area
        "frmP1.txt(40).FontBold=True\r\n"           // page 1 has areas 0 to 29
        "frmP2.txt(x).FontBold=True\r\n"            // no index
        "frmP2.txt(5).FontBold=Perhaps\r\n"         // no Boolean
        "frmP2.txt(5).Text=A template text\r\n"     // a format line
        "frmP1.txq(3).QtyBox=True\r\n"              // a client field, not an item row
        "frmP6.txq(1).QtyBox=True\r\n"              // page 6 has no rows
        "frmP6.txt(1).FontBold=True\r\n"            // nor layout of its areas
        "frmP1.lbl(34).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=12 .ForeColor=0\r\n"
        "frmP2.lbl(4).Left=1 .Top=1 .Caption=x .FontName=Arial .FontBold=True .FontSize=big .ForeColor=0\r\n"
        "frmP2.lbl(4).Left=720\r\n"                 // cut after its first value
        "UDP.FontName=Courier New\r\n"              // a font line without its size
        "frmP2.txt(6).FontBold=True\r\n"            // a sound line after the damaged ones
        "frmP3.lbl(1).Left=55 .Top=66 .Caption=ok .FontName=Arial .FontBold=False .FontSize=8 .ForeColor=0 "
        ".FontItalic=False .FontUnderline=False";   // the last line without its CR LF
    WriteProperty(damaged);
    const QString captionBefore = Item(2).lbl(4).Caption();
    const double leftBefore = Item(2).lbl(4).Left();
    const QString fontBefore = gFontName;
    for (int i = 0; i < 12; ++i)
        dialogs.Answer(vb::vbOK);
    ReadFileProperties();
    EXPECT_EQ(ParseReports(), 12);
    EXPECT_EQ(gPropLineLast, 13);
    EXPECT_FALSE(P6().txt(1).FontBold());
    EXPECT_FALSE(gTextProps(5, 1).FontBold);
    // Nothing of the damaged lines reached the pages or the tables.
    EXPECT_FALSE(Item(2).txt(5).FontBold());
    EXPECT_FALSE(gTextProps(1, 5).FontBold);
    EXPECT_FALSE(gTextProps(0, 3).QtyBox);
    EXPECT_EQ(P1().txt(3).Width(), 6120);
    EXPECT_EQ(Item(2).lbl(4).Caption(), captionBefore);
    EXPECT_EQ(Item(2).lbl(4).Left(), leftBefore);
    EXPECT_FALSE(gLabelProps(1, 4).Changed);
    EXPECT_FALSE(gLabelProps(0, 33).Changed);
    EXPECT_EQ(gFontName, fontBefore);
    // The sound lines are applied.
    EXPECT_TRUE(Item(2).txt(6).FontBold());
    EXPECT_EQ(Item(3).lbl(1).Left(), 55);
    EXPECT_TRUE(gLabelProps(2, 1).Listed);
}

TEST_F(PropertyFileTest, AnEmptyLineEndsTheParseButTheSubtitleIsStillTaken)
{
    WriteProperty("frmP2.txt(1).FontBold=True\r\n\r\nfrmP2.txt(2).FontBold=True\r\n");
    gLabelProps(0, 33).Caption = "Proposal for the Smith Wedding";
    ReadFileProperties();
    EXPECT_TRUE(Item(2).txt(1).FontBold());
    EXPECT_FALSE(Item(2).txt(2).FontBold());
    EXPECT_EQ(gPropLineLast, 2);  // every line is kept for a later Save As
    EXPECT_EQ(gProposalSubtitle, "Proposal for the Smith Wedding");
}

TEST_F(PropertyFileTest, PageOneSubtitleLabelBecomesTheSubtitle)
{
    WriteProperty("frmP1.lbl(33).Left=3000 .Top=4000 .Caption=Smith - Garden Party .FontName=Arial "
                  ".FontBold=True .FontSize=12 .ForeColor=0 .FontItalic=False .FontUnderline=False\r\n");
    ReadFileProperties();
    EXPECT_EQ(gProposalSubtitle, "Smith - Garden Party");
}

}  // namespace
