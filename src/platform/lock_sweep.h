// Lock files (platform/file_lock.h) that nobody holds any more: a writer of
// this computer killed while it held a lock leaves its lock file behind. A
// writer that comes later takes such a lock over, but a file nobody writes
// again would keep its lock file for good.
#pragma once

#include <QString>
#include <functional>

namespace vb {

// Removes the lock files of `folder` whose guarded file's name `ours` picks
// and whose holder was a process of this computer that no longer runs (or
// whose number another program has taken since). A lock of another
// computer, of a running process, or that cannot be read stays. Returns how
// many of the picked lock files that were left stay; raises nothing.
int RemoveLocksOfEndedProcesses(const QString& folder, const std::function<bool(const QString& guardedName)>& ours);

}  // namespace vb
