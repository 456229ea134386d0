// The frequent terms window and its dialogs used as a user does: adding,
// editing, removing terms and changing their case (with the exact bytes of
// the terms file), the window's place in the preferences, the file list with
// F5 and F6 from the pages, deleting a terms file, dragging a term onto a
// row, and how the window follows the start-up and the main window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTest>

#include "document/preference_reading.h"
#include "core/tool_commands.h"
#include "document/term_lists.h"
#include "pages/item_page.h"
#include "support/typing_fixture.h"
#include "platform/eventfilter.h"
#include "platform/menu.h"
#include "platform/system.h"
#include "platform/vbstrings.h"
#include "storage/preferences.h"
#include "support/full_disk.h"
#include "tools/frmCalc.h"
#include "tools/frmFUT.h"
#include "tools/term_dialogs.h"
#include "document/terms_reading.h"
#include "support/user_input.h"
#include "support/list_items.h"

using testing_support::ItemsOf;
using testing_support::TypingFixture;

namespace {

using testing_support::ClickRow;

class TermsWindowTest : public TypingFixture {
protected:
    void TearDown() override
    {
        // The drag test installs a hook that captures its own locals; clearing it before the base
        // teardown keeps it from firing in a later test.
        vb::SetDragHookForTesting(nullptr);
        TypingFixture::TearDown();
    }
    void BeforeOpening() override
    {
        // Every test starts from this one-term file with no line break, so the exact-byte checks
        // below show terms joined by CR LF with none after the last.
        WriteFile("Proposals/Default Terms.fut", "Roses [12.50]");
    }
    static frmFUT& Terms() { return vb::Instance<frmFUT>(); }
    // Reads raw bytes so separators and the missing final line break are compared exactly; the
    // name defaults to the file the window opens with.
    QByteArray TermsFile(const QString& name = "Default Terms.fut") const { return ReadFile("Proposals/" + name); }
    static void Click(vb::CommandButton& b) { QTest::mouseClick(b.Widget(), Qt::LeftButton); }
    // Chooses `item` from the Text Box menu that a right click on `area`
    // pops up (the click sets the menu's items for the area's selection).
    static void ChooseFromTextBoxMenu(vb::TextBox& area, vb::Menu& item)
    {
        // An empty recorder is set only around the right click and reset to an empty function
        // right after, so only this click's popup goes to it.
        vb::SetPopupRecorderForTesting([](const vb::Menu&) {});
        QTest::mouseClick(area.Widget(), Qt::RightButton, {}, QPoint(2, 2));
        vb::SetPopupRecorderForTesting({});
        // The item is clicked directly once the right click has set up the menu for the selection.
        item.DoClick();
    }
    // Types into the add dialog's entry and presses Enter.
    static void AddTerm(const QString& typed)
    {
        frmAddFUT& add = vb::Instance<frmAddFUT>();
        add.Show();
        QTest::mouseClick(add.cmdClear.Widget(), Qt::LeftButton);  // empties the entry, focus in it
        // Keys are sent as toLatin1 characters, so a typed string must be Latin-1; any other
        // character would arrive as key 0.
        for (QChar c : typed)
            QTest::keyClick(add.txtAddFUT.Widget(), c.toLatin1());
        // Enter adds the term and, as the add test shows, leaves the dialog open, so AddTerm can
        // be called again on the same instance.
        QTest::keyClick(add.txtAddFUT.Widget(), Qt::Key_Return);
    }
    // Preference lines as the file holds them: every key, no values.
    static void FillPreferenceLines()
    {
        gPrefs.clear();
        for (int i = 0; i < kPrefLineCount; ++i)
            gPrefs << PreferenceKey(i);
        gPrefLast = kPrefLineCount - 1;
    }
};

TEST_F(TermsWindowTest, TheStartUpOpensTheWindowFloatingWithTheTermsAndAutoCompleteOn)
{
    frmFUT& terms = Terms();
    // At start-up the window is open and on top, its caption is the file name without ".fut", and
    // auto-complete is on, with button 0 offering to turn it off.
    EXPECT_TRUE(gFUTOpen);
    EXPECT_TRUE(terms.Visible());
    EXPECT_TRUE(terms.TopMost());
    EXPECT_EQ(terms.Caption(), "Default Terms");
    EXPECT_EQ(ItemsOf(terms.lstFUT), QStringList{"Roses [12.50]"});
    EXPECT_TRUE(gAutoComplete);
    EXPECT_EQ(terms.cmdOpt(0).Caption(), "Disable Auto Complete");
    // The page keeps the focus.
    EXPECT_EQ(Focused(), &Page1().txt(0));
    // Button 0 toggles auto-complete, and its caption always names the opposite action.
    Click(terms.cmdOpt(0));
    EXPECT_FALSE(gAutoComplete);
    EXPECT_EQ(terms.cmdOpt(0).Caption(), "Enable Auto Complete");
    // Closing and opening again switches auto-complete back on.
    terms.Unload();
    EXPECT_FALSE(gFUTOpen);
    EXPECT_FALSE(gAutoComplete);
    // The Options menu item opens the window again.
    Main().mnuOptFUT.DoClick();
    EXPECT_TRUE(gFUTOpen);
    EXPECT_TRUE(gAutoComplete);
}

TEST_F(TermsWindowTest, AnAddedTermIsTrimmedSortedInAndTheFileHoldsExactlyTheList)
{
    // " Lilies " is stored trimmed as "Lilies" and placed before "Roses [12.50]"; the file is
    // rewritten whole.
    AddTerm(" Lilies ");
    EXPECT_EQ(TermsFile(), QByteArray("Lilies\r\nRoses [12.50]"));
    EXPECT_EQ(ItemsOf(Terms().lstFUT), (QStringList{"Lilies", "Roses [12.50]"}));
    // With two terms listed gTermCount is 1, and in the removal test one term leaves it at 0: here
    // it equals the number of terms minus one.
    EXPECT_EQ(gTermCount, 1);
    frmAddFUT& add = vb::Instance<frmAddFUT>();
    EXPECT_EQ(add.txtAddFUT.Text(), "");
    EXPECT_TRUE(add.Visible());
    // Lower-case "baby's" goes first, before "Lilies", so the sort ignores case; a byte-order sort
    // would have put it last.
    AddTerm("baby's breath [3.25]");
    EXPECT_EQ(TermsFile(), QByteArray("baby's breath [3.25]\r\nLilies\r\nRoses [12.50]"));
    EXPECT_TRUE(dialogs.Asked().empty());
    Click(add.cmdExit);
    // Exit unloads the dialog, so no instance is left.
    EXPECT_FALSE(vb::InstanceExists<frmAddFUT>());
}

TEST_F(TermsWindowTest, EmptyBlankAndDuplicateTermsAreRefused)
{
    // Empty and all-blank entries get the "nothing to save" message; the duplicate check trims and
    // ignores case, so " roses [12.50] " and "ROSES [12.50]" both match the listed term.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "No term has been added to save."},
        {"   ", "No term has been added to save."},
        {" roses [12.50] ", "Term already in the list."},
        {"ROSES [12.50]", "Term already in the list."},
    };
    for (const auto& c : cases) {
        // Each case clears the recorded dialogs and queues an OK, so Asked() holds only that
        // case's message box.
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        AddTerm(QString::fromLatin1(c.typed));
        ASSERT_EQ(dialogs.Asked().size(), 1u) << c.typed;
        EXPECT_EQ(dialogs.Asked()[0].prompt, c.message) << c.typed;
        // After a refusal the file and the list are untouched.
        EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]")) << c.typed;
        EXPECT_EQ(ItemsOf(Terms().lstFUT), QStringList{"Roses [12.50]"}) << c.typed;
    }
}

