// Footnote and deposit files: byte-for-byte round trips through stand-ins
// for the footnotes and deposits windows, the exact-case footnote lookup,
// the deposit total reaching page 6, and saves that fail or are refused.
#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <functional>

#include "document/companion_files.h"
#include "document/proposal_on_view.h"
#include "document/terms_edits.h"
#include "shared/document_state.h"
#include "pages/frmP6.h"
#include "pages/page6_builder.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/address_book_file.h"
#include "storage/terms_file.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "shared/proposal_state.h"
#include "support/storage_fixture.h"

namespace {

// Records what the footnotes code sends to its window. Link points the hooks of gFootnotesWindow
// at lambdas that capture this, so the fake must live as long as those hooks are called, which is
// the fixture's lifetime.
struct FakeNotesWindow {
    QString text;
    int shown = 0;
    int iconWithNotes = -1;  // -1 never set, 0 without, 1 with
    void Link()
    {
        gFootnotesWindow.setNotesText = [this](const QString& t) { text = t; };
        gFootnotesWindow.show = [this] { ++shown; };
        gFootnotesWindow.showFootnoteIcon = [this](bool withNotes) { iconWithNotes = withNotes ? 1 : 0; };
    }
};

// Serves both directions of the deposits window: payer() and listItems() hand the code whatever a
// test stored, while setPayer and addListItem write into the same fields. The total starts at a
// caption no code writes, so a test can see that setTotalCaption was never called.
struct FakeDepositsWindow {
    QString payer;
    QStringList lines;
    QString total = "design caption";
    void Link()
    {
        gDepositsWindow.payer = [this] { return payer; };
        gDepositsWindow.setPayer = [this](const QString& p) { payer = p; };
        gDepositsWindow.listItems = [this] { return lines; };
        gDepositsWindow.addListItem = [this](const QString& l) { lines << l; };
        gDepositsWindow.setTotalCaption = [this](const QString& c) { total = c; };
    }
};

// Each test starts on a proposal named Pat Sample with no deposit, and with the page 6 controls
// loaded so that a deposit save has a page 6 box to write its total into.
class CompanionFilesTest : public testing_support::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        notes.Link();
        deposits.Link();
        NameNewProposal(QStringLiteral("Pat Sample"));
        // gDeposit is a global that several tests set; clearing it here and in TearDown keeps one
        // test's deposit out of the next.
        gDeposit = 0;
        // Page 6 and its client's copy, as start-up builds them.
        LoadPage6Controls();
        LoadPage6CopyControls();
    }
    void TearDown() override
    {
        gDeposit = 0;
        StorageFixture::TearDown();
    }
    FakeNotesWindow notes;
    FakeDepositsWindow deposits;
};

// Every byte value but CR and LF, and CRLF line ends.
QByteArray AllSortsOfNotes()
{
    // The header is 35 bytes and the loop adds the 253 values from 1 to 255 other than CR and LF,
    // 288 bytes in all; byte 0 is left out because the loop starts at 1.
    QByteArray bytes("Deliver by 3 pm.\r\nCall Pat first.\r\n");
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') bytes.append(static_cast<char>(b));
    }
    return bytes;
}

const QByteArray kTwoDeposits("Pat Sample\r\nJun 01, 2025\t\t$ 1,500.00\r\nJul 01, 2025\t\t$ 250.00");

}  // namespace

// The footnote round trip goes through the real file, the fake window and the two globals: after
// the open, the window, gFootnoteText and gFootnoteSavedText all hold the same text, and the size
// check expects each stored byte to read back as one character (288 bytes in, 288 characters out).
TEST_F(CompanionFilesTest, FootnotesRoundTripByteForByte)
{
    const QByteArray stored = AllSortsOfNotes();
    WriteProposalsFile("Pat Sample.qxt", stored);
    OpenFootnoteFile();
    EXPECT_EQ(FootnoteFileName(), "Pat Sample.qxt");
    EXPECT_EQ(notes.shown, 1);
    EXPECT_EQ(notes.text, gFootnoteText);
    EXPECT_EQ(gFootnoteSavedText, gFootnoteText);
    EXPECT_EQ(gFootnoteText.size(), stored.size());

    // A shorter text leaves exactly itself in the file, a read-only file included.
    MakeReadOnly(ProposalsPath("Pat Sample.qxt"));
    // Writing the text that was read reproduces the stored bytes exactly, even though the file is
    // read-only.
    SaveFootnotes(gFootnoteText);
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), stored);
    // The file is cut to the new length: none of the old 288 bytes is left after "Short.".
    SaveFootnotes(QStringLiteral("Short."));
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), QByteArray("Short."));
    EXPECT_EQ(gFootnoteSavedText, "Short.");
    EXPECT_EQ(notes.iconWithNotes, 1);

    // An empty text leaves nothing to read back.
    SaveFootnotes(QString());
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), QByteArray());
}

