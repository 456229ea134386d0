// Which files of a folder are a proposal's (letter-case twins, links, pipes,
// folders), and the write of a proposal's pair as one: on a failure, and
// with the process killed before each of its file calls and before each
// file call of the settling that follows, the pair is wholly old or wholly
// new, and nothing of another proposal is touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/content_digest.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/vbdates.h"
#include "storage/deposits_file.h"
#include "storage/file_writes.h"
#include "storage/folder_sweep.h"
#include "storage/footnotes_file.h"
#include "storage/preferences.h"
#include "storage/proposal_pair.h"
#include "shared/proposal_state.h"
#include "storage/save_journal.h"
#include "support/folder_fixture.h"

namespace {

TEST(ProposalFileName, TheExactNameOrATwinNoOtherProposalOwns)
{
    const struct {
        const char* what;
        QStringList names;
        QString asked;
        QString found;
    } cases[] = {
        {"the exact name", {"Jane Smith.qef", "Jane Smith.qpf", "jane smith.qpf"}, "Jane Smith.qpf", "Jane Smith.qpf"},
        {"a twin no proposal owns", {"Jane Smith.qef", "jane smith.qpf"}, "Jane Smith.qpf", "jane smith.qpf"},
        {"a twin of another proposal", {"Jane Smith.qef", "jane smith.qef", "jane smith.qpf"}, "Jane Smith.qpf", ""},
        {"a twin of its extension only", {"Jane Smith.qef", "Jane Smith.QPF"}, "Jane Smith.qpf", "Jane Smith.QPF"},
        {"two twins, one owned", {"JANE SMITH.qxt", "jane smith.qxt", "jane smith.qef"}, "Jane Smith.qxt", "JANE SMITH.qxt"},
        {"a proposal file is only its exact name", {"jane smith.qef"}, "Jane Smith.qef", ""},
        {"a proposal's twin with no layout", {"Jane Smith.qef", "jane smith.qef"}, "Jane Smith.qef", "Jane Smith.qef"},
        {"nothing like it", {"Lee.qef", "Lee.qpf"}, "Jane Smith.qpf", ""},
        {"a longer name is no twin", {"Jane Smith.qpf.bak"}, "Jane Smith.qpf", ""},
        {"deposits in the backup folder", {"jane smith.qef", "jane smith.dep"}, "Jane Smith.dep", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProposalFileAmong(c.names, c.asked), c.found);
    }
}

class ProposalPairTest : public testing_support::FolderFixture {
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        MakeFolder("Proposals");
        MakeFolder("Elsewhere");
    }
    void TearDown() override
    {
        vb::SetWriteStepFailureForTesting({});
        vb::SetRenameFailureForTesting(nullptr);
        FolderFixture::TearDown();
    }
    QString Folder() const { return PathOf("Proposals/"); }
    QStringList Names() const
    {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    void Clear() const
    {
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        QFile::remove(PathOf("Elsewhere/shown.qpf"));
    }
    void Link(const QString& target, const QString& name) const
    {
        ASSERT_TRUE(QFile::link(target, Folder() + name)) << name.toStdString();
    }
    // The pair's names and bytes; the layout ProposalFileIn finds.
    PairWrite NewPair() const
    {
        PairWrite write;
        write.folder = Folder();
        write.proposalName = QStringLiteral("Pat.qef");
        write.proposalBytes = "new proposal";
        write.layoutBytes = QByteArray("new layout");
        write.layoutOnDisk = ProposalFileIn(Folder(), QStringLiteral("Pat.qpf"));
        return write;
    }
    // Whether a hidden name of the folder is a link (a kept copy never is).
    bool HiddenLinkLeft() const
    {
        for (const QString& name : Names())
            if (name.startsWith(u'.') && QFileInfo(Folder() + name).isSymLink()) return true;
        return false;
    }
    // Runs `body` in a child process killed just before its file call
    // number `killAt` (never with 0); returns the file calls it made when
    // it ran to its end, or -1 when it was killed.
    static int InChildKilledAt(int killAt, const std::function<void()>& body)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return -2;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            int calls = 0;
            vb::SetWriteStepFailureForTesting([&](const QString&, vb::WriteStep) {
                if (++calls == killAt) ::raise(SIGKILL);
                return 0;
            });
            try {
                body();
            } catch (...) {
            }
            [[maybe_unused]] const auto written = ::write(pipeEnds[1], &calls, sizeof calls);
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        int calls = -1;
        if (::read(pipeEnds[0], &calls, sizeof calls) != sizeof calls) calls = -1;
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? -1 : calls;
    }
};

