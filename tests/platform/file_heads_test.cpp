// Reading the first bytes of many files of a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "platform/file_heads.h"
#include "support/error_of.h"
#include "support/file_bytes.h"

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

}  // namespace
