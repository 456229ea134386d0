// The address book as one of several computers sharing its folder sees it:
// a save writes its one record in place or at the end the file has now, an
// edit or a delete of a record another computer changed or moved is refused
// and the book reloaded, a book held by another computer's lock is said to be
// in use, and a cut, linked or unreadable book loses nothing without a word.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <optional>

#include "address_fixture.h"
#include "addressbook/address_commands.h"
#include "document/preference_reading.h"
#include "platform/file_lock.h"
#include "platform/files.h"

namespace {

using testing_support::AddressFixture;

// A record's bytes with a name (and a phone) and blanks, as the book holds them.
QByteArray Named(const char* name, const char* phone = "")
{
    return QByteArray(name).leftJustified(160, ' ') + QByteArray(phone).leftJustified(360, ' ');
}

const QString kChangedTitle = QStringLiteral("Record Changed on Another Computer");
const QString kNotSaved = QStringLiteral(
    "This record was changed or removed on another computer since it was shown. Your changes were not saved. "
    "The address book has been reloaded: open the record again from the list to see it as it is now.");
const QString kNotDeleted = QStringLiteral(
    "This record was changed or removed on another computer since it was shown. It was not deleted. "
    "The address book has been reloaded: open the record again from the list to see it as it is now.");

class SharedBookTest : public AddressFixture {
protected:
    void TearDown() override
    {
        vb::SetWriteStepFailureForTesting({});
        vb::SetReadFailureForTesting({});
        AddressFixture::TearDown();
    }
    // The personal book holds `bytes`; the window shows it.
    void OpenWith(const QByteArray& bytes)
    {
        WriteFile(QStringLiteral("Proposals/PerAdd.apx"), bytes);
        Choose(Main().mnuFileOpenAddressBook);
    }
    // What another computer does to the book: it writes the file anew.
    void OtherComputerWrites(const QByteArray& bytes) { WriteFile(QStringLiteral("Proposals/PerAdd.apx"), bytes); }
    QByteArray Personal() const { return Book(kPersonalBookFile); }
    QString BookPath() const { return PathOf(QStringLiteral("Proposals/PerAdd.apx")); }
    // Deletes the record on view, answering Yes, and OK to a message after it.
    void Delete(bool message = true)
    {
        dialogs.Answer(vb::vbYes);
        if (message)
            dialogs.Answer(vb::vbOK);
        Window().mnuFileDelete.DoClick();
    }
};

TEST_F(SharedBookTest, ANewRecordInABookCutMidRecordCompletesTheShortRecordWithBlanks)
{
    // The second record was cut after 300 of its 520 bytes.
    OpenWith(Named("Ann Lee") + QByteArray("Bo Day").leftJustified(300, ' '));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann"}));
    TypeInto(0, "Cy Ro");
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    EXPECT_EQ(Window().Caption(), " Personal Address Book/Cy Ro/Record 3 of 3 Displayed");
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann", "Ro, Cy"}));
    ClickEntry(EntryIndex("Day, Bo"));
    EXPECT_EQ(Box(10), "");
}

TEST_F(SharedBookTest, ASavedRecordIsListedInItsPlaceAndItsEntryOpensIt)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    TypeInto(0, "Ann Lee");
    TypeInto(4, "second");
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day") + Named("Ann Lee", "second"));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann", "Lee, Ann"}));
    EXPECT_EQ(Window().lstNames.ListIndex(), -1);  // as after the book was read anew
    EXPECT_EQ(gRecordCount, 3);
    // Identical entries stand in file order: the second opens the new record.
    ClickEntry(2);
    EXPECT_EQ(gCurrentRecord, 3);
    EXPECT_EQ(Box(4), "second");
    ClickEntry(1);
    EXPECT_EQ(gCurrentRecord, 1);
    EXPECT_EQ(Box(4), "");
}

