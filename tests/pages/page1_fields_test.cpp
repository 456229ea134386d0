// Page 1's client fields typed and double-clicked as a user does: the
// proposal's names follow the client's name until it has a file, the field
// formats, the one-time event-date warning, no backup copy from keys in the
// client's name, and page 1's own walk through fields, rows and amounts.
#include <gtest/gtest.h>

#include "document/proposal_on_view.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "platform/system.h"
#include "shared/proposal_state.h"
#include "support/typing_fixture.h"

using testing_support::TypingFixture;

namespace {

class Page1FieldsTest : public TypingFixture {
protected:
    vb::TextBox& Area(int i) { return Page1().txt(i); }
    void DoubleClick(int i) { QTest::mouseDClick(Area(i).Widget(), Qt::LeftButton); }
};

TEST_F(Page1FieldsTest, TheClientsNameNamesANewProposalOnEveryPage)
{
    Focus(0, 2);
    Type("Garden Party");
    EXPECT_EQ(gProposalBaseName, "Garden Party");
    EXPECT_EQ(gProposalFileName, "Garden Party.qef");
    EXPECT_EQ(gProposalSubtitle, "Proposal for Garden Party");
    EXPECT_EQ(ReportFileName(), "Garden Party.txt");
    EXPECT_EQ(Page1().lbl(33).Caption(), "Proposal for Garden Party");
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(ItemPageNumber(n).lbl(36).Caption(), "Proposal for Garden Party") << n;
    EXPECT_EQ(Page6().lbl(64).Caption(), "Proposal for Garden Party - Our Copy");
    EXPECT_EQ(Page6Copy().lbl(64).Caption(), "Proposal for Garden Party - Client's Copy");
    EXPECT_EQ(Main().lblEvent.Caption(), "Proposal for Garden Party");
    EXPECT_EQ(gPage1Texts[2], "Garden Party");

    // Cleared, the names follow: no report is named.
    Area(2).SetSelStart(0);
    Area(2).SetSelLength(12);
    Key(Qt::Key_Delete);
    EXPECT_EQ(gProposalFileName, ".qef");
    EXPECT_EQ(gProposalSubtitle, "Proposal for ");
    EXPECT_EQ(ReportFileName(), "");

    // Blanks around the name are trimmed from the file name as from the text,
    // so the proposal reopens under the name it was saved with.
    Type(" Rose Hall ");
    EXPECT_EQ(gProposalFileName, "Rose Hall.qef");
    Key(Qt::Key_Return);
    EXPECT_EQ(gProposalFileName, "Rose Hall.qef");
    EXPECT_EQ(gPage1Texts[2], "Rose Hall");

    // Once the proposal has a file its names stay.
    gFileOpen = true;
    Focus(0, 2);
    Type("x");
    EXPECT_EQ(gProposalFileName, "Rose Hall.qef");
    EXPECT_EQ(gProposalSubtitle, "Proposal for Rose Hall");
}

// A client's name the Windows-1252 proposal file can't hold would reopen as
// "??": such characters are refused where they are typed or pasted, so the
// name on the screen is the name in the file.
TEST_F(Page1FieldsTest, TheClientsNameTakesOnlyWhatTheFileCanHold)
{
    Focus(0, 2);
    for (const QString& typed : {QString::fromUtf8("\u5F20"), QString::fromUtf8("\u4E09")}) {
        QTest::sendKeyEvent(QTest::Press, Area(2).Widget(), Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Area(2).Widget(), Qt::Key_unknown, typed, Qt::NoModifier);
    }
    EXPECT_EQ(Area(2).Text(), "");
    EXPECT_EQ(gProposalBaseName, "");
    Type("Li");
    vb::Clipboard::SetText(QString::fromUtf8(" \U0001F389 Caf\u00E9"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Area(2).Text(), QString::fromUtf8("Li  Caf\u00E9"));
    EXPECT_EQ(gPage1Texts[2], QString::fromUtf8("Li  Caf\u00E9"));
    EXPECT_EQ(gProposalFileName, QString::fromUtf8("Li  Caf\u00E9.qef"));
}

struct FormatCase {
    int area;
    const char* typed;
    const char* shown;
};

const FormatCase kFormats[] = {
    {0, "1/15/2008", "January 15, 2008"},
    {0, "Mar 3 2026", "March 03, 2026"},
    {0, "next spring", "next spring"},
    {1, "7 pm", "7 PM"},
    {2, "jordan AVERY", "Jordan Avery"},
    {3, "GARDEN party", "Garden Party"},
    {4, "springfield, il", "Springfield, Il"},
    {5, "1234567890", "(123) 456-7890"},
    {6, "456-7890", "456-7890"},
    {7, "5551234", "() 555-1234"},
    {8, "the old MILL", "The Old Mill"},
    {9, "12 river rd", "12 River Rd"},
    {20, "12", "12"},
};

class Page1FormatTest : public Page1FieldsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(Page1FormatTest, ADoubleClickTidiesTheField)
{
    const FormatCase& c = GetParam();
    Focus(0, c.area);
    Type(c.typed);
    DoubleClick(c.area);
    EXPECT_EQ(Area(c.area).Text(), c.shown);
    EXPECT_EQ(gPage1Texts[c.area], c.shown);
    EXPECT_EQ(gCurrentArea, c.area);
}

INSTANTIATE_TEST_SUITE_P(Fields, Page1FormatTest, ::testing::ValuesIn(kFormats));

TEST_F(Page1FieldsTest, AnEventDateThatIsNoDateIsWarnedAboutOncePerRun)
{
    Focus(0, 0);
    Key(Qt::Key_Return);  // an empty date is never warned about
    EXPECT_TRUE(dialogs.Asked().empty());
    Focus(0, 0);
    Type("sometime in May");
    dialogs.Answer(vb::vbOK);
    Key(Qt::Key_Return);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    const vb::AskedDialog& d = dialogs.Asked()[0];
    EXPECT_EQ(d.title, "Date Format not Recognized");
    EXPECT_EQ(d.buttons, vb::vbOKOnly);
    EXPECT_EQ(d.prompt,
              "Text cannot be recognized as a date and will become useless for managing you events.\r\n"
              "\r\n"
              "Proper date format examples follow:\r\n"
              "January 15, 2008.\r\n"
              "Jan 15, 2008\r\n"
              "1/15/2008\r\n"
              "1/15/08\r\n"
              "1-15-08\r\n"
              "Do not include date extentions such as \"1rst\", \"2nd\", etc.");
    EXPECT_EQ(Area(0).Text(), "sometime in May");
    EXPECT_TRUE(Page1().DateWarned);
    // Never again in this run, whatever is typed.
    Focus(0, 0);
    Key(Qt::Key_Return);
    Focus(0, 0);
    Type(" or June");
    Key(Qt::Key_Tab);
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST_F(Page1FieldsTest, KeysInTheClientsNameNeverStartTheBackupCopy)
{
    Focus(0, 2);
    Type("Garden Party Celebrations");  // 25 keys
    EXPECT_EQ(gKeyCount, 25);
    EXPECT_TRUE(ReadFile("Proposals/Backup/Garden Party Celebrations.qef").isEmpty());
    Key(Qt::Key_Tab);  // still a key in the client's name
    EXPECT_EQ(gKeyCount, 26);
    EXPECT_EQ(Focused(), &Area(3));
    EXPECT_TRUE(ReadFile("Proposals/Backup/Garden Party Celebrations.qef").isEmpty());
    Type("1");  // the first key in another area starts it
    EXPECT_EQ(gKeyCount, 0);
    const QByteArray copy = ReadFile("Proposals/Backup/Garden Party Celebrations.qef");
    EXPECT_TRUE(copy.contains("Garden Party Celebrations"));
}

struct Page1Nav {
    const char* name;
    int from;
    Qt::Key key;
    int columnsRow;
    bool toQty;
    int to;  // area, or column element with toQty
};

const Page1Nav kPage1Nav[] = {
    {"EnterInADateGoesToTheTime", 0, Qt::Key_Return, -1, false, 1},
    {"TabInTheVenueGoesToTheFirstRow", 9, Qt::Key_Tab, -1, false, 10},
    {"EnterInARowGoesToItsAmount", 12, Qt::Key_Return, -1, false, 22},
    {"EnterInAnAmountGoesToTheNextRow", 22, Qt::Key_Return, -1, false, 13},
    {"EnterInAnAmountGoesToTheNextRowsQuantity", 22, Qt::Key_Return, 13, true, 13},
    {"DownInTheLastRowGoesToTheFirstAmount", 19, Qt::Key_Down, -1, false, 20},
    {"UpInTheFirstAmountGoesToTheFirstRow", 20, Qt::Key_Up, -1, false, 10},
    {"UpInARowGoesToTheFieldAbove", 10, Qt::Key_Up, -1, false, 9},
    {"UpInTheEventDateStays", 0, Qt::Key_Up, -1, false, 0},
    {"F8InAClientFieldDoesNothing", 4, Qt::Key_F8, -1, false, 4},
};

class Page1NavigationTest : public Page1FieldsTest, public ::testing::WithParamInterface<Page1Nav> {};

TEST_P(Page1NavigationTest, KeyMovesTheFocus)
{
    const Page1Nav& c = GetParam();
    if (c.columnsRow >= 0) {
        Focus(0, c.columnsRow);
        Key(Qt::Key_F8);
    }
    Focus(0, c.from);
    Key(c.key);
    vb::Control* expected = c.toQty ? static_cast<vb::Control*>(&Page1().txtQty(c.to)) : &Area(c.to);
    EXPECT_EQ(Focused(), expected);
    EXPECT_EQ(gCurrentPage, 0);
}

INSTANTIATE_TEST_SUITE_P(Page1, Page1NavigationTest, ::testing::ValuesIn(kPage1Nav),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Page1FieldsTest, EnterInTheLastAmountShowsPageTwo)
{
    Focus(0, 29);
    Key(Qt::Key_Return);
    EXPECT_EQ(Main().ActiveForm(), &ItemPageNumber(2));
    EXPECT_EQ(Focused(), &ItemPageNumber(2).txt(0));
    EXPECT_EQ(Main().lblTextNum.Caption(), "Page 2, Text Area 1");
}

TEST_F(Page1FieldsTest, AnyRecordedChangeOffersTheClientToTheAddressBooks)
{
    EXPECT_FALSE(Main().mnuOptCopyToPersonalAddressBook.Enabled());
    EXPECT_FALSE(Main().mnuOptCopyToBusinessAddressBook.Enabled());
    Focus(0, 25);
    Type("5");
    EXPECT_TRUE(Main().mnuOptCopyToPersonalAddressBook.Enabled());
    EXPECT_TRUE(Main().mnuOptCopyToBusinessAddressBook.Enabled());
    // Page 1's amounts feed its own sums and the grand totals.
    Key(Qt::Key_Return);
    EXPECT_EQ(Area(25).Text(), "5.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 5);
    EXPECT_TRUE(Page1().lbl(26).Visible());
    EXPECT_EQ(Page6().txt(0).Text(), "5.00");
}

}  // namespace
