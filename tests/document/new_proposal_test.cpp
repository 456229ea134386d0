// The new-proposal reset: what every page, table and flag holds afterwards,
// with and without a default format, and the logo it leaves on page 1.
#include <gtest/gtest.h>

#include <QImage>

#include "support/main_window_fixture.h"
#include "document/new_proposal.h"
#include "document/totals.h"
#include "pages/page_windows.h"

namespace {

using testing_support::MainWindowFixture;

// A reset fills each page text slot with 120 spaces rather than an empty string, for both the live
// and the saved texts.
const QString kBlanks(120, u' ');

// Page windows are reached by index through PageWindowOf; indexes 0 to 5 carry page texts and
// tables, and index 6 is also walked for areas and labels.
class NewProposalTest : public MainWindowFixture {
protected:
    static PageWindow& PageAt(int index) { return PageWindowOf(index); }

    // Leaves traces of a proposal everywhere the reset is to clear.
    void DirtyEverything()
    {
        // This puts text in every live and saved slot of pages 0 to 5, so a reset that skipped any
        // slot would show a leftover.
        for (int p = 0; p <= 5; ++p) {
            for (QString& t : PageTexts(p))
                t = QStringLiteral("typed");
            for (QString& t : PageSavedTexts(p))
                t = QStringLiteral("saved");
        }
        // Every area of all seven windows gets text and bold, up to and including HighestArea.
        for (int p = 0; p <= 6; ++p) {
            PageWindow& page = PageAt(p);
            for (int i = 0; i <= page.HighestArea(); ++i) {
                page.txt(i).SetText(QStringLiteral("12"));
                page.txt(i).SetFontBold(true);
            }
        }
        // These are label changes a reset must undo: a Moved tag, hidden labels, a moved heading
        // and a page 6 label hidden with kHideTag.
        ItemPageNumber(3).lbl(5).SetTag(QStringLiteral("Moved"));
        ItemPageNumber(3).lbl(5).SetVisible(false);
        ItemPageNumber(3).lbl(0).SetLeft(10);
        Page6().lbl(20).SetTag(kHideTag);
        Page6().lbl(20).SetVisible(false);
        // A visible mark with an empty tag is an area marked tax-exempt.
        ItemPageNumber(2).imgNoTax(40).SetVisible(true);
        ItemPageNumber(2).imgNoTax(40).SetTag(QString());
        // Totals, tables and counters are all given nonzero values, so each one can be seen to
        // return to zero or empty.
        gPageSubTotals = {1, 2, 3, 4, 5};
        gPageTaxable = {1, 2, 3, 4, 5};
        gItemAmounts[2][40] = 7;
        gItemTaxable[2][40] = 7;
        gSubTotal = gTaxableSubTotal = gSalesTax = gTotal = gDeposit = gBalance = 9;
        gTextProps(1, 4).FontBold = true;
        gFormatTextProps(2, 4).Text = QStringLiteral("format text");
        gLabelProps(3, 2).Changed = true;
        gLabelPropsSaved(3, 2).Caption = QStringLiteral("saved");
        gPropLines = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        gPropLineLast = 1;
        gProposalSubtitle = QStringLiteral("Proposal for Smith");
        NameNewProposal(QStringLiteral("Smith"));
        gFootnoteText = QStringLiteral("note");
        gFootnoteSavedText = QStringLiteral("note");
        gKeyCount = 12;
        gSelectedCount = 3;
        gPageCount = 3;
        gCurrentArea = 7;
        gCurrentLabel = 4;
        gFontName = QStringLiteral("Courier New");
        gFontSize = 14;
        Main().mnuFileDelete.SetEnabled(true);
        Main().cmdReCalc.SetBackColor(0xFF);
        // This leaves page index 4 current, so the reset must switch back to page index 0.
        UpdatePageButtons(4);
    }