TEST_F(TermsWindowTest, PastedLineBreaksTabsAndControlCharactersAreRefusedInBothDialogs)
{
    // Each string holds a line break, a tab or another control character; pasting with Ctrl+V puts
    // the text into the entry whole.
    const char* const pasted[] = {"Lilies\r\nTulips", "Lilies\n\x7F", "Lilies\tTulips", "Lil\x01ies"};
    const QString refusal = QStringLiteral("A term can't hold a line break, a tab or other control character.");
    frmAddFUT& add = vb::Instance<frmAddFUT>();
    add.Show();
    for (const char* p : pasted) {
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        Click(add.cmdClear);
        vb::Clipboard::SetText(QString::fromLatin1(p));
        QTest::keyClick(add.txtAddFUT.Widget(), Qt::Key_V, Qt::ControlModifier);
        // The entry accepts the paste unchanged, so the refusal comes from the check made on
        // Enter, not from the text box.
        ASSERT_EQ(add.txtAddFUT.Text(), QString::fromLatin1(p));
        QTest::keyClick(add.txtAddFUT.Widget(), Qt::Key_Return);
        ASSERT_EQ(dialogs.Asked().size(), 1u) << p;
        EXPECT_EQ(dialogs.Asked()[0].prompt, refusal) << p;
        EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]")) << p;
    }
    Click(add.cmdExit);

    // Row 0 selected and then button 2 opens the edit dialog on that term.
    ClickRow(Terms().lstFUT, 0);
    Click(Terms().cmdOpt(2));
    frmEditFUT& edit = vb::Instance<frmEditFUT>();
    // Selecting the whole entry makes the paste replace the term instead of inserting into it.
    edit.txtEditFUT.SetFocus();
    edit.txtEditFUT.SetSelStart(0);
    edit.txtEditFUT.SetSelLength(static_cast<int>(edit.txtEditFUT.Text().size()));
    vb::Clipboard::SetText(QStringLiteral("Red Roses\r\n[14.00]"));
    QTest::keyClick(edit.txtEditFUT.Widget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit.txtEditFUT.Text(), "Red Roses\r\n[14.00]");
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    Click(edit.cmdSave);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, refusal);
    EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]"));
    EXPECT_EQ(ItemsOf(Terms().lstFUT), QStringList{"Roses [12.50]"});
    // The dialog stays for the term to be corrected.
    EXPECT_TRUE(vb::InstanceExists<frmEditFUT>());
    Click(edit.cmdExit);
}

