// The address book file: 520-byte records of eleven blank-padded fields in
// Windows-1252, the record count of a file's length, reading a short last
// record, and deleting a record by building the book anew; the writers that
// several computers share: each under the book's lock, working on the book
// as it is now.
#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/address_book_file.h"
#include "support/folder_fixture.h"

namespace {

using testing_support::FolderFixture;

// Builds the run of blank bytes that the encoder pads each field with, so expected records can be
// written as text plus blanks.
QByteArray Blanks(int n) { return QByteArray(n, ' '); }

// A record with five of the eleven fields set and the rest left empty. The notes hold a CR LF
// pair, which the encoder keeps as two bytes inside the field rather than treating as a break.
AddressRecord AnnLee()
{
    AddressRecord r;
    r.fields[kFieldName] = QStringLiteral("Ann Lee");
    r.fields[kFieldAddress1] = QStringLiteral("12 Oak St");
    r.fields[kFieldCityStateZip] = QStringLiteral("Troy, OH 45373");
    r.fields[kFieldEmail] = QStringLiteral("ann@example.org");
    r.fields[kFieldNotes] = QStringLiteral("L1\r\nL2");
    return r;
}

// The 520 bytes are laid out as name 0–40, address 40–80, an unset 40-byte field at 80,
// city/state/zip 120–160, four 20-byte fields 160–240, contact 240–280, email 280–320 and notes
// 320–520. That is 6×40 + 4×20 + 200 = 520.
TEST(AddressBookFileTest, ARecordIs520BytesWithEachFieldAtItsOffsetBlankPadded)
{
    const QByteArray bytes = EncodeAddressRecord(AnnLee());
    ASSERT_EQ(bytes.size(), 520);
    EXPECT_EQ(bytes.mid(0, 40), "Ann Lee" + Blanks(33));
    EXPECT_EQ(bytes.mid(40, 40), "12 Oak St" + Blanks(31));
    // The field between the address and the city is unset, so all 40 of its bytes are blanks.
    EXPECT_EQ(bytes.mid(80, 40), Blanks(40));
    EXPECT_EQ(bytes.mid(120, 40), "Troy, OH 45373" + Blanks(26));
    EXPECT_EQ(bytes.mid(160, 80), Blanks(80));  // phone, second phone, cell phone, event date: 20 each
    EXPECT_EQ(bytes.mid(240, 40), Blanks(40));
    EXPECT_EQ(bytes.mid(280, 40), "ann@example.org" + Blanks(25));
    EXPECT_EQ(bytes.mid(320, 200), "L1\r\nL2" + Blanks(194));
}

TEST(AddressBookFileTest, FieldsAreCutToTheirWidthAndWrittenInWindows1252)
{
    AddressRecord r;
    // 49 characters go into a 40-wide field. Only the first 40 are kept: 10 + 1 + 10 + 1 + 10 + 1
    // + 7 = 40, so the text ends at "Efghijk".
    r.fields[kFieldName] = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklm NOPQR");  // 49 characters
    // 23 characters into a 20-wide field, so "234" is cut off.
    r.fields[kFieldPhone] = QStringLiteral("555-0100 extension 1234");                            // 23
    r.fields[kFieldContact] = QStringLiteral("Zo\u00EB Caf\u00E9");
    const QByteArray bytes = EncodeAddressRecord(r);
    ASSERT_EQ(bytes.size(), 520);
    EXPECT_EQ(bytes.mid(0, 40), QByteArray("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijk"));
    // The text cut from the name does not spill into the next field, which stays blank.
    EXPECT_EQ(bytes.mid(40, 40), Blanks(40));
    EXPECT_EQ(bytes.mid(160, 20), QByteArray("555-0100 extension 1"));
    EXPECT_EQ(bytes.mid(180, 20), Blanks(20));
    // Each accented letter is one Windows-1252 byte (0xEB, 0xE9), so the eight characters take
    // eight bytes and 32 blanks fill the 40.
    EXPECT_EQ(bytes.mid(240, 40), QByteArray("Zo\xEB" " Caf\xE9") + Blanks(32));
}

// The count is the length divided by 520, rounded to the nearest whole number, with halves going
// to the even one. So 260 gives 0.5 and becomes 0, 780 gives 1.5 and becomes 2, 1300 gives 2.5 and
// becomes 2, and 1820 gives 3.5 and becomes 4. A length of 259 or 261 sits just below or above a
// half.
TEST(AddressBookFileTest, RecordCountRoundsHalvesToEven)
{
    const struct {
        qint64 length;
        qint64 count;
    } cases[] = {{0, 0}, {259, 0}, {260, 0}, {261, 1}, {519, 1}, {520, 1}, {780, 2}, {1300, 2}, {1820, 4}, {5200, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(AddressRecordCount(c.length), c.count) << c.length;
}

// The fixture supplies the folder and the PathOf, ReadFile and WriteFile helpers.
class AddressBookFileOnDisk : public FolderFixture {};

TEST_F(AddressBookFileOnDisk, ABookWrittenRecordByRecordReadsBackTheSameRecords)
{
    const QString path = PathOf("PerAdd.apx");
    AddressRecord second;
    second.fields[kFieldName] = QStringLiteral("  Bo Day");
    second.fields[kFieldEventDate] = QStringLiteral("Dec 17,2008");
    // Records are numbered from 1, and record n starts at byte (n − 1) × 520, so two records make
    // 1040 bytes.
    WriteAddressRecord(path, 1, AnnLee());
    WriteAddressRecord(path, 2, second);
    EXPECT_EQ(vb::FileLen(path), 1040);

    // Read fields keep their padding blanks, and any leading blanks, so each read field is the
    // full width of its field.
    const AddressRecord one = ReadAddressRecord(path, 1);
    EXPECT_EQ(one.fields[kFieldName], "Ann Lee" + QString(33, ' '));
    EXPECT_EQ(one.fields[kFieldNotes], "L1\r\nL2" + QString(194, ' '));
    const AddressRecord two = ReadAddressRecord(path, 2);
    EXPECT_EQ(two.fields[kFieldName], "  Bo Day" + QString(32, ' '));
    EXPECT_EQ(two.fields[kFieldEventDate], "Dec 17,2008" + QString(9, ' '));

    // Overwriting record 1 leaves record 2 alone.
    AddressRecord changed = AnnLee();
    changed.fields[kFieldPhone] = QStringLiteral("555-0101");
    // Rewriting record 1 in place changes only bytes 0–520. Its phone field is at 160–180, and
    // record 2 from 520 on is still byte for byte what was first written.
    WriteAddressRecord(path, 1, changed);
    EXPECT_EQ(ReadFile("PerAdd.apx").mid(160, 20), "555-0101" + Blanks(12));
    EXPECT_EQ(ReadFile("PerAdd.apx").mid(520), EncodeAddressRecord(second));
}

// 1000 / 520 ≈ 1.92 rounds to 2, so record 2 exists though only 480 of its 520 bytes are in the
// file. The notes run to byte 520, so the 40 missing bytes read as blanks.
TEST_F(AddressBookFileOnDisk, AShortLastRecordIsCompletedWithBlanksNotReadPastTheEnd)
{
    // 1000 bytes: two records by the rounding, the second 480 bytes long.
    QByteArray bytes = EncodeAddressRecord(AnnLee()) + QByteArray("Cy Ro").leftJustified(480, ' ');
    WriteFile("PerAdd.apx", bytes);
    const AddressRecord last = ReadAddressRecord(PathOf("PerAdd.apx"), 2);
    EXPECT_EQ(last.fields[kFieldName], "Cy Ro" + QString(35, ' '));
    EXPECT_EQ(last.fields[kFieldNotes], QString(200, ' '));
    EXPECT_EQ(ReadFile("PerAdd.apx").size(), 1000);  // reading changed nothing
}

// A delete rebuilds the book through a temporary file. A leftover read-only file at that name does
// not stop it, and none is left when the delete is done.
TEST_F(AddressBookFileOnDisk, DeleteKeepsTheOtherRecordsInOrderAndRemovesALeftoverTemporaryFile)
{
    AddressRecord r[3];
    for (int i = 0; i < 3; ++i)
        r[i].fields[kFieldName] = QStringLiteral("Name %1").arg(i + 1);
    for (int i = 0; i < 3; ++i)
        WriteAddressRecord(PathOf("ComAdd.acx"), i + 1, r[i]);
    WriteFile("ComAdd.tmp", "left over from before");
    vb::SetAttr(PathOf("ComAdd.tmp"), vb::vbReadOnly);

    // The shown bytes are the record as the caller last saw it. The delete goes ahead only if
    // record 2 still holds exactly those bytes.
    EXPECT_EQ(DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 2, EncodeAddressRecord(r[1])).outcome,
              AddressBookWrite::Written);
    const QByteArray book = ReadFile("ComAdd.acx");
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(40), "Name 1" + Blanks(34));
    EXPECT_EQ(book.mid(520, 40), "Name 3" + Blanks(34));
    EXPECT_FALSE(vb::FileIsThere(ProgramFolder(), "ComAdd.tmp"));

    // After the first delete, Name 3 has moved to record 2. Deleting record 1 then leaves Name 3
    // as record 1, which is why the second call passes r[2]'s bytes for number 1.
    DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 1, EncodeAddressRecord(r[0]));
    DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 1, EncodeAddressRecord(r[2]));
    // Deleting every record leaves an empty book file in place rather than removing it.
    EXPECT_EQ(ReadFile("ComAdd.acx"), QByteArray());
    EXPECT_TRUE(vb::FileIsThere(ProgramFolder(), "ComAdd.acx"));
}