TEST_F(ProposalPairTest, TheFolderIsReadOnceOnlyWhenTheExactNameIsMissing)
{
    WriteFile("Proposals/Jane Smith.qef", "jane");
    WriteFile("Proposals/jane smith.qpf", "someone's");
    WriteFile("Proposals/jane smith.qef", "another jane");
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.qpf"), "");
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.qef"), "Jane Smith.qef");
    QFile::remove(Folder() + "jane smith.qef");
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.qpf"), "jane smith.qpf");
    // Anything at the exact name is the proposal's name: a pipe, a folder,
    // a link leading nowhere; its kind is for the caller to judge.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + "Jane Smith.dep").constData(), 0600), 0);
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.dep"), "Jane Smith.dep");
    MakeFolder("Proposals/Jane Smith.qxt");
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.qxt"), "Jane Smith.qxt");
    Link(PathOf("Elsewhere/none"), "Jane Smith.txt");
    EXPECT_EQ(ProposalFileIn(Folder(), "Jane Smith.txt"), "Jane Smith.txt");
    // A pipe or a folder in another case is no file of the proposal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + "lee.dep").constData(), 0600), 0);
    MakeFolder("Proposals/lee.qxt");
    EXPECT_EQ(ProposalFileIn(Folder(), "Lee.dep"), "");
    EXPECT_EQ(ProposalFileIn(Folder(), "Lee.qxt"), "");
}

TEST_F(ProposalPairTest, APairWrittenWholeInEachFolder)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        QStringList namesAfter;
    } cases[] = {
        {"a plain layout",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/Pat.qpf", "old layout");
         },
         {"Pat.qef", "Pat.qpf"}},
        {"a linked layout, replaced by a file of its own",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Elsewhere/shown.qpf", "old layout");
             Link(PathOf("Elsewhere/shown.qpf"), "Pat.qpf");
         },
         {"Pat.qef", "Pat.qpf"}},
        {"a layout in another case that stands in",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/pat.qpf", "old layout");
         },
         {"Pat.qef", "Pat.qpf"}},
        {"another proposal's layout in another case",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/pat.qef", "other proposal");
             WriteFile("Proposals/pat.qpf", "other layout");
         },
         {"Pat.qef", "Pat.qpf", "pat.qef", "pat.qpf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        c.setUp();
        const PairOutcome outcome = WritePairFiles(NewPair());
        EXPECT_TRUE(outcome.Written());
        EXPECT_EQ(Names(), c.namesAfter);
        EXPECT_EQ(ReadFile("Proposals/Pat.qef"), "new proposal");
        EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), "new layout");
        EXPECT_FALSE(QFileInfo(Folder() + "Pat.qpf").isSymLink());
        if (c.namesAfter.contains("pat.qef")) {
            EXPECT_EQ(ReadFile("Proposals/pat.qef"), "other proposal");
            EXPECT_EQ(ReadFile("Proposals/pat.qpf"), "other layout");
        }
        EXPECT_FALSE(QFile::exists(PathOf("Elsewhere/shown.qpf")) && ReadFile("Elsewhere/shown.qpf") != "old layout");
    }
}

TEST_F(ProposalPairTest, AFailedProposalWritePutsTheOldLayoutBack)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked layout" : "plain layout");
        Clear();
        WriteFile("Proposals/Pat.qef", "old proposal");
        if (linked) {
            WriteFile("Elsewhere/shown.qpf", "old layout");
            Link(PathOf("Elsewhere/shown.qpf"), "Pat.qpf");
        } else {
            WriteFile("Proposals/Pat.qpf", "old layout");
        }
        vb::SetWriteStepFailureForTesting([](const QString& path, vb::WriteStep step) {
            return path.endsWith("/Pat.qef") && step == vb::WriteStep::Sync ? EIO : 0;
        });
        const PairOutcome outcome = WritePairFiles(NewPair());
        vb::SetWriteStepFailureForTesting({});
        ASSERT_FALSE(outcome.Written());
        EXPECT_EQ(outcome.failure->Number(), 57);  // the device error of the sync
        EXPECT_TRUE(outcome.notPutBack.isEmpty());
        EXPECT_EQ(ReadFile("Proposals/Pat.qef"), "old proposal");
        EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), "old layout");
        EXPECT_EQ(Names(), (QStringList{"Pat.qef", "Pat.qpf"}));
        EXPECT_EQ(ReadFile("Elsewhere/shown.qpf"), linked ? "old layout" : "");
    }
}

