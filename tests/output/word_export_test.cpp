// The word processor's export and spelling check: without a word processor
// (this platform) the report is still written and the failure told; with a
// recording stand-in, the calls made, the areas sent in page and area order
// and the corrections written back.
#include <gtest/gtest.h>

#include <map>

#include <QTest>

#include "support/folder_files.h"
#include "support/main_window_fixture.h"
#include "output/text_report.h"
#include "output/word_export.h"
#include "platform/word_processor.h"
#include "shared/proposal_state.h"

namespace {

using testing_support::ChangedFiles;
using testing_support::FileNames;
using testing_support::FilesUnder;
using testing_support::OpenedMainWindowFixture;

// A word processor that holds one document, corrects the words it knows when
// its spelling check runs, and records every call.
class FakeWord : public vb::WordProcessor {
public:
    // Every call in the order made, each insert carrying its text after "Insert:", so tests can
    // compare the whole sequence.
    QStringList calls;
    // Wrong-to-right pairs applied by ToolsSpelling; std::map applies them in key order, and
    // QString::replace changes every occurrence.
    std::map<QString, QString> fixes;
    void AppShow() override { calls << "AppShow"; }
    void FileNew() override
    {
        calls << "FileNew";
        document_.clear();
    }
    void Insert(const QString& text) override
    {
        calls << "Insert:" + text;
        // After EditSelectAll the next insert replaces the document, otherwise it appends; in the
        // spelling walk this makes each area's text replace the previous area's.
        document_ = allSelected_ ? text : document_ + text;
        allSelected_ = false;
    }
    void ToolsSpelling() override
    {
        calls << "ToolsSpelling";
        // Each fix is applied to the whole document, so a listed word is corrected wherever it
        // appears in the inserted area.
        for (const auto& [wrong, right] : fixes)
            document_.replace(wrong, right);
    }
    void EditSelectAll() override
    {
        calls << "EditSelectAll";
        allSelected_ = true;
    }
    // The program must drop this trailing mark when it writes a correction back, as the corrected
    // texts compared later have no "\r".
    QString Selection() override { return document_ + "\r"; }  // the document's closing mark
    // Records the close option as a number, so a test can check which option the program passes.
    void FileClose(int option) override { calls << QStringLiteral("FileClose:%1").arg(option); }
    void AppClose() override { calls << "AppClose"; }

private:
    QString document_;
    // Set by EditSelectAll and cleared by the next insert, so one select-all affects exactly one
    // insert.
    bool allSelected_ = false;
};

// Tests that install no fake run the program without a word processor, as the first two do.
class WordExportTest : public OpenedMainWindowFixture {
protected:
    void TearDown() override
    {
        // Resetting the factory keeps one test's fake from reaching the next test.
        vb::SetWordProcessorFactoryForTesting({});
        OpenedMainWindowFixture::TearDown();
    }
    std::shared_ptr<FakeWord> InstallWord()
    {
        // The factory hands out the same instance on every call, so the test keeps a handle on the
        // object the program uses and reads its calls afterwards.
        auto word = std::make_shared<FakeWord>();
        vb::SetWordProcessorFactoryForTesting([word] { return word; });
        return word;
    }
};

TEST_F(WordExportTest, WithoutAWordProcessorTheReportIsWrittenAndTheFailureTold)
{
    NameNewProposal("Jane Smith");
    Page1().txt(2).SetText("Jane Smith");
    dialogs.Answer(vb::vbOK);
    // With no word processor the report is still written under the client's name before the
    // failure is shown; the single message carries the routine's name and an error number, and
    // afterwards gWordExport is false and gWordObject null.
    Main().mnuFileSaveToWord.DoClick();
    EXPECT_TRUE(ReadFile("Proposals/Jane Smith.txt").contains("Jane Smith"));
    const QStringList prompts = dialogs.NewPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("An error occurred in SaveAsWordDoc.")) << prompts[0].toStdString();
    EXPECT_TRUE(prompts[0].contains("Error Number: 429"));
    EXPECT_FALSE(gWordExport);
    EXPECT_EQ(gWordObject, nullptr);
}

