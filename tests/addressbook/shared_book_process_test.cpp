// Two computers on one shared proposals folder, as real processes: each runs
// the program from its own program folder, with preferences pointing at the
// shared folder, and works the address window (tests/tools_src/
// address_book_probe.cpp). The business book they share must end with every
// record each of them saved, none twice, none of zero bytes, and every
// refusal shown to the one refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <memory>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadUntil;
using testing_support::SharedFolderComputers;

QByteArray Named(const QString& name) { return name.toLatin1().leftJustified(520, ' '); }

class SharedBookProcessTest : public testing_support::SharedFolderTest {
protected:
    SharedBookProcessTest() : SharedFolderTest(QStringLiteral("address_book_probe")) {}

    QString BookPath() const { return computers.ProposalsFolder() + QStringLiteral("/ComAdd.acx"); }
    QByteArray BookBytes() const { return testing_support::ReadAll(BookPath()); }
    void WriteBook(const QByteArray& bytes) const { testing_support::WriteAll(BookPath(), bytes); }

    // Starts computer `n` with the probe's steps.
    std::unique_ptr<QProcess> Start(int n, const QStringList& steps) { return computers.Start(n, steps); }
    static QString Finish(QProcess& process) { return SharedFolderComputers::Finish(process); }
    // The names of the book's records, in file order; fails on a record
    // holding a zero byte or a book that is not a whole number of records.
    QStringList Names() const
    {
        const QByteArray book = BookBytes();
        EXPECT_EQ(book.size() % 520, 0);
        EXPECT_FALSE(book.contains('\0'));
        QStringList names;
        for (qsizetype at = 0; at + 520 <= book.size(); at += 520)
            names << QString::fromLatin1(book.mid(at, 40)).trimmed();
        return names;
    }
    // The dialogs a probe showed, other than the question it answered.
    static QStringList Refusals(const QString& out)
    {
        QStringList shown;
        for (const QString& line : out.split(u'\n'))
            if (line.startsWith(QStringLiteral("DIALOG\t")) && !line.endsWith(QStringLiteral("\tDelete this record?")))
                shown << line;
        return shown;
    }
    static QStringList Series(const QString& prefix, int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("%1 %2").arg(prefix).arg(i);
        return names;
    }
};

// Every refusal a probe met says `text`: the one refusal a user may meet
// there, the book held by the other computer past the wait.
void ExpectOnlyRefusalsSaying(const QStringList& refusals, const QString& text)
{
    for (const QString& line : refusals)
        EXPECT_TRUE(line.contains(text)) << line.toStdString();
}

const QString kInUse = QStringLiteral("ComAdd.acx is in use on another computer. Please try again.");

TEST_F(SharedBookProcessTest, TwoComputersEachAdding200RecordsKeepAll400)
{
    auto first = Start(1, {"business", "add", "Ann", "200"});
    auto second = Start(2, {"business", "add", "Bo", "200"});
    const QString out1 = Finish(*first);
    const QString out2 = Finish(*second);
    EXPECT_TRUE(out1.contains("ADDED 200\n")) << out1.toStdString();
    EXPECT_TRUE(out2.contains("ADDED 200\n")) << out2.toStdString();
    ExpectOnlyRefusalsSaying(Refusals(out1) + Refusals(out2), kInUse);

    const QStringList names = Names();
    ASSERT_EQ(names.size(), 400);
    const QSet<QString> distinct(names.begin(), names.end());
    const QStringList expected = Series("Ann", 200) + Series("Bo", 200);
    EXPECT_EQ(distinct, QSet<QString>(expected.begin(), expected.end()));
    // Each computer's records stand in the order it saved them.
    QStringList ann, bo;
    for (const QString& name : names)
        (name.startsWith("Ann") ? ann : bo) << name;
    EXPECT_EQ(ann, Series("Ann", 200));
    EXPECT_EQ(bo, Series("Bo", 200));
}

TEST_F(SharedBookProcessTest, OneComputerDeletingWhileAnotherAddsLosesNothingAndLeavesNoGap)
{
    QByteArray book;
    for (const QString& name : Series("Old", 100))
        book += Named(name);
    WriteBook(book);
    auto adder = Start(1, {"business", "add", "New", "200"});
    auto deleter = Start(2, {"business", "delete", "Old", "100"});
    const QString added = Finish(*adder);
    const QString deleted = Finish(*deleter);
    EXPECT_TRUE(added.contains("ADDED 200\n")) << added.toStdString();
    EXPECT_TRUE(deleted.contains("DELETED 100\n")) << deleted.toStdString();
    ExpectOnlyRefusalsSaying(Refusals(added), kInUse);
    ExpectOnlyRefusalsSaying(Refusals(deleted),
                             "The record could not be deleted.\\r\\nError Number: 70\\r\\nError Description: " + kInUse);

    EXPECT_EQ(Names(), Series("New", 200));
}

TEST_F(SharedBookProcessTest, AnEditRacingADeleteIsRefusedAndNothingIsOverwrittenOrDuplicated)
{
    WriteBook(Named("Ann Lee") + Named("Bo Day") + Named("Cy Ro"));
    // The first computer shows Cy Ro (record 3) and types a phone number ...
    auto editor = Start(1, {"business", "show", "Cy Ro", "set", "4", "555-0100", "wait", "save", "show", "Cy Ro",
                            "set", "4", "555-0100", "save"});
    ASSERT_TRUE(ReadUntil(*editor, "WAITING\n").contains("WAITING\n"));
    // ... while the second deletes Ann Lee, so Cy Ro moves to record 2.
    auto deleter = Start(2, {"business", "delete", "Ann Lee", "1"});
    const QString deleted = Finish(*deleter);
    EXPECT_TRUE(deleted.contains("DELETED 1\n")) << deleted.toStdString();
    EXPECT_EQ(BookBytes(), Named("Bo Day") + Named("Cy Ro"));

    editor->write("\n");
    const QString edited = Finish(*editor);
    const QStringList refusals = Refusals(edited);
    ASSERT_EQ(refusals.size(), 1) << edited.toStdString();
    EXPECT_EQ(refusals[0],
              "DIALOG\tRecord Changed on Another Computer\tThis record was changed or removed on another computer "
              "since it was shown. Your changes were not saved. The address book has been reloaded: open the record "
              "again from the list to see it as it is now.");
    // Opened again, the record takes the edit in its new place.
    EXPECT_EQ(BookBytes(), Named("Bo Day") + (QByteArray("Cy Ro").leftJustified(160, ' ') + "555-0100").leftJustified(520, ' '));
}

}  // namespace
