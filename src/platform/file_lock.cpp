#include "platform/file_lock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

#include "platform/errors.h"

namespace vb {

namespace {
// The longest pause between two tries while another holder has the lock.
constexpr qint64 kFileLockStepMs = 10;

// Pauses 1 to kFileLockStepMs ms before the next try, within `deadline`.
// Uneven steps, so the tries do not keep step with the other's writes.
void PauseBeforeNextTry(const QDeadlineTimer& deadline)
{
    const qint64 step = 1 + QRandomGenerator::global()->bounded(kFileLockStepMs);
    QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, std::min<qint64>(step, deadline.remainingTime()))));
}
}  // namespace

QString LockPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(".lock");
}

FileLock::FileLock(const QString& path) : path_(path) {}

FileLock::~FileLock() { Unlock(); }

bool FileLock::TryLock(int waitMs)
{
    if (IsLocked()) return true;
    heldElsewhere_ = false;
    lock_ = std::make_unique<QLockFile>(LockPathFor(path_));
    lock_->setStaleLockTime(kStaleLockSeconds * 1000);
    // QLockFile's own wait sleeps 100, 200, then 400 ms between its tries: a
    // writer that takes the lock again and again (another computer adding
    // record after record) would be found holding it at each of those few
    // tries. Short, even steps let a waiting writer in between two of its
    // writes, within the same wait.
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    for (;;) {
        if (lock_->tryLock(0)) return true;
        heldElsewhere_ = lock_->error() == QLockFile::LockFailedError;
        // A folder where no lock file can be made: waiting changes nothing.
        if (!heldElsewhere_ || deadline.hasExpired()) break;
        PauseBeforeNextTry(deadline);
    }
    lock_.reset();
    return false;
}

bool FileLock::IsLocked() const { return lock_ && lock_->isLocked(); }

void FileLock::Unlock()
{
    if (lock_) lock_->unlock();
    lock_.reset();
}

QString FileInUseDescription(const QString& path)
{
    return QFileInfo(path).fileName() +
           QLatin1String(" is in use on another computer. Please try again.");
}

HeldFileLock::HeldFileLock(const QString& path, int waitMs) : lock_(path)
{
    if (lock_.TryLock(waitMs)) return;
    if (lock_.HeldElsewhere()) Raise(errPermissionDenied, FileInUseDescription(path));
    if (!QFileInfo(QFileInfo(path).path()).isDir()) Raise(errPathNotFound);
    Raise(errPermissionDenied);
}

namespace {

// Whether a writer holds the lock of `path` now: its lock file is there and
// younger than a crashed holder's.
bool LockHeldNow(const QString& path)
{
    const QFileInfo lock(LockPathFor(path));
    return lock.exists() && lock.lastModified().secsTo(QDateTime::currentDateTime()) < kStaleLockSeconds;
}

}  // namespace

void ReadWithoutWriters(const QString& path, const std::function<void()>& read,
                        const std::function<bool()>& unchanged, int waitMs)
{
    // A writer takes the lock before it writes and leaves it after: a reading
    // with no lock before and after it, and the files as they were, met no
    // writer half-way.
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    for (;;) {
        if (!LockHeldNow(path)) {
            read();
            if (!LockHeldNow(path) && unchanged()) return;
        }
        if (deadline.hasExpired()) Raise(errPermissionDenied, FileInUseDescription(path));
        PauseBeforeNextTry(deadline);
    }
}

}  // namespace vb
