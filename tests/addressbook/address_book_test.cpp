// The address window as an address book: the name list and what a click on
// an entry opens, saving typed records, the save question, Find, delete, the
// boxes' keys and double-clicks, merging into page 1, and the main window's
// commands that open it.
#include <gtest/gtest.h>

#include <cerrno>

#include "addressbook/address_commands.h"
#include "addressbook/address_store.h"
#include "address_fixture.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "shared/printer_state.h"

namespace {

using testing_support::AddressFixture;

// Adds a twelve-record personal book. It also undoes any read failure a test injected.
class AddressBookTest : public AddressFixture {
protected:
    void TearDown() override
    {
        // A read failure left in place would make the next test's reads fail, so it is cleared
        // before the base teardown.
        vb::SetReadFailureForTesting({});
        AddressFixture::TearDown();
    }
    // Twelve personal records; record 3 is Dozi Vozo.
    void WriteTwelve()
    {
        // Besides record 3, "oak" in some letter case sits in record 6's e-mail (box 9) and in
        // record 12's "1 Oakwood Ln", which the Find test walks through. Record 4's comma keeps it
        // apart from record 3 in the list.
        WriteBook(kPersonalBookFile, {{"Mary Ann Jones"},
                                      {"Ben Lee III"},
                                      {"Dozi Vozo", "12 Oak St", "", "Troy, OH 45373", "5551234567"},
                                      {"Dozi Vozo, Jr."},
                                      {"Cy Ro"},
                                      {"Al Bo", "", "", "", "", "", "", "", "", "al@oak.example"},
                                      {"Di Fe"},
                                      {"Ed Gu"},
                                      {"Flo Ha"},
                                      {"Gil Iv"},
                                      {"Hal Jo"},
                                      {"Ida Ka", "1 Oakwood Ln"}});
    }
};

// A trailing suffix ("Jr.", "III") stays with the last word and a typed comma is kept. A single
// name is listed as it stands, blanks around the name are dropped, and an empty name gives one
// blank.
TEST(PersonalListEntryTest, LastNameWithItsSuffixThenTheFirstNames)
{
    const struct {
        const char* stored;
        const char* entry;
    } cases[] = {
        {"Vozo", "Vozo"},
        {"Vozo Jr.", "Vozo Jr."},
        {"Mary Ann Jones", "Jones, Mary Ann"},
        {"Ben Lee III", "Lee III, Ben"},
        {"Dozi Vozo Jr.", "Vozo Jr., Dozi"},
        {"Dozi Q. Vozo Jr.", "Vozo Jr., Dozi Q."},
        {"Dozi Vozo, Jr.", "Vozo, Jr., Dozi"},
        {"Ben Jones", "Jones, Ben"},
        {"  Bo Day                                ", "Day, Bo"},
        {"", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PersonalListEntry(QString::fromLatin1(c.stored)), QString::fromLatin1(c.entry)) << c.stored;
}

// The hint label is checked both by its own flag and by the Qt widget, so it must really be on
// screen. The entries come sorted by their list text, so "Bo, Al" leads and "Vozo, Jr., Dozi" ends
// the list.
TEST_F(AddressBookTest, OpenAddressBookShowsThePersonalBookReadyForANewRecord)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    frmAddress& w = Window();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(gAddressBookOpen);
    EXPECT_EQ(gAddressBookFile, "PerAdd.apx");
    EXPECT_EQ(w.Caption(), " Personal Address Book/Beginning New Record: 12 Records Exist");
    EXPECT_EQ(w.lblInfo(0).Caption(), "Name (First Name First)");
    EXPECT_EQ(w.lblInfo(5).Caption(), "Work Phone");
    // The hint above the name list.
    ASSERT_TRUE(w.lblInfo.Exists(11));
    EXPECT_EQ(w.lblInfo(11).Caption(), "Click to Open Record");
    EXPECT_EQ(w.lblInfo(11).Left(), 4320);
    EXPECT_EQ(w.lblInfo(11).Top(), 120);
    EXPECT_TRUE(w.lblInfo(11).Visible());
    EXPECT_TRUE(w.lblInfo(11).Widget() && w.lblInfo(11).Widget()->isVisible());
    EXPECT_FALSE(w.mnuFileDelete.Enabled());
    EXPECT_FALSE(w.mnuFileOpenClientele.Enabled());
    EXPECT_TRUE(w.mnuFileOpenBusiness.Enabled());
    const QStringList entries = ListEntries();
    ASSERT_EQ(entries.size(), 12);
    EXPECT_EQ(entries.mid(0, 4), QStringList({"Bo, Al", "Fe, Di", "Gu, Ed", "Ha, Flo"}));
    EXPECT_TRUE(entries.contains("Jones, Mary Ann"));
    EXPECT_TRUE(entries.contains("Lee III, Ben"));
    EXPECT_TRUE(entries.contains("Vozo, Jr., Dozi"));
    EXPECT_EQ(entries.back(), "Vozo, Jr., Dozi");
}

TEST_F(AddressBookTest, ClickingAnEntryShowsItsRecordAndTheRecordCaption)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(EntryIndex("Vozo, Dozi"));
    frmAddress& w = Window();
    // The record number is the record's place in the file (counted from 1), not its place in the
    // sorted list.
    EXPECT_EQ(w.Caption(), " Personal Address Book/Dozi Vozo/Record 3 of 12 Displayed");
    EXPECT_EQ(Box(0), "Dozi Vozo");
    EXPECT_EQ(Box(1), "12 Oak St");
    EXPECT_EQ(Box(3), "Troy, OH 45373");
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_TRUE(w.mnuFileDelete.Enabled());
    EXPECT_TRUE(w.mnuOptMerge.Enabled());
    EXPECT_FALSE(gRecordChanged);

