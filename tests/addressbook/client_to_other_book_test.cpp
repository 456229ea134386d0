// Options > Add Proposal Client to ... Address Book while the window holds a
// record typed in the other book and not saved: the question is about that
// record in the book it was typed in, Yes stores it there and nowhere else,
// No drops it; then the client waits, unsaved, in the book the command names.
// Every file of the proposals folder is compared before and after.
#include <gtest/gtest.h>

#include <QTest>

#include "address_fixture.h"
#include "support/folder_files.h"

namespace {

using testing_support::AddressFixture;
using testing_support::BookRecord;
using testing_support::ChangedFiles;
using testing_support::FileNames;
using testing_support::FilesUnder;

const QByteArray kPersonalRecord = BookRecord({"Dozi Vozo", "12 Oak St", "", "Troy, OH 45373", "555-1234"});
const QByteArray kBusinessRecord = BookRecord({"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-0200"});
// A book's bytes as text, for a readable comparison.
std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

const QString kRecordChanged = QStringLiteral("The current Record has been changed. Do you want to save the changes?");

class ClientToOtherBookTest : public AddressFixture {
protected:
    // The two books with a record each, a report and a proposal beside them;
    // the client's name and home phone typed on page 1.
    void SetUpFolder()
    {
        WriteBook(kPersonalBookFile, {{"Dozi Vozo", "12 Oak St", "", "Troy, OH 45373", "555-1234"}});
        WriteBook(kBusinessBookFile, {{"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-0200"}});
        WriteFile("Proposals/Ann Lee.txt", "Ann Lee's report, as she kept it.\r\n");
        WriteProposal("Ann Lee.qef", "June 5, 2021");
        TypeOnPage1(2, "Bo Park");
        TypeOnPage1(5, "555-0300");
    }
    // The window opened from the main menu on the personal book, or switched
    // to the business book with its own File menu.
    void OpenBook(bool business)
    {
        Choose(Main().mnuFileOpenAddressBook);
        if (business)
            Window().mnuFileOpenBusiness.DoClick();
        ASSERT_EQ(gAddressBookFile, business ? kBusinessBookFile : kPersonalBookFile);
    }
    QString Proposals() const { return ProgramFolder() + "Proposals/"; }
};

TEST_F(ClientToOtherBookTest, ATypedRecordIsSavedIntoItsOwnBookOrDroppedBeforeTheClientGoesToTheOther)
{
    struct Case {
        const char* name;
        bool typedInBusiness;  // the record is typed in the business book; the client goes to the personal one
        bool edited;           // the book's saved record with its phone retyped, else a new record
        int answer;            // to "save the changes?"
    };
    const Case cases[] = {
        {"new personal record, Yes", false, false, vb::vbYes},
        {"new personal record, No", false, false, vb::vbNo},
        {"edited personal record, Yes", false, true, vb::vbYes},
        {"edited personal record, No", false, true, vb::vbNo},
        {"new business record, Yes", true, false, vb::vbYes},
        {"new business record, No", true, false, vb::vbNo},
        {"edited business record, Yes", true, true, vb::vbYes},
        {"edited business record, No", true, true, vb::vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFolder();
        const QString typedBook = c.typedInBusiness ? kBusinessBookFile : kPersonalBookFile;
        const QString clientBook = c.typedInBusiness ? kPersonalBookFile : kBusinessBookFile;
        const QByteArray typedBefore = c.typedInBusiness ? kBusinessRecord : kPersonalRecord;
        const QByteArray clientBefore = c.typedInBusiness ? kPersonalRecord : kBusinessRecord;
        OpenBook(c.typedInBusiness);
        QByteArray typedAfterYes;
        if (c.edited) {
            ClickEntry(0);
            Retype(4, "555-9999");
            typedAfterYes = c.typedInBusiness
                                ? BookRecord({"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-9999"})
                                : BookRecord({"Dozi Vozo", "12 Oak St", "", "Troy, OH 45373", "555-9999"});
        } else {
            TypeInto(0, "Ann Lee");
            TypeInto(4, "555-0100");
            typedAfterYes = typedBefore + BookRecord({"Ann Lee", "", "", "", "555-0100"});
        }
        ASSERT_TRUE(gRecordChanged);
        const auto before = FilesUnder(Proposals());

        dialogs.MarkAsked();
        dialogs.Answer(c.answer);
        Choose(c.typedInBusiness ? Main().mnuOptCopyToPersonalAddressBook : Main().mnuOptCopyToBusinessAddressBook);
        EXPECT_EQ(dialogs.NewPrompts(), QStringList{kRecordChanged});
        EXPECT_EQ(dialogs.Asked().back().title, "Record Has Changed");
        const auto asked = FilesUnder(Proposals());
        EXPECT_EQ(ChangedFiles(before, asked), c.answer == vb::vbYes ? FileNames{typedBook.toStdString()} : FileNames{});
        EXPECT_EQ(Text(Book(typedBook)), Text(c.answer == vb::vbYes ? typedAfterYes : typedBefore));
        EXPECT_EQ(Text(Book(clientBook)), Text(clientBefore));

        // The client waits in the other book, as page 1 has it, until saved.
        EXPECT_EQ(gAddressBookFile, clientBook);
        EXPECT_EQ(ListEntries().size(), 1);
        EXPECT_EQ(Box(0), "Bo Park");
        EXPECT_EQ(Box(4), "555-0300");
        EXPECT_EQ(Box(8), "");
        dialogs.MarkAsked();
        QTest::mouseClick(Window().cmdSave.Widget(), Qt::LeftButton);
        EXPECT_EQ(dialogs.NewPrompts(), QStringList{});
        EXPECT_EQ(ChangedFiles(asked, FilesUnder(Proposals())), FileNames{clientBook.toStdString()});
        EXPECT_EQ(Text(Book(clientBook)), Text(clientBefore + BookRecord({"Bo Park", "", "", "", "555-0300"})));
        EXPECT_EQ(Text(Book(typedBook)), Text(c.answer == vb::vbYes ? typedAfterYes : typedBefore));
        // The next row starts as the fixture starts: the program run anew.
        OpenAgain();
    }
}

// Cancel keeps the typing: asked again as the other book is opened, and
// cancelled again, the record stays on view in its own book, unsaved and
// still marked, and the client is not put over it.
TEST_F(ClientToOtherBookTest, CancelledTwiceTheTypedRecordStaysInItsOwnBook)
{
    SetUpFolder();
    OpenBook(false);
    TypeInto(0, "Ann Lee");
    TypeInto(4, "555-0100");
    const auto before = FilesUnder(Proposals());
    dialogs.Answer(vb::vbCancel).Answer(vb::vbCancel);
    Choose(Main().mnuOptCopyToBusinessAddressBook);
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({kRecordChanged, kRecordChanged}));
    EXPECT_EQ(ChangedFiles(before, FilesUnder(Proposals())), FileNames{});
    EXPECT_EQ(gAddressBookFile, kPersonalBookFile);
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(Box(4), "555-0100");
    EXPECT_TRUE(gRecordChanged);

    // Its own Save then stores it where it was typed.
    dialogs.MarkAsked();
    QTest::mouseClick(Window().cmdSave.Widget(), Qt::LeftButton);
    EXPECT_EQ(ChangedFiles(before, FilesUnder(Proposals())), FileNames{kPersonalBookFile.toStdString()});
    EXPECT_EQ(Text(Book(kPersonalBookFile)), Text(kPersonalRecord + BookRecord({"Ann Lee", "", "", "", "555-0100"})));

    // Cancelled once and answered Yes the second time: saved in its book,
    // and the client then starts a new record of the other book.
    TypeInto(9, "ann@lee.example");
    dialogs.Answer(vb::vbCancel).Answer(vb::vbYes);
    Choose(Main().mnuOptCopyToBusinessAddressBook);
    EXPECT_EQ(Text(Book(kPersonalBookFile)),
              Text(kPersonalRecord +
                   BookRecord({"Ann Lee", "", "", "", "555-0100", "", "", "", "", "ann@lee.example"})));
    EXPECT_EQ(Text(Book(kBusinessBookFile)), Text(kBusinessRecord));
    EXPECT_EQ(gAddressBookFile, kBusinessBookFile);
    EXPECT_EQ(Box(0), "Bo Park");
    EXPECT_EQ(Box(9), "");
}

}  // namespace
