// Searching the proposal as a user does: Ctrl+F, a phrase typed into the
// search box, the results window with its labels and padded snippets, one
// hit opened straight away, a miss, the remembered phrases, and the search
// highlight on the page.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "document/search_highlight.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "support/typing_fixture.h"
#include "tools/search.h"
#include "support/user_input.h"
#include "support/list_items.h"

using testing_support::ItemsOf;
using testing_support::TypingFixture;

namespace {

using testing_support::ClickRow;

// The table shows the rules. The snippet starts at the word before the hit ("two three …" for
// "three"). When there is no space before the hit, it starts at the start of the text
// ("thequickbrownfox"). When the hit opens the text, the snippet is the phrase as typed ("The").
// Each snippet is cut or space-padded to 40 characters: "two three four five six seven eight nine"
// is exactly 40.
TEST(SearchSnippetTest, TheSnippetStartsAtTheWordBeforeTheHitAndIsFortyCharactersLong)
{
    const struct {
        const char* text;
        const char* phrase;
        const char* snippet;
    } cases[] = {
        {"the quick brown fox", "BROWN", "quick brown fox                         "},
        {"the quick brown fox", "The", "The                                     "},
        {"the quick brown fox", "quick", "the quick brown fox                     "},
        {"the quick brown fox", "fox", "brown fox                               "},
        {"a very long description of the birch arch with ivy and roses", "arch",
         "birch arch with ivy and roses           "},
        {"one two three four five six seven eight nine ten eleven", "three",
         "two three four five six seven eight nine"},
        {"thequickbrownfox", "brown", "thequickbrownfox                        "},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // The position handed to SearchSnippet is 1-based, so the 0-based indexOf result gets 1
        // added: "brown" sits at index 10 in "the quick brown fox", so pos is 11.
        const int pos = static_cast<int>(text.indexOf(QString::fromLatin1(c.phrase), 0, Qt::CaseInsensitive)) + 1;
        EXPECT_EQ(SearchSnippet(text, pos, QString::fromLatin1(c.phrase)), QString::fromLatin1(c.snippet)) << c.text;
    }
}

// Search drives the find dialog the way a user does. FillProposal puts "brown" in three areas and
// "arch" in one, across pages 1 to 4.
class SearchTest : public TypingFixture {
protected:
    // Ctrl+F in the page area being edited, the phrase typed, Enter.
    void Search(const QString& phrase)
    {
        // The helper's assertions stop at once if Ctrl+F did not create frmSearch, or did not put
        // focus in its phrase box.
        Key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(vb::InstanceExists<frmSearch>());
        frmSearch& s = vb::Instance<frmSearch>();
        ASSERT_EQ(Focused(), &s.cmbSearch);
        // The box can open showing a remembered phrase, so its text is selected and deleted before
        // the new phrase is typed.
        QTest::keyClick(s.cmbSearch.Widget(), Qt::Key_A, Qt::ControlModifier);  // the box's text, selected
        QTest::keyClick(s.cmbSearch.Widget(), Qt::Key_Delete);
        for (QChar c : phrase)
            Key(c.toLatin1());
        // Enter closes the dialog on its press.
        QTest::keyPress(s.cmbSearch.Widget(), Qt::Key_Return);
    }
    void FillProposal()
    {
        // "Brownlee" also matches "BROWN", and "Brown" on page 3 opens its text, which is why its
        // snippet in the results is the typed phrase.
        ItemPageNumber(2).txt(4).SetText("the quick brown fox");
        ItemPageNumber(3).txt(0).SetText("Brown bag lunch");
        ItemPageNumber(4).txt(10).SetText("white birch arch");
        Page1().txt(2).SetText("Jane Brownlee");
        Focus(0, 3);
    }
};

// With more than one hit, the results window opens and lists the hits page by page. Page 1 comes
// first even though it was filled last.
TEST_F(SearchTest, HitsOnSeveralPagesAreListedWithLabelsAndPaddedSnippets)
{
    FillProposal();
    Search("BROWN");
    EXPECT_FALSE(vb::InstanceExists<frmSearch>());
    // Several hits close the search dialog and open frmSR instead of going straight to an area.
    ASSERT_TRUE(gSearchResultsOpen);
    frmSR& results = vb::Instance<frmSR>();
    EXPECT_EQ(results.lblSearch.Caption(), "BROWN");
    // Labels count text areas from 1, so txt(2) on page 1 reads "Text Area 3".
    EXPECT_EQ(ItemsOf(results.lstResults(0)),
              (QStringList{"Page 1 - Text Area 3", "Page 2 - Text Area 5", "Page 3 - Text Area 1"}));
    // The hidden key column holds the form name and the 0-based area index, which
    // HighlightSearchPhrase later reads.
    EXPECT_EQ(ItemsOf(results.lstResults(1)), (QStringList{"frmP1:2", "frmP2:4", "frmP3:0"}));
    EXPECT_EQ(ItemsOf(results.lstResults(2)), (QStringList{"Jane Brownlee                           ",
                                                        "quick brown fox                         ",
                                                        "BROWN                                   "}));
    EXPECT_TRUE(results.TopMost());
    EXPECT_EQ(results.Left(), 1500);
    EXPECT_EQ(results.Top(), 1500);
    // A click on a row opens its hit; the other list follows the row.
    ClickRow(results.lstResults(0), 1);
    // Clicking row 1 of the label list moves the snippet list to the same row.
    EXPECT_EQ(results.lstResults(2).ListIndex(), 1);
    ItemPage& page2 = ItemPageNumber(2);
    EXPECT_EQ(Main().ActiveForm(), &page2);
    EXPECT_EQ(Focused(), &page2.txt(4));
    // "brown" starts at 0-based index 10 of "the quick brown fox", and the selection is the
    // phrase's 5 characters.
    EXPECT_EQ(page2.txt(4).SelStart(), 10);
    EXPECT_EQ(page2.txt(4).SelLength(), 5);
    // Clicking the same row again after moving away opens it again.
    Focus(0, 5);
    // This click lands on the snippet list, and the label list follows, so the lists stay in step
    // from either side.
    ClickRow(results.lstResults(2), 1);
    EXPECT_EQ(results.lstResults(0).ListIndex(), 1);
    EXPECT_EQ(Focused(), &page2.txt(4));
    EXPECT_EQ(page2.txt(4).SelLength(), 5);
    // A hit whose phrase was edited away selects nothing.
    page2.txt(4).SetText("the quick red fox");
    Focus(0, 5);
    // The hit is looked up again in the area's current text. Once "brown" is gone, the area still
    // gets focus, but nothing is selected and no message box is shown.
    ClickRow(results.lstResults(0), 1);
    EXPECT_EQ(Focused(), &page2.txt(4));
    EXPECT_EQ(page2.txt(4).SelLength(), 0);
    EXPECT_TRUE(dialogs.Asked().empty());
}

// A single hit skips the results window and opens its area directly.
TEST_F(SearchTest, OneHitOpensItsAreaWithThePhraseSelected)
{
    FillProposal();
    Search("Birch Arch");
    EXPECT_FALSE(gSearchResultsOpen);
    ItemPage& page4 = ItemPageNumber(4);
    EXPECT_EQ(Main().ActiveForm(), &page4);
    EXPECT_EQ(Focused(), &page4.txt(10));
    // "white " is 6 characters, so the hit starts at 6. Its length is the 10 characters of "Birch
    // Arch", and the selected text keeps the area's lowercase.
    EXPECT_EQ(page4.txt(10).SelStart(), 6);
    EXPECT_EQ(page4.txt(10).SelLength(), 10);
    EXPECT_EQ(page4.txt(10).SelText(), "birch arch");
}

// "qu.ck" and "b*" find nothing even though "quick" and "brown" exist, so dots and stars are
// matched literally, not as patterns.
TEST_F(SearchTest, AMissSaysSoAndThePhraseIsMatchedAsPlainText)
{
    FillProposal();
    ItemPageNumber(5).txt(0).SetText("Price (each) x2.5");
    for (const char* phrase : {"abc", "qu.ck", "b*", "(each", "x2.5"}) {
        vb::DialogResponder::Clear();
        const bool hit = QString::fromLatin1(phrase) == "(each" || QString::fromLatin1(phrase) == "x2.5";
        // Only a miss shows a message box, so only a miss gets an OK queued for it.
        if (!hit)
            dialogs.Answer(vb::vbOK);
        Search(QString::fromLatin1(phrase));
        if (hit) {
            EXPECT_TRUE(dialogs.Asked().empty()) << phrase;
            // Each plain-text hit is the one area on page 5, so it opens directly.
            EXPECT_EQ(Focused(), &ItemPageNumber(5).txt(0)) << phrase;
            continue;
        }
        ASSERT_EQ(dialogs.Asked().size(), 1u) << phrase;
        EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("Your search for \"") + phrase + "\" was not found.");
        Focus(0, 3);
    }
    // Only the phrases found are remembered.
    EXPECT_EQ(gRecentSearchCount, 2);
    // Found phrases are kept in the order they were searched.
    EXPECT_EQ(gRecentSearches.mid(0, 2), (QStringList{"(each", "x2.5"}));
}

