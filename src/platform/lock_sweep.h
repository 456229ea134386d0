// Lock files (platform/file_lock.h) that nobody holds any more: a writer of
// this computer killed while it held a lock leaves its lock file behind. A
// writer that comes later takes such a lock over, but a file nobody writes
// again would keep its lock file for good.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vb {

// Removes the lock files among `names` (the entries of `folder`, as one
// listing of it gave them) whose guarded file's name `ours` picks and that
// nobody holds: one whose holder was a process of this computer that no
// longer runs (or whose number another program has taken since); one left
// empty by a writer killed while it made it; and the ".rmlock" file a
// take-over of a stale lock makes for a moment and a kill leaves behind.
// An empty lock file and a ".rmlock" go once nobody has written them for
// longer than kStaleLockSeconds (a writer may be making one right now).
// The guards go first, so a lock whose take-over was killed goes in the
// same sweep. One of a name so long that no take-over's guard fits beside
// it (an earlier build allowed such names), which nobody can take over, is
// removed on the same judgement without a guard. A lock of another
// computer, of a running process, or that cannot be read stays. A lock
// name, or a take-over guard's, where something stands that is not a plain
// file (a pipe, a socket, a folder, a link) is left as it is and never
// opened; its description (LockNameNotAFile) is added to `notFiles`.
// Returns how many of the picked lock files that were left stay; raises
// nothing.
int RemoveLocksOfEndedProcesses(const QString& folder, const QStringList& names,
                                const std::function<bool(const QString& guardedName)>& ours,
                                QStringList* notFiles = nullptr);

}  // namespace vb
