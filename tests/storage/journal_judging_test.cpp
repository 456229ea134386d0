// Save journals met in a shared folder are judged before anything is locked
// or written: one that is no plain file (a pipe, a socket, a folder, a link
// to a pipe) is never opened and is told of by its name and what it is; one
// that fits no proposal costs no lock; a kept copy that is no plain file is
// never followed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/save_journal.h"
#include "support/error_of.h"
#include "support/folder_fixture.h"
#include "support/odd_entries.h"

namespace {

using testing_support::EntryKindAt;
using testing_support::kOddEntries;
using testing_support::MakeOddEntry;

class JournalJudgingTest : public testing_support::FolderFixture {
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        // Every lock asked for is recorded (the lock file is made at Create).
        vb::SetWriteStepFailureForTesting([this](const QString& path, vb::WriteStep step) {
            if (step == vb::WriteStep::Create && path.endsWith(QStringLiteral(".lock"))) locksAskedFor << path;
            return 0;
        });
    }
    void TearDown() override { vb::SetWriteStepFailureForTesting({}); }

    QString Proposal() const { return PathOf("Pat.qef"); }
    QString Journal() const { return PathOf(".Pat.qef.save"); }
    QStringList Listing() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }
    QStringList locksAskedFor;
};

std::string Of(const QString& text) { return text.toStdString(); }

// A start, an open and a save each meet the journal's name taken by what is
// no file: each ends at once and tells of it; the pair is left as it was.
TEST_F(JournalJudgingTest, AJournalNameThatIsNoFileIsToldOfByTheStartTheOpenAndTheSave)
{
    enum Meeting { Start, Open, Save };
    const char* const meetings[] = {"start", "open", "save"};
    for (const auto& odd : kOddEntries) {
        for (const Meeting meeting : {Start, Open, Save}) {
            SCOPED_TRACE(std::string(odd.described) + ", met by the " + meetings[meeting]);
            for (const QString& name : Listing()) {
                QFile::remove(PathOf(name));
                QDir().rmdir(PathOf(name));
            }
            locksAskedFor.clear();
            WriteFile("Pat.qef", "proposal");
            WriteFile("Pat.qpf", "layout");
            ASSERT_TRUE(MakeOddEntry(Journal(), odd.kind));
            const bool folder = odd.kind == testing_support::OddKind::Folder;
            const QString told = "The save journal " + Journal() + " was not followed: it is " + odd.described
                                 + (folder ? ". It was left in place; no file was changed."
                                           : ". It was removed; no file was changed.");
            QStringList setAside;
            if (meeting == Start) {
                SettleCutShortSavesIn(ProgramFolder(), Listing(), &setAside);
                EXPECT_TRUE(locksAskedFor.isEmpty());
            } else if (meeting == Open) {
                setAside << SettleCutShortSaveOf(Proposal()).setAside;
            } else {
                const vb::HeldFileLock lock(Proposal());
                setAside << SettleCutShortSave(Proposal()).setAside;
                // The save goes on with its journal, or is refused naming what stands there.
                const int error = testing_support::ErrorOf(
                    [&] { SaveJournal journal(Proposal(), PathOf("Pat.qpf"), QString(), "new proposal", "new layout"); });
                EXPECT_EQ(error, folder ? 75 : 0);
                if (folder) {
                    try {
                        SaveJournal journal(Proposal(), PathOf("Pat.qpf"), QString(), "new proposal", "new layout");
                    } catch (const vb::Error& e) {
                        EXPECT_EQ(Of(e.Description()), Of(Journal() + " is a folder, not a file."));
                    }
                }
            }
            EXPECT_EQ(setAside, QStringList{told});
            EXPECT_EQ(ReadFile("Pat.qef"), "proposal");
            EXPECT_EQ(ReadFile("Pat.qpf"), "layout");
            // A folder stays; what a link leads to is never touched.
            EXPECT_EQ(EntryKindAt(Journal()), folder ? mode_t(S_IFDIR) : mode_t(0));
            if (odd.kind == testing_support::OddKind::LinkToPipe) {
                EXPECT_EQ(EntryKindAt(Journal() + ".target"), mode_t(S_IFIFO));
            }
        }
    }
}

// A journal naming a kept copy that is no plain file is not followed: the
// layout file stays, and so does what stands at the kept copy's name.
TEST_F(JournalJudgingTest, AKeptCopyThatIsNoFileIsNeverFollowed)
{
    for (const auto& odd : kOddEntries) {
        SCOPED_TRACE(odd.described);
        const QString kept = PathOf(".Pat.qpf.k3x9a0");
        WriteFile("Pat.qef", "old proposal");
        WriteFile("Pat.qpf", "new layout");
        ASSERT_TRUE(MakeOddEntry(kept, odd.kind));
        WriteFile(".Pat.qef.save", "Pat.qpf\n.Pat.qpf.k3x9a0\n" + vb::ContentDigest("new proposal") + "\n"
                                       + vb::ContentDigest("new layout") + "\n");
        const mode_t kind = EntryKindAt(kept);
        QStringList setAside;
        SettleCutShortSavesIn(ProgramFolder(), Listing(), &setAside);
        EXPECT_EQ(setAside, QStringList{"The save journal " + Journal()
                                        + " was not followed: the kept copy it names, .Pat.qpf.k3x9a0, is "
                                        + odd.described + ". It was removed; no file was changed."});
        EXPECT_EQ(ReadFile("Pat.qpf"), "new layout");
        EXPECT_EQ(EntryKindAt(kept), kind);
        EXPECT_TRUE(locksAskedFor.isEmpty());
        QFile::remove(kept);
        QDir().rmdir(kept);
        QFile::remove(kept + ".target");
    }
}

