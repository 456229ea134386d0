// What stands at a lock's name, or at a file's name, that is not a plain
// file (a named pipe, a socket, a folder, a link to a pipe) is never opened
// nor taken for a lock held elsewhere: the call ends at once, naming it and
// what it is. A pipe opened to be read would hold the caller until a writer
// came; a case that hangs here is stopped by the test's time limit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <utime.h>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/lock_sweep.h"
#include "support/odd_entries.h"

using namespace vb;
using testing_support::EntryKindAt;
using testing_support::kOddEntries;
using testing_support::MakeOddEntry;

namespace {

// Writes a lock file of another computer, last written an hour ago: a lock
// any writer takes over, through the take-over's guard beside it.
void LeaveOldLockOfAnotherComputer(const QString& lockPath)
{
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4242\nambrovel\nfar-computer\n");
    file.close();
    const time_t hourAgo = ::time(nullptr) - 3600;
    const utimbuf times{hourAgo, hourAgo};
    ASSERT_EQ(::utime(QFile::encodeName(lockPath).constData(), &times), 0);
}

std::string Of(const QString& text) { return text.toStdString(); }

}  // namespace

TEST(OddNames, ALockNameThatIsNoFileIsToldOfAndNoLockIsTakenOrWaitedFor)
{
    // The lock's own name, and the guard a take-over of an old lock makes.
    const char* const places[] = {".Pat.qef.lock", ".Pat.qef.lock.rmlock"};
    for (const auto& odd : kOddEntries) {
        for (const char* place : places) {
            SCOPED_TRACE(std::string(odd.described) + " at " + place);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = dir.path() + "/";
            const QString file = folder + "Pat.qef";
            const QString oddPath = folder + place;
            if (QString(place).endsWith(".rmlock")) LeaveOldLockOfAnotherComputer(LockPathFor(file));
            ASSERT_TRUE(MakeOddEntry(oddPath, odd.kind));
            const mode_t kind = EntryKindAt(oddPath);
            const QString told = oddPath + " is " + odd.described
                                 + ", not a file. It stands where the lock of Pat.qef belongs, so Pat.qef cannot be "
                                   "locked while it is there. Please remove it.";

            FileLock lock(file);
            EXPECT_FALSE(lock.TryLock());
            EXPECT_FALSE(lock.HeldElsewhere());
            EXPECT_EQ(Of(lock.NotAFile()), Of(told));

            try {
                HeldFileLock held(file);
                ADD_FAILURE() << "a lock was taken";
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), 75);
                EXPECT_EQ(Of(e.Description()), Of(told));
            }

            int reads = 0;
            try {
                ReadWithoutWriters(file, [&] { ++reads; }, [] { return true; });
                ADD_FAILURE() << "the file was read as if no lock were there";
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), 75);
                EXPECT_EQ(Of(e.Description()), Of(told));
            }
            EXPECT_EQ(reads, 0);
            // A plain lock file beside a guard that is none still names its holder.
            const bool atTheLock = !QString(place).endsWith(".rmlock");
            EXPECT_EQ(LockHolderComputer(file), atTheLock ? QString() : QString("far-computer"));

            // The start's sweep of left locks leaves it and tells of it once.
            QStringList notFiles;
            RemoveLocksOfEndedProcesses(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
                                        [](const QString&) { return true; }, &notFiles);
            EXPECT_EQ(notFiles, QStringList{told});
            EXPECT_EQ(EntryKindAt(oddPath), kind);
        }
    }
}

// Reads, and writes in place (an append to a log, a record put into a
// file), never open what is no plain file: a pipe would hold them until a
// writer or a reader came. A write in place refuses a link as such.
TEST(OddNames, AFileThatIsNoPlainFileIsNeverOpenedToBeReadOrWrittenInPlace)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> call;
        bool throughLinks;
    } calls[] = {
        {"ReadAllBytes", [](const QString& path) { ReadAllBytes(path); }, true},
        {"ReadBytes", [](const QString& path) { ReadBytes(path, 0, 10); }, true},
        {"AppendBytes", [](const QString& path) { AppendBytes(path, "x"); }, false},
        {"WriteBytesAt", [](const QString& path) { WriteBytesAt(path, 0, "x"); }, false},
    };
    for (const auto& odd : kOddEntries) {
        for (const auto& call : calls) {
            if (!call.throughLinks && odd.kind == testing_support::OddKind::LinkToPipe) continue;
            SCOPED_TRACE(std::string(call.what) + " of " + odd.described);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.path() + "/Pat.qpf";
            ASSERT_TRUE(MakeOddEntry(path, odd.kind));
            try {
                call.call(path);
                ADD_FAILURE() << "it was opened";
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), 75);
                EXPECT_EQ(Of(e.Description()), Of(path + " is " + odd.described + ", not a file."));
            }
        }
    }
}

TEST(OddNames, WhatIsNoPlainFileIsNamedForWhatItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    for (const auto& odd : kOddEntries) ASSERT_TRUE(MakeOddEntry(folder + odd.described, odd.kind));
    for (const auto& odd : kOddEntries) EXPECT_EQ(Of(NotAPlainFile(folder + odd.described)), odd.described);
    QFile plain(folder + "plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QFile::link(folder + "plain", folder + "link"));
    EXPECT_EQ(NotAPlainFile(folder + "plain"), QString());
    EXPECT_EQ(NotAPlainFile(folder + "missing"), QString());
    EXPECT_EQ(NotAPlainFile(folder + "link"), QString("a symbolic link"));
    EXPECT_EQ(NotAPlainFile(folder + "link", true), QString());
}

// Removing a file judged without the lock its writers hold: what a writer
// put in its place since stays.
TEST(OddNames, OnlyTheEntryThatWasJudgedIsRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/.Pat.qef.save";
    WriteAllBytesExact(path, "junk");
    const EntryId junk = EntryIdOf(path);
    EXPECT_TRUE(RemoveIfStill(path, junk));
    EXPECT_FALSE(QFile::exists(path));

    WriteAllBytesExact(path, "junk");
    const EntryId judged = EntryIdOf(path);
    WriteAllBytesExact(path, "a save's journal");  // a new file renamed over it
    EXPECT_FALSE(RemoveIfStill(path, judged));
    EXPECT_EQ(ReadAllBytes(path), QByteArray("a save's journal"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".Pat.qef.save"});

    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(RemoveIfStill(path, EntryIdOf(path)));
    EXPECT_EQ(EntryKindAt(path), mode_t(S_IFDIR));
}
