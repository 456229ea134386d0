#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <limits>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "support/ended_process_lock.h"

using namespace vb;

namespace {

using testing_support::LeaveLockOfEndedProcess;

class FileLocks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    QString File(const char* name) const { return temp.path() + "/" + name; }
    QTemporaryDir temp;
};

TEST_F(FileLocks, TheLockIsAHiddenFileBesideTheFileItGuards)
{
    EXPECT_EQ(LockPathFor("/share/Proposals/Jane Smith.qef"),
              QString("/share/Proposals/.Jane Smith.qef.lock"));
    FileLock lock(File("ComAdd.acx"));
    ASSERT_TRUE(lock.TryLock());
    EXPECT_TRUE(QFile::exists(File(".ComAdd.acx.lock")));
    lock.Unlock();
    EXPECT_FALSE(QFile::exists(File(".ComAdd.acx.lock")));
}

TEST_F(FileLocks, ASecondHolderWaitsLessThanASecondAndIsRefused)
{
    // The user is told within a second that the file is in use.
    EXPECT_LT(kFileLockWaitMs, 1000);
    FileLock first(File("Default Terms.fut"));
    ASSERT_TRUE(first.TryLock());
    FileLock second(File("Default Terms.fut"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(second.TryLock());
    // It waited for the holder before giving up.
    EXPECT_GE(clock.elapsed(), kFileLockWaitMs);
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_FALSE(second.IsLocked());
    first.Unlock();
    EXPECT_TRUE(second.TryLock(0));
}

TEST_F(FileLocks, AHeldLockRaisesPermissionDeniedNamingTheFile)
{
    FileLock other(File("Jane Smith.qef"));
    ASSERT_TRUE(other.TryLock());
    try {
        HeldFileLock held(File("Jane Smith.qef"), 50);
        FAIL() << "the lock was taken twice";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 70);
        EXPECT_EQ(e.Description(),
                  QString("Jane Smith.qef is in use on another computer. Please try again."));
    }
}

TEST_F(FileLocks, ALockLeftByAProcessThatDiedIsTakenOver)
{
    const QString lockPath = LockPathFor(File("PerAdd.apx"));
    ASSERT_GT(LeaveLockOfEndedProcess(lockPath), 0);
    FileLock lock(File("PerAdd.apx"));
    EXPECT_TRUE(lock.TryLock());
}

TEST_F(FileLocks, AFolderThatCannotBeWrittenGivesNoLock)
{
    FileLock lock(temp.path() + "/missing/ComAdd.acx");
    EXPECT_FALSE(lock.TryLock(0));
    EXPECT_FALSE(lock.HeldElsewhere());
    // No other computer is to blame, and there is nothing to wait for: with
    // a wait of days the refusal still comes at once (a lock that waited
    // would keep the case from ever ending).
    try {
        HeldFileLock held(temp.path() + "/missing/ComAdd.acx", std::numeric_limits<int>::max());
        FAIL() << "a lock was taken in a missing folder";
    } catch (const Error& e) {
        // The error the write itself would meet there.
        EXPECT_EQ(e.Number(), 76);
        EXPECT_EQ(e.Description(), QString("Path not found"));
    }
}

// The number and description of the error HeldFileLock raises for `path`
// (0 when it takes the lock).
std::pair<int, QString> LockError(const QString& path)
{
    try {
        HeldFileLock held(path, 50);
        return {0, QString()};
    } catch (const Error& e) {
        return {e.Number(), e.Description()};
    }
}

// A lock file that cannot be made is the error the write itself would meet:
// a full disk is 61, whatever else, never "Permission denied".
TEST_F(FileLocks, ALockFileThatCannotBeMadeGivesTheWritesOwnError)
{
    const struct {
        WriteStep step;
        int code;
        int number;
        const char* description;
    } table[] = {
        {WriteStep::Create, ENOSPC, 61, "Disk full"},
        {WriteStep::Create, EDQUOT, 61, "Disk full"},
        {WriteStep::Create, EACCES, 70, "Permission denied"},
        {WriteStep::Create, EIO, 57, "Device I/O error"},
    };
    const QString path = File("Jane Smith.qxt");
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        SetWriteStepFailureForTesting([&](const QString& p, WriteStep step) {
            return step == row.step && p == LockPathFor(path) ? row.code : 0;
        });
        const auto [number, description] = LockError(path);
        SetWriteStepFailureForTesting({});
        EXPECT_EQ(number, row.number);
        EXPECT_EQ(description, QString(row.description));
        EXPECT_FALSE(QFile::exists(LockPathFor(path)));
    }
    EXPECT_EQ(LockError(path).first, 0);
}

