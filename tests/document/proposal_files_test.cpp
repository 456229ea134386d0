// Saving and opening proposals on the real pages of a loaded main window:
// the bytes a typed proposal saves to (checked against positions worked out
// by hand), opening it again, older layouts, the name checks and replace
// questions, saves that fail half way, Save As, the backup copy and putting a
// backup copy back in place of its original.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include "document/companion_files.h"
#include "support/main_window_fixture.h"
#include "document/new_proposal.h"
#include "platform/background_writes.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/vbstrings.h"
#include "document/change_check.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "document/property_file.h"
#include "document/proposal_on_view.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "storage/terms_file.h"
#include "support/storage_fixture.h"

namespace {

using testing_support::OpenedMainWindowFixture;

const QString kIllegal =
    QStringLiteral("Action Cancelled. File Name cannot include any of \r\nthe following characters: / \\ : * ? < > |");

// Places `bytes` at the 1-based position `pos`.
void Put(QByteArray& file, int pos, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i) file[pos - 1 + i] = bytes[i];
}

class ProposalFilesTest : public OpenedMainWindowFixture {
protected:
    void BeforeOpening() override
    {
        gFootnotesWindow = {};
        gDepositsWindow = {};
    }
    void TearDown() override
    {
        testing_support::FailStorageWrites(QString());
        gFootnotesWindow = {};
        gDepositsWindow = {};
        OpenedMainWindowFixture::TearDown();
    }

    static PageWindow& PageOf(int page)
    {
        if (page == 0) return Page1();
        if (page == 5) return Page6();
        return ItemPageWindow(page + 1);
    }

    // What typing leaves behind: the area's text, its stored text and, for an
    // amount box, its amount.
    static void Type(int page, int area, const QString& text, double amount = 0)
    {
        gSuppressPageEvents = true;
        PageOf(page).txt(area).SetText(text);
        gSuppressPageEvents = false;
        PageTexts(page)[area] = text;
        if (amount != 0) {
            gItemAmounts[page][area] = amount;
            gItemTaxable[page][area] = amount;
        }
    }

    // A row with its quantity columns showing.
    static void TypeQuantityRow(int area, const QString& qty, const QString& text, const QString& amt)
    {
        frmP1& p = Page1();
        gSuppressPageEvents = true;
        p.txtQty(area).SetText(qty);
        p.txtAmt(area).SetText(amt);
        for (vb::Control* c : {static_cast<vb::Control*>(&p.txtQty(area)), static_cast<vb::Control*>(&p.txtAmt(area)),
                               static_cast<vb::Control*>(&p.lblAt(area)), static_cast<vb::Control*>(&p.lblEach(area))}) {
            c->SetTag(QString());
            c->SetVisible(true);
        }
        p.txt(area).SetText(text);
        p.txt(area).SetLeft(1440);
        p.txt(area).SetWidth(6270);
        gSuppressPageEvents = false;
        gPage1Texts[area] = PackedItemLine(qty, text, amt);
    }

    static void MarkTaxExempt(int page, int area)
    {
        PageOf(page).imgNoTax(area).SetTag(QString());
        PageOf(page).imgNoTax(area).SetVisible(true);
        gItemTaxable[page][area] = 0;
    }

    // The page sums and the running totals, as leaving an amount box does.
    static void Total()
    {
        for (int page = 0; page <= 4; ++page) PageOf(page).CalculateMyTotals();
        UpdateTotals();
        for (int i = 0; i <= 5; ++i) gPage6Texts[i] = Page6().txt(i).Text();
    }

    // The proposal used by most cases: client fields, priced rows on pages 1
    // and 2, a quantity row and a tax-exempt amount.
    void TypeSampleProposal()
    {
        Type(0, 0, "June 14, 2025");
        Type(0, 1, "6:30 PM");
        Type(0, 2, "Pat Sample");
        Type(0, 3, "12 Elm Street");
        Type(0, 10, "Centerpieces");
        Type(0, 20, "450.00", 450);
        TypeQuantityRow(11, "2", "Arches", "150.00");
        Type(0, 21, "300.00", 300);
        Type(0, 12, "Delivery");
        Type(0, 22, "75.00", 75);
        MarkTaxExempt(0, 22);
        Type(1, 0, "Candles");
        Type(1, 33, "1,234.50", 1234.5);
        Type(1, 32, "Last row");
        Total();
        NameNewProposal("Pat Sample");
    }

    // The bytes of the sample proposal, laid out by hand.
    static QByteArray SampleBytes()
    {
        QByteArray f(20630, ' ');
        Put(f, 1, "June 14, 2025");
        Put(f, 26, "6:30 PM");
        Put(f, 51, "Pat Sample");
        Put(f, 111, "12 Elm Street");
        Put(f, 531, "Centerpieces");
        Put(f, 651, QByteArray("\xA5" "2" "\xA5" "Arches" "\xA7" "150.00"));
        Put(f, 771, "Delivery");
        Put(f, 1731, "450.00");
        Put(f, 1751, "300.00");
        Put(f, 1771, QByteArray("\xD8" "75.00"));
        Put(f, 1931, "Candles");
        Put(f, 1931 + 3840, "Last row");
        Put(f, 1931 + 3960, "1,234.50");
        // Page 6: 2,059.50 in all, 1,984.50 taxable, 7.5 % tax.
        Put(f, 20411, "2,059.50");
        Put(f, 20431, "1,984.50");
        Put(f, 20451, "148.84");
        Put(f, 20471, "2,208.34");
        Put(f, 20491, "0.00");  // the full recalculation of the save shows the deposit
        Put(f, 20511, "2,208.34");
        return f;
    }

    QByteArray ProposalBytes(const QString& name) const { return ReadFile(QStringLiteral("Proposals/") + name); }

    // Opens a proposal file as the file browser does.
    static void Open(const QString& folder, const QString& name) { OpenAsTheFileBrowserDoes(folder, name); }