TEST_F(CompanionFilesTest, OpeningNotesWithoutAFileOnlyShowsTheWindow)
{
    // These preset texts show that an open that finds no file leaves both globals untouched and
    // only shows the window.
    gFootnoteText = QStringLiteral("typed");
    gFootnoteSavedText = QStringLiteral("saved");
    // The lookup is by exact letter case, so this lower-case file must not be read as Pat Sample's
    // notes.
    WriteProposalsFile("pat sample.qxt", "other case");  // not this proposal's file
    OpenFootnoteFile();
    EXPECT_FALSE(FootnoteFileExists(gProposalsFolder, "Pat Sample.qxt"));
    EXPECT_EQ(notes.shown, 1);
    EXPECT_EQ(notes.text, "");
    EXPECT_EQ(gFootnoteText, "typed");
    EXPECT_EQ(gFootnoteSavedText, "saved");

    // Saving writes the exact name and leaves the file of the other case
    // (another client's notes, its proposal in another folder) as it was.
    SaveFootnotes(QStringLiteral("mine"));
    EXPECT_TRUE(FootnoteFileExists(gProposalsFolder, "Pat Sample.qxt"));
    EXPECT_EQ(ProposalsFiles(), (QStringList{"Pat Sample.qxt", "pat sample.qxt"}));
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), QByteArray("mine"));
    EXPECT_EQ(ReadProposalsFile("pat sample.qxt"), QByteArray("other case"));
}

TEST_F(CompanionFilesTest, FootnotesOfAnIllegalNameOrAFailedWriteChangeNoFile)
{
    // Two OK answers are queued: one for the illegal-name message and one for the write error.
    testing_support::DialogScript script;
    script.Answer(vb::vbOK).Answer(vb::vbOK);
    WriteProposalsFile("Pat Sample.qxt", "old notes");

    // A name containing "/" is refused with the message below before anything is written.
    NameNewProposal(QStringLiteral("../Pat Sample"));
    SaveFootnotes(QStringLiteral("new"));
    EXPECT_EQ(script.Asked().at(0).prompt,
              "Action Cancelled. File Name cannot include any of \r\nthe following characters: / \\ : * ? < > |");
    EXPECT_EQ(ReadFile("Pat Sample.qxt"), QByteArray());

    NameNewProposal(QStringLiteral("Pat Sample"));
    // Writes to paths containing "Pat Sample" fail until the call with an empty string lifts the
    // failure.
    FailWritesTo("Pat Sample");
    SaveFootnotes(QStringLiteral("new"));
    FailWritesTo(QString());
    EXPECT_TRUE(script.Asked().at(1).prompt.contains("An error occurred in SaveFootnoteFile."));
    // After the failed write, the old notes stay in the file and the saved text stays empty, so
    // the failure is not taken as a save.
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), QByteArray("old notes"));
    EXPECT_EQ(gFootnoteSavedText, "");
}

