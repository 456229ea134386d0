// Which files of a folder are a proposal's (letter-case twins, links, pipes,
// folders), and the write of a proposal's pair as one: on a failure, and
// with the process killed before each of its file calls and before each
// file call of the settling that follows, the pair is wholly old or wholly
// new, and nothing of another proposal is touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    gDepositFileName = "Jane Smith.dep";
    gFootnoteFileName = "Jane Smith.qxt";
    WriteFile("Proposals/Jane Smith.qef", "jane");
    WriteFile("Proposals/jane smith.qef", "another jane");
    WriteFile("Proposals/jane smith.dep", "Her Payer\r\nJun 01\t\t$ 99.00");
    WriteFile("Proposals/jane smith.qxt", "her footnotes");

    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep"), std::nullopt);
    EXPECT_EQ(WriteDepositFile("Payer", {}), CompanionWrite::NothingToWrite);
    EXPECT_EQ(WriteDepositFile("Payer", {"Jun 02\t\t$ 5.00"}), CompanionWrite::Written);
    EXPECT_EQ(WriteFootnoteFile("my footnotes"), CompanionWrite::Written);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.dep"), "Payer\r\nJun 02\t\t$ 5.00");
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "my footnotes");
    EXPECT_EQ(ReadFile("Proposals/jane smith.dep"), "Her Payer\r\nJun 01\t\t$ 99.00");
    EXPECT_EQ(ReadFile("Proposals/jane smith.qxt"), "her footnotes");
    ASSERT_TRUE(ReadDepositFile(Folder(), "Jane Smith.dep").has_value());
    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep")->payer, "Payer");

    // With jane smith's proposal gone, her files stand in for Jane Smith's.
    QFile::remove(Folder() + "Jane Smith.dep");
    QFile::remove(Folder() + "Jane Smith.qxt");
    QFile::remove(Folder() + "jane smith.qef");
    ASSERT_TRUE(ReadDepositFile(Folder(), "Jane Smith.dep").has_value());
    EXPECT_EQ(ReadDepositFile(Folder(), "Jane Smith.dep")->payer, "Her Payer");
    EXPECT_EQ(WriteFootnoteFile("taken over"), CompanionWrite::Written);
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), "taken over");
    EXPECT_FALSE(QFile::exists(Folder() + "jane smith.qxt"));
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