    static void ExpectFirstDifferenceNone(const QByteArray& actual, const QByteArray& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            if (actual[i] != expected[i]) {
                FAIL() << "first difference at byte " << (i + 1) << ": " << int(uchar(actual[i])) << " instead of "
                       << int(uchar(expected[i]));
            }
        }
    }
};

}  // namespace

TEST_F(ProposalFilesTest, ATypedProposalSavesToItsExactBytesAndOpensAgain)
{
    TypeSampleProposal();
    dialogs.Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "File was saved as Pat Sample.qef");
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), SampleBytes());
    EXPECT_TRUE(gFileOpen);
    EXPECT_TRUE(Main().mnuFileDelete.Enabled());
    EXPECT_EQ(ReportFileName(), "Pat Sample.txt");
    EXPECT_FALSE(ProposalTextChanged());
    EXPECT_TRUE(QFileInfo::exists(PathOf("Proposals/Pat Sample.qpf")));  // the quantity row travels with it

    const auto page1 = gPage1Texts;
    const auto page2 = gPage2Texts;
    Open(gProposalsFolder, "Pat Sample.qef");
    for (int i = 0; i <= 29; ++i) {
        const QString expected = i == 22 ? QStringLiteral("75.00") : page1[i];
        EXPECT_EQ(vb::Trim(gPage1Texts[i]), vb::Trim(expected)) << i;
    }
    for (int i = 0; i <= 65; ++i) EXPECT_EQ(vb::Trim(gPage2Texts[i]), vb::Trim(page2[i])) << i;
    EXPECT_FALSE(ProposalTextChanged());
    EXPECT_TRUE(gFileOpen);
    EXPECT_EQ(gProposalBaseName, "Pat Sample");
    EXPECT_EQ(gProposalType, "Event");
    EXPECT_EQ(gFUTFile, "Default Terms.fut");
    EXPECT_FALSE(gViewingBackup);

    // The quantity row shows its columns again, the exempt amount its mark.
    frmP1& p = Page1();
    EXPECT_EQ(p.txt(11).Text(), "Arches");
    EXPECT_EQ(p.txtQty(11).Text(), "2");
    EXPECT_EQ(p.txtAmt(11).Text(), "150.00");
    EXPECT_TRUE(p.txtQty(11).Visible());
    EXPECT_DOUBLE_EQ(p.txt(11).Width(), 6270);
    EXPECT_EQ(p.txt(22).Text(), "75.00");
    EXPECT_TRUE(p.imgNoTax(22).Visible());
    EXPECT_TRUE(gTextProps(0, 22).TaxExempt);
    EXPECT_EQ(ItemPageNumber(2).txt(33).Text(), "1,234.50");

    EXPECT_DOUBLE_EQ(gSubTotal, 2059.5);
    EXPECT_DOUBLE_EQ(gTaxableSubTotal, 1984.5);
    const QString boxes[] = {"2,059.50", "1,984.50", "148.84", "2,208.34", "0.00", "2,208.34"};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(Page6().txt(i).Text(), boxes[i]) << i;
        EXPECT_EQ(Page6Copy().txt(i).Text(), boxes[i]) << i;
    }
    EXPECT_EQ(Main().lblTotal.Caption(), "Running Sub-Total = $ 2,059.50");
    EXPECT_EQ(Main().lblDir.Caption(), "Current Folder = " + gProposalsFolder);

    // Saved again unchanged, the file keeps its bytes.
    dialogs.Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), SampleBytes());
}

TEST_F(ProposalFilesTest, OlderLayoutsOpenWithTheirFieldsInPlace)
{
    // 17170 bytes: amounts 10 wide, rows 100 wide; page 2 starts at 1631.
    QByteArray f(17170, ' ');
    Put(f, 1, "12/24/2024");
    Put(f, 51, "Old Client");
    Put(f, 531, "Row one");
    Put(f, 1531, "25.00");
    Put(f, 1631, "Page two row");
    Put(f, 1631 + 3300, "100.00");
    Put(f, 16151 + 40, "10.00");  // the deposit (page 6 area 4)
    WriteFile("Proposals/Old.qef", f);
    Open(gProposalsFolder, "Old.qef");
    EXPECT_EQ(gPage1Texts[0], "12/24/2024");
    EXPECT_EQ(gPage1Texts[2], "Old Client");
    EXPECT_EQ(gPage1Texts[10], "Row one");
    EXPECT_EQ(gPage1Texts[20], "25.00");
    EXPECT_EQ(gPage2Texts[0], "Page two row");
    EXPECT_EQ(gPage2Texts[33], "100.00");
    EXPECT_EQ(ItemPageNumber(2).txt(33).Text(), "100.00");
    EXPECT_DOUBLE_EQ(gSubTotal, 125);
    EXPECT_DOUBLE_EQ(gDeposit, 10);
    EXPECT_EQ(gProposalType, "Event");
    EXPECT_FALSE(ProposalTextChanged());
}

