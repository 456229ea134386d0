#include "platform/file_lock.h"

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
        // Uneven steps, so the tries do not keep step with the other's writes.
        const qint64 step = 1 + QRandomGenerator::global()->bounded(kFileLockStepMs);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(step, deadline.remainingTime())));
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

HeldFileLock::HeldFileLock(const QString& path, int waitMs, bool forReading) : lock_(path)
{
    if (lock_.TryLock(waitMs)) return;
    if (lock_.HeldElsewhere()) Raise(errPermissionDenied, FileInUseDescription(path));
    if (forReading) return;
    if (!QFileInfo(QFileInfo(path).path()).isDir()) Raise(errPathNotFound);
    Raise(errPermissionDenied);
}

}  // namespace vb