// A full disk is error 61, "Disk full", whichever step meets it: the lock
// file beside the file, or the file itself; the file stays as it was.
TEST_F(CompanionFilesTest, AFullDiskIsDiskFullWhicheverStepMeetsIt)
{
    const struct {
        const char* what;
        const char* file;
        std::function<void()> save;
        const char* reportedAs;  // "" when the error is raised to the caller
    } writers[] = {
        {"footnotes", "Pat Sample.qxt",
         [] { SaveFootnotes(QStringLiteral("new notes")); },
         "An error occurred in SaveFootnoteFile."},
        {"terms", "Default Terms.fut", [] { SaveFrequentlyUsedTerms({TermsEdit::Add, QStringLiteral("Lilies"), {}}); },
         "An error occurred in SaveFrequentlyUsedTerms."},
        {"address record", "PerAdd.apx",
         [this] {
             AddressRecord record;
             record.fields[kFieldName] = QStringLiteral("Ann Lee");
             AppendAddressRecord(ProposalsPath("PerAdd.apx"), record);
         },
         ""},
    };
    const struct {
        const char* what;
        vb::WriteStep step;
        bool lockFile;
    } steps[] = {
        {"making the lock file", vb::WriteStep::Create, true},
        {"writing the file", vb::WriteStep::Write, false},
    };
    // The terms writer names its file from gFUTFile, so this makes its path contain w.file for the
    // failure hook.
    gFUTFile = QStringLiteral("Default Terms.fut");
    for (const auto& w : writers) {
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << w.what << ", " << step.what);
            WriteProposalsFile(w.file, "as it was");
            // A lock file sits beside its file and is named with a dot, the file's name and
            // ".lock", e.g. ".Pat Sample.qxt.lock".
            const QString lockPath = ProposalsPath(QStringLiteral(".") + w.file + QStringLiteral(".lock"));
            // The hook returns the errno to inject: ENOSPC only for the chosen step on the chosen
            // path, and 0 for every other step, so all the rest of the save goes through.
            vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep s) {
                const bool target = step.lockFile ? path == lockPath : path.contains(QString::fromLatin1(w.file));
                return s == step.step && target ? ENOSPC : 0;
            });
            testing_support::DialogScript script;
            int raised = 0;
            // Writers that report get one OK answer queued; the raising writer runs inside
            // TryCatch, which keeps the error number.
            if (*w.reportedAs) {
                script.Answer(vb::vbOK);
                w.save();
            } else {
                vb::TryCatch(w.save, [&] { raised = vb::Err().Number; });
            }
            // The hook is cleared before the checks so that no later write fails.
            vb::SetWriteStepFailureForTesting({});
            if (*w.reportedAs) {
                ASSERT_EQ(script.Asked().size(), 1u);
                EXPECT_TRUE(script.Asked()[0].prompt.contains(w.reportedAs));
                // ENOSPC must come out as error 61, "Disk full", whichever of the two steps meets
                // it.
                EXPECT_TRUE(script.Asked()[0].prompt.contains("Error Number: 61\r\nError Description: Disk full\r\n"))
                    << script.Asked()[0].prompt.toStdString();
            } else {
                EXPECT_EQ(raised, 61);
            }
            // Either way, the file keeps its bytes and no lock file is left behind.
            EXPECT_EQ(ReadProposalsFile(w.file), QByteArray("as it was"));
            EXPECT_FALSE(QFile::exists(lockPath));
        }
    }
}

// A lock file that cannot be removed after the write would keep the other
// computers waiting: the user is told which file it is; the write stands.
TEST_F(CompanionFilesTest, ALockFileLeftAfterAWriteIsReported)
{
    WriteProposalsFile("Pat Sample.qxt", "old notes");
    const QString lockPath = ProposalsPath(".Pat Sample.qxt.lock");
    // Only the removal of the lock file fails, with EACCES; creating the lock and writing the file
    // succeed.
    vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep step) {
        return step == vb::WriteStep::Remove && path == lockPath ? EACCES : 0;
    });
    testing_support::DialogScript script;
    script.Answer(vb::vbOK);
    SaveFootnotes(QStringLiteral("new notes"));
    vb::SetWriteStepFailureForTesting({});
    ASSERT_EQ(script.Asked().size(), 1u);
    // A lock that cannot be removed is reported as a program error numbered 75 from FileLock,
    // naming both the lock and its file; the new notes stay written and the lock stays on disk.
    EXPECT_EQ(script.Asked()[0].title, "Program Error");
    EXPECT_TRUE(script.Asked()[0].prompt.contains(
        "An error occurred in FileLock.\r\nError Number: 75\r\nError Description: The lock file .Pat Sample.qxt.lock "
        "could not be removed. Until it is deleted, other computers may find Pat Sample.qxt in use.\r\n"))
        << script.Asked()[0].prompt.toStdString();
    EXPECT_EQ(ReadProposalsFile("Pat Sample.qxt"), QByteArray("new notes"));
    EXPECT_TRUE(QFile::exists(lockPath));
}

