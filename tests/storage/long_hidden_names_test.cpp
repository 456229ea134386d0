// The longest name a proposal may have leaves room beside it for every
// hidden name the program makes for it: its lock, the guard of a take-over
// of a stale lock and that guard's own guard (a take-over killed half-way
// leaves its guard, which the next taker takes over), the full-disk check
// beside the lock, the save's journal and its temporary file, a replacing
// write's temporary file and a kept layout file's staged copy. Each is made
// here at that length; one byte more is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/lock_sweep.h"
#include "platform/vbdates.h"
#include "storage/file_names.h"
#include "storage/folder_sweep.h"
#include "storage/kept_file.h"
#include "storage/preferences.h"
#include "storage/save_journal.h"
#include "support/folder_fixture.h"

namespace {

// A file name of `bytes` bytes: "n" repeated, then `extension`.
QString NameOfBytes(int bytes, const QString& extension)
{
    return QString(bytes - extension.size(), u'n') + extension;
}

class LongHiddenNamesTest : public testing_support::FolderFixture {
protected:
    void TearDown() override
    {
        vb::SetNoHardLinksForTesting(false);
        vb::SetWriteStepFailureForTesting({});
    }
    // Writes `bytes` at `name` and makes it last written an hour ago.
    void LeaveOld(const QString& name, const QByteArray& bytes)
    {
        WriteFile(name, bytes);
        const time_t hourAgo = ::time(nullptr) - 3600;
        const utimbuf times{hourAgo, hourAgo};
        ASSERT_EQ(::utime(QFile::encodeName(PathOf(name)).constData(), &times), 0);
    }
    QStringList Hidden() const
    {
        QStringList hidden;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.startsWith(u'.')) hidden << name;
        return hidden;
    }
};

TEST_F(LongHiddenNamesTest, TheLongestAcceptedNameIs235Bytes)
{
    for (const QString& extension : {QStringLiteral(".qef"), QStringLiteral(".qpf"), QStringLiteral(".dep")}) {
        EXPECT_FALSE(FileNameRefused(NameOfBytes(235, extension)));
        EXPECT_TRUE(FileNameRefused(NameOfBytes(236, extension)));
        EXPECT_EQ(WhyFileNameRefused(NameOfBytes(236, extension)), FileNameRefusal::TooLong);
    }
    // Counted in bytes as the file system stores them: two bytes a letter.
    EXPECT_FALSE(FileNameRefused(QString(115, QChar(0xE9)) + ".qef"));  // 234
    EXPECT_TRUE(FileNameRefused(QString(116, QChar(0xE9)) + ".qef"));    // 236
}

TEST_F(LongHiddenNamesTest, EveryHiddenNameIsMadeAtTheLongestName)
{
    const QString proposal = PathOf(NameOfBytes(235, ".qef"));
    const QString layout = PathOf(NameOfBytes(235, ".qpf"));
    const QString base = NameOfBytes(235, ".qef");
    const QString lock = PathOf("." + base + ".lock");
    WriteFile(NameOfBytes(235, ".qef"), "proposal");
    WriteFile(NameOfBytes(235, ".qpf"), "old layout");

    // A writer killed while it took over a stale lock of another computer
    // left the lock and its take-over's guard: the next writer takes over
    // the guard (under a guard of its own, 255 bytes long) and then the lock.
    LeaveOld("." + base + ".lock", "4242\nambrovel\nfar-computer\n");
    LeaveOld("." + base + ".lock.rmlock", "4343\nambrovel\nfar-computer\n");
    ASSERT_EQ(("." + base + ".lock.rmlock.rmlock").toUtf8().size(), 255);
    {
        vb::FileLock taken(proposal);
        ASSERT_TRUE(taken.TryLock());
        EXPECT_FALSE(QFile::exists(lock + ".rmlock"));
        EXPECT_FALSE(QFile::exists(lock + ".rmlock.rmlock"));

        // The check for a full disk beside the lock file.
        EXPECT_EQ(vb::NewFileFailure(lock, 256), 0);

        // A layout change saved where the folder has no hard links: the old
        // layout file is kept as a staged copy, the journal written through
        // its temporary file, each file replaced through a temporary file.
        QStringList created;
        vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep step) {
            if (step == vb::WriteStep::Create) created << QFileInfo(path).fileName();
            return 0;
        });
        vb::SetNoHardLinksForTesting(true);
        KeptFile kept(layout);
        ASSERT_FALSE(kept.KeptPath().isEmpty());
        EXPECT_TRUE(vb::IsPlainFile(kept.KeptPath()));
        EXPECT_EQ(QFileInfo(kept.KeptPath()).fileName().toUtf8().size(), 235 + 8);
        {
            SaveJournal journal(proposal, layout, kept.KeptPath(), "new proposal", "new layout");
            vb::WriteAllBytesExact(layout, "new layout");
            vb::WriteAllBytesExact(proposal, "new proposal");
            EXPECT_TRUE(QFile::exists(SaveJournalPathFor(proposal)));
        }
        vb::SetWriteStepFailureForTesting({});
        EXPECT_EQ(ReadFile(NameOfBytes(235, ".qpf")), "new layout");
        EXPECT_EQ(ReadFile(NameOfBytes(235, ".qef")), "new proposal");
        EXPECT_FALSE(created.isEmpty());
    }
    EXPECT_EQ(Hidden(), QStringList());
}