// A record's bytes with a name and blanks, as the file holds them.
QByteArray Named(const char* name) { return QByteArray(name).leftJustified(520, ' '); }

// Each test here works on ComAdd.acx with ComAdd.tmp as the delete's temporary file. Record builds
// a record holding only a name.
class SharedBookWriters : public FolderFixture {
protected:
    QString Book() const { return PathOf("ComAdd.acx"); }
    QString Temp() const { return PathOf("ComAdd.tmp"); }
    static AddressRecord Record(const char* name)
    {
        AddressRecord r;
        r.fields[kFieldName] = QString::fromLatin1(name);
        return r;
    }
};

// The new record's number comes from the file's length at the time of writing: 1040 bytes is two
// records, so it becomes 3. The before and after sizes report the length around the write.
TEST_F(SharedBookWriters, AnAppendTakesItsNumberFromTheFileNotFromACount)
{
    WriteFile("ComAdd.acx", Named("Ann Lee") + Named("Bo Day"));
    const AddressBookWrite done = AppendAddressRecord(Book(), Record("Cy Ro"));
    EXPECT_EQ(done.outcome, AddressBookWrite::Written);
    EXPECT_EQ(done.number, 3);
    EXPECT_EQ(done.before.size, 1040);
    EXPECT_EQ(done.after.size, 1560);
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));

    // A missing book is created with the record as its first.
    EXPECT_EQ(AppendAddressRecord(PathOf("PerAdd.apx"), Record("Di Fe")).number, 1);
    EXPECT_EQ(ReadFile("PerAdd.apx"), Named("Di Fe"));
    // The lock is gone once the writer is done.
    EXPECT_FALSE(QFile::exists(PathOf(".ComAdd.acx.lock")));
}