// The first Ctrl+F shows an empty list and an empty box. "fox" and "FOX" are stored once, so
// repeats are compared without case and the first spelling is kept.
TEST_F(SearchTest, RememberedPhrasesFillTheBoxOldestFirstWithoutRepeats)
{
    FillProposal();
    Key(Qt::Key_F, Qt::ControlModifier);
    frmSearch& first = vb::Instance<frmSearch>();
    EXPECT_EQ(first.cmbSearch.ListCount(), 0);
    EXPECT_EQ(first.cmbSearch.Text(), "");
    first.cmdCancel_Click();
    Focus(0, 3);
    Search("fox");
    Focus(0, 3);
    Search("FOX");
    Focus(0, 3);
    Search("arch");
    Focus(0, 3);
    EXPECT_EQ(gRecentSearchCount, 2);
    Key(Qt::Key_F, Qt::ControlModifier);
    frmSearch& s = vb::Instance<frmSearch>();
    EXPECT_EQ(ItemsOf(s.cmbSearch), (QStringList{"fox", "arch"}));
    // The box opens showing the newest phrase, while the list runs oldest first.
    EXPECT_EQ(s.cmbSearch.Text(), "arch");
    // Enter searches the phrase the box shows.
    QTest::keyPress(s.cmbSearch.Widget(), Qt::Key_Return);
    EXPECT_EQ(Focused(), &ItemPageNumber(4).txt(10));
    EXPECT_EQ(ItemPageNumber(4).txt(10).SelText(), "arch");
}