TEST_F(LongHiddenNamesTest, TheStartSweepsATakeOverLeftAtTheLongestName)
{
    const QString base = NameOfBytes(235, ".qef");
    WriteFile(base, "proposal");
    // A writer of this computer killed half-way through a take-over: the
    // take-over's guard stays, empty or naming a process that has ended.
    LeaveOld("." + base + ".lock.rmlock", "");
    LeaveOld("." + base + ".lock", "");
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList notFiles;
    EXPECT_EQ(vb::RemoveLocksOfEndedProcesses(ProgramFolder(), names, [](const QString&) { return true; }, &notFiles), 0);
    EXPECT_TRUE(notFiles.isEmpty());
    EXPECT_EQ(Hidden(), QStringList());
    vb::FileLock lock(PathOf(base));
    EXPECT_TRUE(lock.TryLock());
}

// What a kill leaves that only the start's sweep clears: the temporary file
// of the copy a linked layout file is kept as, and the locks and take-over
// guards of names an earlier build allowed that are now too long (236 bytes
// and more; at 236 a guard's own guard no longer fits, at 243 not even a
// lock's guard). Each goes once stale, by the rules of the sweep's other
// files: a temporary file nobody has written for an hour; an empty lock or
// a guard nobody has written for longer than a lock is held; a lock whose
// holder was a process of this computer that has ended. What is not the
// program's own, what is fresh, and a lock of a running process or of
// another computer stay.
struct Leftover {
    const char* what;
    QStringList names;  // in the proposals folder
    QByteArray bytes;   // "<ended>", "<running>": a holder of this computer
    bool stale;         // the sweep runs two hours later, else at once
    bool removed;
};

// A lock file's bytes as QLockFile writes them for process `pid` of this computer.
QByteArray HeldBy(qint64 pid, const QString& program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// The number of a process of this computer that has ended.
pid_t EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(LongHiddenNamesTest, TheStartSweepsWhatAKillLeftOnceStaleAndNothingElse)
{
    const QString lock236 = "." + NameOfBytes(236, ".qef") + ".lock";
    const QString lock247 = "." + NameOfBytes(247, ".qef") + ".lock";
    const QByteArray far = "4242\nambrovel\nfar-computer\n";
    const Leftover leftovers[] = {
        {"a linked layout's kept copy's temporary file, stale", {"..Jane Smith.qpf.k3x9a0.ab12cd"}, "old", true, true},
        {"a linked layout's kept copy's temporary file, fresh", {"..Jane Smith.qpf.k3x9a0.ab12cd"}, "old", false, false},
        {"that at the longest name", {".." + NameOfBytes(235, ".qpf") + ".k3x9a0.ab12cd"}, "old", true, true},
        {"that of a file not the program's", {"..notes.odt.k3x9a0.ab12cd"}, "old", true, false},
        {"a name like it with capitals", {"..Jane Smith.qpf.k3x9a0.AB12CD"}, "old", true, false},
        {"a take-over guard at 236 bytes, stale", {lock236 + ".rmlock"}, "", true, true},
        {"a take-over guard at 236 bytes, fresh", {lock236 + ".rmlock"}, "", false, false},
        {"a take-over guard at 242 bytes", {"." + NameOfBytes(242, ".qef") + ".lock.rmlock"}, "<ended>", true, true},
        {"a lock and its take-over guard at 236 bytes", {lock236, lock236 + ".rmlock"}, "<ended>", true, true},
        {"an empty lock at 236 bytes, stale", {lock236}, "", true, true},
        {"an empty lock at 236 bytes, fresh", {lock236}, "", false, false},
        {"a lock at 247 bytes of an ended process", {lock247}, "<ended>", false, true},
        {"a lock at 247 bytes of a running process", {lock247}, "<running>", true, false},
        {"a lock at 247 bytes of another computer", {lock247}, far, true, false},
        {"an empty lock at 247 bytes, stale", {lock247}, "", true, true},
        {"an empty lock at 247 bytes, fresh", {lock247}, "", false, false},
        {"a lock at 247 bytes of a file not the program's", {"." + NameOfBytes(247, ".odt") + ".lock"}, "<ended>", true,
         false},
    };
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList bystanders{"Jane Smith.qef", "Jane Smith.qpf"};
    gProposalsFolder = PathOf("Proposals/");
    for (const Leftover& c : leftovers) {
        SCOPED_TRACE(c.what);
        QDir(PathOf("Proposals")).removeRecursively();
        for (const QString& name : bystanders) WriteFile("Proposals/" + name, "kept");
        QByteArray bytes = c.bytes;
        if (bytes == "<ended>") bytes = HeldBy(EndedProcessId(), "ambrovel");
        if (bytes == "<running>") bytes = HeldBy(QCoreApplication::applicationPid(), running);
        for (const QString& name : c.names) WriteFile("Proposals/" + name, bytes);
        vb::SetNowForTesting(c.stale ? QDateTime::currentDateTime().addSecs(7200) : QDateTime::currentDateTime());
        QStringList told;
        RemoveStaleTemporaryFiles(&told);
        vb::SetNowForTesting(std::nullopt);
        EXPECT_EQ(told, QStringList());
        QStringList left = QDir(PathOf("Proposals")).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QStringList stays = c.removed ? bystanders : bystanders + c.names;
        left.sort();
        stays.sort();
        EXPECT_EQ(left.join(" | ").toStdString(), stays.join(" | ").toStdString());
    }
}

}  // namespace
