// The start's sweep of the lock files that writers killed half-way leave:
// an empty lock file (killed while it made it) and the guard a take-over of
// a stale lock makes for a moment (killed during the take-over).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/vbdates.h"
#include "support/ended_process_lock.h"
#include "support/main_window_fixture.h"

namespace {

using testing_support::MainWindowFixture;

// Runs `steps` in a process of this computer that is then killed, as a
// writer killed right after them. True when it died so.
bool KilledAfter(const std::function<void()>& steps)
{
    const pid_t child = ::fork();
    if (child == 0) {
        steps();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The first step of making a lock file: the file is there, nothing in it yet.
void MakeEmpty(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) ::fsync(fd);
}

// The file's last write `seconds` ago.
bool WrittenAgo(const QString& path, qint64 seconds)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

constexpr qint64 kTwoHours = 2 * 3600;
constexpr qint64 kTenSeconds = 10;

enum class Left { Empty, TakeOverGuard, EmptyTakeOverGuard };

struct Case {
    const char* what;
    const char* lock;  // in the proposals folder
    Left left;
    qint64 age;
    bool removed;
};

class StartSweepLocksTest : public MainWindowFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(StartSweepLocksTest, TheStartRemovesWhatAKilledLockWriterLeftOnceStale)
{
    const Case c = GetParam();
    const QString lock = PathOf(QStringLiteral("Proposals/") + QLatin1String(c.lock));
    QString left = lock;
    switch (c.left) {
    case Left::Empty:
        // Killed while the lock file is written.
        ASSERT_TRUE(KilledAfter([&] { MakeEmpty(lock); }));
        break;
    case Left::TakeOverGuard:
        // A lock of a writer that ended, taken over by another writer that is
        // killed once it removed the stale lock, its guard still held. The
        // kill comes inside the guard's scope: a QLockFile that goes out of
        // scope unlocks, and unlocking removes its file.
        ASSERT_NE(testing_support::LeaveLockOfEndedProcess(lock), 0);
        left = lock + QStringLiteral(".rmlock");
        ASSERT_TRUE(KilledAfter([&] {
            QLockFile guard(left);
            if (guard.tryLock(0) && QFile::remove(lock)) ::raise(SIGKILL);
        }));
        ASSERT_FALSE(QFile::exists(lock));
        // A real guard names its holder, unlike one cut short while made.
        ASSERT_GT(QFileInfo(left).size(), 0);
        break;
    case Left::EmptyTakeOverGuard:
        // Another computer's lock, stale by its age: the writer taking it
        // over is killed while it makes its guard.
        WriteFile(QStringLiteral("Proposals/") + QLatin1String(c.lock), "4242\nambrovel\nother-computer\n");
        ASSERT_TRUE(WrittenAgo(lock, c.age));
        left = lock + QStringLiteral(".rmlock");
        ASSERT_TRUE(KilledAfter([&] { MakeEmpty(left); }));
        break;
    }
    ASSERT_TRUE(QFile::exists(left));
    ASSERT_TRUE(WrittenAgo(left, c.age));
    vb::SetNowForTesting(QDateTime::currentDateTime());
    OpenMainWindow();
    EXPECT_EQ(QFile::exists(left), !c.removed);
    // A guard's removal leaves another computer's lock alone, and no guard
    // of the sweep's own stays.
    if (c.left == Left::EmptyTakeOverGuard) {
        EXPECT_TRUE(QFile::exists(lock));
    }
    EXPECT_FALSE(QFile::exists(left + QStringLiteral(".rmlock")));
}

INSTANTIATE_TEST_SUITE_P(
    Kills, StartSweepLocksTest,
    ::testing::Values(Case{"EmptyLockOld", ".Jane Smith.qef.lock", Left::Empty, kTwoHours, true},
                      Case{"EmptyLockOfLayoutOld", ".Jane Smith.qpf.lock", Left::Empty, kTwoHours, true},
                      Case{"EmptyLockFresh", ".Jane Smith.qef.lock", Left::Empty, kTenSeconds, false},
                      Case{"EmptyLockNotOurs", ".notes.odt.lock", Left::Empty, kTwoHours, false},
                      Case{"TakeOverGuardOld", ".Ann Lee.qef.lock", Left::TakeOverGuard, kTwoHours, true},
                      Case{"TakeOverGuardFresh", ".Ann Lee.qef.lock", Left::TakeOverGuard, kTenSeconds, false},
                      Case{"EmptyTakeOverGuardOld", ".Lee.qef.lock", Left::EmptyTakeOverGuard, kTwoHours, true},
                      Case{"EmptyTakeOverGuardFresh", ".Lee.qef.lock", Left::EmptyTakeOverGuard, kTenSeconds, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
