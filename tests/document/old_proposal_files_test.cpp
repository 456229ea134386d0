// The conversion of old-style proposal files to the new extension in the
// proposals folder, and the report when a new name is taken.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "document/old_proposal_files.h"
#include "platform/units.h"
#include "storage/preferences.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// Each case converts the files of a proposals folder made under the program folder. TearDown puts
// the mouse pointer back to the default, so a pointer a failing case leaves set does not reach the
// next case.
class ConvertOldFilesTest : public ProgramFixture {
protected:
    void TearDown() override
    {
        vb::Screen::SetMousePointer(vb::vbDefault);
        ProgramFixture::TearDown();
    }
    // The names of the files of a folder of the program folder, in code-point order.
    QStringList FilesIn(const QString& folder) const
    {
        // Files and Hidden together list hidden files but no folders, so ".Hidden.qwf" is in the
        // list and the folder "Folder.qwf" never is.
        QStringList names = QDir(PathOf(folder)).entryList(QDir::Files | QDir::Hidden);
        // A case-sensitive sort puts '.' before capitals and capitals before small letters, giving
        // for example ".Hidden.qwf", "Adams.qef", "Carter.qwf", "baker.QEF".
        names.sort(Qt::CaseSensitive);
        return names;
    }
};

// Only plain files ending in ".qwf", in any case, are expected to become ".qef" with their bytes
// kept. A hidden one, a ".qwf.txt" and a folder are left as they are, and no box is shown.
TEST_F(ConvertOldFilesTest, GivesOldProposalsTheNewExtension)
{
    gProposalsFolder = PathOf(QStringLiteral("Proposals/"));
    WriteFile(QStringLiteral("Proposals/Adams.qwf"), "adams bytes");
    WriteFile(QStringLiteral("Proposals/Baker Party.QWF"), "baker bytes");
    WriteFile(QStringLiteral("Proposals/Current.qef"), "current");
    WriteFile(QStringLiteral("Proposals/.Hidden.qwf"), "hidden");   // a plain listing skips it
    WriteFile(QStringLiteral("Proposals/notes.qwf.txt"), "notes");
    MakeFolder(QStringLiteral("Proposals/Folder.qwf"));

    ConvertOldFiles();

    EXPECT_EQ(FilesIn(QStringLiteral("Proposals")),
              (QStringList{QStringLiteral(".Hidden.qwf"), QStringLiteral("Adams.qef"), QStringLiteral("Baker Party.qef"),
                           QStringLiteral("Current.qef"), QStringLiteral("notes.qwf.txt")}));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Adams.qef")), QByteArray("adams bytes"));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Baker Party.qef")), QByteArray("baker bytes"));
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("Proposals/Folder.qwf"))).isDir());
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(ConvertOldFilesTest, WithNothingToConvertChangesNothing)
{
    gProposalsFolder = PathOf(QStringLiteral("Proposals/"));
    WriteFile(QStringLiteral("Proposals/Adams.qef"), "a");
    ConvertOldFiles();
    EXPECT_EQ(FilesIn(QStringLiteral("Proposals")), QStringList{QStringLiteral("Adams.qef")});

    // With a proposals folder that does not exist, the conversion is expected neither to create it
    // nor to report anything.
    gProposalsFolder = PathOf(QStringLiteral("Missing/"));
    ConvertOldFiles();
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Missing"))));
    EXPECT_TRUE(dialogs.Asked().empty());
}

// Baker's new name is taken by "baker.QEF", which differs only in case. Adams, met before it, is
// converted, and Carter, met after it, is not.
TEST_F(ConvertOldFilesTest, StopsAtANameThatIsTakenAndReportsOnce)
{
    gProposalsFolder = PathOf(QStringLiteral("Proposals/"));
    WriteFile(QStringLiteral("Proposals/Adams.qwf"), "old adams");
    WriteFile(QStringLiteral("Proposals/Baker.qwf"), "old baker");
    WriteFile(QStringLiteral("Proposals/baker.QEF"), "new baker");
    WriteFile(QStringLiteral("Proposals/Carter.qwf"), "old carter");
    // The hourglass is set so the case can check that the error path puts the default pointer
    // back.
    vb::Screen::SetMousePointer(vb::vbHourglass);
    // This scripts the OK answer to the one "Program Error" box the case expects.
    dialogs.Answer(vb::vbOK);

    ConvertOldFiles();

    EXPECT_EQ(FilesIn(QStringLiteral("Proposals")),
              (QStringList{QStringLiteral("Adams.qef"), QStringLiteral("Baker.qwf"), QStringLiteral("Carter.qwf"),
                           QStringLiteral("baker.QEF")}));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/baker.QEF")), QByteArray("new baker"));
    EXPECT_EQ(ReadFile(QStringLiteral("Proposals/Baker.qwf")), QByteArray("old baker"));
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Program Error"));
    // The box's prompt ends with the same entry the log gets: the procedure, error 58 with its
    // description, then an empty line, all with CRLF breaks.
    EXPECT_TRUE(dialogs.Asked()[0].prompt.endsWith(QStringLiteral("\r\nAn error occurred in ConvertOldFiles.\r\n"
                                                                  "Error Number: 58\r\n"
                                                                  "Error Description: File already exists\r\n\r\n")))
        << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_TRUE(ReadFile(QStringLiteral("Error.log")).contains("An error occurred in ConvertOldFiles.\r\nError Number: 58\r\n"));
}

}  // namespace