// With a 300-byte cut the file is 820 bytes, which rounds to 2 records; with a 100-byte cut it is
// 620 bytes, which rounds to 1. Either way the append pads the short record to 520 blanks first
// and numbers the new one 3.
TEST_F(SharedBookWriters, AnAppendToABookCutMidRecordFirstCompletesTheShortRecordWithBlanks)
{
    // Cut after 300 and after 100 bytes of the second record: both counts of
    // the rounding, the short record counted and not.
    for (const int cut : {300, 100}) {
        // The name is padded to 40 bytes, followed by the start of the address, 49 bytes in all,
        // before being padded or cut to the cut length.
        const QByteArray shortRecord = QByteArray("Bo Day").leftJustified(40, ' ') + QByteArray("12 Oak St");
        WriteFile("ComAdd.acx", Named("Ann Lee") + shortRecord.leftJustified(cut, ' '));
        const AddressBookWrite done = AppendAddressRecord(Book(), Record("Cy Ro"));
        EXPECT_EQ(done.number, 3) << cut;
        const QByteArray book = ReadFile("ComAdd.acx");
        EXPECT_EQ(book, Named("Ann Lee") + (QByteArray("Bo Day").leftJustified(40, ' ') + "12 Oak St").leftJustified(520, ' ') +
                            Named("Cy Ro"))
            << cut;
        // The padding must be blanks, not the zero bytes that growing a file leaves.
        EXPECT_FALSE(book.contains('\0')) << cut;
    }
}