// The same on a real full disk: a small file system filled to its last block
// (needs the right to mount one: root).
TEST_F(FileLocks, ALockOnAFullDiskIsDiskFull)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + where + "' 2>/dev/null").constData()) != 0)
        GTEST_SKIP() << "this system does not let us mount a tmpfs";
    {
        QFile filler(mountPoint.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    const auto [number, description] = LockError(mountPoint.path() + "/Default Terms.fut");
    EXPECT_EQ(number, 61);
    EXPECT_EQ(description, QString("Disk full"));
    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"filler"}));
    std::system(("umount '" + where + "'").constData());
}

// A lock file that stays when its lock is let go (it could not be removed)
// would keep the other computers waiting: it is reported, once the lock is
// no longer held; a lock file removed as usual is not.
TEST_F(FileLocks, ALockFileThatCannotBeRemovedIsReported)
{
    QStringList reported;
    const auto before = SetLockLeftReporter([&](const QString& lockPath) { reported << lockPath; });
    const QString path = File("PerAdd.apx");
    {
        HeldFileLock held(path);
    }
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(QFile::exists(LockPathFor(path)));

    SetWriteStepFailureForTesting([&](const QString& p, WriteStep step) {
        return step == WriteStep::Remove && p == LockPathFor(path) ? EACCES : 0;
    });
    {
        HeldFileLock held(path);
    }
    SetWriteStepFailureForTesting({});
    SetLockLeftReporter(before);
    EXPECT_EQ(reported, QStringList({LockPathFor(path)}));
    EXPECT_TRUE(QFile::exists(LockPathFor(path)));
}

// The background writer takes locks too: a lock file it could not remove is
// reported on the program's own thread, where a box can be shown.
TEST_F(FileLocks, ALockFileLeftOnAnotherThreadIsReportedOnTheProgramsThread)
{
    const QString path = File("Jane Smith.qef");
    QList<QThread*> reportedOn;
    const auto before = SetLockLeftReporter([&](const QString&) { reportedOn << QThread::currentThread(); });
    SetWriteStepFailureForTesting([&](const QString& p, WriteStep step) {
        return step == WriteStep::Remove && p == LockPathFor(path) ? EACCES : 0;
    });
    std::thread writer([&] { HeldFileLock held(path); });
    writer.join();
    SetWriteStepFailureForTesting({});
    EXPECT_TRUE(reportedOn.isEmpty());
    QCoreApplication::processEvents();
    SetLockLeftReporter(before);
    EXPECT_EQ(reportedOn, QList<QThread*>({QCoreApplication::instance()->thread()}));
}

