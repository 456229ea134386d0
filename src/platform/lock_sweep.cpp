#include "platform/lock_sweep.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <sys/stat.h>

#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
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

// Whether a take-over's guard (".rmlock" added) can be made beside the lock
// file or guard `name`: an earlier build allowed names so long that it
// cannot, and then neither QLockFile nor RemoveLeftByKill can take it over.
bool GuardFits(const QString& name)
{
    return QFile::encodeName(name).size() + kTakeOverEnd.size() <= kFileNameLimit;
}

// Removes the lock file or take-over guard at `path` beside which no guard
// can be made, judged as RemoveLeftByKill judges it (or, for a lock that
// names its holder, left by a process of this computer that has ended):
// nobody can take it over, and no writer makes a new one at its name while
// it is there. Only the entry that was judged goes. True when it was
// judged left and stays.
bool RemoveUnguardable(const QString& path, bool takeOver)
{
    const EntryId judged = EntryIdOf(path);
    if (!LeftByKill(path, takeOver) && (takeOver || !LockLeftByEndedProcess(path))) return false;
    if (EntryIdOf(path) == judged) RemoveQuietly(path);
    return AnythingAt(path);
}

// A lock file among the names of a listing: ".<file>.lock", or that with
// one ".rmlock" or more (a take-over of a take-over's guard) after it.
struct ListedLock {
    QString name;
    QString guardedName;  // the name of the file the lock guards
    qsizetype guards = 0;  // how many ".rmlock" follow ".lock"
};

QList<ListedLock> ListedLocks(const QStringList& names, const std::function<bool(const QString&)>& ours)
{
    QList<ListedLock> locks;
    for (const QString& name : names) {
        QString lockName = name;
        qsizetype guards = 0;
        for (; lockName.endsWith(kTakeOverEnd); ++guards) lockName.chop(kTakeOverEnd.size());
        if (!lockName.startsWith(u'.') || !lockName.endsWith(kLockEnd, Qt::CaseInsensitive)) continue;
        const QString guarded = lockName.mid(1, lockName.size() - 1 - kLockEnd.size());
        if (ours(guarded)) locks.append({name, guarded, guards});
    }
    // A guard before what it guards (a guard's guard before that guard): a
    // lock whose take-over's guard was left can be taken over only once
    // that guard is gone.
    std::stable_sort(locks.begin(), locks.end(), [](const ListedLock& a, const ListedLock& b) { return a.guards > b.guards; });
    return locks;
}

// Removes the lock `listed` of the folder `slashed` when nobody holds it.
// True when it was left by a kill or an ended holder and stays.
bool SweepLock(const QString& slashed, const ListedLock& listed, QStringList* notFiles)
{
    const QString path = slashed + listed.name;
    const bool takeOver = listed.guards > 0;
    // No QLockFile looks at a name where a pipe could hold it for ever.
    const QString notAFile = LockNameNotAFile(path, slashed + listed.guardedName);
    if (!notAFile.isEmpty()) {
        // Reported once, at the name that is not a file.
        if (notFiles && !NotAPlainFile(path).isEmpty()) *notFiles << notAFile;
        return false;
    }
    if (!GuardFits(listed.name)) return RemoveUnguardable(path, takeOver);
    if (takeOver || LeftByKill(path, false)) return RemoveLeftByKill(path, takeOver);
    // The lock file's own judgement of its holder: with no stale time,
    // only a holder of this computer whose process has ended lets the
    // lock be taken over, and letting it go then removes the file.
    QLockFile lock(path);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) return false;
    lock.unlock();
    return QFileInfo::exists(path);
}

}  // namespace

int RemoveLocksOfEndedProcesses(const QString& folder, const QStringList& names,
                                const std::function<bool(const QString& guardedName)>& ours, QStringList* notFiles)
{
    if (folder.isEmpty() || !ours) return 0;
    const QString slashed = folder.endsWith(u'/') ? folder : folder + u'/';
    int left = 0;
    for (const ListedLock& lock : ListedLocks(names, ours))
        if (SweepLock(slashed, lock, notFiles)) ++left;
    return left;
}

}  // namespace vb
