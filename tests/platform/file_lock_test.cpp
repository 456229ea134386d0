#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_lock.h"

using namespace vb;

namespace {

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
    FileLock first(File("Default Terms.fut"));
    ASSERT_TRUE(first.TryLock());
    FileLock second(File("Default Terms.fut"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(second.TryLock());
    EXPECT_LT(clock.elapsed(), 1000);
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
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(lockPath);
        held.tryLock(0);
        ::_exit(held.isLocked() ? 0 : 1);  // dies holding it: no unlock runs
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lockPath));
    FileLock lock(File("PerAdd.apx"));
    EXPECT_TRUE(lock.TryLock());
}

TEST_F(FileLocks, AFolderThatCannotBeWrittenGivesNoLock)
{
    FileLock lock(temp.path() + "/missing/ComAdd.acx");
    EXPECT_FALSE(lock.TryLock(0));
    EXPECT_FALSE(lock.HeldElsewhere());
    // No other computer is to blame, and there is nothing to wait for.
    QElapsedTimer clock;
    clock.start();
    try {
        HeldFileLock held(temp.path() + "/missing/ComAdd.acx");
        FAIL() << "a lock was taken in a missing folder";
    } catch (const Error& e) {
        // The error the write itself would meet there.
        EXPECT_EQ(e.Number(), 76);
        EXPECT_EQ(e.Description(), QString("Path not found"));
    }
    EXPECT_LT(clock.elapsed(), 400);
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
// after each write; a writer waiting meanwhile still gets its turn in time.
TEST_F(FileLocks, AWriterGetsItsTurnBetweenTheWritesOfABusyHolder)
{
    const QString path = File("ComAdd.acx");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < 3000) {
            QLockFile held(LockPathFor(path));
            if (held.tryLock(0))
                ::usleep(8000);  // a write
            held.unlock();
            ::usleep(2000);      // the window shown again before the next
        }
        ::_exit(0);
    }
    ::usleep(100000);
    int turns = 0;
    for (int i = 0; i < 10; ++i) {
        FileLock lock(path);
        if (lock.TryLock())
            ++turns;
        lock.Unlock();
        ::usleep(20000);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(turns, 10);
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