    ClickEntry(EntryIndex("Vozo, Jr., Dozi"));
    EXPECT_EQ(w.Caption(), " Personal Address Book/Dozi Vozo, Jr./Record 4 of 12 Displayed");
}

// Entries cannot be matched back to records by their text. "Lee, Ann" stored as typed becomes
// "Ann, Lee,", and the two "Ann Lee" records give the same entry. Each click is told apart by the
// phone box: the two equal entries open records 1 and 4 in file order.
TEST_F(AddressBookTest, EveryRecordOpensFromItsEntryEvenWhereTheNameCannotBeRebuilt)
{
    WriteBook(kPersonalBookFile, {{"Ann Lee", "", "", "", "first"},
                                  {"Lee, Ann", "", "", "", "comma"},
                                  {"  Bo Day", "", "", "", "blanks"},
                                  {"Ann Lee", "", "", "", "second"}});
    Choose(Main().mnuFileOpenAddressBook);
    EXPECT_EQ(ListEntries(), QStringList({"Ann, Lee,", "Day, Bo", "Lee, Ann", "Lee, Ann"}));
    const struct {
        int index;
        const char* phone;
        long record;
    } cases[] = {{0, "comma", 2}, {1, "blanks", 3}, {2, "first", 1}, {3, "second", 4}};
    for (const auto& c : cases) {
        ClickEntry(c.index);
        EXPECT_EQ(Box(4), c.phone) << c.index;
        EXPECT_EQ(gCurrentRecord, c.record) << c.index;
    }
}

// Records are 520 bytes: the name and the next three boxes take 40 bytes each, so the phone (box
// 4) starts at byte 160 and is 20 bytes wide. A typed box and the Save button are marked 0xFFFF00
// until the save. A phone edit rewrites the shown record in place, while a changed name is saved
// as a new record, so the book grows to 1040 bytes.
TEST_F(AddressBookTest, ATypedRecordIsAppendedAnEditedPhoneOverwritesAnEditedNameAppends)
{
    Choose(Main().mnuFileOpenAddressBook);
    frmAddress& w = Window();
    EXPECT_EQ(w.Caption(), " Personal Address Book/Beginning New Record: 0 Records Exist");
    TypeInto(0, "Ann Lee");
    EXPECT_EQ(w.txt(0).BackColor(), 0xFFFF00);
    EXPECT_EQ(w.cmdSave.BackColor(), 0xFFFF00);
    EXPECT_TRUE(w.mnuFileSave.Enabled());
    TypeInto(1, "12 Oak St");
    TypeInto(9, "ann@example.org");
    QTest::mouseClick(w.cmdSave.Widget(), Qt::LeftButton);
    ASSERT_EQ(Book(kPersonalBookFile).size(), 520);
    EXPECT_EQ(Book(kPersonalBookFile).left(80), QByteArray("Ann Lee").leftJustified(40, ' ') + QByteArray("12 Oak St").leftJustified(40, ' '));
    EXPECT_EQ(w.Caption(), " Personal Address Book/Ann Lee/Record 1 of 1 Displayed");
    EXPECT_EQ(w.cmdSave.BackColor(), vb::vbButtonFace);
    EXPECT_EQ(ListEntries(), QStringList({"Lee, Ann"}));

    TypeInto(4, "555-0100");
    w.mnuFileSave.DoClick();
    ASSERT_EQ(Book(kPersonalBookFile).size(), 520);
    EXPECT_EQ(Book(kPersonalBookFile).mid(160, 20), QByteArray("555-0100").leftJustified(20, ' '));

    w.txt(0).SetText("Ann B. Lee");
    w.mnuFileSave.DoClick();
    EXPECT_EQ(Book(kPersonalBookFile).size(), 1040);
    EXPECT_EQ(ListEntries(), QStringList({"Lee, Ann", "Lee, Ann B."}));
    EXPECT_EQ(w.Caption(), " Personal Address Book/Ann B. Lee/Record 2 of 2 Displayed");
}

