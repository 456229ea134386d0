// The address book file: 520-byte records of eleven blank-padded fields in
// Windows-1252, the record count of a file's length, reading a short last
// record, and deleting a record by building the book anew.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "storage/address_book_file.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

QByteArray Blanks(int n) { return QByteArray(n, ' '); }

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

TEST(AddressBookFileTest, ARecordIs520BytesWithEachFieldAtItsOffsetBlankPadded)
{
    const QByteArray bytes = EncodeAddressRecord(AnnLee());
    ASSERT_EQ(bytes.size(), 520);
    EXPECT_EQ(bytes.mid(0, 40), "Ann Lee" + Blanks(33));
    EXPECT_EQ(bytes.mid(40, 40), "12 Oak St" + Blanks(31));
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
    r.fields[kFieldName] = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklm NOPQR");  // 49 characters
    r.fields[kFieldPhone] = QStringLiteral("555-0100 extension 1234");                            // 23
    r.fields[kFieldContact] = QStringLiteral("Zo\u00EB Caf\u00E9");
    const QByteArray bytes = EncodeAddressRecord(r);
    ASSERT_EQ(bytes.size(), 520);
    EXPECT_EQ(bytes.mid(0, 40), QByteArray("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijk"));
    EXPECT_EQ(bytes.mid(40, 40), Blanks(40));
    EXPECT_EQ(bytes.mid(160, 20), QByteArray("555-0100 extension 1"));
    EXPECT_EQ(bytes.mid(180, 20), Blanks(20));
    EXPECT_EQ(bytes.mid(240, 40), QByteArray("Zo\xEB" " Caf\xE9") + Blanks(32));
}

TEST(AddressBookFileTest, RecordCountRoundsHalvesToEven)
{
    const struct {
        qint64 length;
        qint64 count;
    } cases[] = {{0, 0}, {259, 0}, {260, 0}, {261, 1}, {519, 1}, {520, 1}, {780, 2}, {1300, 2}, {1820, 4}, {5200, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(AddressRecordCount(c.length), c.count) << c.length;
}

class AddressBookFileOnDisk : public ProgramFixture {};

TEST_F(AddressBookFileOnDisk, ABookWrittenRecordByRecordReadsBackTheSameRecords)
{
    const QString path = PathOf("PerAdd.apx");
    AddressRecord second;
    second.fields[kFieldName] = QStringLiteral("  Bo Day");
    second.fields[kFieldEventDate] = QStringLiteral("Dec 17,2008");
    WriteAddressRecord(path, 1, AnnLee());
    WriteAddressRecord(path, 2, second);
    EXPECT_EQ(vb::FileLen(path), 1040);

    const AddressRecord one = ReadAddressRecord(path, 1);
    EXPECT_EQ(one.fields[kFieldName], "Ann Lee" + QString(33, ' '));
    EXPECT_EQ(one.fields[kFieldNotes], "L1\r\nL2" + QString(194, ' '));
    const AddressRecord two = ReadAddressRecord(path, 2);
    EXPECT_EQ(two.fields[kFieldName], "  Bo Day" + QString(32, ' '));
    EXPECT_EQ(two.fields[kFieldEventDate], "Dec 17,2008" + QString(9, ' '));

    // Overwriting record 1 leaves record 2 alone.
    AddressRecord changed = AnnLee();
    changed.fields[kFieldPhone] = QStringLiteral("555-0101");
    WriteAddressRecord(path, 1, changed);
    EXPECT_EQ(ReadFile("PerAdd.apx").mid(160, 20), "555-0101" + Blanks(12));
    EXPECT_EQ(ReadFile("PerAdd.apx").mid(520), EncodeAddressRecord(second));
}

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

TEST_F(AddressBookFileOnDisk, DeleteKeepsTheOtherRecordsInOrderAndRemovesALeftoverTemporaryFile)
{
    AddressRecord r[3];
    for (int i = 0; i < 3; ++i)
        r[i].fields[kFieldName] = QStringLiteral("Name %1").arg(i + 1);
    for (int i = 0; i < 3; ++i)
        WriteAddressRecord(PathOf("ComAdd.acx"), i + 1, r[i]);
    WriteFile("ComAdd.tmp", "left over from before");
    vb::SetAttr(PathOf("ComAdd.tmp"), vb::vbReadOnly);

    DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 2);
    const QByteArray book = ReadFile("ComAdd.acx");
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(40), "Name 1" + Blanks(34));
    EXPECT_EQ(book.mid(520, 40), "Name 3" + Blanks(34));
    EXPECT_FALSE(vb::FileIsThere(ProgramFolder(), "ComAdd.tmp"));

    DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 1);
    DeleteAddressRecord(PathOf("ComAdd.acx"), PathOf("ComAdd.tmp"), 1);
    EXPECT_EQ(ReadFile("ComAdd.acx"), QByteArray());
    EXPECT_TRUE(vb::FileIsThere(ProgramFolder(), "ComAdd.acx"));
}

}  // namespace
