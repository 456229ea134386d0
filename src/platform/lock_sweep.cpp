#include "platform/lock_sweep.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <sys/stat.h>

#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/file_swap.h"
#include "platform/vbdates.h"

namespace vb {

namespace {

const QString kLockEnd = QStringLiteral(".lock");
// What a take-over of a stale lock adds to the name of the lock it guards.
const QString kTakeOverEnd = QStringLiteral(".rmlock");

// Whether the file at `path` is one no writer can be holding: a plain file
// nobody has written for longer than a lock is held, and either a take-over's
// guard (held only while a stale lock is removed) or empty (a holder writes
// who it is as soon as it has made its lock file).
bool LeftByKill(const QString& path, bool takeOver)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!takeOver && st.st_size != 0) return false;
    return Now().toSecsSinceEpoch() - st.st_mtime > kStaleLockSeconds;
}

// Removes such a file the way a take-over of a lock does: under the guard
// every taker of that file takes first, so no lock another writer has just
// made in its place is removed.
bool RemoveLeftByKill(const QString& path, bool takeOver)
{
    if (!LeftByKill(path, takeOver)) return false;
    QLockFile guard(path + kTakeOverEnd);
    guard.setStaleLockTime(kStaleLockSeconds * 1000);
    if (!guard.tryLock(0)) return true;
    if (LeftByKill(path, takeOver)) RemoveQuietly(path);
    guard.unlock();
    return QFileInfo::exists(path);
}

}  // namespace

int RemoveLocksOfEndedProcesses(const QString& folder, const QStringList& names,
                                const std::function<bool(const QString& guardedName)>& ours, QStringList* notFiles)
{
    if (folder.isEmpty() || !ours) return 0;
    const QString slashed = folder.endsWith(u'/') ? folder : folder + u'/';
    int left = 0;
    for (const QString& name : names) {
        // ".<file>.lock", or that with one ".rmlock" or more (a take-over of
        // a take-over's guard) after it.
        QString lockName = name;
        while (lockName.endsWith(kTakeOverEnd)) lockName.chop(kTakeOverEnd.size());
        const bool takeOver = lockName.size() != name.size();
        if (!lockName.startsWith(u'.') || !lockName.endsWith(kLockEnd, Qt::CaseInsensitive)) continue;
        if (!ours(lockName.mid(1, lockName.size() - 1 - kLockEnd.size()))) continue;
        const QString path = slashed + name;
        // No QLockFile looks at a name where a pipe could hold it for ever.
        const QString notAFile = LockNameNotAFile(path, slashed + lockName.mid(1, lockName.size() - 1 - kLockEnd.size()));
        if (!notAFile.isEmpty()) {
            // Reported once, at the name that is not a file.
            if (notFiles && !NotAPlainFile(path).isEmpty()) *notFiles << notAFile;
            continue;
        }
        if (takeOver || LeftByKill(path, false)) {
            if (RemoveLeftByKill(path, takeOver)) ++left;
            continue;
        }
        // The lock file's own judgement of its holder: with no stale time,
        // only a holder of this computer whose process has ended lets the
        // lock be taken over, and letting it go then removes the file.
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        lock.unlock();
        if (QFileInfo::exists(path)) ++left;
    }
    return left;
}

}  // namespace vb