TEST_F(SharedBookTest, ANewRecordGoesAfterWhatAnotherComputerAddedAndTheBookIsReloaded)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    OtherComputerWrites(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    TypeInto(0, "Di Fe");
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro") + Named("Di Fe"));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Fe, Di", "Lee, Ann", "Ro, Cy"}));
    EXPECT_EQ(Window().Caption(), " Personal Address Book/Di Fe/Record 4 of 4 Displayed");
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(SharedBookTest, ABookThatCannotBeReadToFindTheSavedRecordAgainIsReported)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    ClickEntry(EntryIndex("Day, Bo"));
    OtherComputerWrites(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    // The save reads the record it replaces, the reload reads the names; the
    // third read, the one that looks for the saved record, fails.
    int reads = 0;
    vb::SetReadFailureForTesting([&reads](const QString& path) {
        return path.endsWith("PerAdd.apx") && ++reads == 3 ? EACCES : 0;
    });
    TypeInto(4, "555-0100");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day", "555-0100") + Named("Cy Ro"));
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
        "An error occurred in SaveCurrentRecord.\r\nError Number: 70\r\nError Description: Permission denied\r\n"))
        << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann", "Ro, Cy"}));
}

TEST_F(SharedBookTest, AnEditOfARecordMovedOnAnotherComputerIsRefusedAndTheBookReloaded)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    ClickEntry(EntryIndex("Ro, Cy"));
    ASSERT_EQ(gCurrentRecord, 3);
    // Another computer deletes Ann Lee: Cy Ro is now record 2, and there is no 3.
    OtherComputerWrites(Named("Bo Day") + Named("Cy Ro"));
    TypeInto(4, "555-0100");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kNotSaved);
    EXPECT_EQ(dialogs.Asked()[0].title, kChangedTitle);
    EXPECT_EQ(Personal(), Named("Bo Day") + Named("Cy Ro"));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Ro, Cy"}));
    EXPECT_EQ(gRecordCount, 2);
    // The typing stays on view, to be copied, but opening a record asks nothing about it.
    EXPECT_EQ(Box(4), "555-0100");
    EXPECT_FALSE(gRecordChanged);
    ClickEntry(EntryIndex("Ro, Cy"));
    EXPECT_EQ(gCurrentRecord, 2);
    EXPECT_EQ(Box(4), "");
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST_F(SharedBookTest, AnEditOfARecordChangedOnAnotherComputerIsRefused)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    ClickEntry(EntryIndex("Day, Bo"));
    OtherComputerWrites(Named("Ann Lee") + Named("Bo Day", "555-0199"));
    TypeInto(5, "work");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kNotSaved);
    EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day", "555-0199"));

    // Opened again, the record shows the other computer's change and takes the edit.
    ClickEntry(EntryIndex("Day, Bo"));
    EXPECT_EQ(Box(4), "555-0199");
    TypeInto(5, "work");
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal().mid(520 + 160, 40), QByteArray("555-0199").leftJustified(20, ' ') + QByteArray("work").leftJustified(20, ' '));
    EXPECT_EQ(dialogs.Asked().size(), 1u);
}