    // Checks the state that both a fresh load and StartNewFile must leave.
    void ExpectEmptyProposal()
    {
        for (int p = 0; p <= 5; ++p) {
            PageWindow& page = PageAt(p);
            for (int i = 0; i <= page.HighestArea(); ++i) {
                SCOPED_TRACE(page.Name().toStdString() + " area " + std::to_string(i));
                EXPECT_EQ(PageTexts(p)[static_cast<size_t>(i)], kBlanks);
                EXPECT_EQ(PageSavedTexts(p)[static_cast<size_t>(i)], kBlanks);
                EXPECT_EQ(page.txt(i).Text(), QString());
                EXPECT_FALSE(page.txt(i).FontBold());
            }
        }
        for (int i = 0; i <= 5; ++i) {
            EXPECT_EQ(Page6Copy().txt(i).Text(), QString());
            EXPECT_FALSE(Page6Copy().txt(i).FontBold());
        }
        // Amount arrays cover page indexes 0 to 4 with areas 0 to 65, one page fewer than the text
        // tables.
        for (int p = 0; p <= 4; ++p) {
            EXPECT_EQ(gPageSubTotals[static_cast<size_t>(p)], 0);
            EXPECT_EQ(gPageTaxable[static_cast<size_t>(p)], 0);
            for (int i = 0; i <= 65; ++i) {
                EXPECT_EQ(gItemAmounts[static_cast<size_t>(p)][static_cast<size_t>(i)], 0);
                EXPECT_EQ(gItemTaxable[static_cast<size_t>(p)][static_cast<size_t>(i)], 0);
            }
        }
        for (double total : {gSubTotal, gTaxableSubTotal, gSalesTax, gTotal, gDeposit, gBalance})
            EXPECT_EQ(total, 0);
        for (int p = 0; p <= 5; ++p) {
            for (int i = 0; i <= 65; ++i) {
                EXPECT_FALSE(gTextProps(p, i).FontBold);
                EXPECT_TRUE(gFormatTextProps(p, i).Text.isEmpty());
            }
            for (int i = 0; i <= 64; ++i) {
                EXPECT_FALSE(gLabelProps(p, i).Changed) << "page " << p << " label " << i;
                EXPECT_TRUE(gLabelPropsSaved(p, i).Caption.isEmpty());
            }
        }
        // The proposal lines are reset to a list holding one empty string, not to an empty list,
        // with the last index at 0.
        EXPECT_EQ(gPropLines, QStringList{QString()});
        EXPECT_EQ(gPropLineLast, 0);

        EXPECT_FALSE(gFileOpen);
        EXPECT_FALSE(Main().mnuFileDelete.Enabled());
        EXPECT_TRUE(gProposalBaseName.isEmpty());
        EXPECT_TRUE(gProposalFileName.isEmpty());
        EXPECT_TRUE(gFootnoteText.isEmpty());
        EXPECT_TRUE(gFootnoteSavedText.isEmpty());
        EXPECT_EQ(gKeyCount, 0);
        EXPECT_EQ(gSelectedCount, 0);
        // Six pages are in use, matching the caption checked below.
        EXPECT_EQ(gPageCount, 6);
        EXPECT_EQ(gCurrentPage, 0);
        EXPECT_EQ(gCurrentForm, &Page1());
        EXPECT_EQ(gCurrentArea, 0);
        EXPECT_EQ(gCurrentLabel, 0);
        EXPECT_EQ(Main().ActiveForm(), &Page1());
        EXPECT_TRUE(Page1().Visible());
        EXPECT_FALSE(gSuppressPageEvents);
        // The font goes back to Arial 10 even after DirtyEverything set Courier New 14.
        EXPECT_EQ(gFontName, QStringLiteral("Arial"));
        EXPECT_EQ(gFontSize, 10);

        EXPECT_EQ(gProposalSubtitle, QStringLiteral("Proposal for (Client's Name)"));
        // With no page title preference, the title is the company name followed by " - Event
        // Proposal - ".
        EXPECT_EQ(gPageTitle, QStringLiteral("Blossom & Vine Events - Event Proposal - "));
        EXPECT_EQ(Main().lblTotal.Caption(), QStringLiteral("Running Sub-Total = $ 0.00"));
        EXPECT_EQ(Main().cmdReCalc.BackColor(), kButtonFaceColor);
        EXPECT_EQ(Main().lblHighestPage.Caption(), QStringLiteral("Utilizing 6 of 6 Available Pages"));
        // After a reset the footnote button shows the image of imgFNote(0).
        EXPECT_EQ(Main().imgFootNotes.Picture().image, Main().imgFNote(0).Picture().image);

        // Labels: untagged and visible, except the currency labels of pages 1 to 5.
        const int lastLabel[7] = {33, 36, 36, 36, 36, 64, 64};
        for (int p = 0; p <= 6; ++p) {
            PageWindow& page = PageAt(p);
            for (int i = 0; i <= lastLabel[p]; ++i) {
                SCOPED_TRACE(page.Name().toStdString() + " label " + std::to_string(i));
                // Only windows 0 to 4 hide labels whose caption is the currency symbol, tagging
                // them kHideTag; on windows 5 and 6 such labels stay visible.
                const bool currency = p <= 4 && page.lbl(i).Caption() == QStringLiteral("$");
                EXPECT_EQ(page.lbl(i).Visible(), !currency);
                EXPECT_EQ(page.lbl(i).Tag(), currency ? kHideTag : QString());
            }
            // Every tax-exempt mark hidden and tagged.
            for (int i = 0; i <= page.imgNoTax.UBound(); ++i) {
                // imgNoTax can have gaps, so indexes with no loaded control are skipped.
                if (!page.imgNoTax.Exists(i))
                    continue;
                EXPECT_FALSE(page.imgNoTax(i).Visible());
                EXPECT_EQ(page.imgNoTax(i).Tag(), kHideTag);
            }
        }
    }
};

// The load alone runs the reset: it leaves no format open and shows the bare program caption.
TEST_F(NewProposalTest, TheLoadLeavesAnEmptyProposal)
{
    OpenMainWindow();
    ExpectEmptyProposal();
    EXPECT_FALSE(gFormatOpen);
    EXPECT_EQ(Main().Caption(), QStringLiteral("Ambrovel"));
}

// StartNewFile over a dirtied proposal must match a fresh load; the heading checks catch a reset
// that clears texts but leaves moved labels where they were.
TEST_F(NewProposalTest, AResetClearsAProposalAndRestoresTheDefaultLayout)
{
    OpenMainWindow();
    const double headingTop = ItemPageNumber(3).lbl(0).Top();
    DirtyEverything();

    StartNewFile();

    ExpectEmptyProposal();
    EXPECT_EQ(ItemPageNumber(3).lbl(0).Top(), headingTop);
    EXPECT_NE(ItemPageNumber(3).lbl(0).Left(), 10) << "the page defaults were applied again";
    EXPECT_TRUE(dialogs.Asked().size() == 1) << "only the load's No Events Found";
}

// After UpdateTotals writes 10.00 into page 6, the reset empties the six boxes there and in the
// copy instead of writing 0.00, while the running subtotal caption does show $ 0.00.
TEST_F(NewProposalTest, PageSixBoxesAreEmptyNotZero)
{
    OpenMainWindow();
    gPageSubTotals = {10};
    UpdateTotals();
    ASSERT_EQ(Page6().txt(0).Text(), QStringLiteral("10.00"));
    StartNewFile();
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(Page6().txt(i).Text(), QString());
        EXPECT_EQ(Page6Copy().txt(i).Text(), QString());
    }
    EXPECT_EQ(Main().lblTotal.Caption(), QStringLiteral("Running Sub-Total = $ 0.00"));
}

