// The layout files on disk: written as CR LF lines over whatever was there,
// read back as lines, and found by exact name or letter case ignored.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "storage/layout_file_io.h"
#include "support/error_of.h"
#include "support/folder_fixture.h"

namespace {

using testing_support::ErrorOf;

class LayoutFileIoTest : public testing_support::FolderFixture {};

TEST_F(LayoutFileIoTest, LinesAreWrittenWithCrLfAndReadBack)
{
    // The empty middle line shows that blank lines are kept when joining. The é shows that text
    // goes out as the single byte 0xE9, not as UTF-8. Reading the file back gives the same three
    // lines.
    const QStringList lines = {"Label 1", "", "Caf\u00e9 [12.50]"};
    WriteLayoutFile(ProgramFolder(), "Pat.qpf", lines);
    EXPECT_EQ(ReadFile("Pat.qpf"), "Label 1\r\n\r\nCaf\xe9 [12.50]\r\n");
    EXPECT_EQ(ReadLayoutFile(PathOf("Pat.qpf")), lines);

    // An empty list leaves a file of zero bytes, not a lone CR LF, so nothing of the earlier
    // content survives.
    WriteLayoutFile(ProgramFolder(), "Pat.qpf", {});
    EXPECT_EQ(ReadFile("Pat.qpf"), QByteArray());
}

TEST_F(LayoutFileIoTest, AReadOnlyOrHiddenFileIsReplacedToo)
{
    WriteFile("Ro.qpf", "old");
    // The read-only attribute is set before the write, and the expected bytes show the write still
    // replaces the content.
    vb::SetAttr(PathOf("Ro.qpf"), vb::vbReadOnly);
    WriteLayoutFile(ProgramFolder(), "Ro.qpf", {"new"});
    EXPECT_EQ(ReadFile("Ro.qpf"), "new\r\n");

    WriteFile(".Hidden.qpf", "old");
    WriteLayoutFile(ProgramFolder(), ".Hidden.qpf", {"new"});
    EXPECT_EQ(ReadFile(".Hidden.qpf"), "new\r\n");
}

TEST_F(LayoutFileIoTest, AMissingFileRaisesFileNotFound)
{
    EXPECT_EQ(ErrorOf([&] { ReadLayoutFile(PathOf("Missing.qpf")); }), vb::errFileNotFound);
}

TEST_F(LayoutFileIoTest, NamesAreFoundExactlyOrIgnoringLetterCase)
{
    WriteFile("Pat.qpf", "x");
    WriteFile(".Kept.qpf", "x");
    // PAT.QPF matches only when letter case is ignored, and the dot-led name is hidden. So
    // NormalFileNamed is false for both, while LayoutFileExists still finds them.
    const struct {
        const char* name;
        bool normal;  // NormalFileNamed
        bool exists;  // LayoutFileExists
    } cases[] = {
        {"Pat.qpf", true, true}, {"PAT.QPF", false, true}, {".Kept.qpf", false, true},
        {"Other.qpf", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalFileNamed(ProgramFolder(), c.name), c.normal) << c.name;
        EXPECT_EQ(LayoutFileExists(ProgramFolder(), c.name), c.exists) << c.name;
    }
}

}  // namespace