TEST_F(SharedBookTest, ADeleteOfARecordChangedOrMovedOnAnotherComputerIsRefused)
{
    const struct {
        const char* what;
        QByteArray now;
        QStringList entries;
    } cases[] = {
        {"changed", Named("Ann Lee") + Named("Bo Day", "555-0199") + Named("Cy Ro"), {"Day, Bo", "Lee, Ann", "Ro, Cy"}},
        {"moved", Named("Ann Lee") + Named("Cy Ro"), {"Lee, Ann", "Ro, Cy"}},
    };
    for (const auto& c : cases) {
        OpenWith(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
        ClickEntry(EntryIndex("Day, Bo"));
        OtherComputerWrites(c.now);
        Delete();
        ASSERT_EQ(dialogs.Asked().size(), 2u) << c.what;
        EXPECT_EQ(dialogs.Asked()[1].prompt, kNotDeleted) << c.what;
        EXPECT_EQ(Personal(), c.now) << c.what;
        EXPECT_EQ(ListEntries(), c.entries) << c.what;
        vb::DialogResponder::Clear();
        Window().Unload();
    }
}

TEST_F(SharedBookTest, ADeleteKeepsWhatAnotherComputerAddedAndLeavesNoGap)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    ClickEntry(EntryIndex("Lee, Ann"));
    OtherComputerWrites(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    Delete(false);
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(Personal(), Named("Bo Day") + Named("Cy Ro"));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Ro, Cy"}));
    EXPECT_EQ(gRecordCount, 2);

    // A new record then goes right after the last one.
    Window().mnuFileNew.DoClick();
    TypeInto(0, "Di Fe");
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Bo Day") + Named("Cy Ro") + Named("Di Fe"));
}

// The window shows the book of the proposals folder it was opened in: when
// Set Up Network Share Path moves the proposals folder meanwhile, the record
// on view is still saved and deleted in that book, and a new record goes
// there too, whatever the shared folder's book holds (the very same records
// included); the book opened again is the shared folder's.
TEST_F(SharedBookTest, TheOpenBookStaysTheOneShownWhenTheProposalsFolderMoves)
{
    const QString share = PathOf(QStringLiteral("share/"));
    const struct {
        const char* what;
        std::optional<QByteArray> shared;  // the shared folder's book; none: no book there
        QStringList sharedEntries;
    } cases[] = {
        {"the same records", Named("Ann Lee") + Named("Bo Day"), {"Day, Bo", "Lee, Ann"}},
        {"other records", Named("Cy Ro"), {"Ro, Cy"}},
        {"no book", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) OpenAgain();
        ProgramFixture::InstallStarterFiles(ProgramFolder());
        GetUserPreferences();
        QDir(share).removeRecursively();
        QDir().mkpath(share + QStringLiteral("Proposals"));
        if (c.shared) {
            QFile f(share + QStringLiteral("Proposals/PerAdd.apx"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.shared);
        }
        OpenWith(Named("Ann Lee") + Named("Bo Day"));
        ClickEntry(EntryIndex("Day, Bo"));

        dialogs.AnswerInput(share);
        Main().mnuOptNetwork.DoClick();
        ASSERT_EQ(gProposalsFolder, share + QStringLiteral("Proposals/"));

        TypeInto(4, "555-0100");
        Window().mnuFileSave.DoClick();
        Window().mnuFileNew.DoClick();
        TypeInto(0, "Di Fe");
        Window().mnuFileSave.DoClick();
        ClickEntry(EntryIndex("Lee, Ann"));
        Delete(false);
        EXPECT_EQ(Personal(), Named("Bo Day", "555-0100") + Named("Di Fe"));
        EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Fe, Di"}));
        const auto sharedNow = [&]() -> std::optional<QByteArray> {
            QFile f(share + QStringLiteral("Proposals/PerAdd.apx"));
            if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
            return f.readAll();
        };
        EXPECT_EQ(sharedNow(), c.shared);
        // Only the delete's question was asked.
        EXPECT_EQ(dialogs.Asked().size(), 2u);

        // The book opened again is the shared folder's.
        Window().Unload();
        Choose(Main().mnuFileOpenAddressBook);
        EXPECT_EQ(ListEntries(), c.sharedEntries);
        vb::DialogResponder::Clear();
    }
}

TEST_F(SharedBookTest, ABookLockedByAnotherComputerIsSaidToBeInUseAndNothingIsLost)
{
    OpenWith(Named("Ann Lee"));
    ClickEntry(0);
    vb::FileLock other(BookPath());
    ASSERT_TRUE(other.TryLock());

    TypeInto(4, "555-0100");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
        "An error occurred in SaveCurrentRecord.\r\nError Number: 70\r\n"
        "Error Description: PerAdd.apx is in use on another computer. Please try again.\r\n"));
    EXPECT_TRUE(gRecordChanged);

    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    Window().mnuFileDelete.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_EQ(dialogs.Asked()[2].prompt,
              "The record could not be deleted.\r\nError Number: 70\r\n"
              "Error Description: PerAdd.apx is in use on another computer. Please try again.");
    EXPECT_EQ(Personal(), Named("Ann Lee"));

    // Once the other computer is done, trying again saves.
    other.Unlock();
    Window().mnuFileSave.DoClick();
    EXPECT_EQ(Personal(), Named("Ann Lee", "555-0100"));
    EXPECT_EQ(dialogs.Asked().size(), 3u);
}