// A proposal typed after a backup copy is no copy to put back: every reset
// leaves no copy on view, with a file open before or not.
TEST_F(NewProposalTest, ViewingBackupIsClearedByEveryReset)
{
    OpenMainWindow();
    // The test runs once with gFileOpen false and once with it true, so both reset paths must drop
    // the backup view.
    for (const bool fileOpen : {false, true}) {
        SCOPED_TRACE(fileOpen ? "a file open" : "no file open");
        // Viewing a file from the Backup folder with the last argument true sets gViewingBackup,
        // which is checked first.
        ViewProposalFile(gProposalsFolder + "Backup/", "Ann Lee.qef", true);
        ASSERT_TRUE(gViewingBackup);
        gFileOpen = fileOpen;
        StartNewFile();
        EXPECT_FALSE(gViewingBackup);
        EXPECT_FALSE(gOnView.backupCopy);
        EXPECT_EQ(gProposalFileName, "");
        EXPECT_FALSE(gFileOpen);
    }
}

// The preference becomes the page title exactly, trailing space kept, so page 3's heading reads
// Spring Gala Page 3.
TEST_F(NewProposalTest, PageTitleFromThePreferenceWhenSet)
{
    gDefaultPageTitle = QStringLiteral("Spring Gala ");
    OpenMainWindow();
    EXPECT_EQ(gPageTitle, QStringLiteral("Spring Gala "));
    EXPECT_EQ(ItemPageNumber(3).lbl(0).Caption(), QStringLiteral("Spring Gala Page 3"));
}

