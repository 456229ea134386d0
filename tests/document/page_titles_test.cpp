// Page numbers, headings and subtitles on every page, the main window's
// caption and the pages-in-use status label.
#include <gtest/gtest.h>

#include "support/main_window_fixture.h"
#include "document/page_titles.h"

namespace {

using testing_support::OpenedMainWindowFixture;

class PageTitlesTest : public OpenedMainWindowFixture {
protected:
    // Centred on x = 6120, half the 12240-twip page width; a zero width would pass the position
    // check trivially, hence the second check.
    static void ExpectCentred(const vb::Label& label)
    {
        EXPECT_DOUBLE_EQ(label.Left(), 6120 - label.Width() / 2) << label.Caption().toStdString();
        EXPECT_GT(label.Width(), 0);
    }
};

// Indexes 0 to 5 get "Page n" and an open "Page n of " prefix. Index 6, the client copy, is named
// "Page 6" and holds a complete "Page 6 of 6".
TEST_F(PageTitlesTest, CaptionListsAreFilled)
{
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(gPageNames[static_cast<size_t>(k)], QStringLiteral("Page %1").arg(k + 1));
        EXPECT_EQ(gPageOfPrefixes[static_cast<size_t>(k)], QStringLiteral("Page %1 of ").arg(k + 1));
    }
    EXPECT_EQ(gPageNames[6], QStringLiteral("Page 6"));
    EXPECT_EQ(gPageOfPrefixes[6], QStringLiteral("Page 6 of 6"));
}

// A new proposal fills the client name placeholder on every page. Page 6 and the client copy add
// their own suffixes, all subtitles are centred, and the main window's event label shows the plain
// subtitle.
TEST_F(PageTitlesTest, ANewProposalWithoutAClientName)
{
    const QString subtitle = QStringLiteral("Proposal for (Client's Name)");
    EXPECT_EQ(Page1().lbl(33).Caption(), subtitle);
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(ItemPageNumber(n).lbl(36).Caption(), subtitle);
    EXPECT_EQ(Page6().lbl(64).Caption(), subtitle + QStringLiteral(" - Our Copy"));
    EXPECT_EQ(Page6Copy().lbl(64).Caption(), subtitle + QStringLiteral(" - Client's Copy"));
    ExpectCentred(Page1().lbl(33));
    ExpectCentred(ItemPageNumber(4).lbl(36));
    ExpectCentred(Page6().lbl(64));
    ExpectCentred(Page6Copy().lbl(64));
    EXPECT_EQ(Main().lblEvent.Caption(), subtitle);
    EXPECT_TRUE(Main().lblEvent.Visible());
}

// gLabelProps is indexed by page index (0 to 5) and label number. Page 6's entry stores the
// subtitle without the " - Our Copy" suffix, with the label's current position and font, and is
// marked changed.
TEST_F(PageTitlesTest, TheSubtitleIsRecordedWithoutTheCopySuffix)
{
    gProposalSubtitle = QStringLiteral("Proposal for Smith & Jones");
    gLabelProps(5, 64).Listed = true;
    UpdateEventNameLabels();
    const LabelProps& page6 = gLabelProps(5, 64);
    EXPECT_EQ(page6.Caption, QStringLiteral("Proposal for Smith & Jones"));
    EXPECT_TRUE(page6.Changed);
    EXPECT_TRUE(page6.Listed) << "Listed is left as it was";
    EXPECT_DOUBLE_EQ(page6.Left, Page6().lbl(64).Left());
    EXPECT_DOUBLE_EQ(page6.Top, Page6().lbl(64).Top());
    EXPECT_EQ(page6.FontName, Page6().lbl(64).FontName());
    EXPECT_EQ(gLabelProps(0, 33).Caption, QStringLiteral("Proposal for Smith & Jones"));
    EXPECT_TRUE(gLabelProps(0, 33).Changed);
    EXPECT_EQ(gLabelProps(2, 36).Caption, QStringLiteral("Proposal for Smith & Jones"));
    EXPECT_EQ(Main().lblEvent.Caption(), QStringLiteral("Proposal for Smith & Jones"));
}