TEST_F(ProposalFilesTest, OpeningReadsMarksKindAndDepositAsStored)
{
    QByteArray f(20630, ' ');
    Put(f, 51, "Lee");
    Put(f, 531, QByteArray("\xA5" "no end marker"));
    Put(f, 1731, QByteArray("\xD8"));                  // a mark without an amount
    Put(f, 1751, QByteArray("\xD8" "1,234.00"));
    Put(f, 1771, QByteArray(20, '\0'));
    Put(f, 20491, "ten dollars");
    Put(f, 20629, "1");
    WriteFile("Proposals/Lee.qef", f);
    dialogs.Answer(vb::vbOK);
    Open(gProposalsFolder, "Lee.qef");
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "Deposit is not numeric. Zero will be entered. Please\r\ndouble-check the Deposit amount from previous records.");
    EXPECT_EQ(Page1().txt(10).Text(), QString(QChar(0xA5)) + "no end marker");
    EXPECT_FALSE(Page1().imgNoTax(20).Visible());
    EXPECT_FALSE(gTextProps(0, 20).TaxExempt);
    EXPECT_TRUE(Page1().imgNoTax(21).Visible());
    EXPECT_EQ(gPage1Texts[21], "1,234.00");
    EXPECT_DOUBLE_EQ(gPageSubTotals[0], 1234);
    EXPECT_DOUBLE_EQ(gPageTaxable[0], 0);
    EXPECT_EQ(gPage1Texts[22], "");
    EXPECT_DOUBLE_EQ(gDeposit, 0);
    EXPECT_DOUBLE_EQ(gBalance, gTotal);
    EXPECT_EQ(gProposalType, "Wedding");
    EXPECT_EQ(gFUTFile, "Wedding Terms.fut");
    EXPECT_EQ(gPageTitle, "Blossom & Vine Events - Wedding Proposal - ");
}

TEST_F(ProposalFilesTest, AMissingFileIsReportedAndNotOpen)
{
    dialogs.Answer(vb::vbOK);
    Open(gProposalsFolder, "Gone.qef");
    ASSERT_GE(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in Gone.qef:OpenEventFile."));
    EXPECT_FALSE(gFileOpen);
    EXPECT_FALSE(Main().mnuFileDelete.Enabled());
    EXPECT_FALSE(gLoadingFile);
}

TEST_F(ProposalFilesTest, SaveRefusesEmptyAndIllegalNames)
{
    Type(0, 10, "Something");
    struct Case {
        QString base;
        QString message;
    } cases[] = {
        {"", "Please enter the client's name in the appropriate area and save again."},
        {"A/B", kIllegal},
        {"A:B", kIllegal},
        {"Tab\there", kIllegal},
        {".hidden", kIllegal},      // a hidden file, left out of every listing
        {"...", kIllegal},
        {"A\x7F" "B", kIllegal},     // DEL
        {QString(244, 'n'), "Action Cancelled. File Name is too long.\r\nPlease enter a shorter name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        NameNewProposal(c.base);
        EXPECT_FALSE(SaveEventFile());
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, c.message);
        EXPECT_FALSE(gFileOpen);
        EXPECT_TRUE(Page1().txt(2).HasFocus());
    }
    // A new proposal whose client's name was never typed has no name at all.
    vb::DialogResponder::Clear();
    StartNewFile();
    Type(0, 10, "Something");
    ASSERT_EQ(gProposalFileName, "");
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Please enter the client's name in the appropriate area and save again.");
    // Only the terms file the start-up's terms window made, and the tax rate.
    EXPECT_EQ(QDir(gProposalsFolder).entryList(QDir::Files), (QStringList{"Default Terms.fut", "SalesTax.txt"}));
}

TEST_F(ProposalFilesTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    WriteFile("Proposals/Pat Sample.qef", "the old proposal");
    TypeSampleProposal();
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked()[0].title, "Duplicate File Name on Record");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.startsWith(
        "A file with this name (Pat Sample.qef)\r\nalready exists. Do you want to replace the\r\nexisting file, created on:\r\n\r\n"));
    EXPECT_TRUE(dialogs.Asked()[0].prompt.endsWith("\r\n\r\nwith this one?"));
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File not saved.");
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("the old proposal"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Pat Sample.qpf")));
    EXPECT_FALSE(gSaveCancelled);
    EXPECT_FALSE(gFileOpen);

    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), SampleBytes());

    // Once open, the file keeps its name; an edited client's name asks again.
    vb::DialogResponder::Clear();
    Type(0, 2, "Pat Sampler");
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked()[0].title, "Duplicate File Name on Record");
    EXPECT_EQ(gProposalFileName, "Pat Sample.qef");
}

TEST_F(ProposalFilesTest, ASaveThatFailsHalfWayLeavesThePreviousFileWhole)
{
    TypeSampleProposal();
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    const QByteArray before = ProposalBytes("Pat Sample.qef");

    vb::DialogResponder::Clear();
    Type(1, 1, "A new row");
    testing_support::FailStorageWrites("Pat Sample.qef");
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveEventFile."));
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), before);
    EXPECT_TRUE(ProposalTextChanged());  // the saved twins kept the old texts
    EXPECT_EQ(QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Default Terms.fut", "Pat Sample.qef", "Pat Sample.qpf", "SalesTax.txt"}));
}

// A full disk may show only when the written data reaches the disk (the sync)
// or at the close; the layout file and the proposal both stay as they were,
// and each failure is reported with its number, never "File was saved as".
TEST_F(ProposalFilesTest, ASaveFailingAtAnyStepKeepsTheProposalAndItsLayout)
{
    const struct {
        testing_support::FailingStep step;
        int code;
        const char* number;
    } table[] = {
        {testing_support::FailingStep::Write, ENOSPC, "Error Number: 61"},
        {testing_support::FailingStep::Sync, ENOSPC, "Error Number: 61"},
        {testing_support::FailingStep::Sync, EIO, "Error Number: 57"},
        {testing_support::FailingStep::Close, EDQUOT, "Error Number: 61"},
        {testing_support::FailingStep::Rename, EACCES, "Error Number: 70"},
    };
    TypeSampleProposal();
    for (const auto& row : table) {
        SCOPED_TRACE(row.number);
        SCOPED_TRACE(int(row.step));
        WriteFile("Proposals/Pat Sample.qef", "the old proposal");
        WriteFile("Proposals/Pat Sample.qpf", "the old layout\r\n");
        const QStringList files = QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden);
        ASSERT_TRUE(files.contains("Pat Sample.qpf"));
        vb::DialogResponder::Clear();
        testing_support::FailStorageWriteStep("Pat Sample", row.step, row.code);
        dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
        EXPECT_FALSE(SaveEventFile());
        testing_support::FailStorageWriteStep(QString(), row.step, 0);
        EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("the old proposal"));
        EXPECT_EQ(ProposalBytes("Pat Sample.qpf"), QByteArray("the old layout\r\n"));
        // The layout write fails first, and the save stops there: one report.
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[0].title, "Duplicate File Name on Record");
        EXPECT_TRUE(dialogs.Asked()[1].prompt.contains("An error occurred in SaveEventFile."));
        EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(row.number));
        EXPECT_FALSE(gFileOpen);
        // No temporary file is left behind (they are hidden files).
        EXPECT_EQ(QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden), files);
    }
}