TEST_F(TermsWindowTest, TheCaseButtonsChangeTheListAndTheFileFollowsWithTheNextChange)
{
    AddTerm("white roses [45.00]");
    frmFUT& terms = Terms();
    // Button 1 capitalises each word ("white roses" becomes "White Roses") in the list only; the
    // file keeps the typed case.
    Click(terms.cmdCase(1));
    EXPECT_EQ(ItemsOf(terms.lstFUT), (QStringList{"Roses [12.50]", "White Roses [45.00]"}));
    EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]\r\nwhite roses [45.00]"));
    Click(terms.cmdCase(2));
    EXPECT_EQ(ItemsOf(terms.lstFUT), (QStringList{"ROSES [12.50]", "WHITE ROSES [45.00]"}));
    // Button 0 lower-cases every listed term.
    Click(terms.cmdCase(0));
    EXPECT_EQ(ItemsOf(terms.lstFUT), (QStringList{"roses [12.50]", "white roses [45.00]"}));
    AddTerm("Ivy");
    // The add writes the whole list in its current case, so the lower-casing reaches the file only
    // now; "Ivy" sorts before "roses" because case is ignored.
    EXPECT_EQ(TermsFile(), QByteArray("Ivy\r\nroses [12.50]\r\nwhite roses [45.00]"));
}

TEST_F(TermsWindowTest, EditingReplacesTheEditedTermAndNoOther)
{
    AddTerm("Lilies");
    AddTerm("Tulips");
    frmFUT& terms = Terms();
    // With no row selected, button 2 shows a message instead of opening the dialog.
    dialogs.Answer(vb::vbOK);
    Click(terms.cmdOpt(2));
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Nothing selected to edit.");
    ClickRow(terms.lstFUT, 1);  // "Roses [12.50]"
    Click(terms.cmdOpt(2));
    frmEditFUT& edit = vb::Instance<frmEditFUT>();
    EXPECT_EQ(edit.txtEditFUT.Text(), "Roses [12.50]");
    // Saving trims the text, replaces "Roses [12.50]" with "Red Roses [14.00]" and re-sorts it
    // between Lilies and Tulips.
    edit.txtEditFUT.SetText(" Red Roses [14.00] ");
    Click(edit.cmdSave);
    // A successful save closes the dialog.
    EXPECT_FALSE(vb::InstanceExists<frmEditFUT>());
    EXPECT_EQ(TermsFile(), QByteArray("Lilies\r\nRed Roses [14.00]\r\nTulips"));

    // From the page's Text Box menu: the selected words name the term, whatever
    // row the list has selected.
    ClickRow(terms.lstFUT, 2);  // "Tulips"
    ItemPage& page = ItemPageNumber(2);
    // Focus(1, 0) puts the caret in txt(0) of the page that ItemPageNumber(2) returns.
    Focus(1, 0);
    Type("lilies white");
    page.txt(0).SetSelStart(0);
    page.txt(0).SetSelLength(6);
    // The first six characters, "lilies", are selected, so the dialog opens on those words rather
    // than on the list's row 2.
    ChooseFromTextBoxMenu(page.txt(0), Main().mnuEditTextEditFUT);
    frmEditFUT& fromPage = vb::Instance<frmEditFUT>();
    EXPECT_EQ(fromPage.txtEditFUT.Text(), "lilies");
    fromPage.txtEditFUT.SetText("Calla Lilies");
    Click(fromPage.cmdSave);
    // "lilies" is not listed in that case: nothing is replaced, the edit is added.
    EXPECT_EQ(TermsFile(), QByteArray("Calla Lilies\r\nLilies\r\nRed Roses [14.00]\r\nTulips"));
    page.txt(0).SetSelStart(7);
    page.txt(0).SetSelLength(0);
    // The page now holds exactly "Tulips", which matches a listed term, while row 0 ("Calla
    // Lilies") is selected in the list.
    page.txt(0).SetText("Tulips");
    page.txt(0).SetSelStart(0);
    page.txt(0).SetSelLength(6);
    ClickRow(terms.lstFUT, 0);
    ChooseFromTextBoxMenu(page.txt(0), Main().mnuEditTextEditFUT);
    vb::Instance<frmEditFUT>().txtEditFUT.SetText("Parrot Tulips");
    Click(vb::Instance<frmEditFUT>().cmdSave);
    // "Tulips" is replaced and "Calla Lilies", the selected row, is kept: the page's words chose
    // the term.
    EXPECT_EQ(TermsFile(), QByteArray("Calla Lilies\r\nLilies\r\nParrot Tulips\r\nRed Roses [14.00]"));

    // An edit to nothing is refused and changes nothing.
    ClickRow(terms.lstFUT, 1);
    Click(terms.cmdOpt(2));
    vb::Instance<frmEditFUT>().txtEditFUT.SetText("  ");
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    // A blank edit gets the same message as a blank add, and the dialog stays open until Exit.
    Click(vb::Instance<frmEditFUT>().cmdSave);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "No term has been added to save.");
    EXPECT_EQ(TermsFile(), QByteArray("Calla Lilies\r\nLilies\r\nParrot Tulips\r\nRed Roses [14.00]"));
    Click(vb::Instance<frmEditFUT>().cmdExit);
}