// A save that writes no layout: only the ".qef" changes, on a failure not
// even that. The layout file, and a twin in another letter case that would
// stand in for it (one a layout write removes), stay as they were; no
// journal and no kept copy are written.
TEST_F(ProposalPairTest, WithoutLayoutBytesOnlyTheProposalFileIsWritten)
{
    const struct {
        const char* what;
        QStringList layouts;  // each holding "old layout"
    } cases[] = {
        {"no layout", {}},
        {"the layout of its name", {"Pat.qpf"}},
        {"a layout in another case that stands in", {"pat.qpf"}},
        {"both", {"Pat.qpf", "pat.qpf"}},
    };
    for (const auto& c : cases) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (fails ? ", the write fails" : ""));
            Clear();
            WriteFile("Proposals/Pat.qef", "old proposal");
            for (const QString& layout : c.layouts) WriteFile("Proposals/" + layout, "old layout");
            PairWrite write = NewPair();
            write.layoutBytes.reset();
            QStringList written;
            vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep step) {
                if (step == vb::WriteStep::Create || step == vb::WriteStep::Link) written << QFileInfo(path).fileName();
                return fails && step == vb::WriteStep::Write ? ENOSPC : 0;
            });
            const PairOutcome outcome = WritePairFiles(write);
            vb::SetWriteStepFailureForTesting({});
            EXPECT_EQ(outcome.Written(), !fails);
            EXPECT_TRUE(outcome.notPutBack.isEmpty());
            EXPECT_EQ(written, QStringList{"Pat.qef"});
            EXPECT_EQ(ReadFile("Proposals/Pat.qef"), fails ? "old proposal" : "new proposal");
            EXPECT_EQ(Names(), QStringList{"Pat.qef"} + c.layouts);
            for (const QString& layout : c.layouts) EXPECT_EQ(ReadFile("Proposals/" + layout), "old layout");
        }
    }
}

// A backup copy's save: the copy's ".qef" in Backup/, the layout file it
// shares with its proposal in the proposals folder. No journal is written
// (one names only files beside its proposal file); a failure of the copy's
// write puts the old layout back.
TEST_F(ProposalPairTest, ALayoutInAnotherFolderIsWrittenWithoutAJournal)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the copy's write fails" : "written");
        Clear();
        WriteFile("Proposals/Pat.qef", "proposal");
        WriteFile("Proposals/Pat.qpf", "old layout");
        WriteFile("Proposals/Backup/Pat.qef", "old copy");
        PairWrite write = NewPair();
        write.folder = Folder() + "Backup/";
        write.layoutFolder = Folder();
        QStringList written;
        vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep step) {
            if (step == vb::WriteStep::Create) written << path.mid(Folder().size());
            return fails && path.endsWith("/Backup/Pat.qef") && step == vb::WriteStep::Write ? ENOSPC : 0;
        });
        const PairOutcome outcome = WritePairFiles(write);
        vb::SetWriteStepFailureForTesting({});
        EXPECT_EQ(outcome.Written(), !fails);
        if (fails) {
            EXPECT_EQ(outcome.failure->Number(), 61);
        }
        EXPECT_TRUE(outcome.notPutBack.isEmpty());
        EXPECT_EQ(written, (QStringList{"Pat.qpf", "Backup/Pat.qef"}));
        EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), fails ? "old layout" : "new layout");
        EXPECT_EQ(ReadFile("Proposals/Backup/Pat.qef"), fails ? "old copy" : "new proposal");
        EXPECT_EQ(ReadFile("Proposals/Pat.qef"), "proposal");
        EXPECT_EQ(Names(), (QStringList{"Backup", "Pat.qef", "Pat.qpf"}));
        EXPECT_EQ(QDir(Folder() + "Backup").entryList(QDir::Files | QDir::Hidden), QStringList{"Pat.qef"});
    }
}

