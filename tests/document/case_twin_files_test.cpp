// Two clients whose names differ only in letter case ("Jane Smith" and
// "jane smith") on a case-sensitive share: the saves of one, with and
// without a layout change, its automatic backup copies, its footnotes and
// its Save As leave every file of the other as it was, in the proposals
// folder and in the backup folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "document/companion_files.h"
#include "document/new_proposal.h"
#include "document/page1_edits.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "platform/background_writes.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::MakePage1RowBold;
using testing_support::OpenedMainWindowFixture;
using testing_support::TypeOnPage1;

class CaseTwinFilesTest : public OpenedMainWindowFixture {
protected:
    void SetUp() override
    {
        OpenedMainWindowFixture::SetUp();
        // jane smith's pair, saved as a proposal of its own, with row 10 bold.
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("jane smith"));
        MakePage1RowBold(10);
        dialogs.Answer(vb::vbOK);
        EXPECT_TRUE(SaveEventFile());
        BackupThisFile();
        vb::FinishBackgroundWrites();
        herProposal = ReadFile("Proposals/jane smith.qef");
        herLayout = ReadFile("Proposals/jane smith.qpf");
        herCopy = ReadFile("Proposals/Backup/jane smith.qef");
        EXPECT_TRUE(herLayout.contains("frmP1.txt(10).FontBold=True"));
        EXPECT_FALSE(herCopy.isEmpty());
        vb::DialogResponder::Clear();
        StartNewFile();
    }
    void ExpectHersUntouched() const
    {
        EXPECT_EQ(ReadFile("Proposals/jane smith.qef"), herProposal);
        EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), herLayout);
        EXPECT_EQ(ReadFile("Proposals/Backup/jane smith.qef"), herCopy);
    }
    static void Open(const QString& name)
    {
        gSelectedFile = name;
        gCurrentFolder = gProposalsFolder;
        gFileOpen = true;
        StartNewFile();
        OpenEventFile();
        ReadFileProperties();
    }

    // Jane Smith, a new proposal, saved with a typed name.
    void SaveJaneSmith()
    {
        StartNewFile();
        TypeOnPage1(2, QStringLiteral("Jane Smith"));
        dialogs.Answer(vb::vbOK);
        ASSERT_TRUE(SaveEventFile());
    }
    // Save As `name`, answered as the user does.
    void SaveAs(const QString& name)
    {
        dialogs.AnswerInput(name).Answer(vb::vbOK);
        SaveEventFileAs();
        ASSERT_EQ(gProposalFileName, name + ".qef");
    }

    QByteArray herProposal, herLayout, herCopy;
};

TEST_F(CaseTwinFilesTest, SavesAndCopiesOfOneLeaveTheOthersFiles)
{
    // Jane Smith's first save, with a layout change (row 12 bold).
    TypeOnPage1(2, QStringLiteral("Jane Smith"));
    MakePage1RowBold(12);
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked().size(), 1u);  // no question about jane smith's file
    ExpectHersUntouched();
    EXPECT_TRUE(ReadFile("Proposals/Jane Smith.qpf").contains("frmP1.txt(12).FontBold=True"));

    // Its automatic copy beside hers in the backup folder.
    TypeOnPage1(3, QStringLiteral("typed"));
    BackupThisFile();
    vb::FinishBackgroundWrites();
    ExpectHersUntouched();
    EXPECT_FALSE(ReadFile("Proposals/Backup/Jane Smith.qef").isEmpty());

    // A text-only save of Jane Smith opened.
    Open(QStringLiteral("Jane Smith.qef"));
    EXPECT_TRUE(gTextProps(0, 12).FontBold);
    EXPECT_FALSE(gTextProps(0, 10).FontBold);
    TypeOnPage1(3, QStringLiteral("text only"));
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    ExpectHersUntouched();

    // jane smith opens as she was saved.
    Open(QStringLiteral("jane smith.qef"));
    EXPECT_TRUE(gTextProps(0, 10).FontBold);
    EXPECT_FALSE(gTextProps(0, 12).FontBold);
    EXPECT_EQ(QDir(gProposalsFolder).entryList({"*.qpf"}, QDir::Files | QDir::Hidden),
              (QStringList{"Jane Smith.qpf", "jane smith.qpf"}));
}