// Hiding compares each caption with gCurrencySymbol exactly, at the time of the call: "$ " stays
// visible, a page 6 "$" stays visible, and the euro label hides only once the symbol becomes the
// euro sign.
TEST_F(NewProposalTest, CurrencyLabelsAreHiddenOnlyWhenTheCaptionIsExactlyTheSymbol)
{
    OpenMainWindow();
    ItemPageNumber(2).lbl(5).SetCaption(QStringLiteral("$"));
    ItemPageNumber(2).lbl(6).SetCaption(QStringLiteral("$ "));
    Page6().lbl(7).SetCaption(QStringLiteral("$"));
    Page1().lbl(25).SetCaption(QStringLiteral("\u20ac"));
    // All four start visible and untagged, so only HideCurrencyLabels decides their state.
    for (vb::Label* l : {&ItemPageNumber(2).lbl(5), &ItemPageNumber(2).lbl(6), &Page6().lbl(7), &Page1().lbl(25)}) {
        l->SetVisible(true);
        l->SetTag(QString());
    }

    HideCurrencyLabels();

    EXPECT_FALSE(ItemPageNumber(2).lbl(5).Visible());
    EXPECT_EQ(ItemPageNumber(2).lbl(5).Tag(), kHideTag);
    EXPECT_TRUE(ItemPageNumber(2).lbl(6).Visible());
    EXPECT_TRUE(Page6().lbl(7).Visible());
    EXPECT_EQ(Page6().lbl(7).Tag(), QString());
    EXPECT_TRUE(Page1().lbl(25).Visible());

    gCurrencySymbol = QStringLiteral("\u20ac");
    HideCurrencyLabels();
    EXPECT_FALSE(Page1().lbl(25).Visible());
}

// Writes a three-line format file in Latin-1, lines separated by CRLF with a trailing CRLF: area 5
// of page index 1 bold, area 0 of that page holding Centerpieces, and a text font line.
class DefaultFormatTest : public NewProposalTest {
protected:
    void WriteFormat(const QString& name)
    {
        const QStringList lines = {BoldAreaLine(1, 5), AreaTextLine(1, 0, QStringLiteral("Centerpieces")),
                                   TextFontLine(QStringLiteral("Arial"), 10, 0, false)};
        WriteFile(QStringLiteral("Proposals/") + name, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
};

// A default format marked to load is opened at start-up: its path splits into gFormatFolder and
// gFormatFile, its bold and text reach both the format table and page 2, and page index 0 stays
// current; a later StartNewFile applies it again while it is open.
TEST_F(DefaultFormatTest, ADefaultFormatThatIsToBeLoadedIsOpenedAndApplied)
{
    WriteFormat(QStringLiteral("Wedding.fmt"));
    gDefaultFormatFile = gProposalsFolder + QStringLiteral("Wedding.fmt");
    gLoadDefaultFormat = true;
    OpenMainWindow();

    EXPECT_TRUE(gFormatOpen);
    EXPECT_EQ(gFormatFolder, gProposalsFolder);
    EXPECT_EQ(gFormatFile, QStringLiteral("Wedding.fmt"));
    EXPECT_TRUE(gFormatTextProps(1, 5).FontBold);
    EXPECT_TRUE(ItemPageNumber(2).txt(5).FontBold());
    EXPECT_EQ(gFormatTextProps(1, 0).Text, QStringLiteral("Centerpieces"));
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QStringLiteral("Centerpieces"));
    EXPECT_EQ(gCurrentPage, 0);

    // A new proposal while the format is open applies it again.
    ItemPageNumber(2).txt(5).SetFontBold(false);
    ItemPageNumber(2).txt(0).SetText(QStringLiteral("typed over"));
    StartNewFile();
    EXPECT_TRUE(ItemPageNumber(2).txt(5).FontBold());
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QStringLiteral("Centerpieces"));
}