// Set Up Network Share Path moves the proposals folder while the window is
// open: the window then shows the terms file of the new folder, which its
// commands act on, and drops a case change made on the old one; a term edit
// begun before goes into the file it was taken from, in the old folder.
TEST_F(TermsWindowTest, AfterTheProposalsFolderMovesTheWindowShowsTheFileItActsOn)
{
    // Loads the starter preference file before the folder is moved.
    InstallStarterFiles(PathOf("starter"));
    WriteFile("UserPreferences.txt", ReadFile("starter/UserPreferences.txt"));
    GetUserPreferences();
    const QString share = PathOf("share/");
    // The new folder's terms file holds different terms, so the list shows which file is current.
    WriteFile("share/Proposals/Default Terms.fut", "Ivy\r\nLilies");
    frmFUT& terms = Terms();
    ASSERT_EQ(ItemsOf(terms.lstFUT), QStringList{"Roses [12.50]"});
    // Opens an edit on the old file's term and then upper-cases the old list; the edit dialog is
    // still open when the folder moves.
    ClickRow(terms.lstFUT, 0);
    Click(terms.cmdOpt(2));
    Click(terms.cmdCase(2));
    ASSERT_EQ(ItemsOf(terms.lstFUT), QStringList{"ROSES [12.50]"});

    // The share path is the input box's answer; the folder becomes that path plus "Proposals/".
    dialogs.AnswerInput(share);
    Main().mnuOptNetwork.DoClick();
    ASSERT_EQ(gProposalsFolder, share + "Proposals/");
    EXPECT_EQ(terms.Caption(), "Default Terms");
    EXPECT_EQ(ItemsOf(terms.lstFUT), (QStringList{"Ivy", "Lilies"}));

    // The pending edit is saved into the old folder's file, and the new folder's file is left as
    // it was.
    vb::Instance<frmEditFUT>().txtEditFUT.SetText("Red Roses [14.00]");
    Click(vb::Instance<frmEditFUT>().cmdSave);
    EXPECT_EQ(TermsFile(), QByteArray("Red Roses [14.00]"));
    EXPECT_EQ(ReadFile("share/Proposals/Default Terms.fut"), QByteArray("Ivy\r\nLilies"));

    // Remove acts on the file now shown: "Ivy" leaves the share's file and the old file is
    // unchanged.
    ClickRow(terms.lstFUT, 0);
    Click(terms.cmdOpt(3));
    EXPECT_EQ(ReadFile("share/Proposals/Default Terms.fut"), QByteArray("Lilies"));
    EXPECT_EQ(TermsFile(), QByteArray("Red Roses [14.00]"));
    EXPECT_EQ(ItemsOf(terms.lstFUT), QStringList{"Lilies"});
    EXPECT_EQ(dialogs.Asked().size(), 1u);  // the share path's input box
}