// An empty phrase leaves the dialog open and visible, searches nothing and shows no message.
// Cancel then closes it and clears the remembered phrase.
TEST_F(SearchTest, AnEmptyPhraseSearchesNothingAndCancelForgetsThePhrase)
{
    FillProposal();
    Search("");
    ASSERT_TRUE(vb::InstanceExists<frmSearch>());
    frmSearch& s = vb::Instance<frmSearch>();
    EXPECT_TRUE(s.Visible());
    EXPECT_FALSE(gSearchResultsOpen);
    EXPECT_EQ(Main().lstResults(0).ListCount(), 0);
    EXPECT_TRUE(dialogs.Asked().empty());
    // The suppressed hover stays on for as long as the dialog is open; Cancel turns it off.
    EXPECT_TRUE(gHoverSuppressed);  // the toolbar's search image looks pressed
    s.cmdCancel.DoClick();
    EXPECT_FALSE(vb::InstanceExists<frmSearch>());
    EXPECT_EQ(gSearchPhrase, "");
    EXPECT_FALSE(gHoverSuppressed);
}

TEST_F(SearchTest, ThisPageOnlyListsLabelsWithEmptySnippets)
{
    Page6().txt(4).SetText("500.00");
    Page6().txt(5).SetText("1,500.00");
    UpdatePageButtons(5);
    Page6().txt(0).SetFocus();
    Key(Qt::Key_F, Qt::ControlModifier);
    frmSearch& s = vb::Instance<frmSearch>();
    // Clicking the first option limits the search to the current page and puts focus back in the
    // phrase box.
    QTest::mouseClick(s.optSearch(0).Widget(), Qt::LeftButton);
    EXPECT_FALSE(gSearchAllPages);
    EXPECT_EQ(Focused(), &s.cmbSearch);
    Type("500");
    QTest::keyPress(s.cmbSearch.Widget(), Qt::Key_Return);
    frmSR& results = vb::Instance<frmSR>();
    // "500" matches both "500.00" and "1,500.00", so there are two hits and the results window
    // opens. In this mode the snippet column holds empty strings.
    EXPECT_EQ(ItemsOf(results.lstResults(0)), (QStringList{"Page 6 - Text Area 5", "Page 6 - Text Area 6"}));
    EXPECT_EQ(ItemsOf(results.lstResults(2)), (QStringList{"", ""}));
    EXPECT_EQ(Main().lstResults(2).ListCount(), 0);
}

// With UpdatePageButtons(6), Find shows a refusal and no dialog. When results are open, Find asks
// first: No keeps the results and opens nothing, while Yes clears them and opens the search
// dialog.
TEST_F(SearchTest, FindIsRefusedOnTheClientCopyAndAsksBeforeClearingOpenResults)
{
    FillProposal();
    UpdatePageButtons(6);
    dialogs.Answer(vb::vbOK);
    Main().mnuEditFind.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Search is not possible on this Page.");
    EXPECT_FALSE(vb::InstanceExists<frmSearch>());
    Focus(0, 3);
    Search("brown");
    ASSERT_TRUE(gSearchResultsOpen);
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbNo);
    Main().mnuEditFind.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "This will clear the current search results. Continue.");
    EXPECT_EQ(dialogs.Asked()[0].title, "Starting New Search");
    EXPECT_TRUE(gSearchResultsOpen);
    EXPECT_FALSE(vb::InstanceExists<frmSearch>());
    dialogs.Answer(vb::vbYes);
    Main().mnuEditFind.DoClick();
    EXPECT_FALSE(gSearchResultsOpen);
    EXPECT_TRUE(vb::InstanceExists<frmSearch>());
}

TEST_F(SearchTest, AHitBelowTheVisiblePartScrollsThePageDown)
{
    ItemPage& page2 = ItemPageNumber(2);
    page2.txt(30).SetText("garland of ivy");
    Focus(0, 3);
    Search("garland");
    EXPECT_EQ(Main().ActiveForm(), &page2);
    // A negative Top shows the page was moved up to bring txt(30) into view. The 7-character
    // selection is "garland".
    EXPECT_LT(page2.Top(), 0);
    EXPECT_EQ(page2.txt(30).SelLength(), 7);
    // A key whose page name is in other letters still finds its page; a key
    // that can't be read says so.
    HighlightSearchPhrase("FRMP3:0");
    EXPECT_EQ(Main().ActiveForm(), &ItemPageNumber(3));
    dialogs.Answer(vb::vbOK);
    HighlightSearchPhrase("frmP3:x");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "Error encountered while highlighting search phrase.\r\nError Number: 13\r\nError Description: Type mismatch");
}

}  // namespace
