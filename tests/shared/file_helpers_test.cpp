// The file and folder tests of the shared floor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/file_helpers.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

class FileHelpersTest : public ProgramFixture {};

// Two computers starting on one fresh shared folder both make its "Backup"
// folder: the one that finds it made a moment ago goes on.
TEST_F(FileHelpersTest, AFolderIsMadeUnlessThereEvenWhenAnotherComputerMakesItMeanwhile)
{
    struct Case {
        const char* what;
        const char* before;      // a folder there before, "" for none
        bool madeMeanwhile;      // another computer makes "Backup" just before us
        const char* parent;
        int error;               // 0: none raised
        const char* folderThere;  // the folder found afterwards, "" for none
    };
    const Case cases[] = {
        {"none there", "", false, "Proposals", 0, "Proposals/Backup"},
        {"there already", "Proposals/backup", false, "Proposals", 0, "Proposals/backup"},
        {"made meanwhile", "", true, "Proposals", 0, "Proposals/Backup"},
        {"no parent", "", false, "Missing", 76, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(PathOf("Proposals")).removeRecursively();
        MakeFolder("Proposals");
        if (*c.before) MakeFolder(c.before);
        if (c.madeMeanwhile)
            vb::SetBeforeMkDirForTesting([](const QString& path) { QDir().mkdir(path); });
        int raised = 0;
        try {
            MakeFolderUnlessThere(PathOf(c.parent) + "/", "Backup", [] { ADD_FAILURE() << "check failed"; });
        } catch (const vb::Error& e) {
            raised = e.Number();
        }
        vb::SetBeforeMkDirForTesting({});
        EXPECT_EQ(raised, c.error);
        if (*c.folderThere) {
            EXPECT_TRUE(QFileInfo(PathOf(c.folderThere)).isDir());
            EXPECT_EQ(QDir(PathOf(c.parent)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        }
    }
}

TEST_F(FileHelpersTest, FileExistsMatchesTheNameLiterallyIgnoringCase)
{
    WriteFile(QStringLiteral("Box/Smith Wedding.qef"), "x");
    WriteFile(QStringLiteral("Box/.hidden.qef"), "x");
    WriteFile(QStringLiteral("Box/Locked.qef"), "x");
    vb::SetAttr(PathOf(QStringLiteral("Box/Locked.qef")), vb::vbReadOnly);
    WriteFile(QStringLiteral("Box/star*name.txt"), "x");
    MakeFolder(QStringLiteral("Box/Backup"));
    WriteFile(QStringLiteral("Box/Backup/Inner.qef"), "x");
    const QString box = PathOf(QStringLiteral("Box/"));

    const struct {
        const char* name;
        bool expected;
    } cases[] = {
        {"Smith Wedding.qef", true},
        {"SMITH WEDDING.QEF", true},   // letter case is not regarded
        {".hidden.qef", true},         // hidden files count
        {".HIDDEN.qef", true},
        {"Locked.qef", true},          // read-only files count
        {"star*name.txt", true},       // "*" is an ordinary character of a name
        {"Backup", false},             // a sub-folder is not a file
        {"Inner.qef", false},          // nor is a file inside a sub-folder
        {"Missing.qef", false},
        {"*.qef", false},              // names are never patterns
        {"*", false},
        {"Smith Wedding.qe?", false},
        {"Smith Wedding", false},
        {"Smith Wedding.qef ", false},
        {".", false},
        {"..", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(box, QString::fromUtf8(c.name)), c.expected) << c.name;
}

TEST_F(FileHelpersTest, FileExistsInAMissingFolderIsFalse)
{
    WriteFile(QStringLiteral("Here.qef"), "x");
    EXPECT_FALSE(FileExists(PathOf(QStringLiteral("Nowhere/")), QStringLiteral("Here.qef")));
    EXPECT_FALSE(FileExists(PathOf(QStringLiteral("Nowhere/")), QString()));
    // A file in the folder's place is no folder either.
    EXPECT_FALSE(FileExists(PathOf(QStringLiteral("Here.qef/")), QStringLiteral("Here.qef")));
}

TEST_F(FileHelpersTest, FileExistsWithAnEmptyNameAsksForAnyFile)
{
    MakeFolder(QStringLiteral("Empty"));
    MakeFolder(QStringLiteral("OnlyFolder/Sub"));
    WriteFile(QStringLiteral("OnlyHidden/.x"), "");
    WriteFile(QStringLiteral("OnlyPlain/a.txt"), "");
    EXPECT_FALSE(FileExists(PathOf(QStringLiteral("Empty/")), QString()));
    EXPECT_FALSE(FileExists(PathOf(QStringLiteral("OnlyFolder/")), QString()));
    EXPECT_TRUE(FileExists(PathOf(QStringLiteral("OnlyHidden/")), QString()));
    EXPECT_TRUE(FileExists(PathOf(QStringLiteral("OnlyPlain/")), QString()));
}

TEST_F(FileHelpersTest, FolderExistsLooksForASubFolderIgnoringCase)
{
    MakeFolder(QStringLiteral("Root/proposals"));
    WriteFile(QStringLiteral("Root/Backup"), "a file, not a folder");
    MakeFolder(QStringLiteral("Root/Archive 2025"));
    const QString root = PathOf(QStringLiteral("Root/"));

    const struct {
        const char* name;
        bool expected;
    } cases[] = {
        {"Proposals", true},
        {"PROPOSALS", true},
        {"proposals", true},
        {"Archive 2025", true},
        {"Backup", false},   // a file of that name does not count
        {"Propos", false},
        {"Proposals/", false},
        {"*", false},
        {"", false},
        {".", false},
        {"..", false},
    };
    int failures = 0;
    const FolderCheckFailed failed = [&] { ++failures; };
    for (const auto& c : cases)
        EXPECT_EQ(FolderExists(root, QString::fromUtf8(c.name), failed), c.expected) << c.name;

    EXPECT_FALSE(FolderExists(PathOf(QStringLiteral("Missing/")), QStringLiteral("Proposals"), failed));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(dialogs.Asked().empty());
}

}  // namespace