// Many journals that fit no proposal: each is read and removed, and none of
// them makes a lock file; a journal that fits is settled under its lock.
TEST_F(JournalJudgingTest, JournalsThatFitNoProposalAreSetAsideWithoutALock)
{
    const QByteArray digest(64, 'a');
    const QList<QByteArray> junk = {"", "not a journal", QByteArray(5000, 'x'), "Other.qpf\n\n" + digest + "\n" + digest + "\n",
                                    QByteArray(3, '\0')};
    // Half of them beside a proposal of their name (read, found wanting),
    // half beside none (judged by their name alone).
    for (int i = 0; i < 40; ++i) {
        WriteFile(QStringLiteral(".Junk %1.qef.save").arg(i), junk[i % junk.size()]);
        if (i % 2 == 0) WriteFile(QStringLiteral("Junk %1.qef").arg(i), "proposal");
    }
    WriteFile("Pat.qef", "old proposal");
    WriteFile("Pat.qpf", "new layout");
    WriteFile(".Pat.qpf.k3x9a0", "old layout");
    WriteFile(".Pat.qef.save", "Pat.qpf\n.Pat.qpf.k3x9a0\n" + vb::ContentDigest("new proposal") + "\n"
                                   + vb::ContentDigest("new layout") + "\n");
    QStringList setAside;
    EXPECT_EQ(SettleCutShortSavesIn(ProgramFolder(), Listing(), &setAside), QStringList());
    EXPECT_EQ(setAside.size(), 40);
    EXPECT_EQ(locksAskedFor, QStringList{PathOf(".Pat.qef.lock")});
    for (int i = 0; i < 40; ++i) {
        const bool beside = i % 2 == 0;
        EXPECT_EQ(setAside.filter(QStringLiteral("/.Junk %1.qef.save was not followed: it belongs to no proposal").arg(i)).size(),
                  beside ? 0 : 1) << i;
        if (beside) QFile::remove(PathOf(QStringLiteral("Junk %1.qef").arg(i)));
    }
    EXPECT_EQ(Listing(), (QStringList{"Pat.qef", "Pat.qpf"}));
    EXPECT_EQ(ReadFile("Pat.qpf"), "old layout");
}

// A journal beside its lock file may be a save's at work, its files not yet
// in the folder (a first save): it is read, judged and settled only under
// that lock. While another process holds it nothing changes, a journal that
// does not fit included; once that process has ended the start settles it:
// a first save's new layout goes with its journal, and a journal that does
// not fit is set aside.
TEST_F(JournalJudgingTest, AJournalBesideItsLockIsLeftWhileAnotherProcessHoldsIt)
{
    const QByteArray firstSave = "Pat.qpf\n\n" + vb::ContentDigest("new proposal") + "\n" + vb::ContentDigest("new layout") + "\n";
    const struct {
        const char* what;
        QByteArray journal;
        bool layoutWritten;  // the save's new layout file is in place
        bool toldOnceEnded;
    } cases[] = {
        {"a first save's journal, its layout not yet written", firstSave, false, false},
        {"a first save's journal, its new layout in place", firstSave, true, false},
        {"a journal that does not fit", "not a save journal", false, true},
    };
    const QString lockPath = vb::LockPathFor(Proposal());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(".Pat.qef.save", c.journal);
        if (c.layoutWritten) WriteFile("Pat.qpf", "new layout");
        // Another process of this computer holds the lock, as a save at work does.
        QProcess holder;
        holder.start("sleep", {"600"});
        ASSERT_TRUE(holder.waitForStarted());
        WriteFile(".Pat.qef.lock", QByteArray::number(holder.processId()) + "\nsleep\n"
                                       + QSysInfo::machineHostName().toUtf8() + "\n");
        const QStringList before = Listing();
        QStringList setAside;
        EXPECT_EQ(SettleCutShortSavesIn(ProgramFolder(), Listing(), &setAside), QStringList());
        EXPECT_EQ(setAside, QStringList());
        EXPECT_EQ(Listing(), before);
        EXPECT_EQ(ReadFile(".Pat.qef.save"), c.journal);

        holder.kill();
        ASSERT_TRUE(holder.waitForFinished());
        EXPECT_EQ(SettleCutShortSavesIn(ProgramFolder(), Listing(), &setAside), QStringList());
        EXPECT_EQ(setAside.size(), c.toldOnceEnded ? 1 : 0);
        EXPECT_EQ(Listing(), QStringList());
        QFile::remove(lockPath);
    }
}

}  // namespace