// The layout file and the proposal file are saved as one pair: when either
// cannot be written, both stay as they were, byte for byte, the save is
// reported failed once (never "File was saved as"), no box is shown while the
// proposal's lock is held, and the layout change is still there to be saved.
TEST_F(ProposalFilesTest, APairThatCannotBeWrittenWholeLeavesTheOldPair)
{
    const struct {
        const char* failing;  // the file whose write fails
        testing_support::FailingStep step;
        int code;
        bool oldLayout;   // a layout file was there before
        bool hardLinks;   // the folder lets a file have a second name
        const char* number;
    } table[] = {
        {".qpf", testing_support::FailingStep::Write, ENOSPC, true, true, "Error Number: 61"},
        {".qpf", testing_support::FailingStep::Sync, EIO, true, true, "Error Number: 57"},
        {".qpf", testing_support::FailingStep::Close, EDQUOT, false, true, "Error Number: 61"},
        {".qpf", testing_support::FailingStep::Rename, EACCES, true, false, "Error Number: 70"},
        // The old layout's second name, kept to be put back.
        {".qpf", testing_support::FailingStep::Link, ENOSPC, true, true, "Error Number: 61"},
        {".qpf", testing_support::FailingStep::Link, EDQUOT, true, true, "Error Number: 61"},
        {".qef", testing_support::FailingStep::Write, ENOSPC, true, true, "Error Number: 61"},
        {".qef", testing_support::FailingStep::Sync, ENOSPC, true, false, "Error Number: 61"},
        {".qef", testing_support::FailingStep::Close, EIO, false, true, "Error Number: 57"},
        {".qef", testing_support::FailingStep::Rename, EACCES, false, false, "Error Number: 70"},
    };
    TypeSampleProposal();
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.failing << " step " << int(row.step) << " old layout "
                                        << row.oldLayout << " links " << row.hardLinks);
        WriteFile("Proposals/Pat Sample.qef", "the old proposal");
        QFile::remove(PathOf("Proposals/Pat Sample.qpf"));
        if (row.oldLayout) WriteFile("Proposals/Pat Sample.qpf", "the old layout\r\n");
        const QStringList files = QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden);
        vb::SetNoHardLinksForTesting(!row.hardLinks);
        QStringList locksAtBoxes;
        vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog&) {
            locksAtBoxes << QDir(gProposalsFolder).entryList({".*.lock"}, QDir::Files | QDir::Hidden);
        });
        vb::DialogResponder::Clear();
        // The file itself (or its kept second name), not the other hidden
        // files named after it.
        const bool keptName = row.step == testing_support::FailingStep::Link;
        testing_support::FailStorageWriteStep(QString(keptName ? "/.Pat Sample" : "/Pat Sample") + row.failing + (keptName ? "." : ""),
                                              row.step, row.code);
        dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
        EXPECT_FALSE(SaveEventFile());
        testing_support::FailStorageWriteStep(QString(), row.step, 0);
        vb::DialogResponder::SetAskedHook(nullptr);
        vb::SetNoHardLinksForTesting(false);

        EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("the old proposal"));
        if (row.oldLayout)
            EXPECT_EQ(ProposalBytes("Pat Sample.qpf"), QByteArray("the old layout\r\n"));
        else
            EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Pat Sample.qpf")));
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[0].title, "Duplicate File Name on Record");
        EXPECT_TRUE(dialogs.Asked()[1].prompt.contains("An error occurred in SaveEventFile.\r\n"));
        EXPECT_TRUE(dialogs.Asked()[1].prompt.contains(row.number)) << dialogs.Asked()[1].prompt.toStdString();
        EXPECT_TRUE(locksAtBoxes.isEmpty()) << locksAtBoxes.join(' ').toStdString();
        EXPECT_FALSE(gFileOpen);
        // Nothing hidden is left behind: no temporary file, no kept copy, no lock.
        EXPECT_EQ(QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden), files);
        // The layout change was not lost: the next save writes it.
        EXPECT_TRUE(ProposalPropsChanged());
    }
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as Pat Sample.qef");
    EXPECT_EQ(ProposalBytes("Pat Sample.qpf").toStdString(),
              "frmP1.txq(11).QtyBox=True\r\nUDP.FontName=Arial .FontSize=10 .FontColor=0 .FontItalic=False\r\n");
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), SampleBytes());
}

// The proposal file cannot be written, and the old layout file cannot take
// its place again either: the old layout stays under its kept name, the
// report gives the write's error and says where the old layout is, and the
// next open of the proposal puts it back, so the pair is the old one whole.
TEST_F(ProposalFilesTest, AnOldLayoutThatCannotBePutBackIsKeptAndNamed)
{
    TypeSampleProposal();
    WriteFile("Proposals/Pat Sample.qef", "the old proposal");
    WriteFile("Proposals/Pat Sample.qpf", "the old layout\r\n");
    const QStringList files = QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden);
    testing_support::FailStorageWriteStep("/Pat Sample.qef", testing_support::FailingStep::Write, ENOSPC);
    vb::SetRenameFailureForTesting([](const QString& to) { return to.endsWith("/Pat Sample.qpf"); });
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    testing_support::FailStorageWriteStep(QString(), testing_support::FailingStep::Write, 0);
    vb::SetRenameFailureForTesting(nullptr);

    const QStringList kept = QDir(gProposalsFolder).entryList({".Pat Sample.qpf.*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    EXPECT_EQ(ProposalBytes(kept[0]), QByteArray("the old layout\r\n"));
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("the old proposal"));
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    const QString report = dialogs.Asked()[1].prompt;
    EXPECT_TRUE(report.contains("Error Number: 61")) << report.toStdString();
    EXPECT_TRUE(report.contains("Error Description: Disk full. The previous Pat Sample.qpf could not be put back. It is kept as "
                                + gProposalsFolder + kept[0] + ".\r\n"))
        << report.toStdString();

    vb::DialogResponder::Clear();
    Open(gProposalsFolder, "Pat Sample.qef");
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(ProposalBytes("Pat Sample.qpf"), QByteArray("the old layout\r\n"));
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("the old proposal"));
    EXPECT_EQ(QDir(gProposalsFolder).entryList(QDir::Files | QDir::Hidden), files);
}

