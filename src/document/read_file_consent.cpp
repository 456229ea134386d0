#include "document/read_file_consent.h"

#include "document/save_consent.h"
#include "platform/background_writes.h"
#include "storage/exact_write.h"

bool WriteWithConsent(const QString& folder, const QString& name, const FileBytesAsRead& asRead,
                      const std::function<void()>& write)
{
    // No lock file is ever made in the process's working folder.
    RequireFolder(folder);
    // A box of a background write is shown before other computers wait on the lock.
    vb::FinishBackgroundWrites();
    SaveLocks locks({folder + name}, nullptr);
    ConsentGiven agreed;
    const auto judge = [&] {
        SaveJudgement judgement;
        if (const auto path = ChangedSinceRead(folder, name, asRead))
            judgement.toReplace.push_back({*path, vb::StampOf(*path)});
        return judgement;
    };
    if (!LockWithConsent(locks, folder, name, judge, &agreed)) return false;
    write();
    locks.Leave();
    return true;
}