// The proposal file cannot be written and the old layout cannot take its
// place again: it stays under its kept name, which the outcome gives, and
// the journal beside the proposal stays for the next start, which puts the
// old pair back whole. A backup copy's pair has no journal to keep.
TEST_F(ProposalPairTest, AnOldLayoutThatCannotGoBackIsKeptAndNamed)
{
    for (const bool backupCopy : {false, true}) {
        SCOPED_TRACE(backupCopy ? "a backup copy's pair" : "a pair in one folder");
        Clear();
        const QString proposalFolder = backupCopy ? Folder() + "Backup/" : Folder();
        WriteFile("Proposals/Pat.qef", "old proposal");
        WriteFile("Proposals/Pat.qpf", "old layout");
        if (backupCopy) WriteFile("Proposals/Backup/Pat.qef", "old proposal");
        PairWrite write = NewPair();
        write.folder = proposalFolder;
        if (backupCopy) write.layoutFolder = Folder();
        vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep step) {
            return path == proposalFolder + "Pat.qef" && step == vb::WriteStep::Write ? ENOSPC : 0;
        });
        vb::SetRenameFailureForTesting([&](const QString& to) { return to == Folder() + "Pat.qpf"; });
        const PairOutcome outcome = WritePairFiles(write);
        vb::SetWriteStepFailureForTesting({});
        vb::SetRenameFailureForTesting(nullptr);

        ASSERT_FALSE(outcome.Written());
        EXPECT_EQ(outcome.failure->Number(), 61);
        const QStringList kept = QDir(Folder()).entryList({".Pat.qpf.*"}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
        EXPECT_EQ(outcome.notPutBack, Folder() + kept[0]);
        EXPECT_EQ(ReadFile("Proposals/" + kept[0]), "old layout");
        EXPECT_EQ(ReadFile(proposalFolder.mid(ProgramFolder().size()) + "Pat.qef"), "old proposal");
        const QString journal = SaveJournalPathFor(proposalFolder + "Pat.qef");
        EXPECT_EQ(QFile::exists(journal), !backupCopy);
        if (backupCopy) {
            EXPECT_FALSE(QFile::exists(SaveJournalPathFor(Folder() + "Pat.qef")));
            continue;
        }
        // The next start settles the pair: the old one, whole.
        SettleCutShortSaveOf(proposalFolder + "Pat.qef");
        EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), "old layout");
        EXPECT_EQ(ReadFile("Proposals/Pat.qef"), "old proposal");
        EXPECT_EQ(Names(), (QStringList{"Pat.qef", "Pat.qpf"}));
    }
}