// A proposal file that is a symbolic link to a file outside the proposals
// folder: the save replaces the link with the proposal and leaves the file it
// pointed to as it was, its permissions included.
TEST_F(ProposalFilesTest, ASaveReplacesALinkAndNeverWritesThroughIt)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.path() + "/elsewhere.txt";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a proposal");
    }
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::link(target, PathOf("Proposals/Pat Sample.qef")));
    TypeSampleProposal();
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as Pat Sample.qef");
    EXPECT_FALSE(QFileInfo(PathOf("Proposals/Pat Sample.qef")).isSymLink());
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), SampleBytes());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "not a proposal");
    // Owner, group and others (the "user" bits tell what we may do, as root anything).
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner);
}

// Without a proposals folder (the preferences never read) nothing is written
// into the process's working folder: every writer refuses with "Path not found".
TEST_F(ProposalFilesTest, NothingIsSavedWithoutAProposalsFolder)
{
    TypeSampleProposal();
    gProposalsFolder.clear();
    gCurrentFolder.clear();
    const QString working = QDir::currentPath();
    QDir::setCurrent(PathOf(""));
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    dialogs.Answer(vb::vbOK);
    SaveFootnotes("notes");
    QDir::setCurrent(working);
    // The save stops before either file of the pair (or a lock) is written.
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveEventFile."));
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("Error Number: 76"));
    EXPECT_TRUE(dialogs.Asked()[1].prompt.contains("An error occurred in SaveFootnoteFile."));
    // Only the error log, in the program folder.
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files | QDir::Hidden), (QStringList{"Error.log"}));
}

TEST_F(ProposalFilesTest, ARowTooLongForItsFieldIsNotSavedCut)
{
    TypeSampleProposal();
    TypeQuantityRow(13, "12", QString(110, 'x'), "1,000.00");
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "Page 1, Text Area 14 holds 123 characters, more than the 120 it can keep in the proposal file.\r\n"
              "Please shorten it and save again.");
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Pat Sample.qef")));
    EXPECT_FALSE(gFileOpen);
}

TEST_F(ProposalFilesTest, TheSaveQuestionCountsAFailedYesAsCancel)
{
    // Nothing changed: no question.
    AskSaveChanges();
    EXPECT_TRUE(dialogs.Asked().empty());

    Type(0, 10, "Roses");
    struct Case {
        int answer;
        bool cancelled;
    } cases[] = {{vb::vbNo, false}, {vb::vbCancel, true}, {vb::vbYes, true}};  // Yes: no client's name
    for (const Case& c : cases) {
        vb::DialogResponder::Clear();
        dialogs.Answer(c.answer);
        if (c.answer == vb::vbYes) dialogs.Answer(vb::vbOK);
        gNewCancelled = false;
        AskSaveChanges();
        EXPECT_EQ(dialogs.Asked()[0].prompt, "Some text has been changed. Do you want to save the changes?");
        EXPECT_EQ(dialogs.Asked()[0].title, "File Properties have been Changed");
        EXPECT_EQ(dialogs.Asked()[0].buttons & 7, vb::vbYesNoCancel);
        EXPECT_EQ(gNewCancelled, c.cancelled) << c.answer;
    }

    // Yes with a save that works goes on.
    vb::DialogResponder::Clear();
    NameNewProposal("Roses");
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    gNewCancelled = false;
    AskSaveChanges();
    EXPECT_FALSE(gNewCancelled);
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as Roses.qef");
}