// An edit that could not be written (a full disk) stays in its window, to be
// saved again; the terms file and the list are as they were.
TEST_F(TermsWindowTest, AnEditNotWrittenOnAFullDiskStaysInItsWindow)
{
    frmFUT& terms = Terms();
    ClickRow(terms.lstFUT, 0);  // "Roses [12.50]"
    Click(terms.cmdOpt(2));
    frmEditFUT& edit = vb::Instance<frmEditFUT>();
    edit.txtEditFUT.SetText("Red Roses [14.00]");
    // FullDisk fills the disk of the program folder; if it cannot, the test is skipped with its
    // reason. The dialog is opened before the disk fills.
    testing_support::FullDisk disk(ProgramFolder());
    if (!disk.Problem().isEmpty()) GTEST_SKIP() << disk.Problem().toStdString();
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    Click(edit.cmdSave);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    // Only the start of the message is checked: the failing routine's name and its number.
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveFrequentlyUsedTerms.\r\nError Number: 61\r\n"))
        << dialogs.Asked()[0].prompt.toStdString();
    // The dialog stays with the typed text, so the save can be tried again once there is room.
    ASSERT_TRUE(vb::InstanceExists<frmEditFUT>());
    EXPECT_EQ(edit.txtEditFUT.Text(), "Red Roses [14.00]");
    EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]"));
    EXPECT_EQ(ItemsOf(terms.lstFUT), QStringList{"Roses [12.50]"});
}

// An empty list is never written: the last term stays in the file and in
// the list, and the user is told.
TEST_F(TermsWindowTest, RemovingTheLastTermKeepsItInTheFile)
{
    frmFUT& terms = Terms();
    dialogs.Answer(vb::vbOK);
    // With no row selected, remove shows a message and does nothing.
    Click(terms.cmdOpt(3));
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Nothing selected to remove.");
    ClickRow(terms.lstFUT, 0);
    dialogs.Answer(vb::vbOK);
    // Removing the only term would leave an empty list, so the user is told and the file keeps the
    // term.
    Click(terms.cmdOpt(3));
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "There are no Frequently Used Terms to save.");
    EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]"));
    ASSERT_EQ(terms.lstFUT.ListCount(), 1);
    EXPECT_EQ(terms.lstFUT.List(0), "Roses [12.50]");
    EXPECT_EQ(gTermCount, 0);
}

TEST_F(TermsWindowTest, TheTextBoxMenuAddsAndRemovesTheSelectedWords)
{
    ItemPage& page = ItemPageNumber(2);
    Focus(1, 0);
    Type("Birch Arch ");
    page.txt(0).SetSelStart(0);
    // Eleven characters take "Birch Arch " with its trailing blank; the menu stores the term
    // trimmed and lower-cased as "birch arch", unlike the add dialog, which keeps the typed case.
    page.txt(0).SetSelLength(11);
    ChooseFromTextBoxMenu(page.txt(0), Main().mnuEditTextAddFUT);
    EXPECT_EQ(TermsFile(), QByteArray("birch arch\r\nRoses [12.50]"));
    dialogs.Answer(vb::vbOK);
    // The same selection again is refused as a duplicate.
    ChooseFromTextBoxMenu(page.txt(0), Main().mnuEditTextAddFUT);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Term already in the list.");
    // Remove takes the entry equal to the selection without its blanks, in its case.
    page.txt(0).SetText(" birch arch ");
    page.txt(0).SetSelStart(0);
    // Twelve characters cover " birch arch " whole, blanks included.
    page.txt(0).SetSelLength(12);
    ChooseFromTextBoxMenu(page.txt(0), Main().mnuEditTextDeleteFUT);
    EXPECT_EQ(TermsFile(), QByteArray("Roses [12.50]"));
}

TEST_F(TermsWindowTest, TheSavedPlaceIsPreferenceLine28AndTheWindowOpensThere)
{
    FillPreferenceLines();
    frmFUT& terms = Terms();
    // (A width that shows the title whole: a narrower one grows to show it.)
    terms.Move(9000, 600, 4005, 4620);
    terms.mnuWindowSavePosition.DoClick();
    const QList<QByteArray> lines = ReadFile("UserPreferences.txt").split('\n');
    ASSERT_GT(lines.size(), 28);
    EXPECT_EQ(lines[28], "FUT Position:Left=9000:Top=600:Width=4005:Height=4620\r");
    EXPECT_EQ(gFUTPositionText, "Left=9000:Top=600:Width=4005:Height=4620");
    terms.Unload();
    // Sets the position globals to the saved values before reopening, so the check is of opening
    // at those values, not of reading the file back.
    gFUTLeft = 9000;
    gFUTTop = 600;
    gFUTWidth = 4005;
    gFUTHeight = 4620;
    Main().mnuOptFUT.DoClick();
    frmFUT& again = Terms();
    EXPECT_TRUE(again.TopMost());
    EXPECT_EQ(again.Left(), 9000);
    EXPECT_EQ(again.Top(), 600);
    EXPECT_EQ(again.Width(), 4005);
    EXPECT_EQ(again.Height(), 4620);
    // On a screen narrower than 1024 pixels it is centred like any window.
    again.Unload();
    // 1023 is one pixel under the 1024 limit named above.
    vb::Screen::SetSizeForTesting(1023, 768);
    Main().mnuOptFUT.DoClick();
    EXPECT_FALSE(Terms().TopMost());
    // Centred: Left is half of the screen width, 1023 * 15, minus the window's width.
    EXPECT_EQ(Terms().Left(), (1023 * 15 - Terms().Width()) / 2);
}