// With no name the save is refused. The Yes then acts like Cancel: the edit, the changed flag and
// the twelve-record book all stay as they were.
TEST_F(AddressBookTest, AYesWhoseSaveIsRefusedKeepsTheEditsLikeCancel)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    TypeInto(4, "555-0199");  // a new record without a name
    // Answers are used in order: Yes to the save question, then OK to the refusal.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    Window().mnuFileNew.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "The current Record has been changed. Do you want to save the changes?");
    EXPECT_EQ(dialogs.Asked()[0].title, "Record Has Changed");
    EXPECT_EQ(dialogs.Asked()[1].prompt, "Cannot save record... no name given.");
    EXPECT_EQ(Box(4), "555-0199");
    EXPECT_TRUE(gRecordChanged);
    EXPECT_EQ(Book(kPersonalBookFile).size(), 12 * 520);
}

// Cancel keeps the book and the typed name. No drops the edits and opens ComAdd.acx, where box 5
// is labelled "Fax". The switches themselves ask nothing beyond the two save questions.
TEST_F(AddressBookTest, SwitchingBooksAsksBeforeTheEditsAreEmptied)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    TypeInto(0, "Ann Lee");
    dialogs.Answer(vb::vbCancel);
    Window().mnuFileOpenBusiness.DoClick();
    EXPECT_EQ(gAddressBookFile, "PerAdd.apx");
    EXPECT_EQ(Box(0), "Ann Lee");

    dialogs.Answer(vb::vbNo);
    Window().mnuFileOpenBusiness.DoClick();
    EXPECT_EQ(gAddressBookFile, "ComAdd.acx");
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(Window().lblInfo(5).Caption(), "Fax");
    EXPECT_EQ(Window().Caption(), " Company Address Book/Beginning New Record: 0 Records Exist");
    EXPECT_TRUE(Window().mnuFileOpenClientele.Enabled());
    EXPECT_EQ(dialogs.Asked().size(), 2u);
}

// Cancel puts the selection back on record 3 and restores the caret. The "9" typed at the start of
// the phone gives "95551234567" with the caret at 1. Yes then writes record 3 in place, at byte 2
// * 520 + 160.
TEST_F(AddressBookTest, CancelAfterClickingAnotherEntryKeepsTheEditsAndTheSelection)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    const int vozo = EntryIndex("Vozo, Dozi");
    ClickEntry(vozo);
    TypeInto(4, "9");
    dialogs.Answer(vb::vbCancel);
    ClickEntry(EntryIndex("Ro, Cy"));
    EXPECT_EQ(Window().lstNames.ListIndex(), vozo);
    EXPECT_EQ(Box(0), "Dozi Vozo");
    EXPECT_EQ(Box(4), "95551234567");
    EXPECT_TRUE(gRecordChanged);
    EXPECT_EQ(Window().txt(4).SelStart(), 1);  // the caret is back where the typing left it

    // Yes saves the edit in place and opens the clicked record.
    dialogs.Answer(vb::vbYes);
    ClickEntry(EntryIndex("Ro, Cy"));
    EXPECT_EQ(Box(0), "Cy Ro");
    EXPECT_EQ(Window().lstNames.List(Window().lstNames.ListIndex()), "Ro, Cy");
    EXPECT_EQ(Book(kPersonalBookFile).mid(2 * 520 + 160, 20), QByteArray("95551234567").leftJustified(20, ' '));
}