TEST_F(ProposalFilesTest, SaveAsRefusalsKeepTheOldNames)
{
    TypeSampleProposal();
    WriteFile("Proposals/Taken.qef", "taken");
    struct Case {
        QString typed;
        std::vector<int> answers;
        QString message;
    } cases[] = {
        {"   ", {vb::vbOK}, "No name entered. File not saved."},
        {"", {vb::vbOK}, "No name entered. File not saved."},
        {"A|B", {vb::vbOK}, kIllegal},
        {"Taken", {vb::vbCancel, vb::vbOK}, "Action Cancelled. File not saved."},
        {"Taken", {vb::vbNo, vb::vbOK}, "Action Cancelled. File not saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        vb::DialogResponder::Clear();
        dialogs.AnswerInput(c.typed);
        for (int a : c.answers) dialogs.Answer(a);
        SaveEventFileAs();
        EXPECT_EQ(dialogs.Asked()[0].prompt, "Please input the File Name below.");
        EXPECT_EQ(dialogs.Asked()[0].title, "Saving File As...");
        EXPECT_EQ(dialogs.Asked().back().prompt, c.message);
        if (c.answers.size() == 2) {
            EXPECT_EQ(dialogs.Asked()[1].prompt, "A file with the name Taken already exists. Overwrite?");
            EXPECT_EQ(dialogs.Asked()[1].title, "Preparing to Overwrite Existing Event File");
        }
        EXPECT_EQ(gProposalBaseName, "Pat Sample");
        EXPECT_FALSE(gFileOpen);
    }
}

TEST_F(ProposalFilesTest, SaveAsCopiesTheCompanionFilesAndStopsWhenTheSaveFails)
{
    TypeSampleProposal();
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    WriteFile("Proposals/Pat Sample.qxt", "notes\r\n");
    WriteFile("Proposals/Pat Sample.dep", "Pat\r\nJun 1\t\t$ 10.00");

    vb::DialogResponder::Clear();
    dialogs.AnswerInput("  Pat Copy ").Answer(vb::vbOK);
    SaveEventFileAs();
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File was saved as Pat Copy.qef");
    EXPECT_EQ(gProposalBaseName, "Pat Copy");
    EXPECT_EQ(ReportFileName(), "Pat Copy.txt");
    EXPECT_EQ(ReadFile("Proposals/Pat Copy.qxt"), QByteArray("notes\r\n"));
    EXPECT_EQ(ReadFile("Proposals/Pat Copy.dep"), QByteArray("Pat\r\nJun 1\t\t$ 10.00"));
    EXPECT_TRUE(QFileInfo::exists(PathOf("Proposals/Pat Copy.qpf")));
    EXPECT_EQ(ReadFile("Proposals/Pat Sample.qxt"), QByteArray("notes\r\n"));
    EXPECT_EQ(FootnoteFileName(), "Pat Copy.qxt");
    EXPECT_EQ(DepositFileName(), "Pat Copy.dep");
    ExpectFirstDifferenceNone(ProposalBytes("Pat Copy.qef"), ProposalBytes("Pat Sample.qef"));

    // A Save As whose save fails keeps the names of before.
    vb::DialogResponder::Clear();
    testing_support::FailStorageWrites("Third.qef");
    dialogs.AnswerInput("Third").Answer(vb::vbOK);
    SaveEventFileAs();
    EXPECT_EQ(dialogs.Asked()[1].title, "Program Error");
    EXPECT_EQ(gProposalBaseName, "Pat Copy");
    EXPECT_EQ(gProposalFileName, "Pat Copy.qef");
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Third.qef")));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Third.qxt")));
}

TEST_F(ProposalFilesTest, TheBackupCopyWritesOnlyItsFile)
{
    TypeSampleProposal();
    WriteFile("Proposals/Pat Sample.qef", "an unrelated older file");
    BackupThisFile();
    EXPECT_TRUE(dialogs.Asked().empty());
    ExpectFirstDifferenceNone(ReadFile("Proposals/Backup/Pat Sample.qef"), SampleBytes());
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("an unrelated older file"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Pat Sample.qpf")));
    EXPECT_FALSE(gFileOpen);
    EXPECT_TRUE(ProposalTextChanged());
    EXPECT_FALSE(Main().mnuFileDelete.Enabled());

    // A one-letter name is backed up; an empty one is not.
    Type(0, 2, "A");
    NameNewProposal("A");
    BackupThisFile();
    EXPECT_FALSE(ReadFile("Proposals/Backup/A.qef").isEmpty());
    NameNewProposal("");
    BackupThisFile();
    EXPECT_EQ(QDir(PathOf("Proposals/Backup")).entryList(QDir::Files), (QStringList{"A.qef", "Pat Sample.qef"}));
}

// The copy is written while the user types on; when it cannot be written,
// the user is told as of a failed save, once the write has failed.
TEST_F(ProposalFilesTest, ABackupCopyThatCannotBeWrittenIsReportedAsAFailedSave)
{
    TypeSampleProposal();
    testing_support::FailStorageWrites("Proposals/Backup/");
    BackupThisFile();
    EXPECT_TRUE(dialogs.Asked().empty());
    dialogs.Answer(vb::vbOK);
    vb::FinishBackgroundWrites();
    testing_support::FailStorageWrites(QString());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains("An error occurred in SaveEventFile.\r\n"))
        << dialogs.Asked()[0].prompt.toStdString();
    EXPECT_FALSE(QFileInfo::exists(PathOf("Proposals/Backup/Pat Sample.qef")));
}

// A backup copy opened from the backup folder is the very file the automatic
// backup copy is written to while the user types: those writes are the
// program's own, and the save asks nothing. Another computer's save there
// is not written over by the next copy, and the save asks about it.
TEST_F(ProposalFilesTest, TheBackupCopyWrittenOverTheOpenCopyIsNoOtherComputersSave)
{
    TypeSampleProposal();
    BackupThisFile();
    vb::FinishBackgroundWrites();
    Open(gProposalsFolder + "Backup", "Pat Sample.qef");
    ASSERT_TRUE(gViewingBackup);

    Type(0, 3, "14 Oak Street");
    BackupThisFile();
    Type(0, 3, "14 Oak Street West");
    BackupThisFile();
    vb::FinishBackgroundWrites();
    dialogs.Answer(vb::vbOK);
    EXPECT_TRUE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "File was saved as Pat Sample.qef");
    QByteArray saved = SampleBytes();
    Put(saved, 111, "14 Oak Street West");
    ExpectFirstDifferenceNone(ReadFile("Proposals/Backup/Pat Sample.qef"), saved);

    vb::DialogResponder::Clear();
    Type(0, 3, "16 Oak Street");
    BackupThisFile();
    vb::FinishBackgroundWrites();
    WriteFile("Proposals/Backup/Pat Sample.qef", "another computer's copy");
    // The next copy is not written over it.
    Type(0, 3, "18 Oak Street");
    BackupThisFile();
    vb::FinishBackgroundWrites();
    EXPECT_EQ(ReadFile("Proposals/Backup/Pat Sample.qef"), QByteArray("another computer's copy"));
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    EXPECT_FALSE(SaveEventFile());
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "Pat Sample.qef was changed on another computer since you opened it. Replace it with yours?");
    EXPECT_EQ(dialogs.Asked()[1].prompt, "File not saved.");
    EXPECT_EQ(ReadFile("Proposals/Backup/Pat Sample.qef"), QByteArray("another computer's copy"));
}