// The process killed before each file call of the save, then the start or
// open that settles what it left, itself killed before each of its file
// calls and followed by another: the pair is old or new, the kept copy is
// never a link, and another proposal's files stay as they were. Whatever
// hidden file a kill of the save left beside the pair (a temporary file, a
// kept copy or the temporary file of a linked layout's kept copy), a start's
// sweep an hour later removes it.
TEST_F(ProposalPairTest, AKillAtEachFileCallLeavesThePairOldOrNew)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        QByteArray oldLayout;  // what Pat.qpf shows in the old pair ("" none)
        QString oldTwin;       // a stand-in layout of the old pair
        bool otherProposal;    // pat.qef and pat.qpf are another proposal's
    } cases[] = {
        {"a plain layout",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/Pat.qpf", "old layout");
         },
         "old layout", "", false},
        {"no layout yet", [&] { WriteFile("Proposals/Pat.qef", "old proposal"); }, "", "", false},
        {"a linked layout",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Elsewhere/shown.qpf", "old layout");
             Link(PathOf("Elsewhere/shown.qpf"), "Pat.qpf");
         },
         "old layout", "", false},
        {"a layout in another case that stands in",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/pat.qpf", "old layout");
         },
         "", "pat.qpf", false},
        {"another proposal in another case",
         [&] {
             WriteFile("Proposals/Pat.qef", "old proposal");
             WriteFile("Proposals/pat.qef", "other proposal");
             WriteFile("Proposals/pat.qpf", "other layout");
         },
         "", "", true},
    };
    const QString proposal = Folder() + "Pat.qef";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        c.setUp();
        const int calls = InChildKilledAt(0, [&] { WritePairFiles(NewPair()); });
        ASSERT_GT(calls, 4);
        // Checks the pair after a settling; true when it is the old one.
        const auto checkWhole = [&]() {
            const QByteArray text = ReadFile("Proposals/Pat.qef");
            EXPECT_TRUE(text == "old proposal" || text == "new proposal") << text.toStdString();
            if (text == "new proposal") {
                EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), "new layout");
            } else {
                EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), c.oldLayout);
                if (!c.oldTwin.isEmpty()) {
                    EXPECT_EQ(ReadFile("Proposals/" + c.oldTwin), "old layout");
                }
            }
            EXPECT_FALSE(QFile::exists(SaveJournalPathFor(proposal)));
            EXPECT_FALSE(HiddenLinkLeft());
            if (c.otherProposal) {
                EXPECT_EQ(ReadFile("Proposals/pat.qef"), "other proposal");
                EXPECT_EQ(ReadFile("Proposals/pat.qpf"), "other layout");
            }
            if (QFile::exists(PathOf("Elsewhere/shown.qpf"))) {
                EXPECT_EQ(ReadFile("Elsewhere/shown.qpf"), "old layout");
            }
            return text == "old proposal";
        };
        int mixedAt = 0;
        for (int killAt = 1; killAt <= calls; ++killAt) {
            SCOPED_TRACE(testing::Message() << "save killed before file call " << killAt << " of " << calls);
            Clear();
            c.setUp();
            EXPECT_EQ(InChildKilledAt(killAt, [&] { WritePairFiles(NewPair()); }), -1);
            if (!mixedAt && ReadFile("Proposals/Pat.qef") == "old proposal" && ReadFile("Proposals/Pat.qpf") == "new layout")
                mixedAt = killAt;
            SettleCutShortSaveOf(proposal);
            checkWhole();
            vb::SetNowForTesting(QDateTime::currentDateTime().addSecs(7200));
            SweepProposalFolder(Folder());
            vb::SetNowForTesting(std::nullopt);
            EXPECT_EQ(Names().filter(QRegularExpression("^\\.")).join(u' ').toStdString(), "");
        }
        ASSERT_GT(mixedAt, 0) << "no kill left the new layout beside the old proposal";
        // The settling of that mixed pair, killed before each of its calls.
        Clear();
        c.setUp();
        InChildKilledAt(mixedAt, [&] { WritePairFiles(NewPair()); });
        const int settleCalls = InChildKilledAt(0, [&] { SettleCutShortSaveOf(proposal); });
        ASSERT_GT(settleCalls, 0);
        for (int killAt = 1; killAt <= settleCalls; ++killAt) {
            SCOPED_TRACE(testing::Message() << "settling killed before file call " << killAt << " of " << settleCalls);
            Clear();
            c.setUp();
            InChildKilledAt(mixedAt, [&] { WritePairFiles(NewPair()); });
            EXPECT_EQ(InChildKilledAt(killAt, [&] { SettleCutShortSaveOf(proposal); }), -1);
            SettleCutShortSaveOf(proposal);
            EXPECT_TRUE(checkWhole());
        }
    }
}

// A kept copy that an earlier build made as a link goes back as that link,
// and a stale one is swept like any kept copy.
TEST_F(ProposalPairTest, AKeptLinkLeftByAnEarlierBuildGoesBackOrIsSwept)
{
    WriteFile("Proposals/Pat.qef", "old proposal");
    WriteFile("Elsewhere/shown.qpf", "old layout");
    const QString kept = vb::TemporaryPathFor(Folder() + "Pat.qpf");
    ASSERT_TRUE(QFile::link(PathOf("Elsewhere/shown.qpf"), kept));
    {
        SaveJournal journal(Folder() + "Pat.qef", Folder() + "Pat.qpf", kept, "new proposal", "new layout");
        journal.Keep();
    }
    WriteFile("Proposals/Pat.qpf", "new layout");
    SettleCutShortSaveOf(Folder() + "Pat.qef");
    EXPECT_EQ(Names(), (QStringList{"Pat.qef", "Pat.qpf"}));
    EXPECT_TRUE(QFileInfo(Folder() + "Pat.qpf").isSymLink());
    EXPECT_EQ(ReadFile("Proposals/Pat.qpf"), "old layout");

    ASSERT_TRUE(QFile::link(PathOf("Elsewhere/shown.qpf"), kept));
    vb::SetNowForTesting(QDateTime::currentDateTime().addSecs(7200));
    vb::RemoveStaleFiles(Folder(), [](const QString& name) { return vb::IsTemporaryFileName(name); }, 3600);
    vb::SetNowForTesting(std::nullopt);
    EXPECT_EQ(Names(), (QStringList{"Pat.qef", "Pat.qpf"}));
    EXPECT_EQ(ReadFile("Elsewhere/shown.qpf"), "old layout");
}

