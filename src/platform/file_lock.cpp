#include "platform/file_lock.h"

#include <QFileInfo>
#include <QLockFile>

#include "platform/errors.h"

namespace vb {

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
    lock_ = std::make_unique<QLockFile>(LockPathFor(path_));
    lock_->setStaleLockTime(kStaleLockSeconds * 1000);
    if (lock_->tryLock(waitMs)) return true;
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
    if (!lock_.TryLock(waitMs)) Raise(errPermissionDenied, FileInUseDescription(path));
}

}  // namespace vb