TEST_F(WordExportTest, WithoutAWordProcessorCheckSpellingOnlySaysSo)
{
    // Without a word processor the spelling command only shows its message and leaves the text
    // untouched.
    Page1().txt(10).SetText("Teh roses");
    dialogs.Answer(vb::vbOK);
    Main().mnuEditSpellCheck.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({"Cannot find Microsoft Word which is necessary to perform SpellCheck."}));
    EXPECT_EQ(Page1().txt(10).Text(), "Teh roses");
}

TEST_F(WordExportTest, ExportPutsTheReportIntoANewDocumentEachTime)
{
    auto word = InstallWord();
    NameNewProposal("Jane Smith");
    Page1().txt(2).SetText("Jane Smith");
    // No answers are queued, and the export must ask nothing.
    Main().mnuFileSaveToWord.DoClick();
    const QString report = QString::fromLatin1(ReadFile("Proposals/Jane Smith.txt"));
    // The report: the firm and client, the empty sections, the totals, the
    // 35 contract placeholder lines and the signatures.
    QString contract;
    // The contract labels still hold their 35 placeholder lines here, each starting with a space.
    for (int i = 1; i <= 35; ++i)
        contract += QStringLiteral(" Contract Language Line %1 - Edit this Label by right-clicking or by opening the "
                                   "Contract Language Editor under Manage.\r\n").arg(i);
    const QString expected = QString::fromLatin1(
        "Blossom & Vine Events - Proposal for Jane Smith\r\n"
        "\r\n"
        "General Information\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "Event Date:\t\t\r\n"
        "Event Time:\t\t\r\n"
        "Client's Name:\t\tJane Smith\r\n"
        "Street Address:\t\t\r\n"
        "City, State Zip:\t\r\n"
        "Home Phone #:\t\t\r\n"
        "Work Phone #:\t\t\r\n"
        "Cell Phone #:\t\t\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "\r\n"
        "Venue\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "Location:\t\t\r\n"
        "Address:\t\t\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "\r\n"
        "Proposal Specifics\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "Grand Totals\r\n"
        "------------------------------------------------------------------------------------------\r\n"
        "Subtotal:\t\t$ 0.00\r\n"
        "Taxable Amount:\t\t$ 0.00\r\n"
        "Sales Tax:\t\t$ 0.00\r\n"
        "Total:\t\t\t$ 0.00\r\n"
        "Deposit Received:\t$ 0.00\r\n"
        "Balance Due:\t\t$ 0.00\r\n"
        "------------------------------------------------------------------------------------------\r\n")
        + contract + QString::fromLatin1(
        "\r\n"
        "\r\n"
        "____________________________________________\r\n"
        "Client's Signature\r\n"
        "\r\n"
        "\r\n"
        "_______________\r\n"
        "Date\r\n"
        "\r\n"
        "\r\n"
        "____________________________________________\r\n"
        "Representative for Blossom & Vine Events\r\n"
        "\r\n"
        "\r\n"
        "_______________\r\n"
        "Date\r\n"
        "\r\n"
        "\r\n"
        "Please remit payment to:\r\n"
        "Blossom & Vine Events\r\n");
    EXPECT_EQ(report, expected);
    // The export shows the application, opens a new document and inserts the report exactly as
    // read back from the file, in three calls.
    EXPECT_EQ(word->calls, QStringList({"AppShow", "FileNew", "Insert:" + report}));
    EXPECT_TRUE(dialogs.NewPrompts().isEmpty());
    // The program keeps the same object after exporting, leaving the word processor open.
    EXPECT_EQ(gWordObject, word);  // the word processor stays open for the user
    EXPECT_FALSE(gWordExport);
    Main().mnuFileSaveToWord.DoClick();
    // A second export adds AppShow, FileNew and Insert again, so calls[4] is FileNew: every export
    // opens a new document rather than reusing the first.
    EXPECT_EQ(word->calls.size(), 6);
    EXPECT_EQ(word->calls[4], "FileNew");
}

