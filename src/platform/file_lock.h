// A lock beside a file in a folder that several computers may share, held
// while the file (or a set of files saved together) is written, so that two
// programs working on one file take turns instead of overwriting each other;
// a reader waits for the writer without taking the lock (ReadWithoutWriters).
//
// The lock is a small file named ".<file name>.lock" beside the file, made
// with QLockFile: it works on network folders and is taken over when its
// holder died (a process of this machine that no longer runs, or a lock older
// than kStaleLockSeconds). A lock file that stays after its holder let it go
// (it could not be removed) would keep every other computer waiting: it is
// reported through the reporter set with SetLockLeftReporter. The process
// that left it takes it back at once: a lock file naming this process on this
// computer that none of its locks holds is removed when it asks for the lock,
// and does not hold its readers.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace vb {

// How long a writer waits for another computer's lock before telling the user.
constexpr int kFileLockWaitMs = 800;
// A lock held longer than this is taken to be left by a crashed holder.
constexpr int kStaleLockSeconds = 30;

// The lock file that guards `path`: ".<name>.lock" in the same folder.
QString LockPathFor(const QString& path);

class FileLock {
public:
    // Guards the file `path`; nothing is locked until TryLock.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits at most `waitMs` for the lock. False when another holder kept it
    // (or the lock file cannot be made: a missing or read-only folder).
    bool TryLock(int waitMs = kFileLockWaitMs);
    bool IsLocked() const;
    // After a TryLock that failed: true when another holder had the lock,
    // false when no lock file could be made there (a missing or read-only folder).
    bool HeldElsewhere() const { return heldElsewhere_; }
    // After a TryLock that failed with no other holder: the system error
    // number (errno) that kept the lock file from being made, such as ENOSPC
    // on a full disk, or that kept this process's own left lock file from
    // being removed; 0 when it is not known.
    int MakeFailure() const { return makeFailure_; }
    // Releases the lock (also done by the destructor). When the lock file
    // stays, the reporter is told (once the lock is no longer held).
    void Unlock();
    // The file the lock guards.
    const QString& Path() const { return path_; }
    // After a TryLock that failed: the description of what stands at the
    // lock's name (or a take-over guard's) that is not a plain file (a pipe,
    // a socket, a folder, a link), which no lock is taken through; "" when
    // nothing such is there.
    const QString& NotAFile() const { return notAFile_; }

private:
    QString path_;
    QString notAFile_;
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
    int makeFailure_ = 0;
};

// Called with the path of a lock file that could not be removed when its
// lock was let go; it runs on the program's own thread (from its event loop
// when another thread held the lock) and must not raise. None is set at
// first: start-up sets one that tells the user.
// Returns the reporter it replaces.
std::function<void(const QString& lockPath)> SetLockLeftReporter(std::function<void(const QString& lockPath)> reporter);

// Takes the lock of `path` for as long as the object lives, or raises error 70
// (Permission denied) with the description "<name> is in use on another
// computer. Please try again." when it is held elsewhere past the wait. When
// the lock file cannot be made the error is the one the write would meet: 76
// (Path not found) for a missing folder, 61 (Disk full) for a full disk or
// quota, else 70 or 75 as for the file itself.
class HeldFileLock {
public:
    explicit HeldFileLock(const QString& path, int waitMs = kFileLockWaitMs);
    const QString& Path() const { return lock_.Path(); }

private:
    FileLock lock_;
};

// After a TryLock of `lock` that failed: raises the error HeldFileLock raises.
[[noreturn]] void RaiseLockFailure(const FileLock& lock);

// When something that is not a plain file (a pipe, a socket, a device, a
// folder, a link) stands at the lock name `lockPath` or at a name a take-over
// of it uses (".rmlock" added, once or more): why no lock is taken there,
// naming it and what it is, and the file `guarded` it keeps from being
// locked. "" when there is none. Nothing there is opened: reading a pipe
// would wait for ever.
QString LockNameNotAFile(const QString& lockPath, const QString& guarded);

// Whether the lock file at `lockPath` names a holder of this computer whose
// process has ended (or whose number another program has taken since): the
// judgement a writer makes before it takes such a lock over. False when it
// cannot be read or names no holder.
bool LockLeftByEndedProcess(const QString& lockPath);

// The computer named in the lock file of `path` as its holder; empty when
// there is no lock file, one that names none (cut short, empty), or one
// left by a process of this computer that has ended.
QString LockHolderComputer(const QString& path);

// The description of the error raised when a file is locked elsewhere.
QString FileInUseDescription(const QString& path);

// Reads files that writers change only while they hold the lock of `path`,
// without taking the lock: an open writes nothing into the shared folder
// (no lock file to make and sync, and read-only media read as well). `read`
// runs while no lock is held, and runs again when a writer took the lock or
// `unchanged` says the files changed while it read. A lock held past the wait
// raises 70 as HeldFileLock does. A lock left by a crashed holder does not
// count, as for a writer: one of this computer whose process is gone, or
// (another computer's, whose processes cannot be seen from here) one older
// than kStaleLockSeconds.
void ReadWithoutWriters(const QString& path, const std::function<void()>& read,
                        const std::function<bool()>& unchanged, int waitMs = kFileLockWaitMs);

}  // namespace vb