TEST_F(SharedBookWriters, AFullBookTakesNoMoreRecords)
{
    QFile file(Book());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sizing the file to exactly kAddressBookMaxRecords records makes it full without writing any
    // record's bytes.
    ASSERT_TRUE(file.resize(qint64(kAddressBookMaxRecords) * 520));
    file.close();
    // A full book refuses the append with Full and its length does not change.
    EXPECT_EQ(AppendAddressRecord(Book(), Record("Cy Ro")).outcome, AddressBookWrite::Full);
    EXPECT_EQ(vb::FileLen(Book()), qint64(kAddressBookMaxRecords) * 520);
}

TEST_F(SharedBookWriters, ARecordIsWrittenOnlyInsideTheBookOrRightAfterIt)
{
    WriteFile("ComAdd.acx", Named("Ann Lee"));
    try {
        // A one-record book accepts only number 1 or 2. Number 3 raises error 63 and the file is
        // left as it was.
        WriteAddressRecord(Book(), 3, Record("Cy Ro"));
        FAIL() << "a record was written past the end";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 63);
    }
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee"));
    WriteAddressRecord(Book(), 2, Record("Bo Day"));
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee") + Named("Bo Day"));
}

// Edits and deletes compare the shown bytes with the record now at that number, and write nothing
// on any difference. That covers changed text, a record that has shifted up, a number past the end
// and empty shown bytes.
TEST_F(SharedBookWriters, AnEditOrADeleteOfARecordChangedOrMovedSinceItWasShownWritesNothing)
{
    const QByteArray book = Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro");
    const struct {
        const char* what;
        qint64 number;
        QByteArray shown;
    } cases[] = {
        {"changed", 2, Named("Bo Day 555-0100")},
        {"moved by a delete", 2, Named("Cy Ro")},
        {"gone past the end", 4, Named("Di Fe")},
        {"never shown", 1, QByteArray()},
    };
    for (const auto& c : cases) {
        WriteFile("ComAdd.acx", book);
        EXPECT_EQ(ReplaceAddressRecord(Book(), c.number, c.shown, Record("Zed")).outcome,
                  AddressBookWrite::ChangedElsewhere)
            << c.what;
        EXPECT_EQ(DeleteAddressRecord(Book(), Temp(), c.number, c.shown).outcome, AddressBookWrite::ChangedElsewhere)
            << c.what;
        EXPECT_EQ(ReadFile("ComAdd.acx"), book) << c.what;
    }
    // Still as shown: the edit writes in place.
    const AddressBookWrite done = ReplaceAddressRecord(Book(), 2, Named("Bo Day"), Record("Bo Day Jr."));
    EXPECT_EQ(done.outcome, AddressBookWrite::Written);
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee") + Named("Bo Day Jr.") + Named("Cy Ro"));
}