// Shows the caption format in the expected strings: ": Format File = ..." appears only while a
// format is open, and " - File Name = ..." only when a proposal file is on view. Each case loads
// its file or a new proposal first.
TEST_F(PageTitlesTest, MainWindowCaption)
{
    const struct {
        bool formatOpen;
        const char* format;
        const char* file;
        const char* caption;
    } cases[] = {
        {false, "", "", "Ambrovel"},
        {false, "", "Smith.qef", "Ambrovel - File Name = Smith.qef"},
        {true, "Wedding.fmt", "", "Ambrovel: Format File = Wedding.fmt"},
        {true, "Wedding.fmt", "Smith.qef", "Ambrovel: Format File = Wedding.fmt - File Name = Smith.qef"},
    };
    for (const auto& c : cases) {
        gFormatOpen = c.formatOpen;
        gFormatFile = QString::fromLatin1(c.format);
        if (*c.file)
            ViewProposalFile(gProposalsFolder, QString::fromLatin1(c.file), false);
        else
            ViewNewProposal();
        UpdateEventNameLabels();
        EXPECT_EQ(Main().Caption(), QString::fromLatin1(c.caption));
    }
}

// With two pages in use, page 6 and the client copy take the last number, "Page 2 of 2", in both
// footer and heading. Pages 2 to 5 keep their own number, even past the count ("Page 5 of 2").
TEST_F(PageTitlesTest, PageNumbersForTheNumberOfPagesInUse)
{
    gPageCount = 2;
    UpdatePageNumbers();
    EXPECT_EQ(Page1().lbl(31).Caption(), QStringLiteral("Page 1 of 2"));
    EXPECT_EQ(ItemPageNumber(2).lbl(34).Caption(), QStringLiteral("Page 2 of 2"));
    EXPECT_EQ(ItemPageNumber(5).lbl(34).Caption(), QStringLiteral("Page 5 of 2"));
    EXPECT_EQ(Page6().lbl(63).Caption(), QStringLiteral("Page 2 of 2"));
    EXPECT_EQ(Page6Copy().lbl(63).Caption(), QStringLiteral("Page 2 of 2"));
    EXPECT_EQ(Page6().lbl(0).Caption(), gPageTitle + QStringLiteral("Page 2"));
    EXPECT_EQ(Page6Copy().lbl(0).Caption(), gPageTitle + QStringLiteral("Page 2"));
    EXPECT_EQ(ItemPageNumber(4).lbl(0).Caption(), gPageTitle + QStringLiteral("Page 4"));
    EXPECT_EQ(Main().lblHighestPage.Caption(), QStringLiteral("Utilizing 2 of 6 Available Pages"));
    ExpectCentred(Page6().lbl(0));
    ExpectCentred(ItemPageNumber(2).lbl(0));

    gPageCount = 6;
    UpdatePageNumbers();
    EXPECT_EQ(Page6().lbl(63).Caption(), QStringLiteral("Page 6 of 6"));
    EXPECT_EQ(Page6().lbl(0).Caption(), gPageTitle + QStringLiteral("Page 6"));
    EXPECT_EQ(Main().lblHighestPage.Caption(), QStringLiteral("Utilizing 6 of 6 Available Pages"));
}

// An empty default title falls back to the company name followed by " - Event Proposal - ".
TEST_F(PageTitlesTest, EmptyTitlePreferenceUsesTheCompanyName)
{
    gDefaultPageTitle.clear();
    InitPageCaptions();
    EXPECT_EQ(gPageTitle, QStringLiteral("Blossom & Vine Events - Event Proposal - "));
    UpdatePageNumbers();
    EXPECT_EQ(ItemPageNumber(3).lbl(0).Caption(), QStringLiteral("Blossom & Vine Events - Event Proposal - Page 3"));
}

// Without gTitleChanged the headings are not marked changed. With it set, the headings of indexes
// 1 to 4 are recorded with caption and position, and the flag is cleared so the next call does not
// record them again.
TEST_F(PageTitlesTest, ChangedHeadingsAreRecordedOnce)
{
    gPageTitle = QStringLiteral("Gala - ");
    gTitleChanged = false;
    UpdatePageNumbers();
    for (int p = 1; p <= 5; ++p)
        EXPECT_FALSE(gLabelProps(p, 0).Changed);

    gTitleChanged = true;
    UpdatePageNumbers();
    EXPECT_FALSE(gTitleChanged);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(gLabelProps(p, 0).Changed);
        EXPECT_EQ(gLabelProps(p, 0).Caption, QStringLiteral("Gala - Page %1").arg(p + 1));
        EXPECT_DOUBLE_EQ(gLabelProps(p, 0).Left, ItemPageNumber(p + 1).lbl(0).Left());
    }
    EXPECT_EQ(gLabelProps(5, 0).Caption, QStringLiteral("Gala - Page 6"));
}

}  // namespace