// The match ignores letter case, and the found text is selected in its box (SelStart counts from
// 0). Record 3's "12 Oak St" gives start 3 and length 3, record 6's e-mail start 3, record 12
// start 2. After the last match the message (spelled as the code shows it) ends the walk, and the
// next Find Again starts over from record 1. Text of blanks only counts as cancelled.
TEST_F(AddressBookTest, FindAndFindAgainWalkTheRecordsThatHoldTheText)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    frmAddress& w = Window();
    EXPECT_FALSE(w.mnuEditFindAgain.Enabled());
    dialogs.AnswerInput("oak");
    w.mnuEditFind.DoClick();
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Search for:");
    EXPECT_EQ(dialogs.Asked()[0].title, "Search");
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_EQ(w.txt(1).SelStart(), 3);
    EXPECT_EQ(w.txt(1).SelLength(), 3);
    EXPECT_TRUE(w.mnuEditFindAgain.Enabled());

    w.mnuEditFindAgain.DoClick();
    EXPECT_EQ(gCurrentRecord, 6);
    EXPECT_EQ(w.txt(9).SelStart(), 3);
    w.mnuEditFindAgain.DoClick();
    EXPECT_EQ(gCurrentRecord, 12);
    EXPECT_EQ(Box(1), "1 Oakwood Ln");
    EXPECT_EQ(w.txt(1).SelStart(), 2);

    dialogs.Answer(vb::vbOK);
    w.mnuEditFindAgain.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "No more occurrances.");
    w.mnuEditFindAgain.DoClick();  // starts again from record 1
    EXPECT_EQ(gCurrentRecord, 3);

    dialogs.AnswerInput("  ").Answer(vb::vbOK);
    w.mnuEditFind.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Search cancelled.");
}

// An EACCES read fails as error 70 inside FindRecord and no record is opened. Find Again later
// keeps the same search text and finds record 3 once reads work.
TEST_F(AddressBookTest, AFindThatCannotReadTheBookSaysSoAndTheSearchGoesOnLater)
{
    WriteTwelve();
    Choose(Main().mnuFileOpenAddressBook);
    frmAddress& w = Window();
    vb::SetReadFailureForTesting([](const QString& path) { return path.endsWith("PerAdd.apx") ? EACCES : 0; });
    dialogs.AnswerInput("oak").Answer(vb::vbOK);
    w.mnuEditFind.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(
        "An error occurred in FindRecord.\r\nError Number: 70\r\nError Description: Permission denied\r\n"))
        << dialogs.Asked()[1].prompt.toStdString();
    EXPECT_EQ(gCurrentRecord, 0);
    EXPECT_EQ(Box(0), "");

    // Once the book can be read again, Find Again goes on with the same text.
    vb::SetReadFailureForTesting({});
    w.mnuEditFindAgain.DoClick();
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_EQ(w.txt(1).SelStart(), 3);
}

// The notes field is 200 characters here (198 + 2), so the record ends in "Kp". "CAFÉ" finding
// "Café" with length 4 shows the case rule covers accented letters. An accent still has to match:
// after the book is rewritten, "café" no longer finds "Cafe".
TEST_F(AddressBookTest, FindReadsTheBookAsItIsNowAndMatchesWithinOneRecord)
{
    // Record 1's notes fill the record to its last byte with "...Kp"; record
    // 2's name follows with "Qz": "kpqz" runs across the two and is no match.
    const QString notes = QString(198, u'n') + QStringLiteral("Kp");
    WriteBook(kPersonalBookFile, {{"Ann Lee", "", "", "", "", "", "", "", "", "", notes},
                                  {"Qz Rv"},
                                  {"Café Rose", "9 Kpqz Way"}});
    Choose(Main().mnuFileOpenAddressBook);
    frmAddress& w = Window();
    dialogs.AnswerInput("kpqz");
    w.mnuEditFind.DoClick();
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_EQ(w.txt(1).SelStart(), 2);
    dialogs.AnswerInput("CAFÉ");
    w.mnuEditFind.DoClick();
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_EQ(w.txt(0).SelLength(), 4);

    // The book changes on disk (another computer saves into it): the next
    // Find sees the new text and no longer the old.
    WriteBook(kPersonalBookFile, {{"Ann Lee", "", "", "", "", "", "", "", "", "", notes},
                                  {"Qz Rv", "5 Elm Ct"},
                                  {"Cafe Rose", "9 Kpqz Way"}});
    dialogs.AnswerInput("elm ct");
    w.mnuEditFind.DoClick();
    EXPECT_EQ(gCurrentRecord, 2);
    dialogs.AnswerInput("café").Answer(vb::vbOK);
    const size_t asked = dialogs.Asked().size();
    w.mnuEditFind.DoClick();
    // The two new dialogs are the input prompt and the no-more message.
    ASSERT_EQ(dialogs.Asked().size(), asked + 2);
    EXPECT_EQ(dialogs.Asked().back().prompt, "No more occurrances.");
}