TEST_F(SharedBookTest, DeletingFromALinkedBookIsRefusedAsASaveIsAndTheLinkStays)
{
    WriteFile("elsewhere/PerAdd.apx", Named("Ann Lee") + Named("Bo Day"));
    MakeFolder("Proposals");
    ASSERT_TRUE(QFile::link(PathOf("elsewhere/PerAdd.apx"), BookPath()));
    Choose(Main().mnuFileOpenAddressBook);
    ClickEntry(EntryIndex("Lee, Ann"));
    Delete();
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].prompt,
              "The record could not be deleted.\r\nError Number: 75\r\nError Description: Path/File access error");
    EXPECT_TRUE(vb::IsSymbolicLink(BookPath()));
    EXPECT_EQ(ReadFile("elsewhere/PerAdd.apx"), Named("Ann Lee") + Named("Bo Day"));
    EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann"}));

    // A save is refused with the same error.
    TypeInto(4, "555-0100");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_TRUE(dialogs.Asked()[2].prompt.contains("Error Number: 75\r\n"));
    EXPECT_TRUE(vb::IsSymbolicLink(BookPath()));
}

TEST_F(SharedBookTest, ADeleteThatCannotReplaceTheBookSaysSoWithTheErrorAndKeepsTheBook)
{
    OpenWith(Named("Ann Lee") + Named("Bo Day"));
    ClickEntry(EntryIndex("Lee, Ann"));
    const struct {
        vb::WriteStep step;
        int error;
        const char* message;
    } cases[] = {
        {vb::WriteStep::Write, ENOSPC, "The record could not be deleted.\r\nError Number: 61\r\nError Description: Disk full"},
        {vb::WriteStep::Rename, EACCES,
         "The record could not be deleted.\r\nError Number: 70\r\nError Description: Permission denied"},
    };
    for (const auto& c : cases) {
        vb::SetWriteStepFailureForTesting(
            [c](const QString&, vb::WriteStep step) { return step == c.step ? c.error : 0; });
        Delete();
        vb::SetWriteStepFailureForTesting({});
        ASSERT_EQ(dialogs.Asked().size(), 2u) << c.message;
        EXPECT_EQ(dialogs.Asked()[1].prompt, c.message);
        EXPECT_EQ(Personal(), Named("Ann Lee") + Named("Bo Day")) << c.message;
        EXPECT_EQ(ListEntries(), QStringList({"Day, Bo", "Lee, Ann"})) << c.message;
        EXPECT_EQ(gRecordCount, 2) << c.message;
        EXPECT_EQ(Box(0), "Ann Lee") << c.message;
        vb::DialogResponder::Clear();
    }
    // Nothing in the way, the same delete goes through.
    Delete(false);
    EXPECT_EQ(Personal(), Named("Bo Day"));
}

TEST_F(SharedBookTest, ABookThatCannotBeReadIsReportedNotShownAsBlankNames)
{
    WriteFile(QStringLiteral("Proposals/PerAdd.apx"), Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    vb::SetReadFailureForTesting([](const QString& path) { return path.endsWith("PerAdd.apx") ? EACCES : 0; });
    dialogs.Answer(vb::vbOK);
    Choose(Main().mnuFileOpenAddressBook);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
        "An error occurred in LoadNameList.\r\nError Number: 70\r\nError Description: Permission denied\r\n"));
    EXPECT_EQ(ListEntries(), QStringList());
    EXPECT_EQ(Window().Caption(), " Personal Address Book/Beginning New Record: 0 Records Exist");
}

// A folder where the book should be is no book: opening says it cannot
// be made, naming the folder, and the folder stays.
TEST_F(SharedBookTest, AFolderInPlaceOfTheBookIsReportedNotOpenedAsAnEmptyBook)
{
    ASSERT_TRUE(QDir().mkpath(BookPath()));
    dialogs.Answer(vb::vbOK);
    Choose(Main().mnuFileOpenAddressBook);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    // The description names the folder and what it is.
    EXPECT_EQ(dialogs.Asked()[0].prompt.toStdString(),
              ("Unable to Create Personal Address File. \r\nError Number: 75\r\nError Description: " + BookPath() +
               " is a folder, not a file.")
                  .toStdString());
    EXPECT_EQ(ListEntries(), QStringList());
    EXPECT_TRUE(QFileInfo(BookPath()).isDir());
}

}  // namespace