// A lock file this very process left (its removal failed) is its own: the
// next writer and reader of this process go on at once instead of being told
// for half a minute that the file is in use on another computer. While it
// still cannot be removed, the writer meets that error, not another computer.
// The same lock file naming another computer is another computer's.
TEST_F(FileLocks, ALockFileThisProcessLeftIsTakenBackAtOnce)
{
    const QString path = File("PerAdd.apx");
    const QString lockPath = LockPathFor(path);
    const auto before = SetLockLeftReporter([](const QString&) {});
    const auto failRemoval = [&] {
        SetWriteStepFailureForTesting([&](const QString& p, WriteStep step) {
            return step == WriteStep::Remove && p == lockPath ? EACCES : 0;
        });
    };
    const auto leaveLockFile = [&] {
        failRemoval();
        {
            HeldFileLock held(path);
        }
        SetWriteStepFailureForTesting({});
        ASSERT_TRUE(QFile::exists(lockPath));
    };

    leaveLockFile();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(HeldFileLock held(path));
        EXPECT_FALSE(QFile::exists(lockPath));
    }
    EXPECT_LT(clock.elapsed(), kFileLockWaitMs);

    leaveLockFile();
    int reads = 0;
    clock.restart();
    EXPECT_NO_THROW(ReadWithoutWriters(path, [&] { ++reads; }, [] { return true; }, 500));
    EXPECT_EQ(reads, 1);
    EXPECT_LT(clock.elapsed(), 500);

    failRemoval();
    try {
        HeldFileLock held(path);
        ADD_FAILURE() << "a lock file that cannot be removed was taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 70);
        EXPECT_EQ(e.Description(), QString("Permission denied"));
    }
    SetWriteStepFailureForTesting({});
    EXPECT_TRUE(QFile::exists(lockPath));

    // Our own process number and program, written by another computer.
    QFile left(lockPath);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = left.readAll().split('\n');
    left.close();
    ASSERT_GE(lines.size(), 3);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
    left.write(lines[0] + '\n' + lines[1] + "\nanother-computer\n");
    left.close();
    FileLock other(path);
    EXPECT_FALSE(other.TryLock(50));
    EXPECT_TRUE(other.HeldElsewhere());
    SetLockLeftReporter(before);
}

// A lock left by a program of this computer that crashed (its process is
// gone) does not hold a reader, as it does not hold a writer; the same lock
// of another computer, whose processes cannot be seen from here, does until
// it is old.
TEST_F(FileLocks, AReaderPassesALockWhoseHolderOnThisComputerIsGone)
{
    const QString path = File("Jane Smith.qef");
    const QString lockPath = LockPathFor(path);
    const pid_t child = LeaveLockOfEndedProcess(lockPath);
    ASSERT_GT(child, 0);
    QFile left(lockPath);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = left.readAll().split('\n');
    left.close();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray::number(child));

    int reads = 0;
    EXPECT_NO_THROW(ReadWithoutWriters(path, [&] { ++reads; }, [] { return true; }, 200));
    EXPECT_EQ(reads, 1);

    // The same lock, fresh, written by another computer.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
    left.write(lines[0] + '\n' + lines[1] + "\nother-computer\n");
    left.close();
    reads = 0;
    try {
        ReadWithoutWriters(path, [&] { ++reads; }, [] { return true; }, 200);
        ADD_FAILURE() << "another computer's fresh lock was passed";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 70);
        EXPECT_EQ(e.Description(), QString("Jane Smith.qef is in use on another computer. Please try again."));
    }
    EXPECT_EQ(reads, 0);
}

// An open reads a proposal between the saves of other computers without
// making a lock file of its own.
TEST_F(FileLocks, AReaderReadsBetweenTheWritersWithoutTakingTheLock)
{
    struct Case {
        const char* what;
        const char* file;
        int lockAgeSeconds;      // -1: no lock file; 0: held now
        int changedReadings;     // readings that a writer's change spoils
        int reads;               // how often the reading ran
        bool refused;
    };
    const Case cases[] = {
        {"no writer", "Jane Smith.qef", -1, 0, 1, false},
        {"a writer came in between", "Jane Smith.qef", -1, 2, 3, false},
        {"a writer holding the lock throughout", "Jane Smith.qef", 0, 0, 0, true},
        {"a crashed holder's lock", "Jane Smith.qef", 60, 0, 1, false},
        {"a folder no lock can be made in", "missing/Jane Smith.qef", -1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = File(c.file);
        QFile::remove(LockPathFor(path));
        FileLock writer(path);
        if (c.lockAgeSeconds == 0) {
            ASSERT_TRUE(writer.TryLock(0));
        } else if (c.lockAgeSeconds > 0) {
            QFile left(LockPathFor(path));
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            left.write("4242\nAmbrovel\nother-computer\n");
            left.close();
            ASSERT_TRUE(left.open(QIODevice::ReadWrite));
            ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-c.lockAgeSeconds),
                                         QFileDevice::FileModificationTime));
        }
        int reads = 0;
        int spoiled = c.changedReadings;
        bool refused = false;
        try {
            ReadWithoutWriters(path, [&] { ++reads; }, [&] { return spoiled-- <= 0; }, 200);
        } catch (const Error& e) {
            refused = true;
            EXPECT_EQ(e.Number(), 70);
            EXPECT_EQ(e.Description(), QString("Jane Smith.qef is in use on another computer. Please try again."));
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(refused, c.refused);
        // The reader made no lock file (the one there is the writer's).
        EXPECT_EQ(QFile::exists(LockPathFor(path)), c.lockAgeSeconds >= 0);
        writer.Unlock();
    }
}

