#include "platform/file_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <signal.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"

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

std::function<void(const QString&)>& LockLeftReporter()
{
    // Kept across the reset: start-up fills it with the seams
    // (InstallLockLeftReport, shared/error_report.h), before any case runs;
    // a test that swaps it puts it back.
    static std::function<void(const QString&)> reporter;
    return reporter;
}

// What a lock file says of its holder (QLockFile writes it as it takes the lock).
struct LockHolder {
    qint64 pid = 0;
    QString host;
    QString program;
};

// The holder named in the lock file at `lockPath`; false when there is no
// readable lock file (or one still being written).
bool ReadLockHolder(const QString& lockPath, LockHolder* holder)
{
    // Only a plain file is read: a pipe there would hold the reader for ever.
    if (!IsPlainFile(lockPath)) return false;
    const QLockFile file(lockPath);
    return file.getLockInfo(&holder->pid, &holder->host, &holder->program) && holder->pid > 0;
}

bool OfThisComputer(const LockHolder& holder)
{
    return holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
}

// The name of the program process `pid` of this computer runs, as a lock
// file names it; "" when there is no such process to be seen.
QString ProgramOfProcess(qint64 pid)
{
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (exe.endsWith(QLatin1String(" (deleted)"))) exe.chop(10);
    return QFileInfo(exe).fileName();
}

// Whether the lock at `lockPath` was left by a process of this computer that
// no longer runs (or whose number another program has taken since): the
// judgement a writer makes before it takes such a lock over.
bool LeftByEndedProcess(const QString& lockPath)
{
    LockHolder holder;
    if (!ReadLockHolder(lockPath, &holder) || !OfThisComputer(holder)) return false;
    if (::kill(static_cast<pid_t>(holder.pid), 0) == -1 && errno == ESRCH) return true;
    return ProgramOfProcess(holder.pid) != holder.program;
}

// Whether the lock file at `lockPath` is still this process's own.
bool OwnLockFileThere(const QString& lockPath)
{
    LockHolder holder;
    return ReadLockHolder(lockPath, &holder) && holder.pid == QCoreApplication::applicationPid()
           && OfThisComputer(holder);
}

// The lock files this process holds now, on any of its threads. A lock file
// naming this process that is not among them was left by one of its own
// locks (its removal failed): it holds nothing, and the process takes it
// back. Taking, taking back and letting go happen under the mutex, so one
// thread never takes back a lock another thread is taking or letting go.
struct HeldHere {
    std::mutex mutex;
    QSet<QString> lockPaths;
};
HeldHere& LocksHeldHere()
{
    // Kept across the reset: it stands for the lock files on disk that living
    // locks hold; forgetting one would let it be taken back while held.
    static HeldHere held;
    return held;
}

QString HeldKey(const QString& lockPath) { return QFileInfo(lockPath).absoluteFilePath(); }

// Whether the lock file at `lockPath` names this process while none of its
// locks holds it. Call with LocksHeldHere().mutex held.
bool LeftByThisProcess(const QString& lockPath)
{
    return !LocksHeldHere().lockPaths.contains(HeldKey(lockPath)) && OwnLockFileThere(lockPath);
}

// Removes the lock file at `lockPath`; 0 when it is gone, else the system
// error number of the removal.
int RemoveLockFile(const QString& lockPath)
{
    if (const int injected = InjectedWriteFailure(lockPath, WriteStep::Remove)) return injected;
    const QByteArray name = QFile::encodeName(lockPath);
    return ::unlink(name.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// Tells the reporter of a lock file that stayed, on the program's own thread
// (it shows a box): a lock held by the background writer is let go on its thread.
void ReportLockLeft(const QString& lockPath)
{
    const auto& report = LockLeftReporter();
    if (!report) return;
    // The reporter handles the errors of its own telling and raises nothing:
    // a lock is let go by destructors too, where an error could go nowhere.
    const auto run = [report, lockPath] { report(lockPath); };
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, run, Qt::QueuedConnection);
    else
        run();
}
}  // namespace

std::function<void(const QString& lockPath)> SetLockLeftReporter(std::function<void(const QString& lockPath)> reporter)
{
    std::swap(LockLeftReporter(), reporter);
    return reporter;
}