TEST_F(ProposalFilesTest, ABackupCopyIsPutBackInPlaceOfItsOriginal)
{
    TypeSampleProposal();
    BackupThisFile();
    WriteFile("Proposals/Pat Sample.qef", "original");

    Open(gProposalsFolder + "Backup", "Pat Sample.qef");
    EXPECT_TRUE(gViewingBackup);
    EXPECT_EQ(gCurrentFolder, gProposalsFolder + "Backup/");
    EXPECT_TRUE(Main().mnuFileRestoreFromBackup.Enabled());

    // Changes saved to the copy are what goes back.
    Type(0, 3, "14 Oak Street");
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    QByteArray restored = SampleBytes();
    Put(restored, 111, "14 Oak Street");
    ExpectFirstDifferenceNone(ReadFile("Proposals/Backup/Pat Sample.qef"), restored);

    // A copy that fails leaves the original whole and the copy displayed.
    testing_support::FailStorageWrites("Proposals/Pat Sample.qef");
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    RestoreOriginalFromBackup();
    testing_support::FailStorageWrites(QString());
    EXPECT_EQ(dialogs.Asked().back().title, "Program Error");
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("original"));
    EXPECT_TRUE(gViewingBackup);

    // The question names the copy's date and time (it may come from another
    // computer typing the same client); No changes nothing.
    {
        QFile copy(PathOf("Proposals/Backup/Pat Sample.qef"));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(QDateTime(QDate(2021, 3, 9), QTime(16, 5, 7)), QFileDevice::FileModificationTime));
    }
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbNo);
    RestoreOriginalFromBackup();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Replace Original Proposal");
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "This backup copy of Pat Sample.qef was saved on:\r\n\r\n3/9/2021 4:05:07 PM\r\n\r\n"
              "Replace the original proposal with it?");
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("original"));
    EXPECT_TRUE(gViewingBackup);

    dialogs.Answer(vb::vbYes);
    RestoreOriginalFromBackup();
    ExpectFirstDifferenceNone(ProposalBytes("Pat Sample.qef"), restored);
    EXPECT_FALSE(gViewingBackup);
    EXPECT_EQ(gCurrentFolder, gProposalsFolder);
    EXPECT_EQ(Main().lblDir.Caption(), "Current Folder = " + gProposalsFolder);
    EXPECT_EQ(gProposalSubtitle, "Proposal for Pat Sample");

    // Used a second time it does nothing.
    WriteFile("Proposals/Pat Sample.qef", "changed since");
    RestoreOriginalFromBackup();
    EXPECT_EQ(ProposalBytes("Pat Sample.qef"), QByteArray("changed since"));

    // Opening from the proposals folder is never a backup view.
    Open(gProposalsFolder, "Pat Sample.qef");
    EXPECT_FALSE(gViewingBackup);
    EXPECT_FALSE(Main().mnuFileRestoreFromBackup.Enabled());
}

// Another computer writing a file of the proposal holds its lock: the command
// here waits a moment, then says so and leaves the file as the other left it.
TEST_F(ProposalFilesTest, AFileInUseOnAnotherComputerIsLeftAndTheUserTold)
{
    struct Case {
        const char* what;
        const char* file;
        const char* procedure;
        std::function<void()> act;
    };
    TypeSampleProposal();
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    WriteFile("Proposals/Pat Sample.qxt", "old notes");
    WriteFile("Proposals/Pat Sample.dep", "Received from Pat");
    const Case cases[] = {
        {"a save", "Pat Sample.qef", "SaveEventFile", [] {
             Type(0, 3, "14 Oak Street");
             EXPECT_FALSE(SaveEventFile());
         }},
        {"footnotes", "Pat Sample.qxt", "SaveFootnoteFile", [] { SaveFootnotes("new notes"); }},
        {"deposits", "Pat Sample.dep", "SaveDepositInfo", [] { SaveDepositInfo(); }},
        // Last: the open that fails leaves no proposal on view.
        {"an open", "Pat Sample.qef", "Pat Sample.qef:OpenEventFile", [] { Open(gProposalsFolder, "Pat Sample.qef"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = ProposalBytes(c.file);
        vb::FileLock other(PathOf(QStringLiteral("Proposals/") + c.file));
        ASSERT_TRUE(other.TryLock(0));
        vb::DialogResponder::Clear();
        dialogs.Answer(vb::vbOK);
        c.act();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].title, "Program Error");
        EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(QStringLiteral("An error occurred in ") + c.procedure + '.'))
            << dialogs.Asked()[0].prompt.toStdString();
        EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(
            QString::fromLatin1(c.file) + " is in use on another computer. Please try again."));
        EXPECT_EQ(ProposalBytes(c.file), before);
    }
}

// A save of another computer that lands while the two files are read (one
// that passed the lock by) is read whole: the open reads the pair again.
TEST_F(ProposalFilesTest, ASaveLandingWhileThePairIsReadIsReadWhole)
{
    TypeSampleProposal();
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    const QByteArray firstQef = ProposalBytes("Pat Sample.qef");
    const QByteArray firstQpf = ProposalBytes("Pat Sample.qpf");
    // The other save: another street and a bold row.
    Type(0, 3, "14 Oak Street");
    Page1().txt(12).SetFontBold(true);
    gTextProps(0, 12).FontBold = true;
    gTextProps(0, 12).Changed = true;
    dialogs.Answer(vb::vbOK);
    ASSERT_TRUE(SaveEventFile());
    const QByteArray otherQef = ProposalBytes("Pat Sample.qef");
    const QByteArray otherQpf = ProposalBytes("Pat Sample.qpf");
    ASSERT_NE(firstQpf, otherQpf);
    WriteFile("Proposals/Pat Sample.qef", firstQef);
    WriteFile("Proposals/Pat Sample.qpf", firstQpf);

    bool landed = false;
    vb::SetReadFailureForTesting([&](const QString& path) {
        if (!landed && path.endsWith(".qpf")) {
            landed = true;
            WriteFile("Proposals/Pat Sample.qef", otherQef);
            WriteFile("Proposals/Pat Sample.qpf", otherQpf);
        }
        return 0;
    });
    Open(gProposalsFolder, "Pat Sample.qef");
    vb::SetReadFailureForTesting({});
    ASSERT_TRUE(landed);
    EXPECT_EQ(gPage1Texts[3], "14 Oak Street");
    EXPECT_TRUE(Page1().txt(12).FontBold());
    EXPECT_TRUE(gProposalStamp == vb::StampOf(PathOf("Proposals/Pat Sample.qef")));
}

