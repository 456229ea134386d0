// The storage floor on its own: each file's reader and writer run with only
// the shared floor and the layer linked, and tell what happened by their
// result, never by a box (any box fails the case, see main.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dialogs.h"
#include "shared/core_state.h"
#include "shared/document_state.h"
#include "shared/preference_targets.h"
#include "shared/proposal_state.h"
#include "storage/address_book_file.h"
#include "storage/deposits_file.h"
#include "storage/event_dates.h"
#include "storage/file_names.h"
#include "storage/footnotes_file.h"
#include "storage/preferences.h"
#include "storage/printer_offsets_file.h"
#include "storage/sales_tax.h"
#include "storage/terms_file.h"

namespace {

// Each case gets a fresh temporary folder holding Proposals/Backup, with the program, proposals
// and current folders pointed into it, so no case sees another's files.
class StorageAloneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/";
        ASSERT_TRUE(QDir().mkpath(root + "Proposals/Backup"));
        gProgramFolder = root;
        gProposalsFolder = root + "Proposals/";
        gCurrentFolder = gProposalsFolder;
    }
    void TearDown() override { vb::DialogResponder::Clear(); }

    // A file that cannot be opened reads as empty bytes, so the checks that must tell a missing
    // file from an empty one use QFile::exists instead.
    QByteArray Read(const QString& path) const
    {
        QFile f(root + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QString& path, const QByteArray& bytes) const
    {
        QFile f(root + path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString root;
};

// A whole preferences file, with one entry per line, CRLF after each line including the last, in
// Latin-1. Only the shared directory varies; index 2 is the company name line, and the empty entry
// stays as a blank line.
QByteArray PreferenceBytes(const QString& shared)
{
    const QStringList lines = {
        "App First Instance:False", "Shared Directory:" + shared, "Company Name:Fleur de Lys Events",
        "Company Address 1:12 Rose Lane", "Company Address 2:", "Company City, State Zip:Springfield, IL 62701",
        "Company Phone:(217) 555-0100", "Company Fax:", "Company Website:", "Company Email:",
        "Page Title:Floral Design", "Logo File:", "Logo Left:1440", "Logo Top:720", "Auto Complete Word:True",
        "Auto Start Position:2", "Show FUT:False", "Minimize FUT:False", "Show Calc:False", "Default File Format:",
        "Load Default Format:False", "Software Install Date:1/2/2025", "Default Printer:", "", "Currency Symbol:$",
        "Frequent Terms File:Wedding Terms.fut", "Load FUT:True", "Page Titles:Wedding Proposal",
        "FUT Position:Left=120:Top=240:Width=3000:Height=4000", "Font Name:Liberation Serif", "Font Size:11.5",
        "Font Color:255", "Font Italic:True", "Logo Visible:True"};
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

TEST_F(StorageAloneTest, PreferencesAreReadAndWrittenBackByteForByte)
{
    Write("UserPreferences.txt", PreferenceBytes(""));
    // No questions are given: the shared directory is empty, so nothing is asked and the proposals
    // folder stays the local one.
    ReadPreferences({});
    EXPECT_TRUE(gPrefsLoaded);
    EXPECT_EQ(gProposalsFolder, root + "Proposals/");
    EXPECT_EQ(gFUTFile, "Wedding Terms.fut");
    // The save writes gPrefs back line by line, so changing this one entry must change only the
    // company name in the file's bytes.
    gPrefs[2] = "Company Name:Lys & Co";
    SaveUserPreferences();
    QByteArray expected = PreferenceBytes("");
    expected.replace("Fleur de Lys Events", "Lys & Co");
    EXPECT_EQ(Read("UserPreferences.txt"), expected);
}

// The shared folder without its "Proposals" folder: the reading asks through
// the questions it is given and goes on with the answer.
TEST_F(StorageAloneTest, ASharedFolderWithoutProposalsIsAskedAboutThroughTheQuestions)
{
    const QString shared = root + "share/";
    ASSERT_TRUE(QDir().mkpath(shared));
    Write("UserPreferences.txt", PreferenceBytes(shared));
    // The starter files a new shared folder receives from the local one.
    Write("Proposals/Default Terms.fut", "Roses");
    Write("Proposals/Wedding Terms.fut", "Veils");
    Write("Proposals/SalesTax.txt", "7.50 ");
    // Declining leaves no shared Proposals and keeps the local folder; accepting creates it,
    // reports that through sharedProposalsFolderCreated, and switches the proposals folder to it.
    for (const bool create : {false, true}) {
        QStringList asked;
        PreferenceQuestions ask;
        ask.createSharedProposalsFolder = [&] {
            asked << "create?";
            return create;
        };
        ask.sharedProposalsFolderCreated = [&] { asked << "created"; };
        ask.selectPreferredPrinter = [&](const QString&) { asked << "printer"; };
        ReadPreferences(ask);
        EXPECT_EQ(asked, create ? QStringList({"create?", "created"}) : QStringList({"create?"})) << create;
        EXPECT_EQ(gProposalsFolder, create ? shared + "Proposals/" : root + "Proposals/") << create;
        EXPECT_EQ(QDir(shared + "Proposals").exists(), create);
    }
    // After creation, the terms file the preferences name and the tax file exist in the shared
    // folder with the local bytes.
    EXPECT_EQ(Read("share/Proposals/Wedding Terms.fut"), QByteArray("Veils"));
    EXPECT_EQ(Read("share/Proposals/SalesTax.txt"), QByteArray("7.50 "));
}

// The printer is the caller's: the reading hands over the preferred printer's
// name, and only when the preferences name one.
TEST_F(StorageAloneTest, ThePreferredPrinterIsHandedToTheCaller)
{
    for (const QString& printer : {QString(), QStringLiteral("Front Desk Laser")}) {
        QByteArray bytes = PreferenceBytes("");
        // An empty name leaves the line as "Default Printer:", and the callback must not be
        // called; gDefaultPrinter takes the value either way.
        bytes.replace("Default Printer:", "Default Printer:" + printer.toLatin1());
        Write("UserPreferences.txt", bytes);
        QStringList handed;
        PreferenceQuestions ask;
        ask.selectPreferredPrinter = [&](const QString& name) { handed << name; };
        ReadPreferences(ask);
        EXPECT_EQ(handed, printer.isEmpty() ? QStringList() : QStringList({printer})) << printer.toStdString();
        EXPECT_EQ(gDefaultPrinter, printer);
    }
}

TEST_F(StorageAloneTest, TheSalesTaxRateIsWrittenAsFiveCharactersAndReadBack)
{
    // Five characters with a trailing blank, written and read back unchanged; TakeTaxRateText then
    // turns the text into the number 7.5.
    gTaxRateText = "7.50 ";
    WriteTaxRateFile();
    EXPECT_EQ(Read("Proposals/SalesTax.txt"), QByteArray("7.50 "));
    gTaxRateText.clear();
    ReadTaxRateFile();
    EXPECT_EQ(gTaxRateText, "7.50 ");
    TakeTaxRateText();
    EXPECT_EQ(gTaxRate, 7.5);
    // No file yet: an empty one is made, and the rate reads as blanks.
    QFile::remove(root + "Proposals/SalesTax.txt");
    ReadTaxRateFile();
    EXPECT_EQ(gTaxRateText, "     ");
    EXPECT_TRUE(QFile::exists(root + "Proposals/SalesTax.txt"));
}

TEST_F(StorageAloneTest, TermsEditsTellWhatBecameOfThemWithoutABox)
{
    // Creates an empty "Flowers.fut" and makes it the current terms file.
    StartTermsFile("Flowers.fut");
    EXPECT_EQ(gFUTFile, "Flowers.fut");
    EXPECT_EQ(Read("Proposals/Flowers.fut"), QByteArray());
    struct Case {
        TermsEdit edit;
        TermsEditOutcome outcome;
        bool written;
        QByteArray file;
    };
    // The file stays sorted with CRLF between terms and none at the end. Adding "tulips" matches
    // "Tulips" regardless of case, so nothing is written. Removing an absent term changes nothing.
    // Replacing "Tulips" by "Lilies" rewrites the file in sorted order.
    const Case cases[] = {
        {{TermsEdit::Add, "Tulips", {}}, TermsEditOutcome::Written, true, "Tulips"},
        {{TermsEdit::Add, "Roses [12.50]", {}}, TermsEditOutcome::Written, true, "Roses [12.50]\r\nTulips"},
        {{TermsEdit::Add, "tulips", {}}, TermsEditOutcome::AlreadyListed, false, "Roses [12.50]\r\nTulips"},
        {{TermsEdit::Remove, "Peonies", {}}, TermsEditOutcome::Unchanged, false, "Roses [12.50]\r\nTulips"},
        {{TermsEdit::Replace, "Lilies", "Tulips"}, TermsEditOutcome::Written, true, "Lilies\r\nRoses [12.50]"},
    };
    for (const Case& c : cases) {
        // Reset for each case so that a stale true from an earlier edit cannot hide an unwritten
        // one.
        bool written = false;
        EXPECT_EQ(WriteTermsEdit(c.edit, &written), c.outcome) << c.edit.term.toStdString();
        EXPECT_EQ(written, c.written) << c.edit.term.toStdString();
        EXPECT_EQ(Read("Proposals/Flowers.fut"), c.file) << c.edit.term.toStdString();
    }
    ReadFrequentlyUsedTerms();
    // Two terms read back, so the highest index is 1.
    EXPECT_EQ(gTermCount, 1);
    EXPECT_EQ(gTerms.mid(0, 2), QStringList({"Lilies", "Roses [12.50]"}));
}

TEST_F(StorageAloneTest, CompanionFilesTellWhyTheyWereNotWritten)
{
    QStringList listed = {"1/5/2026\t\t$ 250.00"};
    gDepositsWindow.payer = [] { return QStringLiteral("Ann Lee"); };
    gDepositsWindow.listItems = [&] { return listed; };
    struct Case {
        QString name;
        CompanionWrite outcome;
    };
    // A name that is only the extension, even with leading blanks, counts as having no proposal
    // name; the colon makes "Lee: Ann.dep" illegal; only "Ann Lee.dep" is written.
    for (const Case& c : {Case{".dep", CompanionWrite::NoProposalName}, Case{"  .dep", CompanionWrite::NoProposalName},
                          Case{"Lee: Ann.dep", CompanionWrite::IllegalName}, Case{"Ann Lee.dep", CompanionWrite::Written}}) {
        gDepositFileName = c.name;
        EXPECT_EQ(WriteDepositFile(), c.outcome) << c.name.toStdString();
    }
    // The payer's name comes first, then the listed lines, joined by CRLF with none at the end.
    EXPECT_EQ(Read("Proposals/Ann Lee.dep"), QByteArray("Ann Lee\r\n1/5/2026\t\t$ 250.00"));
    // The rejected names left no files behind.
    EXPECT_EQ(QDir(root + "Proposals").entryList(QDir::Files), QStringList({"Ann Lee.dep"}));

    // Read back: the total, and whether it is the proposal's deposit.
    gDeposit = 250;
    EXPECT_EQ(ReadDepositFile(), DepositsRead::MatchProposal);
    EXPECT_EQ(gDepositTotal, 250);
    gDeposit = 100;
    EXPECT_EQ(ReadDepositFile(), DepositsRead::DifferFromProposal);
    gDepositFileName = "Bo Day.dep";
    EXPECT_EQ(ReadDepositFile(), DepositsRead::NoFile);
    listed.clear();
    // An empty list writes nothing and creates no "Bo Day.dep".
    EXPECT_EQ(WriteDepositFile(), CompanionWrite::NothingToWrite);
    EXPECT_FALSE(QFile::exists(root + "Proposals/Bo Day.dep"));

    gFootnoteText = "Deliver by 3 pm.\r\nSide door.";
    gFootnoteFileName = ".qxt";
    EXPECT_EQ(WriteFootnoteFile(), CompanionWrite::NoProposalName);
    gFootnoteFileName = "Ann Lee.qxt";
    EXPECT_EQ(WriteFootnoteFile(), CompanionWrite::Written);
    EXPECT_EQ(Read("Proposals/Ann Lee.qxt"), QByteArray("Deliver by 3 pm.\r\nSide door."));
    // A successful write records the text that was written as the saved text.
    EXPECT_EQ(gFootnoteSavedText, gFootnoteText);
}

TEST_F(StorageAloneTest, EventDatesAreListedOrTheEmptyFolderIsToldByTheResult)
{
    // With no proposals yet, the result reports the empty folder and the list stays empty.
    EXPECT_EQ(ListEventDates(), EventDatesFound::NoProposals);
    EXPECT_TRUE(gEventDateLines.isEmpty());
    // Each date file is 25 bytes, with the date first and blank padding after it.
    Write("Proposals/Smith.qef", QByteArray("06/20/2099").leftJustified(25, ' '));
    Write("Proposals/Adams.qef", QByteArray("05/02/2099").leftJustified(25, ' '));
    EXPECT_EQ(ListEventDates(), EventDatesFound::Listed);
    // Each line shows the month as its short name, then the day and year, a tab, and the file
    // name; Adams comes before Smith.
    EXPECT_EQ(gEventDateLines, QStringList({"May/02/2099\tAdams.qef", "Jun/20/2099\tSmith.qef"}));
}

TEST_F(StorageAloneTest, AddressRecordsAndPrinterOffsetsGoRoundTheirFiles)
{
    const QString book = root + "Proposals/PerAdd.apx";
    CreateAddressBook(book);
    AddressRecord record;
    record.fields[kFieldName] = "Ann Lee";
    record.fields[kFieldPhone] = "555-0100";
    // One record makes the file 520 bytes, with the name field starting at byte 0; records are
    // read back by number starting at 1, with their fields padded, hence the trim.
    EXPECT_EQ(AppendAddressRecord(book, record).outcome, AddressBookWrite::Written);
    const QByteArray bytes = Read("Proposals/PerAdd.apx");
    ASSERT_EQ(bytes.size(), 520);
    EXPECT_EQ(bytes.left(7), "Ann Lee");
    EXPECT_EQ(ReadAddressRecord(book, 1).fields[kFieldPhone].trimmed(), "555-0100");

    // The offsets are stored as the text given, each on a labelled line with no final CRLF, and
    // read back scaled by 1440: 0.5 gives 720 and -0.25 gives -360.
    EXPECT_TRUE(SavePrinterOffsets("0.5", "-0.25"));
    EXPECT_EQ(Read("Proposals/PrinterOffsets.txt"), QByteArray("Printer X Offset:0.5\r\nPrinter Y Offset:-0.25"));
    gPrinterOffsetX = gPrinterOffsetY = 0;
    ReadPrinterOffsets();
    EXPECT_EQ(gPrinterOffsetX, 720);
    EXPECT_EQ(gPrinterOffsetY, -360);
}

}  // namespace