TEST_F(CompanionFilesTest, DepositsRoundTripAndTheTotalReachesPageSix)
{
    WriteProposalsFile("Pat Sample.dep", kTwoDeposits);
    // The proposal's deposit equals the file's total, so no mismatch message comes and none is
    // answered.
    gDeposit = 1750;
    ReadDepositInfo();
    EXPECT_EQ(deposits.payer, "Pat Sample");
    EXPECT_EQ(deposits.lines, (QStringList{"Jun 01, 2025\t\t$ 1,500.00", "Jul 01, 2025\t\t$ 250.00"}));
    EXPECT_DOUBLE_EQ(gDepositTotal, 1750);
    // The caption shows the total without decimals: "$ 1750", not "$ 1,750.00".
    EXPECT_EQ(deposits.total, "Total Deposit = $ 1750");

    // A read-only deposit file is still rewritten byte for byte; the save also puts the total into
    // page 6's box 4 and clears gDepositsChanged.
    MakeReadOnly(ProposalsPath("Pat Sample.dep"));
    gDepositsChanged = true;
    SaveDepositInfo();
    EXPECT_EQ(ReadProposalsFile("Pat Sample.dep"), kTwoDeposits);
    EXPECT_EQ(vb::Instance<frmP6>().txt(4).Text(), "1750");
    EXPECT_FALSE(gDepositsChanged);
}