TEST_F(WordExportTest, AProposalWithoutANameReachesTheWordProcessorThroughATemporaryFileThatGoes)
{
    auto word = InstallWord();
    const auto before = FilesUnder(ProgramFolder() + "Proposals/");
    Page1().txt(10).SetFocus();
    // Typed as keystrokes so the text reaches the stored page text the way typing does.
    QTest::keyClicks(Page1().txt(10).Widget(), "Lilies");
    Main().mnuFileSaveToWord.DoClick();
    EXPECT_TRUE(dialogs.NewPrompts().isEmpty());
    ASSERT_EQ(word->calls.size(), 3);
    // Without a client's name the header shows "(Client's Name)", and the typed row appears as its
    // own line.
    EXPECT_TRUE(word->calls[2].startsWith("Insert:Blossom & Vine Events - Proposal for (Client's Name)\r\n"));
    EXPECT_TRUE(word->calls[2].contains("\r\nLilies\r\n"));
    // The temporary file used to pass the report over is gone afterwards: nothing in the proposals
    // folder was added or changed.
    EXPECT_EQ(ChangedFiles(before, FilesUnder(ProgramFolder() + "Proposals/")), FileNames{});
}

TEST_F(WordExportTest, SpellingWalkSendsEachAreaInOrderAndWritesTheCorrectionsBack)
{
    auto word = InstallWord();
    // "Smiht" sits in a client field and "centrepeice" in a page 2 row, and "Teh" twice, in page
    // 1's row 10 and page 5's area 65.
    word->fixes = {{"Smiht", "Smith"}, {"Teh", "The"}, {"centrepeice", "centrepiece"}};
    Page1().txt(2).SetText("Jane Smiht");
    Page1().txt(10).SetText("Teh roses");
    // Texts shorter than two characters are not sent.
    Page1().txt(11).SetText("a");  // one character: not sent
    ItemPageNumber(2).txt(0).SetText("Table centrepeice");
    // The amount is sent though it is a number, so amount areas are walked too.
    ItemPageNumber(2).txt(33).SetText("150.00");
    ItemPageNumber(5).txt(65).SetText("Teh end");
    // Page 6 is skipped entirely, so its box keeps "100".
    Page6().txt(4).SetText("100");  // page 6 is not checked
    dialogs.Answer(vb::vbOK);
    Main().mnuEditSpellCheck.DoClick();
    EXPECT_EQ(dialogs.NewPrompts(), QStringList({"SpellCheck Complete"}));
    QStringList inserted;
    for (const QString& call : word->calls)
        if (call.startsWith("Insert:"))
            inserted << call.mid(7);
    // Areas go page by page and, within a page, in area order: page 1's 2 and 10, page 2's 0 and
    // 33, then page 5's 65.
    EXPECT_EQ(inserted, QStringList({"Jane Smiht", "Teh roses", "Table centrepeice", "150.00", "Teh end"}));
    EXPECT_EQ(word->calls.mid(0, 2), QStringList({"AppShow", "FileNew"}));
    // Each area: inserted over the previous one, checked, selected whole to be read back.
    EXPECT_EQ(word->calls.mid(2, 3), QStringList({"Insert:Jane Smiht", "ToolsSpelling", "EditSelectAll"}));
    // The walk ends by closing the document with option 2 and then the application, after which
    // gWordObject is null.
    EXPECT_EQ(word->calls.mid(word->calls.size() - 2), QStringList({"FileClose:2", "AppClose"}));
    EXPECT_EQ(Page1().txt(2).Text(), "Jane Smith");
    EXPECT_EQ(Page1().txt(10).Text(), "The roses");
    EXPECT_EQ(Page1().txt(11).Text(), "a");
    EXPECT_EQ(ItemPageNumber(2).txt(0).Text(), "Table centrepiece");
    EXPECT_EQ(ItemPageNumber(2).txt(33).Text(), "150.00");
    EXPECT_EQ(ItemPageNumber(5).txt(65).Text(), "The end");
    EXPECT_EQ(Page6().txt(4).Text(), "100");
    // A correction is a change of the page like typing: the page texts follow.
    EXPECT_EQ(gPage1Texts[10], "The roses");
    EXPECT_EQ(gWordObject, nullptr);
}

}  // namespace