TEST_F(TermsWindowTest, TheCurrentFileBecomesTheDefaultInPreferenceLine25)
{
    InstallStarterFiles(ProgramFolder());
    GetUserPreferences();
    WriteFile("Proposals/Birch.fut", "Bark");
    // Makes Birch.fut the current file before it is set as the default.
    gFUTFile = "Birch.fut";
    ReadFrequentlyUsedTerms();
    Terms().mnuFileDefaultFUT.DoClick();
    const QList<QByteArray> lines = ReadFile("UserPreferences.txt").split('\n');
    ASSERT_GT(lines.size(), 25);
    EXPECT_EQ(lines[25], "Frequent Terms File:Birch.fut\r");
    EXPECT_EQ(gPrefFUTFile, "Birch.fut");
}

TEST_F(TermsWindowTest, ResizingLaysOutTheListsAndThePanel)
{
    frmFUT& terms = Terms();
    terms.Move(9000, 600, 4000, 6000);
    const double inner = terms.ScaleHeight();
    ASSERT_GT(inner, 2000);
    // Worked layout: the lists are the inner height less 1755, the list is 150 narrower than the
    // inner width, and the panel's top is 210 below the lists' bottom.
    EXPECT_EQ(terms.lstFUT.Height(), inner - 1755);
    EXPECT_EQ(terms.lstFUT.Width(), terms.ScaleWidth() - 150);
    EXPECT_EQ(terms.lstMoreFUT.Height(), inner - 1755);
    EXPECT_EQ(terms.picOpt.Top(), inner - 1755 + 210);
    // The 2415-wide panel is centred, so its left is ScaleWidth / 2 - 1207.5.
    EXPECT_EQ(terms.picOpt.Left(), terms.ScaleWidth() / 2 - 2415 / 2.0);
    // Too short a window changes nothing.
    terms.Move(9000, 600, 4000, 2200);
    ASSERT_LT(terms.ScaleHeight(), 2000);
    EXPECT_EQ(terms.lstFUT.Height(), inner - 1755);
}