// Another computer adding record after record takes the lock again right
// after each write; a writer waiting meanwhile still gets its turn in time,
// every time.
TEST_F(FileLocks, AWriterGetsItsTurnBetweenTheWritesOfABusyHolder)
{
    const QString path = File("ComAdd.acx");
    int started[2];
    int stop[2];
    int written[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(stop), 0);
    ASSERT_EQ(::pipe(written), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(started[0]);
        ::close(stop[1]);
        ::close(written[0]);
        ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
        // Never held up by a full pipe: a take the waiter has not read yet
        // tells it nothing new.
        ::fcntl(started[1], F_SETFL, O_NONBLOCK);
        int writes = 0;
        char byte = 0;
        // Writes until the waiting writer says it is done (its end of the
        // pipe closed), at the pace of a busy writer: that pace is what the
        // case is about, the waiter never waits on it.
        while (::read(stop[0], &byte, 1) < 0) {
            QLockFile held(LockPathFor(path));
            if (held.tryLock(0)) {
                ++writes;
                (void)!::write(started[1], "s", 1);  // each take
                ::usleep(8000);  // a write
            }
            held.unlock();
            ::usleep(2000);      // the window shown again before the next
        }
        (void)!::write(written[1], &writes, sizeof writes);
        ::_exit(0);
    }
    ::close(started[1]);
    ::close(stop[0]);
    ::close(written[1]);
    // Each turn is asked for while the holder is busy: after it took the
    // lock again since the last turn.
    ::fcntl(started[0], F_SETFL, O_NONBLOCK);
    const auto holderTakesTheLockAgain = [fd = started[0]] {
        char taken[64];
        while (::read(fd, taken, sizeof taken) > 0) {
        }
        pollfd next{fd, POLLIN, 0};
        return ::poll(&next, 1, -1) == 1 && ::read(fd, taken, 1) == 1;
    };
    int turns = 0;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(holderTakesTheLockAgain());
        FileLock lock(path);
        if (lock.TryLock())
            ++turns;
        lock.Unlock();
    }
    ::close(stop[1]);
    int writes = 0;
    EXPECT_EQ(::read(written[0], &writes, sizeof writes), static_cast<ssize_t>(sizeof writes));
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(turns, 10);
    // The holder went on writing while the turns were taken.
    EXPECT_GT(writes, 1);
}

// Three programs taking one lock turn after turn, as computers saving and
// opening one proposal do: never two holders at once. (A holder's lock file
// that vanished between two looks once counted as stale, and the next
// holder's lock file was removed as such.)
TEST_F(FileLocks, NoTwoHoldersEverHoldTheLockAtOnce)
{
    const QString path = File("Jane Smith.qef");
    const QByteArray inside = QFile::encodeName(File("inside"));
    const QByteArray overlaps = QFile::encodeName(File("overlaps"));
    constexpr int kTurns = 1500;
    const auto takeTurns = [&] {
        for (int i = 0; i < kTurns; ++i) {
            FileLock lock(path);
            if (!lock.TryLock(5000)) continue;
            // The marker can be made only by the one holder.
            const int fd = ::open(inside.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                const int log = ::open(overlaps.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (log >= 0) {
                    (void)!::write(log, "x", 1);
                    ::close(log);
                }
            } else {
                ::close(fd);
                ::unlink(inside.constData());
            }
            lock.Unlock();
        }
    };
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            takeTurns();
            ::_exit(0);
        }
    }
    takeTurns();
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    EXPECT_FALSE(QFile::exists(File("overlaps"))) << QFile(File("overlaps")).size() << " overlaps";
}

}  // namespace