// jane smith's proposal kept in a folder of its own and her footnotes in
// the proposals folder, where every proposal's are: no "jane smith.qef" is
// beside them. Jane Smith's footnotes, read, saved or copied by a Save As to
// "JANE SMITH", and the deposits that Save As copies, are found by their
// exact names: a file in another letter case stays byte for byte, one of
// Jane Smith's own under a lower-case name included.
TEST_F(CaseTwinFilesTest, FootnotesAndCopiesLeaveFilesOfAnotherCase)
{
    MakeFolder("Proposals/Earlier");
    for (const QString name : {"jane smith.qef", "jane smith.qpf"})
        ASSERT_TRUE(QFile::rename(PathOf("Proposals/" + name), PathOf("Proposals/Earlier/" + name)));
    const QByteArray herNotes = "Her notes\r\nDeliver by 3 pm.";
    const QByteArray janesDeposits = "Jane Smith\r\nJun 01, 2025\t\t$ 500.00";
    const struct {
        const char* what;
        QString other;  // the file in another letter case
        QByteArray otherBytes;
        std::function<void()> act;  // on Jane Smith, saved
        QString written;  // the file the act writes, by its exact name
        QByteArray writtenBytes;
    } cases[] = {
        {"her footnotes; Jane Smith's read and saved", "jane smith.qxt", herNotes,
         [] {
             OpenFootnoteFile();
             EXPECT_EQ(gFootnoteText, "");  // hers are not Jane Smith's
             SaveFootnotes(QStringLiteral("Jane's notes"));
             gFootnoteText.clear();
             OpenFootnoteFile();
             EXPECT_EQ(gFootnoteText, "Jane's notes");
         },
         "Jane Smith.qxt", "Jane's notes"},
        {"her footnotes; Jane Smith's copied by Save As", "jane smith.qxt", herNotes,
         [&] {
             WriteFile("Proposals/Jane Smith.qxt", "Jane's notes");
             SaveAs(QStringLiteral("JANE SMITH"));
         },
         "JANE SMITH.qxt", "Jane's notes"},
        {"Jane Smith's deposits in lower case, copied by Save As", "jane smith.dep", janesDeposits,
         [&] { SaveAs(QStringLiteral("JANE SMITH")); }, "JANE SMITH.dep", janesDeposits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Name filters ignore letter case: every spelling goes.
        for (const QString& name : QDir(gProposalsFolder).entryList({"jane smith.*"}, QDir::Files))
            ASSERT_TRUE(QFile::remove(gProposalsFolder + name));
        WriteFile("Proposals/" + c.other, c.otherBytes);
        SaveJaneSmith();
        vb::DialogResponder::Clear();
        c.act();
        EXPECT_EQ(ReadFile("Proposals/" + c.other), c.otherBytes);
        EXPECT_EQ(ReadFile("Proposals/" + c.written), c.writtenBytes);
        EXPECT_EQ(ReadFile("Proposals/Earlier/jane smith.qef"), herProposal);
        EXPECT_EQ(ReadFile("Proposals/Earlier/jane smith.qpf"), herLayout);
    }
}

// Save As to a name that differs only in letter case ("Jane Smith" to "JANE
// SMITH"): the files of the new name are found by that name alone, so every
// file of the name saved from stays as it was. A layout and deposits under
// a lower-case spelling with no proposal "jane smith.qef" beside them (as a
// folder copied from a system that ignores letter case may hold them) stand
// in for any spelling without files of its own, the new name's too: they
// are neither taken nor removed by the Save As.
TEST_F(CaseTwinFilesTest, SaveAsToAnotherLetterCaseKeepsEveryFileOfTheNameSavedFrom)
{
    MakeFolder("Proposals/Earlier");
    for (const QString name : {"jane smith.qef", "jane smith.qpf"})
        ASSERT_TRUE(QFile::rename(PathOf("Proposals/" + name), PathOf("Proposals/Earlier/" + name)));
    SaveJaneSmith();
    const QByteArray layout = "frmP1.txt(12).FontBold=True\r\n";
    const QByteArray deposits = "Jane Smith\r\nJun 01, 2025\t\t$ 1,500.00\r\nJul 01, 2025\t\t$ 250.00";
    WriteFile("Proposals/jane smith.qpf", layout);
    WriteFile("Proposals/jane smith.dep", deposits);
    WriteFile("Proposals/Jane Smith.qxt", "Her notes");
    const QByteArray proposal = ReadFile("Proposals/Jane Smith.qef");
    const QByteArray ownLayout = ReadFile("Proposals/Jane Smith.qpf");

    Open(QStringLiteral("Jane Smith.qef"));
    vb::DialogResponder::Clear();
    SaveAs(QStringLiteral("JANE SMITH"));

    // The name saved from keeps every one of its files; the new name has its own.
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), proposal);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qpf"), ownLayout);
    EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), layout);
    EXPECT_EQ(ReadFile("Proposals/jane smith.dep"), deposits);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "Her notes");
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.qef"), proposal);
    EXPECT_TRUE(QFile::exists(PathOf("Proposals/JANE SMITH.qpf")));
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.dep"), deposits);
    EXPECT_EQ(ReadFile("Proposals/JANE SMITH.qxt"), "Her notes");
    // Name filters ignore letter case: every spelling is listed.
    EXPECT_EQ(QDir(gProposalsFolder).entryList({"jane smith.*"}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"JANE SMITH.dep", "JANE SMITH.qef", "JANE SMITH.qpf", "JANE SMITH.qxt", "Jane Smith.qef",
                           "Jane Smith.qpf", "Jane Smith.qxt", "jane smith.dep", "jane smith.qpf"}));
}

}  // namespace