TEST_F(TermsWindowTest, F6OnAPageCyclesTheTermsFilesInOrderAndTheFocusStaysOnThePage)
{
    WriteFile("Proposals/Alpha.fut", "Arbor");
    WriteFile("Proposals/Birch.fut", "Bark\r\nBirch Arch [300.00]");
    ItemPage& page = ItemPageNumber(2);
    Focus(1, 4);
    const struct {
        const char* file;
        const char* caption;
        QStringList terms;
    } steps[] = {
        {"Birch.fut", "Birch", {"Bark", "Birch Arch [300.00]"}},
        {"Default Terms.fut", "Default Terms", {"Roses [12.50]"}},
        {"Alpha.fut", "Alpha", {"Arbor"}},
        {"Birch.fut", "Birch", {"Bark", "Birch Arch [300.00]"}},
    };
    // From Default Terms.fut the presses give Birch, Default Terms, Alpha and then Birch again, as
    // the table lists.
    for (const auto& s : steps) {
        Key(Qt::Key_F6);
        EXPECT_EQ(gFUTFile, s.file);
        EXPECT_EQ(Terms().Caption(), s.caption);
        EXPECT_EQ(ItemsOf(Terms().lstFUT), s.terms) << s.file;
        // Each press shows the terms list, not the file list, and leaves the caret in the page's
        // txt(4).
        EXPECT_TRUE(Terms().lstFUT.Visible());
        EXPECT_FALSE(Terms().lstMoreFUT.Visible());
        EXPECT_EQ(Focused(), &page.txt(4)) << s.file;
    }
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(TermsWindowTest, F5ListsTheFilesAndOnlyEnterOrAClickLoadsOne)
{
    WriteFile("Proposals/Alpha.fut", "Arbor");
    WriteFile("Proposals/Birch.fut", "Bark");
    Focus(1, 4);
    Key(Qt::Key_F5);
    frmFUT& terms = Terms();
    // F5 lists every ".fut" file of the folder by name, sorted, with the extension.
    EXPECT_EQ(ItemsOf(terms.lstMoreFUT), (QStringList{"Alpha.fut", "Birch.fut", "Default Terms.fut"}));
    EXPECT_TRUE(terms.lstMoreFUT.Visible());
    EXPECT_FALSE(terms.lstFUT.Visible());
    // While files are listed the File menu and Delete are disabled, and the focus moves to the
    // file list.
    EXPECT_FALSE(terms.mnuFile.Enabled());
    EXPECT_FALSE(terms.mnuFileDelete.Enabled());
    EXPECT_EQ(Focused(), &terms.lstMoreFUT);
    // Deleting does nothing while the files are listed.
    terms.mnuFileDelete_Click();
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/Default Terms.fut")));
    // The arrow keys move without loading.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(terms.lstMoreFUT.ListIndex(), 1);
    EXPECT_EQ(gFUTFile, "Default Terms.fut");
    // Enter loads the selected file, re-enables the menus and sends the focus back to the page.
    Key(Qt::Key_Return);
    EXPECT_EQ(gFUTFile, "Birch.fut");
    EXPECT_EQ(ItemsOf(terms.lstFUT), QStringList{"Bark"});
    EXPECT_TRUE(terms.mnuFile.Enabled());
    EXPECT_TRUE(terms.mnuFileDelete.Enabled());
    EXPECT_EQ(Focused(), &ItemPageNumber(2).txt(4));
    // A click on the row already selected loads it too.
    Key(Qt::Key_F5);
    // F5 again starts with no row selected, so the click selects and loads row 0.
    ASSERT_EQ(terms.lstMoreFUT.ListIndex(), -1);
    ClickRow(terms.lstMoreFUT, 0);
    EXPECT_EQ(gFUTFile, "Alpha.fut");
    gFUTFile = "Default Terms.fut";
    ReadFrequentlyUsedTerms();
    terms.mnuFileShowAll.DoClick();
    // Row 0 is selected without loading and the arrow-key flag is cleared, so the click lands on a
    // row already selected with no arrow movement pending.
    terms.lstMoreFUT.SetListIndex(0);  // Alpha, no longer current
    gFUTListArrowKeys = false;
    ClickRow(terms.lstMoreFUT, 0);
    EXPECT_EQ(gFUTFile, "Alpha.fut");
}

TEST_F(TermsWindowTest, TheWindowsOwnMenuKeysWorkInItAndTheMainWindowsKeysStayTheirs)
{
    WriteFile("Proposals/Alpha.fut", "Arbor");
    frmFUT& terms = Terms();
    // Clicking the terms list puts the focus in the window, so the keys below go to its menus.
    QTest::mouseClick(terms.lstFUT.Widget(), Qt::LeftButton);
    ASSERT_EQ(Focused(), &terms.lstFUT);
    Key(Qt::Key_F5);
    EXPECT_TRUE(terms.lstMoreFUT.Visible());
    ClickRow(terms.lstMoreFUT, 0);
    // Ctrl+N in the window creates a terms file, not a new proposal.
    dialogs.AnswerInput("Garden");
    QTest::mouseClick(terms.lstFUT.Widget(), Qt::LeftButton);
    // Ctrl+N asks for a name, appends ".fut", creates the file, makes it current and opens the add
    // dialog.
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Please enter a name for the Frequent Terms File.");
    EXPECT_EQ(gFUTFile, "Garden.fut");
    EXPECT_TRUE(vb::InstanceExists<frmAddFUT>());
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/Garden.fut")));
}

TEST_F(TermsWindowTest, DeleteRemovesOnlyALegalTermsFileOfTheProposalsFolder)
{
    WriteFile("Proposals/Alpha.fut", "Arbor");
    WriteFile("Outside.fut", "Keep");
    frmFUT& terms = Terms();
    // Refused: a path out of the folder, another extension, a file that does not exist, and
    // "alpha.fut", whose case differs from Alpha.fut's; each gets "File not Found.".
    const char* refused[] = {"../Outside.fut", "Alpha.txt", "Missing.fut", "alpha.fut"};
    for (const char* name : refused) {
        gFUTFile = QString::fromLatin1(name);
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        terms.mnuFileDelete.DoClick();
        ASSERT_EQ(dialogs.Asked().size(), 1u) << name;
        EXPECT_EQ(dialogs.Asked()[0].prompt, "File not Found.") << name;
    }
    // Neither the outside file nor Alpha.fut was deleted.
    EXPECT_EQ(ReadFile("Outside.fut"), "Keep");
    EXPECT_EQ(ReadFile("Proposals/Alpha.fut"), "Arbor");
    vb::DialogResponder::Clear();
    gFUTFile = "Default Terms.fut";
    // The current file is deleted with no dialog at all.
    terms.mnuFileDelete.DoClick();
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_FALSE(QFile::exists(PathOf("Proposals/Default Terms.fut")));
    // The first remaining file becomes current.
    EXPECT_EQ(gFUTFile, "Alpha.fut");
    EXPECT_EQ(ItemsOf(terms.lstFUT), QStringList{"Arbor"});
}

TEST_F(TermsWindowTest, APricedTermDraggedOntoARowFillsTheRowAndItsAmount)
{
    AddTerm("White Roses [45.00]");
    frmFUT& terms = Terms();
    ItemPage& page = ItemPageNumber(2);
    Focus(1, 0);
    // The hook stands in for the drag: it checks that the drag came from the terms list and drops
    // on the page's txt(2).
    vb::SetDragHookForTesting([&](vb::Control* source) {
        EXPECT_EQ(source, &terms.lstFUT);
        page.txt(2).DispatchDrop(source, QPoint(3, 3));
    });
    auto* view = qobject_cast<QAbstractItemView*>(terms.lstFUT.Widget());
    // Row 1 is "White Roses [45.00]", after "Roses [12.50]"; the press and a 40-pixel move start
    // the drag there.
    const QPoint at = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(view->viewport(), at + QPoint(0, 40));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));
    // The drag carries the whole term; the drop puts the name without its bracket in txt(2) and
    // the amount in txt(35).
    EXPECT_EQ(gDragText, "White Roses [45.00]");
    EXPECT_EQ(vb::Trim(page.txt(2).Text()), "White Roses");
    EXPECT_EQ(page.txt(35).Text(), "45.00");
    // The amount reaches the subtotal at index 1 and Page6's txt(0).
    EXPECT_DOUBLE_EQ(gPageSubTotals[1], 45);
    EXPECT_EQ(Page6().txt(0).Text(), "45.00");
}