// Delete is normally disabled with no record shown, so the menu is forced on to reach the "No
// Record Selected" message. Deleting the last entry (record 3) keeps records 1 and 2 in their
// order and selects the entry above, "Lee, Ann".
TEST_F(AddressBookTest, DeleteRemovesTheShownRecordAndSelectsANeighbour)
{
    WriteBook(kPersonalBookFile, {{"Ann Lee"}, {"Bo Day"}, {"Cy Ro"}});
    Choose(Main().mnuFileOpenAddressBook);
    dialogs.Answer(vb::vbOK);
    Window().mnuFileDelete.SetEnabled(true);
    Window().mnuFileDelete.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "No Record Selected");

    ClickEntry(EntryIndex("Ro, Cy"));  // the last entry
    dialogs.Answer(vb::vbYes);
    Window().mnuFileDelete.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Delete this record?");
    const QByteArray book = Book(kPersonalBookFile);
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(7), "Ann Lee");
    EXPECT_EQ(book.mid(520, 6), "Bo Day");
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann"}));
    EXPECT_EQ(Window().lstNames.ListIndex(), 1);
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(gRecordCount, 2);
}

// Box 0 gets capitals, and only ten digits in box 4 become a phone format; seven or eleven digits
// and dotted numbers stay. An m/d/yy date in box 7 becomes "Dec 17,2008", with no space after the
// comma, while text that is no date stays.
TEST_F(AddressBookTest, DoubleClicksReformatOnlyWhatTheyRecognise)
{
    Choose(Main().mnuFileOpenAddressBook);
    const struct {
        int box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, "pat sample", "Pat Sample"},
        {4, "1234567890", "(123) 456-7890"},
        {5, "4567890", "4567890"},
        {6, "555-1234", "555-1234"},
        {4, "12345678901", "12345678901"},
        {5, "123456789.4", "123456789.4"},
        {7, "12/17/08", "Dec 17,2008"},
        {7, "soon", "soon"},
    };
    for (const auto& c : cases) {
        Window().txt(c.box).SetText(QString::fromLatin1(c.typed));
        DoubleClick(c.box);
        EXPECT_EQ(Box(c.box), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(AddressBookTest, EnterMovesToTheNextBoxAndStartsANewLineInNotes)
{
    Choose(Main().mnuFileOpenAddressBook);
    // Key clicks and focus only reach the address window once it is the active window.
    QApplication::setActiveWindow(Window().WindowWidget());
    Window().txt(8).SetFocus();
    QTest::keyClick(Window().txt(8).Widget(), Qt::Key_Return);
    EXPECT_TRUE(Window().txt(9).HasFocus());
    QTest::keyClick(Window().txt(9).Widget(), Qt::Key_Return);
    EXPECT_TRUE(Window().txt(10).HasFocus());
    QTest::keyClicks(Window().txt(10).Widget(), "L1");
    QTest::keyClick(Window().txt(10).Widget(), Qt::Key_Return);
    QTest::keyClicks(Window().txt(10).Widget(), "L2");
    EXPECT_TRUE(Box(10).startsWith("L1"));
    EXPECT_TRUE(Box(10).endsWith("L2"));
    // "L1" and "L2" plus the line break: 5 characters for a one-character break, 6 for "\r\n".
    EXPECT_EQ(Box(10).size(), 5 + (Box(10).contains("\r\n") ? 1 : 0) - 1 + 1);
    Window().txt(9).SetFocus();
    QTest::keyClick(Window().txt(9).Widget(), Qt::Key_Up);
    EXPECT_TRUE(Window().txt(8).HasFocus());
}

// The address lines are joined with " - " into page 1's box 3. The rest of the client fields go to
// boxes 2 to 7, and box 8 is left alone. Because page 1 already has an event date, the merge asks
// first: No keeps boxes 0 and 1. For Bo Day, with an empty second line, box 3 gets the first line
// alone, and Yes replaces the date with his empty one. Merge and Exit also unloads the window and
// clears gAddressBookOpen.
TEST_F(AddressBookTest, MergeFillsPageOnesClientFieldsAndAsksBeforeReplacingTheEventDate)
{
    WriteBook(kPersonalBookFile, {{"Ann Lee", "12 Oak St", "Suite 4", "Troy, OH 45373", "555-0100", "555-0101",
                                   "555-0102", "June 5, 2021", "Bo", "ann@example.org", "note"},
                                  {"Bo Day", "3 Elm Rd", "", "Kent, OH", "1", "2", "3", ""}});
    Page1().txt(0).SetText("May 1, 2021");
    Page1().txt(1).SetText("7 pm");
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(EntryIndex("Lee, Ann"));
    dialogs.Answer(vb::vbNo);
    Window().mnuOptMerge.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Overwrite Event Date with this one?");
    EXPECT_EQ(dialogs.Asked()[0].title, "Event Date Already Exists");
    EXPECT_EQ(Page1().txt(2).Text(), "Ann Lee");
    EXPECT_EQ(Page1().txt(3).Text(), "12 Oak St - Suite 4");
    EXPECT_EQ(Page1().txt(4).Text(), "Troy, OH 45373");
    EXPECT_EQ(Page1().txt(5).Text(), "555-0100");
    EXPECT_EQ(Page1().txt(6).Text(), "555-0101");
    EXPECT_EQ(Page1().txt(7).Text(), "555-0102");
    EXPECT_EQ(Page1().txt(0).Text(), "May 1, 2021");
    EXPECT_EQ(Page1().txt(1).Text(), "7 pm");
    EXPECT_EQ(Page1().txt(8).Text(), "");

    ClickEntry(EntryIndex("Day, Bo"));
    dialogs.Answer(vb::vbYes);
    Window().mnuOptMergeExit.DoClick();
    EXPECT_EQ(Page1().txt(3).Text(), "3 Elm Rd");
    EXPECT_EQ(Page1().txt(0).Text(), "");
    EXPECT_FALSE(AddressWindowLoaded());
    EXPECT_FALSE(gAddressBookOpen);
}

// A business entry is the stored 40-character name, padded, not turned round. Its phone goes to
// page 1's work phone (box 6), leaving box 5 empty. The ceremony merge puts the name and address
// into the venue boxes 8 and 9.
TEST_F(AddressBookTest, BusinessRecordsMergeThePhoneAsWorkPhoneAndIntoTheVenue)
{
    WriteBook(kBusinessBookFile, {{"Rose Hall", "1 Main St", "", "Troy, OH", "555-0200", "555-0201"}});
    gAddressBookFile = kBusinessBookFile;
    Choose(Main().mnuFileOpenAddressBook);
    Window().mnuFileOpenBusiness.DoClick();
    ClickEntry(0);
    EXPECT_EQ(ListEntries().first(), QString("Rose Hall").leftJustified(40, ' '));
    Window().txt(4).SetText("555-0200");  // marks the merge items of a business record
    Window().mnuOptMerge.SetEnabled(true);
    Window().mnuOptMerge.DoClick();
    EXPECT_EQ(Page1().txt(5).Text(), "");
    EXPECT_EQ(Page1().txt(6).Text(), "555-0200");
    EXPECT_TRUE(Window().mnuOptMergeCeremony.Enabled());
    Window().mnuOptMergeCeremony.DoClick();
    EXPECT_EQ(Page1().txt(8).Text(), "Rose Hall");
    EXPECT_EQ(Page1().txt(9).Text(), "1 Main St");
}

// The copy command is enabled only by a typed key on page 1, hence keyClicks for the name. Page
// 1's boxes 2 to 7 fill the record's boxes 0, 1 and 3 to 6, the event date goes to box 7, and the
// empty box 2 has no page 1 field. Nothing is written until Save, which writes one record with box
// 5 at byte 180 and the date at byte 220.
TEST_F(AddressBookTest, AddProposalClientPutsPageOnesFieldsIntoANewRecord)
{
    EXPECT_FALSE(Main().mnuOptCopyToPersonalAddressBook.Enabled());
    Page1().txt(2).SetFocus();
    QTest::keyClicks(Page1().txt(2).Widget(), "Ann Lee");
    Page1().txt(3).SetText("12 Oak St");
    Page1().txt(4).SetText("Troy, OH 45373");
    Page1().txt(5).SetText("555-0100");
    Page1().txt(6).SetText("555-0101");
    Page1().txt(7).SetText("555-0102");
    Page1().txt(0).SetText("June 5, 2021");
    Choose(Main().mnuOptCopyToBusinessAddressBook);
    EXPECT_EQ(gAddressBookFile, "ComAdd.acx");
    EXPECT_EQ(Window().lblInfo(5).Caption(), "Fax");
    const char* expected[] = {"Ann Lee", "12 Oak St", "", "Troy, OH 45373", "555-0100", "555-0101", "555-0102",
                              "June 5, 2021", "", "", ""};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Box(i), QString::fromLatin1(expected[i])) << i;
    EXPECT_TRUE(gNameChanged);
    EXPECT_EQ(Book(kBusinessBookFile).size(), 0);  // nothing saved yet
    Window().mnuFileSave.DoClick();
    const QByteArray book = Book(kBusinessBookFile);
    ASSERT_EQ(book.size(), 520);
    EXPECT_EQ(book.mid(180, 20), QByteArray("555-0101").leftJustified(20, ' '));
    EXPECT_EQ(book.mid(220, 20), QByteArray("June 5, 2021").leftJustified(20, ' '));
}

// The address book and Company Info each refuse to open while the other is. Once Company Info is
// in use, both opening the book and the copy command give the same refusal, and the window keeps
// its "Company Information" caption.
TEST_F(AddressBookTest, TheTwoRolesRefuseEachOther)
{
    Choose(Main().mnuFileOpenAddressBook);
    dialogs.Answer(vb::vbOK);
    Choose(Main().mnuEditCompInfo);
    EXPECT_EQ(dialogs.Asked().back().prompt, "Address Book must be closed before you can edit Company Info.");
    EXPECT_FALSE(gCompanyInfoMode);
    Window().cmdExit_Click();
    EXPECT_FALSE(gAddressBookOpen);

    Choose(Main().mnuEditCompInfo);
    EXPECT_TRUE(gCompanyInfoMode);
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Choose(Main().mnuFileOpenAddressBook);
    Main().mnuOptCopyToPersonalAddressBook.SetEnabled(true);
    Main().mnuOptCopyToPersonalAddressBook.DoClick();
    EXPECT_EQ(dialogs.Asked()[1].prompt,
              "The Company Information Window must be closed before you open the Address Book.");
    EXPECT_EQ(dialogs.Asked()[2].prompt, dialogs.Asked()[1].prompt);
    EXPECT_EQ(Window().Caption(), "Company Information");
}

}  // namespace

