// Reading the first bytes of many files of a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "platform/file_heads.h"
#include "support/error_of.h"
#include "support/file_bytes.h"
#include "support/odd_entries.h"

namespace {

using testing_support::ErrorOf;
using testing_support::WriteAll;

TEST(FileHeads, FirstBytesOfEachFileInTheOrderAsked)
{
    QTemporaryDir dir;
    WriteAll(dir.path() + "/long.qef", QByteArray("3/12/2021") + QByteArray(100, ' ') + "tail");
    WriteAll(dir.path() + "/short.qef", "Jan 5");
    WriteAll(dir.path() + "/empty.qef", "");
    WriteAll(dir.path() + "/bytes.qef", QByteArray("\xA5\xD8\x00z", 4));
    const QList<QByteArray> heads =
        vb::ReadFileHeads(dir.path(), {"short.qef", "long.qef", "empty.qef", "bytes.qef"}, 12);
    ASSERT_EQ(heads.size(), 4);
    EXPECT_EQ(heads[0], QByteArray("Jan 5"));
    EXPECT_EQ(heads[1], QByteArray("3/12/2021   "));
    EXPECT_TRUE(heads[2].isEmpty());
    EXPECT_EQ(heads[3], QByteArray("\xA5\xD8\x00z", 4));
    // The folder may end in "/" or not.
    EXPECT_EQ(vb::ReadFileHeads(dir.path() + "/", {"short.qef"}, 3), QList<QByteArray>{"Jan"});
    EXPECT_TRUE(vb::ReadFileHeads(dir.path(), {}, 25).isEmpty());
}

TEST(FileHeads, AMissingFileOrAFolderRaises)
{
    QTemporaryDir dir;
    WriteAll(dir.path() + "/here.qef", "x");
    EXPECT_EQ(ErrorOf([&] { vb::ReadFileHeads(dir.path(), {"here.qef", "gone.qef"}, 25); }), vb::errFileNotFound);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.qef"));
    EXPECT_NE(ErrorOf([&] { vb::ReadFileHeads(dir.path(), {"folder.qef"}, 25); }), 0);
}

// Anything but a plain file at a listed name (put there since the folder was
// listed) is an access error at once: a pipe with no writer is never waited
// on, and the files after it are still read.
TEST(FileHeads, ANameHoldingNoPlainFileIsAnAccessErrorAtOnce)
{
    QTemporaryDir dir;
    WriteAll(dir.path() + "/here.qef", "3/9/2021");
    QStringList names;
    for (const testing_support::OddEntry& odd : testing_support::kOddEntries) {
        const QString name = QString::fromLatin1(odd.described).replace(u' ', u'_') + ".qef";
        ASSERT_TRUE(testing_support::MakeOddEntry(dir.path() + "/" + name, odd.kind)) << odd.described;
        names << name;
    }
    names << "here.qef";
    QList<int> failures;
    const QList<QByteArray> heads = vb::ReadFileHeads(dir.path(), names, 25, &failures);
    EXPECT_EQ(failures, (QList<int>{vb::errPathFileAccess, vb::errPathFileAccess, vb::errPathFileAccess,
                                    vb::errPathFileAccess, 0}));
    EXPECT_EQ(heads.last(), QByteArray("3/9/2021"));
    EXPECT_EQ(ErrorOf([&] { vb::ReadFileHeads(dir.path(), {names[0]}, 25); }), vb::errPathFileAccess);
}

}  // namespace