// A journal naming a layout file that differs from the proposal's only in
// letter case (another proposal's) is set aside: that file stays.
TEST_F(ProposalPairTest, AJournalNamingATwinLayoutIsSetAside)
{
    WriteFile("Proposals/Jane Smith.qef", "jane");
    WriteFile("Proposals/jane smith.qef", "another jane");
    WriteFile("Proposals/jane smith.qpf", "her layout");
    const QString kept = vb::TemporaryPathFor(Folder() + "jane smith.qpf");
    WriteFile("Proposals/" + QFileInfo(kept).fileName(), "kept beside it");
    const QByteArray digest = vb::ContentDigest("her layout");
    const QByteArray other(64, 'a');
    for (const QByteArray& keptName : {QByteArray(), QFileInfo(kept).fileName().toUtf8()}) {
        SCOPED_TRACE(keptName.toStdString());
        WriteFile("Proposals/.Jane Smith.qef.save", "jane smith.qpf\n" + keptName + "\n" + other + "\n" + digest + "\n");
        const JournalSettling settling = SettleCutShortSaveOf(Folder() + "Jane Smith.qef");
        EXPECT_FALSE(settling.setAside.isEmpty());
        EXPECT_EQ(ReadFile("Proposals/jane smith.qpf"), "her layout");
        EXPECT_EQ(ReadFile("Proposals/jane smith.qef"), "another jane");
        EXPECT_FALSE(QFile::exists(Folder() + ".Jane Smith.qef.save"));
    }
}

// Jane Smith's companion files beside those of jane smith, another client:
// each write and read finds Jane Smith's own, and jane smith's stay as they
// were. A twin that no proposal owns is taken as Jane Smith's and renamed.
TEST_F(ProposalPairTest, CompanionFilesOfACaseTwinAreLeftToIt)
{
    gProposalsFolder = Folder();
    gCurrentFolder = Folder();
    WriteFile("Proposals/Jane Smith.qef", "jane");
    WriteFile("Proposals/jane smith.qef", "another jane");
    WriteFile("Proposals/jane smith.dep", "Her Payer\r\nJun 01\t\t$ 99.00");
    WriteFile("Proposals/jane smith.qxt", "her footnotes");

    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep"), std::nullopt);
    EXPECT_EQ(WriteDepositFile(Folder(), "Jane Smith.dep", "Payer", {}), CompanionWrite::NothingToWrite);
    EXPECT_EQ(WriteDepositFile(Folder(), "Jane Smith.dep", "Payer", {"Jun 02\t\t$ 5.00"}), CompanionWrite::Written);
    EXPECT_EQ(WriteFootnoteFile(Folder(), "Jane Smith.qxt", "my footnotes"), CompanionWrite::Written);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.dep"), "Payer\r\nJun 02\t\t$ 5.00");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "my footnotes");
    EXPECT_EQ(ReadFile("Proposals/jane smith.dep"), "Her Payer\r\nJun 01\t\t$ 99.00");
    EXPECT_EQ(ReadFile("Proposals/jane smith.qxt"), "her footnotes");
    ASSERT_TRUE(ReadDepositFile(Folder(), "Jane Smith.dep").has_value());
    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep")->payer, "Payer");

    // With jane smith's proposal gone from this folder, her deposits stand
    // in for Jane Smith's. The footnotes are found by their exact name only:
    // they live in the proposals folder whatever folder holds their proposal.
    QFile::remove(Folder() + "Jane Smith.dep");
    QFile::remove(Folder() + "Jane Smith.qxt");
    QFile::remove(Folder() + "jane smith.qef");
    ASSERT_TRUE(ReadDepositFile(Folder(), "Jane Smith.dep").has_value());
    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep")->payer, "Her Payer");
    EXPECT_FALSE(FootnoteFileExists(Folder(), "Jane Smith.qxt"));
    EXPECT_EQ(ReadFootnoteFile(Folder(), "Jane Smith.qxt"), std::nullopt);
    EXPECT_EQ(WriteFootnoteFile(Folder(), "Jane Smith.qxt", "my footnotes again"), CompanionWrite::Written);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "my footnotes again");
    EXPECT_EQ(ReadFile("Proposals/jane smith.qxt"), "her footnotes");
    EXPECT_EQ(ReadFootnoteFile(Folder(), "Jane Smith.qxt"), "my footnotes again");
}

