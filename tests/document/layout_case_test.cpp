// A layout file whose name differs from its proposal's only in letter case
// ("jane smith.qpf" beside "Jane Smith.qef"): the reader does not take it,
// and the save, its put-back and the reader all find the layout file of
// exactly the proposal's name, so what a save writes is what the next open
// reads, and a failed save leaves both files as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/new_proposal.h"
#include "document/proposal_open.h"
#include "document/property_file.h"
#include "document/proposal_save.h"
#include "platform/files.h"
#include "document/page1_edits.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::OpenedMainWindowFixture;
using testing_support::MakePage1RowBold;
using testing_support::TypeOnPage1;

class LayoutCaseTest : public OpenedMainWindowFixture {
protected:
    void SetUp() override
    {
        OpenedMainWindowFixture::SetUp();
        // Jane Smith's proposal with row 10 bold; its layout file then
        // takes the lower-case name.
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("Jane Smith"));
        TypeOnPage1(10, QStringLiteral("Centerpieces"));
        MakePage1RowBold(10);
        dialogs.Answer(vb::vbOK);
        EXPECT_TRUE(SaveEventFile());
        EXPECT_TRUE(QFile::rename(PathOf("Proposals/Jane Smith.qpf"), PathOf("Proposals/jane smith.qpf")));
        lowerCaseLayout = ReadFile("Proposals/jane smith.qpf");
        EXPECT_FALSE(lowerCaseLayout.isEmpty());
        vb::DialogResponder::Clear();
    }
    void TearDown() override
    {
        vb::SetWriteFailureForTesting({});
        OpenedMainWindowFixture::TearDown();
    }

    static void OpenJaneSmith()
    {
        gSelectedFile = QStringLiteral("Jane Smith.qef");
        gCurrentFolder = gProposalsFolder;
        gFileOpen = true;
        StartNewFile();
        OpenEventFile();
        ReadFileProperties();
    }
    QStringList Layouts() const
    {
        return QDir(gProposalsFolder).entryList({QStringLiteral("*.qpf")}, QDir::Files | QDir::Hidden);
    }

    QByteArray lowerCaseLayout;
};

TEST_F(LayoutCaseTest, ASavedLayoutIsTheOneTheNextOpenReads)
{
    OpenJaneSmith();
    EXPECT_FALSE(gTextProps(0, 10).FontBold);  // the lower-case file is no layout file

    MakePage1RowBold(12);
    dialogs.Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked().back().prompt, "File was saved as Jane Smith.qef");
    // The layout file has exactly the proposal's name; the one in another case is gone.
    EXPECT_EQ(Layouts(), QStringList{"Jane Smith.qpf"});

    OpenJaneSmith();
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    EXPECT_TRUE(Page1().txt(12).FontBold());
    EXPECT_FALSE(gTextProps(0, 10).FontBold);
}

TEST_F(LayoutCaseTest, ASaveThatFailsLeavesTheLayoutInAnotherCaseAsItWas)
{
    OpenJaneSmith();
    const QByteArray proposal = ReadFile("Proposals/Jane Smith.qef");
    MakePage1RowBold(12);
    TypeOnPage1(10, QStringLiteral("Centerpieces and candles"));
    // The proposal file itself fails, after its journal and its layout file.
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith(QStringLiteral("/Jane Smith.qef")); });
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), proposal);
    EXPECT_EQ(Layouts(), QStringList{"jane smith.qpf"});
    EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), lowerCaseLayout);
}

}  // namespace