// 3 × 520 + 100 = 1660 bytes rounds to 3 records, yet the delete keeps the cut-short fourth,
// padded to 520. That gives Bo, Cy and Di, 1560 bytes in all, not the two records the caller saw.
TEST_F(SharedBookWriters, ADeleteWorksOnTheBookAsItIsNowAndKeepsAShortLastRecord)
{
    // Read with two records; since then another computer added a third, and
    // the fourth was cut short.
    WriteFile("ComAdd.acx", Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro") + QByteArray("Di Fe").leftJustified(100, ' '));
    const AddressBookWrite done = DeleteAddressRecord(Book(), Temp(), 1, Named("Ann Lee"));
    EXPECT_EQ(done.outcome, AddressBookWrite::Written);
    EXPECT_EQ(done.after.size, 1560);
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Bo Day") + Named("Cy Ro") + Named("Di Fe"));
}

TEST_F(SharedBookWriters, ADeleteRefusesABookThatIsALinkAndLeavesTheLinkAsItIs)
{
    WriteFile("elsewhere.acx", Named("Ann Lee") + Named("Bo Day"));
    ASSERT_TRUE(QFile::link(PathOf("elsewhere.acx"), Book()));
    try {
        // When the book is a symbolic link, the delete raises error 75. The link stays a link, and
        // the file it points to keeps both records.
        DeleteAddressRecord(Book(), Temp(), 1, Named("Ann Lee"));
        FAIL() << "the link was replaced";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 75);
    }
    EXPECT_TRUE(vb::IsSymbolicLink(Book()));
    EXPECT_EQ(ReadFile("elsewhere.acx"), Named("Ann Lee") + Named("Bo Day"));
}

TEST_F(SharedBookWriters, ADeleteWhoseReplacementFailsLeavesTheBookWhole)
{
    WriteFile("ComAdd.acx", Named("Ann Lee") + Named("Bo Day"));
    for (const auto step : {vb::WriteStep::Write, vb::WriteStep::Rename}) {
        // Makes the file layer fail with ENOSPC at the chosen step, first the write and then the
        // rename. Each failure surfaces as error 61 with the book unchanged.
        vb::SetWriteStepFailureForTesting([step](const QString&, vb::WriteStep s) { return s == step ? ENOSPC : 0; });
        try {
            DeleteAddressRecord(Book(), Temp(), 1, Named("Ann Lee"));
            ADD_FAILURE() << "the failure was not raised";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 61);
        }
        // Clears the failure hook so that later writes are not affected.
        vb::SetWriteStepFailureForTesting({});
        EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee") + Named("Bo Day"));
    }
}

TEST_F(SharedBookWriters, EveryWriterWaitsForTheLockAndThenSaysTheBookIsInUse)
{
    WriteFile("ComAdd.acx", Named("Ann Lee"));
    // Another holder takes the book's lock first, so the three writers below each run while it is
    // held.
    vb::FileLock other(Book());
    ASSERT_TRUE(other.TryLock());
    const std::function<void()> writers[] = {
        [&] { AppendAddressRecord(Book(), Record("Bo Day")); },
        [&] { ReplaceAddressRecord(Book(), 1, Named("Ann Lee"), Record("Ann B. Lee")); },
        [&] { DeleteAddressRecord(Book(), Temp(), 1, Named("Ann Lee")); },
    };
    for (const auto& write : writers) {
        try {
            write();
            ADD_FAILURE() << "written while another holder had the lock";
        } catch (const vb::Error& e) {
            // Each writer raises error 70 with a message naming the book and writes nothing. Once
            // the lock is released, an append succeeds as record 2.
            EXPECT_EQ(e.Number(), 70);
            EXPECT_EQ(e.Description(), "ComAdd.acx is in use on another computer. Please try again.");
        }
    }
    EXPECT_EQ(ReadFile("ComAdd.acx"), Named("Ann Lee"));
    other.Unlock();
    EXPECT_EQ(AppendAddressRecord(Book(), Record("Bo Day")).number, 2);
}

}  // namespace
