// The old file kept under a second name while a save replaces it: put back
// when a later step fails, forgotten when the save goes through.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/files.h"
#include "storage/kept_file.h"
#include "support/folder_fixture.h"

namespace {

class KeptFileTest : public testing_support::FolderFixture {
protected:
    // Every name in the program folder, hidden ones included.
    QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Replaces the file at `name` as a save does: a new file renamed over it.
    void Replace(const QString& name, const QByteArray& bytes) const { vb::WriteAllBytes(PathOf(name), bytes); }
};

TEST_F(KeptFileTest, PutBackRestoresTheOldBytesAndLeavesNoSecondName)
{
    WriteFile("Pat.qpf", "old layout");
    {
        KeptFile kept(PathOf("Pat.qpf"));
        ASSERT_FALSE(kept.KeptPath().isEmpty());
        EXPECT_TRUE(kept.KeptPath().startsWith(ProgramFolder()));
        Replace("Pat.qpf", "new layout");
        EXPECT_EQ(ReadFile("Pat.qpf"), "new layout");
        EXPECT_TRUE(kept.PutBack());
    }
    EXPECT_EQ(ReadFile("Pat.qpf"), "old layout");
    EXPECT_EQ(Names(), QStringList{"Pat.qpf"});
}

TEST_F(KeptFileTest, ASaveThatGoesThroughKeepsTheNewFileAndForgetsTheOld)
{
    WriteFile("Pat.qpf", "old layout");
    QString keptPath;
    {
        KeptFile kept(PathOf("Pat.qpf"));
        keptPath = kept.KeptPath();
        Replace("Pat.qpf", "new layout");
        EXPECT_EQ(vb::ReadAllBytes(keptPath), "old layout");
    }
    EXPECT_EQ(ReadFile("Pat.qpf"), "new layout");
    EXPECT_EQ(Names(), QStringList{"Pat.qpf"});
}

TEST_F(KeptFileTest, WithoutAnOldFilePutBackRemovesTheNewOne)
{
    KeptFile kept(PathOf("Pat.qpf"));
    EXPECT_TRUE(kept.KeptPath().isEmpty());
    Replace("Pat.qpf", "new layout");
    EXPECT_TRUE(kept.PutBack());
    EXPECT_TRUE(Names().isEmpty());
}

// A step that failed before the new file took the old one's place: the file
// is still the old one, and putting it back changes nothing.
TEST_F(KeptFileTest, PutBackBeforeTheReplacementKeepsTheFileAsItWas)
{
    WriteFile("Pat.qpf", "old layout");
    {
        KeptFile kept(PathOf("Pat.qpf"));
        EXPECT_TRUE(kept.PutBack());
    }
    EXPECT_EQ(ReadFile("Pat.qpf"), "old layout");
    EXPECT_EQ(Names(), QStringList{"Pat.qpf"});
}

}  // namespace