// A copy writes exactly the name asked for, with its source's bytes and
// date: a file whose name differs only in letter case stays as it was, one
// that would stand in for that name included. Save As "JANE SMITH" of Jane
// Smith, whose deposits are "jane smith.dep", copies that very file.
TEST_F(ProposalPairTest, ACopyWritesExactlyTheNameAskedFor)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        QString source;  // of the program folder
        QString name;
    } cases[] = {
        {"its source is a twin that stands in for the name",
         [&] {
             WriteFile("Proposals/Jane Smith.qef", "jane");
             WriteFile("Proposals/JANE SMITH.qef", "jane saved as");
             WriteFile("Proposals/jane smith.dep", "Payer\r\nJun 01\t\t$ 99.00");
         },
         "Proposals/jane smith.dep", "JANE SMITH.dep"},
        {"a twin no proposal of this folder owns",
         [&] {
             WriteFile("Proposals/jane smith.qxt", "her footnotes");
             WriteFile("Elsewhere/notes.qxt", "my footnotes");
         },
         "Elsewhere/notes.qxt", "Jane Smith.qxt"},
        {"a read-only file of the name",
         [&] {
             WriteFile("Proposals/Jane Smith.qef", "old");
             ASSERT_TRUE(QFile::setPermissions(Folder() + "Jane Smith.qef", QFileDevice::ReadOwner));
             WriteFile("Elsewhere/Restored.qef", "restored");
         },
         "Elsewhere/Restored.qef", "Jane Smith.qef"},
    };
    const QDateTime sourceDate(QDate(2021, 3, 9), QTime(16, 5, 7));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        c.setUp();
        {
            QFile source(PathOf(c.source));
            ASSERT_TRUE(source.open(QIODevice::ReadWrite));
            ASSERT_TRUE(source.setFileTime(sourceDate, QFileDevice::FileModificationTime));
        }
        const QByteArray copied = ReadFile(c.source);
        QMap<QString, QByteArray> before;
        for (const QString& name : Names()) before[name] = ReadFile("Proposals/" + name);

        CopyFileAtomically(PathOf(c.source), Folder(), c.name);

        EXPECT_EQ(ReadFile("Proposals/" + c.name), copied);
        EXPECT_EQ(QFileInfo(Folder() + c.name).lastModified(), sourceDate);
        QStringList namesAfter = before.keys();
        if (!namesAfter.contains(c.name)) namesAfter << c.name;
        namesAfter.sort();
        EXPECT_EQ(Names(), namesAfter);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key() != c.name) {
                EXPECT_EQ(ReadFile("Proposals/" + it.key()), it.value()) << it.key().toStdString();
            }
        }
    }
}

// A proposal file is its exact name only: a write or a copy of Jane Smith's
// never takes jane smith's (in the backup folder, the automatic copies).
TEST_F(ProposalPairTest, AProposalWriteNeverTakesATwinProposal)
{
    WriteFile("Proposals/jane smith.qef", "another jane");
    ReplaceFileAtomically(Folder(), "Jane Smith.qef", "jane's copy");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), "jane's copy");
    EXPECT_EQ(ReadFile("Proposals/jane smith.qef"), "another jane");
    WriteFile("Elsewhere/Restored.qef", "restored");
    QFile::remove(Folder() + "Jane Smith.qef");
    CopyFileAtomically(PathOf("Elsewhere/Restored.qef"), Folder(), "Jane Smith.qef");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qef"), "restored");
    EXPECT_EQ(ReadFile("Proposals/jane smith.qef"), "another jane");
    EXPECT_EQ(Names(), (QStringList{"Jane Smith.qef", "jane smith.qef"}));
}

}  // namespace