namespace {

using testing_support::AddressFixture;

class AddressCommandsTest : public AddressFixture {};

TEST_F(AddressCommandsTest, TheMainWindowsAddressCommandsAreEnabledWhereTheyHaveACommand)
{
    EXPECT_TRUE(Main().mnuFileOpenAddressBook.Enabled());
    EXPECT_TRUE(Main().mnuEditCompInfo.Enabled());
    // The two copy commands wait for page 1's first edit.
    EXPECT_FALSE(Main().mnuOptCopyToPersonalAddressBook.Enabled());
    Page1().txt(2).SetFocus();
    QTest::keyClicks(Page1().txt(2).Widget(), "A");
    EXPECT_TRUE(Main().mnuOptCopyToPersonalAddressBook.Enabled());
    EXPECT_TRUE(Main().mnuOptCopyToBusinessAddressBook.Enabled());
    EXPECT_TRUE(static_cast<bool>(Main().mnuAdminTestCode.Click));
}

// Of the four lines, the third and fourth also hold a quote and a comma, yet only the first is
// shown. The file is read-only and comes out unchanged.
TEST_F(AddressCommandsTest, TestCodeShowsTheLinesThatHoldBothQuoteAndComma)
{
    WriteFile("OrlTest.txt", "a,\"b,c\",d\r\nplain line\r\n\"only\",start\r\nx,\"y\r\n");
    vb::SetAttr(PathOf("OrlTest.txt"), vb::vbReadOnly);
    dialogs.Answer(vb::vbOK);
    Main().mnuAdminTestCode.Click();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "a,\"b,c\",d");
    EXPECT_EQ(ReadFile("OrlTest.txt"), QByteArray("a,\"b,c\",d\r\nplain line\r\n\"only\",start\r\nx,\"y\r\n"));
}