TEST_F(TermsWindowTest, TheHelpersFollowTheMainWindowAndNewShowsTheCalculator)
{
    // With the calculator preference on, New opens the calculator too.
    gPrefShowCalc = true;
    Main().mnuFileNew.DoClick();
    ASSERT_TRUE(gCalcOpen);
    frmCalc& calc = vb::Instance<frmCalc>();
    // Minimising the main window minimises both helper windows.
    Main().SetWindowState(vb::vbMinimized);
    EXPECT_EQ(Terms().WindowState(), vb::vbMinimized);
    EXPECT_EQ(calc.WindowState(), vb::vbMinimized);
    // Maximising the main window brings the helpers back to normal, not maximised.
    Main().SetWindowState(vb::vbMaximized);
    EXPECT_EQ(Terms().WindowState(), vb::vbNormal);
    EXPECT_EQ(calc.WindowState(), vb::vbNormal);
}

// Variant whose start-up preferences are set in BeforeOpening; by default the window is shown
// minimised and the calculator is on.
class TermsStartUpTest : public TermsWindowTest {
protected:
    void BeforeOpening() override
    {
        TermsWindowTest::BeforeOpening();
        // The preferences are set after the base writes the terms file and before the window
        // opens.
        gPrefShowFUT = showTerms;
        gPrefMinimizeFUT = minimised;
        gPrefShowCalc = true;
    }
    bool showTerms = true;
    bool minimised = true;
};

TEST_F(TermsStartUpTest, APreferenceForAMinimisedWindowStartsItMinimisedBesideTheCalculator)
{
    EXPECT_TRUE(gFUTOpen);
    // The minimise preference opens the window minimised, the calculator is shown, and page 1
    // keeps the focus.
    EXPECT_EQ(Terms().WindowState(), vb::vbMinimized);
    EXPECT_TRUE(gCalcOpen);
    EXPECT_TRUE(vb::Instance<frmCalc>().Visible());
    EXPECT_EQ(Focused(), &Page1().txt(0));
}

class TermsOffStartUpTest : public TermsStartUpTest {
protected:
    void BeforeOpening() override
    {
        // Set before the base call, since the base copies showTerms into gPrefShowFUT; set after
        // it, the value would come too late.
        showTerms = false;
        TermsStartUpTest::BeforeOpening();
    }
};

TEST_F(TermsOffStartUpTest, WithoutTheTermsWindowAutoCompleteIsOff)
{
    // With the window off at start-up there is no instance and auto-complete stays off, while the
    // calculator still opens.
    EXPECT_FALSE(gFUTOpen);
    EXPECT_FALSE(vb::InstanceExists<frmFUT>());
    EXPECT_FALSE(gAutoComplete);
    EXPECT_TRUE(gCalcOpen);
}

}  // namespace