TEST_F(CompanionFilesTest, ADepositThatDiffersFromTheProposalIsReported)
{
    // Each case is a deposit file, the proposal's deposit, whether a mismatch message is expected
    // and the total expected. The last case adds 0.10 and 0.20, which in doubles is slightly above
    // 0.3, yet it is expected to match the proposal's 0.3 without a message.
    struct Case {
        QByteArray file;
        double proposalDeposit;
        bool warned;
        double total;
    } cases[] = {
        {kTwoDeposits, 100, true, 1750},
        {"Pat Sample", 0, false, 0},
        {"Pat Sample", 25, true, 0},
        {"Pat Sample\r\nJun 01\t\t$ 0.10\r\nJun 02\t\t$ 0.20", 0.3, false, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        testing_support::DialogScript script;
        // Only the cases that expect the message queue an answer for it.
        if (c.warned) script.Answer(vb::vbOK);
        WriteProposalsFile("Pat Sample.dep", c.file);
        // The fake is reset each case so that addListItem does not add to the lines of the
        // previous file.
        deposits = {};
        deposits.Link();
        gDeposit = c.proposalDeposit;
        ReadDepositInfo();
        EXPECT_DOUBLE_EQ(gDepositTotal, c.total);
        if (c.warned) {
            EXPECT_EQ(script.Asked().at(0).prompt, "This deposit does not match with the one in the proposal.");
        }
    }
}

TEST_F(CompanionFilesTest, NoDepositFileMeansNoDepositsAndNoQuestion)
{
    // The preset 99 shows that a missing file sets the total back to 0, while the caption keeps
    // its unwritten text.
    gDepositTotal = 99;
    gDeposit = 50;
    ReadDepositInfo();
    EXPECT_EQ(gDepositTotal, 0);
    EXPECT_EQ(deposits.total, "design caption");
    // A proposal with no name has no deposits.
    ViewNewProposal();
    ReadDepositInfo();
    EXPECT_EQ(gDepositTotal, 0);
}

TEST_F(CompanionFilesTest, AnEmptiedDepositListIsSavedSoOldDepositsDoNotComeBack)
{
    WriteProposalsFile("Pat Sample.dep", kTwoDeposits);
    // A payer with an empty list: the total is recalculated to $ 0 and the save writes only the
    // payer's line over the two old deposits, so reading the file back finds no deposits.
    deposits.payer = QStringLiteral("Pat Sample");
    RecalcDepositTotal();
    EXPECT_EQ(deposits.total, "Total Deposit = $ 0");
    SaveDepositInfo();
    EXPECT_EQ(ReadProposalsFile("Pat Sample.dep"), QByteArray("Pat Sample"));
    EXPECT_EQ(vb::Instance<frmP6>().txt(4).Text(), "0");

    ReadDepositInfo();
    EXPECT_TRUE(deposits.lines.isEmpty());
}

TEST_F(CompanionFilesTest, AnEmptyListWithoutAFileWritesNothing)
{
    testing_support::DialogScript script;
    script.Answer(vb::vbOK);
    // The deposits of a proposal with no file go where it will be saved,
    // the proposals folder while the file browser lists none; the save
    // leaves the browser's folder as it was.
    gCurrentFolder.clear();
    SaveDepositInfo();
    // With no payer, no lines and no file, the user is told there is nothing to save and no file
    // is made.
    EXPECT_EQ(script.Asked().at(0).prompt, "There are no Deposits to save.");
    EXPECT_TRUE(gCurrentFolder.isEmpty());
    EXPECT_TRUE(ProposalsFiles().isEmpty());

    deposits.payer = QStringLiteral("Pat Sample");
    deposits.lines = {QStringLiteral("Jun 01, 2025\t\t$ 1,500.00")};
    // With one deposit, the file is the payer's line, a CRLF and the deposit, with no CRLF after
    // it.
    SaveDepositInfo();
    EXPECT_EQ(ReadProposalsFile("Pat Sample.dep"), QByteArray("Pat Sample\r\nJun 01, 2025\t\t$ 1,500.00"));
    EXPECT_TRUE(gCurrentFolder.isEmpty());
}

// The notes and deposits read by the windows are written back under the
// name the proposal on view has when they are saved: a client's name typed
// since, or the new name of a Save As that found no companion file to copy.
TEST_F(CompanionFilesTest, TheWindowsWriteUnderTheNameTheProposalHasNow)
{
    // In each case, before sets the proposal up and rename gives it its new name after the windows
    // have read their files; base is the name the files must then be saved under.
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> rename;
        const char* base;
    } cases[] = {
        {"the client's name typed", [] { ViewNewProposal(); }, [] { NameNewProposal(QStringLiteral("Pat Sample")); },
         "Pat Sample"},
        {"Save As", [] {}, [this] { ViewProposalFile(gProposalsFolder, QStringLiteral("Pat Copy.qef"), false); },
         "Pat Copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The proposals folder is emptied each case so that the file list holds only what this
        // case writes.
        for (const QString& name : ProposalsFiles()) QFile::remove(ProposalsPath(name));
        NameNewProposal(QStringLiteral("Pat Sample"));
        c.before();
        deposits = {};
        deposits.Link();
        ReadDepositInfo();
        OpenFootnoteFile();
        c.rename();
        deposits.payer = QStringLiteral("Pat");
        deposits.lines = {QStringLiteral("Jun 01, 2025\t\t$ 1,500.00")};
        SaveDepositInfo();
        EXPECT_TRUE(SaveFootnotes(QStringLiteral("Call first.")));
        const QString base = QString::fromLatin1(c.base);
        // Exactly the two files under the new name exist; nothing is written under the old one.
        EXPECT_EQ(ProposalsFiles(), (QStringList{base + ".dep", base + ".qxt"}));
        EXPECT_EQ(ReadProposalsFile(base + ".dep"), QByteArray("Pat\r\nJun 01, 2025\t\t$ 1,500.00"));
        EXPECT_EQ(ReadProposalsFile(base + ".qxt"), QByteArray("Call first."));
    }
}

// A companion file's save finishes the background writes (telling of a
// failed automatic copy) before it takes the file's lock, never while
// another computer is kept waiting on it.
TEST_F(CompanionFilesTest, SavesTellOfTheBackgroundWritesBeforeTakingTheLock)
{
    const struct {
        const char* file;
        std::function<void()> save;
        QByteArray written;
    } saves[] = {
        {"Pat Sample.qxt", [] { SaveFootnotes(QStringLiteral("notes")); }, "notes"},
        {"Pat Sample.dep",
         [this] {
             deposits.payer = QStringLiteral("Pat Sample");
             deposits.lines = {QStringLiteral("Jun 01, 2025\t\t$ 1,500.00")};
             SaveDepositInfo();
         },
         "Pat Sample\r\nJun 01, 2025\t\t$ 1,500.00"},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.file);
        int told = 0;
        bool lockThen = true;
        // The background job raises Disk full; its handler counts how often it is told and notes
        // whether the file's lock exists at that moment. The save must run the handler exactly
        // once, before the lock is created.
        vb::WriteInBackground([] { vb::Raise(vb::errDiskFull); },
                              [&](const vb::Error&) {
                                  ++told;
                                  lockThen = QFile::exists(vb::LockPathFor(ProposalsPath(s.file)));
                              });
        s.save();
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(lockThen);
        EXPECT_EQ(ReadProposalsFile(s.file), s.written);
    }
}