TEST_F(ProposalFilesTest, OpeningKeepsFormatTextsAndHonoursHiddenTotalsAndTheSample)
{
    QByteArray f(20630, ' ');
    Put(f, 51, "Pat Sample");
    Put(f, 111, "From the file");
    Put(f, 1731, "40.00");
    Put(f, 20491, "15.00");
    WriteFile("Proposals/Pat Sample.qef", f);

    gLogoVisible = true;
    gHideTotals = true;
    gSelectedFile = "Pat Sample.qef";
    gCurrentFolder = gProposalsFolder;
    gFileOpen = true;
    StartNewFile();
    // An area that the open format filled keeps the format's text.
    gFormatTextProps(0, 3).FixedByFormat = true;
    gPage1Texts[3] = "From the format";
    gPage1SavedTexts[3] = "From the format";
    Page1().txt(3).SetText("From the format");
    OpenEventFile();

    EXPECT_EQ(gPage1Texts[3], "From the format");
    EXPECT_EQ(Page1().txt(3).Text(), "From the format");
    EXPECT_EQ(gPage1Texts[2], "Pat Sample");
    // Hidden totals: only the deposit boxes are written.
    EXPECT_EQ(Page6().txt(0).Text(), "");
    EXPECT_EQ(Page6().txt(4).Text(), "15.00");
    EXPECT_EQ(Page6Copy().txt(4).Text(), "15.00");
    EXPECT_DOUBLE_EQ(gBalance, 0);
    EXPECT_DOUBLE_EQ(gSubTotal, 40);
    EXPECT_FALSE(ProposalTextChanged());
    // The sample proposal never shows the logo.
    EXPECT_FALSE(Page1().pic.Visible());
    EXPECT_EQ(Page1().pic.Tag(), "Hide");
    EXPECT_FALSE(gLogoVisible);
    EXPECT_FALSE(Main().mnuEditLogoVisible.Checked());
    gHideTotals = false;
}

TEST_F(ProposalFilesTest, ChangesAreFoundByComparingStateNotByEdits)
{
    EXPECT_FALSE(ProposalTextChanged());
    EXPECT_FALSE(ProposalPropsChanged());

    // Blanks at either end are no change; letter case is.
    gPage2Texts[5] = "  " + gPage2SavedTexts[5] + "  ";
    EXPECT_FALSE(ProposalTextChanged());
    gPage1Texts[2] = "pat";
    gPage1SavedTexts[2] = "Pat";
    EXPECT_TRUE(ProposalTextChanged());
    EXPECT_TRUE(ClientNameChanged());
    gPage1Texts[2] = "Pat ";
    EXPECT_TRUE(ClientNameChanged());  // compared without trimming
    gPage1Texts[2] = "Pat";
    EXPECT_FALSE(ProposalTextChanged());

    // Layout: a changed area, a pending quantity row, a changed label not yet listed.
    gTextProps(3, 40).Changed = true;
    EXPECT_TRUE(ProposalPropsChanged());
    gTextProps(3, 40).Changed = false;
    gTextProps(0, 12).QtyPending = true;
    EXPECT_TRUE(ProposalPropsChanged());
    gTextProps(0, 12).QtyPending = false;
    gTextProps(5, 2).Changed = true;  // page 6's areas are not looked at
    EXPECT_FALSE(ProposalPropsChanged());
    gLabelProps(5, 40).Changed = true;
    EXPECT_TRUE(ProposalPropsChanged());
    gLabelProps(5, 40).Listed = true;
    EXPECT_FALSE(ProposalPropsChanged());

    // A changed layout alone still asks, with the words about text.
    gLabelProps(5, 40).Listed = false;
    dialogs.Answer(vb::vbNo);
    AskSaveChanges();
    EXPECT_EQ(dialogs.Asked().at(0).prompt, "Some text has been changed. Do you want to save the changes?");
    EXPECT_FALSE(gNewCancelled);
}

TEST_F(ProposalFilesTest, AFormatWithABoldRowHasChanges)
{
    gLogoChanged = false;
    for (int page = 0; page <= 5; ++page)
        for (int label = 0; label <= 64; ++label) gFormatLabelProps(page, label) = {};
    EXPECT_FALSE(FormatHasChanges());
    gTextProps(1, 7).FontBold = true;  // copied into the format table first
    EXPECT_TRUE(FormatHasChanges());
    EXPECT_TRUE(gFormatTextProps(1, 7).FontBold);
    gTextProps(1, 7).FontBold = false;
    EXPECT_FALSE(FormatHasChanges());
    gFormatTextProps(2, 3).Text = "Template";
    EXPECT_TRUE(FormatHasChanges());
    gFormatTextProps(2, 3).Text.clear();
    gFormatLabelProps(0, 5).Changed = true;
    EXPECT_TRUE(FormatHasChanges());
    gFormatLabelProps(0, 5).Listed = true;
    EXPECT_FALSE(FormatHasChanges());
    gLogoChanged = true;
    EXPECT_TRUE(FormatHasChanges());
    gLogoChanged = false;
}