// An EIO read is reported as a program error from RunQuoteScanTest.
TEST_F(AddressCommandsTest, TestCodeSaysSoWhenItsFileCannotBeRead)
{
    WriteFile("OrlTest.txt", "a,\"b,c\",d\r\n");
    vb::SetReadFailureForTesting([](const QString& path) { return path.endsWith("OrlTest.txt") ? EIO : 0; });
    dialogs.Answer(vb::vbOK);
    Main().mnuAdminTestCode.Click();
    vb::SetReadFailureForTesting({});
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in RunQuoteScanTest.\r\nError Number: "))
        << dialogs.Asked()[0].prompt.toStdString();
}

}  // namespace

namespace {

using testing_support::AddressFixture;

class AddressShortcutsTest : public AddressFixture {};

// The address window's keys run its own commands, although the main window
// uses the same keys for its own.
TEST_F(AddressShortcutsTest, TheAddressWindowsKeysRunItsOwnCommands)
{
    // Ctrl+S saves the typed record and Ctrl+B opens the business book, both in the address
    // window.
    Choose(Main().mnuFileOpenAddressBook);
    QApplication::setActiveWindow(Window().WindowWidget());
    TypeInto(0, "Ann Lee");
    QTest::keyClick(Window().txt(0).Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Book(kPersonalBookFile).size(), 520);
    QTest::keyClick(Window().txt(0).Widget(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(gAddressBookFile, "ComAdd.acx");
    EXPECT_EQ(Window().Caption(), " Company Address Book/Beginning New Record: 0 Records Exist");
}

}  // namespace

namespace {

using testing_support::AddressFixture;

class AddressCopyTest : public AddressFixture {};

// Boxes are joined with "\r\n", empty ones included. Name and Address takes boxes 0 to 3, and Copy
// All takes all eleven, keeping the phone's trailing blank and the notes' own line break.
TEST_F(AddressCopyTest, CopyPutsTheBoxesOnTheClipboardOneALine)
{
    WriteBook(kPersonalBookFile, {{"Ann Lee", "12 Oak St", "", "Troy, OH 45373", "555-0100", "", "", "", "Bo",
                                   "ann@example.org", "L1\r\nL2"}});
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(0);
    Window().txt(4).SetText("555-0100 ");  // a change enables the copy items
    Window().mnuOptCopyNameAddress.DoClick();
    EXPECT_EQ(vb::Clipboard::GetText(), "Ann Lee\r\n12 Oak St\r\n\r\nTroy, OH 45373");
    Window().mnuOptCopyAll.DoClick();
    EXPECT_EQ(vb::Clipboard::GetText(),
              "Ann Lee\r\n12 Oak St\r\n\r\nTroy, OH 45373\r\n555-0100 \r\n\r\n\r\n\r\nBo\r\nann@example.org\r\nL1\r\nL2");
    dialogs.Answer(vb::vbOK);
    Window().mnuFilePrint.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Could not find Printer.");
}

// A printed record is a document of its own: on the PDF printer it gets a
// file named for the record beside the program's other prints, and the file
// of the document printed before it stays as it was.
TEST_F(AddressCopyTest, APrintedRecordIsItsOwnPdfAndLeavesTheLastPrintAlone)
{
    // DocName and PdfFolder are set as the deposits print leaves them, so the record print must
    // set its own name. It writes only "Personal Address Book - Ann Lee.pdf" and leaves the
    // deposits file untouched.
    WriteBook(kPersonalBookFile, {{"Ann Lee", "12 Oak St"}});
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(0);
    gPrinterAvailable = true;
    vb::SetNoPrintersForTesting(false);
    ASSERT_TRUE(vb::SelectPrinter(vb::kPdfPrinterName));
    vb::Printer& p = vb::ThePrinter();
    // What printing the deposits list left behind.
    WriteFile("Proposals/Printed/Deposits - Smith.pdf", "the deposits");
    p.DocName = "Deposits - Smith";
    p.PdfFolder = gProposalsFolder + "Printed/";
    p.ClearPdfFilesWritten();
    Window().mnuFilePrint.DoClick();
    const QStringList written = p.PdfFilesWritten();
    // The printer is shared between tests, so its name, folder and written list are cleared before
    // the checks can stop the test.
    p.DocName.clear();
    p.PdfFolder.clear();
    p.ClearPdfFilesWritten();
    EXPECT_EQ(ReadFile("Proposals/Printed/Deposits - Smith.pdf"), QByteArray("the deposits"));
    EXPECT_EQ(written, QStringList({gProposalsFolder + "Printed/Personal Address Book - Ann Lee.pdf"}));
    EXPECT_TRUE(ReadFile("Proposals/Printed/Personal Address Book - Ann Lee.pdf").startsWith("%PDF"));
}

// A record print the printer fails is said, as the other prints say it, and
// the half job is dropped, not sent with the next print.
TEST_F(AddressCopyTest, APrintThePrinterFailsIsSaidAndDropped)
{
    WriteBook(kPersonalBookFile, {{"Ann Lee", "12 Oak St"}});
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(0);
    gPrinterAvailable = true;
    // A failure at the first drawing and one at EndDoc each give a single program error from
    // mnuFilePrint_Click with number 482. Neither leaves a job open for the next print.
    for (const vb::PrintStep step : {vb::PrintStep::kOpen, vb::PrintStep::kSend}) {
        SCOPED_TRACE(step == vb::PrintStep::kOpen ? "failing at the first drawing" : "failing at EndDoc");
        vb::SetPrintFailureForTesting([step](const QString&, vb::PrintStep s) { return s == step; });
        const size_t asked = dialogs.Asked().size();
        dialogs.Answer(vb::vbOK);
        Window().mnuFilePrint.DoClick();
        vb::SetPrintFailureForTesting({});
        ASSERT_EQ(dialogs.Asked().size(), asked + 1);
        EXPECT_EQ(dialogs.Asked().back().title, "Program Error");
        EXPECT_TRUE(dialogs.Asked().back().prompt.contains(
            "An error occurred in mnuFilePrint_Click.\r\nError Number: 482\r\n"))
            << dialogs.Asked().back().prompt.toStdString();
        EXPECT_FALSE(vb::ThePrinter().JobOpen());
    }
}

}  // namespace