// With gLoadDefaultFormat false, the stored path is ignored: no format is open, no name is set,
// and page 2 keeps its default text and weight.
TEST_F(DefaultFormatTest, ADefaultFormatNotToBeLoadedIsNotOpened)
{
    WriteFormat(QStringLiteral("Wedding.fmt"));
    gDefaultFormatFile = gProposalsFolder + QStringLiteral("Wedding.fmt");
    gLoadDefaultFormat = false;
    OpenMainWindow();
    EXPECT_FALSE(gFormatOpen);
    EXPECT_TRUE(gFormatFile.isEmpty());
    EXPECT_FALSE(ItemPageNumber(2).txt(5).FontBold());
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), QString());
}

// A path stored with backslashes is still split into folder and file, and the folder comes back
// equal to gProposalsFolder, with its forward slashes.
TEST_F(DefaultFormatTest, AStoredPathWithBackslashesNamesItsFolder)
{
    WriteFormat(QStringLiteral("Wedding.fmt"));
    QString stored = gProposalsFolder + QStringLiteral("Wedding.fmt");
    stored.replace(u'/', u'\\');
    gDefaultFormatFile = stored;
    gLoadDefaultFormat = true;
    OpenMainWindow();
    EXPECT_EQ(gFormatFolder, gProposalsFolder);
    EXPECT_EQ(gFormatFile, QStringLiteral("Wedding.fmt"));
    EXPECT_TRUE(ItemPageNumber(2).txt(5).FontBold());
}

// Writes a 20 by 10 red JPEG under the program folder; the save must succeed or the test stops.
class LogoTest : public NewProposalTest {
protected:
    void WriteLogo(const QString& name)
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(PathOf(name), "JPG"));
    }
};

// A bare logo file name is looked up in the program folder, and the picture is placed at the Left
// and Top given in the preferences.
TEST_F(LogoTest, EventsJpgComesFromTheProgramFolder)
{
    WriteLogo(QStringLiteral("events.jpg"));
    gPrefLogoFile = QStringLiteral("events.jpg");
    gPrefLogoLeft = 1440;
    gPrefLogoTop = 720;
    OpenMainWindow();
    EXPECT_FALSE(Page1().pic.Picture().IsEmpty());
    EXPECT_EQ(Page1().pic.Left(), 1440);
    EXPECT_EQ(Page1().pic.Top(), 720);
}

// An empty logo preference makes the reset hide the logo and uncheck the menu item, even after
// both were turned on.
TEST_F(LogoTest, AnEmptyLogoPreferenceHidesTheLogo)
{
    gPrefLogoFile.clear();
    OpenMainWindow();
    Page1().pic.SetVisible(true);
    Main().mnuEditLogoVisible.SetChecked(true);
    StartNewFile();
    EXPECT_FALSE(Page1().pic.Visible());
    EXPECT_FALSE(Main().mnuEditLogoVisible.Checked());
}

// A logo file that cannot be found raises a Program Error in StartNewFile, yet the reset still
// finishes; the first of the two messages comes from the load.
TEST_F(LogoTest, AMissingLogoIsReportedAndTheResetGoesOn)
{
    OpenMainWindow();
    gPrefLogoFile = QStringLiteral("nowhere-logo.jpg");
    dialogs.Answer(vb::vbOK);
    // This leaves page index 3 current, so the return to page 1 can be seen.
    UpdatePageButtons(3);
    StartNewFile();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].title, QStringLiteral("Program Error"));
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(QStringLiteral("An error occurred in StartNewFile.")));
    EXPECT_EQ(gCurrentPage, 0) << "page 1 is shown after the failing step";
    EXPECT_TRUE(Page1().Visible());
}

}  // namespace