QString LockNameNotAFile(const QString& lockPath, const QString& guarded)
{
    // QLockFile reads who holds a lock file that is there, and, when it is
    // old, the guard of its take-over (".rmlock" after it), and so on: each
    // name there must be a plain file before any QLockFile looks at it.
    for (QString name = lockPath; !name.isEmpty() && EntryIdOf(name) != EntryId{}; name += QLatin1String(".rmlock")) {
        const QString kind = NotAPlainFile(name);
        if (!kind.isEmpty())
            return NotAFileDescription(name, kind) + QLatin1String(" It stands where the lock of ") + QFileInfo(guarded).fileName()
                   + QLatin1String(" belongs, so ") + QFileInfo(guarded).fileName()
                   + QLatin1String(" cannot be locked while it is there. Please remove it.");
    }
    return {};
}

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
    makeFailure_ = 0;
    notAFile_.clear();
    const QString lockPath = LockPathFor(path_);
    if (const int injected = InjectedWriteFailure(lockPath, WriteStep::Create)) {
        makeFailure_ = injected;
        return false;
    }
    lock_ = std::make_unique<QLockFile>(lockPath);
    lock_->setStaleLockTime(kStaleLockSeconds * 1000);
    // QLockFile's own wait sleeps 100, 200, then 400 ms between its tries: a
    // writer that takes the lock again and again (another computer adding
    // record after record) would be found holding it at each of those few
    // tries. Short, even steps let a waiting writer in between two of its
    // writes, within the same wait.
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    int takeBackFailure = 0;
    for (;;) {
        notAFile_ = LockNameNotAFile(lockPath, path_);
        if (!notAFile_.isEmpty()) {
            lock_.reset();
            return false;
        }
        {
            const std::lock_guard<std::mutex> hold(LocksHeldHere().mutex);
            if (lock_->tryLock(0)) {
                LocksHeldHere().lockPaths.insert(HeldKey(lockPath));
                return true;
            }
            heldElsewhere_ = lock_->error() == QLockFile::LockFailedError;
            // This process's own lock file, left when its removal failed:
            // the process takes it back at once instead of waiting for it
            // to grow old. When it still cannot be removed, that is why no
            // lock can be taken, not another computer.
            if (heldElsewhere_ && LeftByThisProcess(lockPath)) {
                takeBackFailure = RemoveLockFile(lockPath);
                if (takeBackFailure == 0) continue;
                heldElsewhere_ = false;
                break;
            }
        }
        // A folder where no lock file can be made: waiting changes nothing.
        if (!heldElsewhere_ || deadline.hasExpired()) break;
        PauseBeforeNextTry(deadline);
    }
    // QLockFile does not say why it could not make its file (a full disk
    // looks like any other failure): making a file of its size there tells.
    if (takeBackFailure != 0)
        makeFailure_ = takeBackFailure;
    else if (!heldElsewhere_)
        makeFailure_ = lock_->error() == QLockFile::PermissionError ? EACCES : NewFileFailure(lockPath, 256);
    lock_.reset();
    return false;
}

bool FileLock::IsLocked() const { return lock_ && lock_->isLocked(); }

void FileLock::Unlock()
{
    if (!lock_) return;
    const bool held = lock_->isLocked();
    const QString lockPath = LockPathFor(path_);
    {
        const std::lock_guard<std::mutex> hold(LocksHeldHere().mutex);
        // A test makes the removal fail: the lock file stays as it was.
        QByteArray stays;
        if (held && InjectedWriteFailure(lockPath, WriteStep::Remove) != 0) {
            QFile file(lockPath);
            if (file.open(QIODevice::ReadOnly)) stays = file.readAll();
        }
        lock_->unlock();
        lock_.reset();
        if (!stays.isEmpty()) {
            QFile file(lockPath);
            if (file.open(QIODevice::WriteOnly)) file.write(stays);
        }
        if (held) LocksHeldHere().lockPaths.remove(HeldKey(lockPath));
    }
    if (held && OwnLockFileThere(lockPath)) ReportLockLeft(lockPath);
}

bool LockLeftByEndedProcess(const QString& lockPath) { return LeftByEndedProcess(lockPath); }

QString LockHolderComputer(const QString& path)
{
    const QString lockPath = LockPathFor(path);
    LockHolder holder;
    if (!ReadLockHolder(lockPath, &holder) || LeftByEndedProcess(lockPath)) return {};
    return holder.host;
}

QString FileInUseDescription(const QString& path)
{
    return QFileInfo(path).fileName() +
           QLatin1String(" is in use on another computer. Please try again.");
}

void RaiseLockFailure(const FileLock& lock)
{
    const QString& path = lock.Path();
    if (!lock.NotAFile().isEmpty()) Raise(errPathFileAccess, lock.NotAFile());
    if (lock.HeldElsewhere()) Raise(errPermissionDenied, FileInUseDescription(path));
    if (!QFileInfo(QFileInfo(path).path()).isDir()) Raise(errPathNotFound);
    if (lock.MakeFailure() != 0) RaiseWriteError(lock.MakeFailure());
    Raise(errPermissionDenied);
}

HeldFileLock::HeldFileLock(const QString& path, int waitMs) : lock_(path)
{
    if (!lock_.TryLock(waitMs)) RaiseLockFailure(lock_);
}

namespace {

// Whether a writer holds the lock of `path` now: its lock file is there, and
// not left by a crashed holder (a process of this computer that is gone, or
// a lock older than a holder keeps one).
bool LockHeldNow(const QString& path)
{
    const QString lockPath = LockPathFor(path);
    // A pipe or a folder at the lock's name is no writer's lock, but no
    // writer can lock the files either: they are not read as if all were well.
    const QString notAFile = LockNameNotAFile(lockPath, path);
    if (!notAFile.isEmpty()) Raise(errPathFileAccess, notAFile);
    const QFileInfo lock(lockPath);
    if (!lock.exists() || lock.lastModified().secsTo(QDateTime::currentDateTime()) >= kStaleLockSeconds) return false;
    if (LeftByEndedProcess(lockPath)) return false;
    // A lock file this process left behind (its removal failed) guards nothing.
    const std::lock_guard<std::mutex> hold(LocksHeldHere().mutex);
    return !LeftByThisProcess(lockPath);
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
