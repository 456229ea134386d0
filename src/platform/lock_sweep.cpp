#include "platform/lock_sweep.h"

#include <QFileInfo>
#include <QLockFile>

#include "platform/files.h"

namespace vb {

int RemoveLocksOfEndedProcesses(const QString& folder, const std::function<bool(const QString& guardedName)>& ours)
{
    if (folder.isEmpty() || !ours) return 0;
    const QString lockEnd = QStringLiteral(".lock");
    int left = 0;
    for (const QString& name : DirUnsorted(folder, QStringLiteral(".*") + lockEnd, vbHidden)) {
        if (!ours(name.mid(1, name.size() - 1 - lockEnd.size()))) continue;
        const QString path = (folder.endsWith(u'/') ? folder : folder + u'/') + name;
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
