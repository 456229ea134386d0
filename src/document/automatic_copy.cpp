#include "document/automatic_copy.h"

#include <mutex>
#include <vector>

#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/program_state.h"
#include "shared/error_report.h"
#include "shared/proposal_state.h"
#include "storage/file_writes.h"

namespace {

// The writer thread records the stamp of the file before and after each of
// its writes, so that the save does not take them for another computer's.
struct OwnBackupWrite {
    QString path;
    vb::FileStamp before;
    vb::FileStamp after;
    bool operator==(const OwnBackupWrite&) const = default;
};
// The writes since the last save, oldest first; a few days of typing.
constexpr size_t kMostOwnBackupWrites = 4096;
// Kept across the reset: it guards the list between the writer thread and
// this one (the reset lets the writes finish first).
std::mutex gOwnBackupMutex;
struct OwnBackupWritesState {
    std::vector<OwnBackupWrite> writes;
    bool operator==(const OwnBackupWritesState&) const = default;
};
std::vector<OwnBackupWrite>& gOwnBackupWrites = vb::ProgramState<OwnBackupWritesState>().writes;

void RecordOwnBackupWrite(const QString& path, const vb::FileStamp& before, const vb::FileStamp& after)
{
    const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
    if (gOwnBackupWrites.size() >= kMostOwnBackupWrites) gOwnBackupWrites.erase(gOwnBackupWrites.begin());
    gOwnBackupWrites.push_back({path, before, after});
}

bool SamePath(const QString& a, const QString& b) { return a == b || vb::SameFile(a, b); }

// What the file at `path`, last read or written here as `stamp`, is after
// the backup writes of `writes` that wrote it, each over the file as the
// one before left it.
vb::FileStamp AfterOwnWrites(const std::vector<OwnBackupWrite>& writes, const QString& path, vb::FileStamp stamp)
{
    for (const OwnBackupWrite& w : writes)
        if (w.before == stamp && SamePath(w.path, path)) stamp = w.after;
    return stamp;
}

// The file open here, as it was last read or written here, when the backup
// copy is written over it (a copy opened from the backup folder).
struct FileOnView {
    QString path;
    vb::FileStamp stamp;
};

void WriteCopyNow(const QString& folder, const QString& name, const QByteArray& bytes, const FileOnView& onView)
{
    const QString written = folder + name;
    vb::FileLock lock(written);
    if (!lock.TryLock()) {
        if (lock.HeldElsewhere()) return;
        vb::RaiseLockFailure(lock);
    }
    const vb::FileStamp before = vb::StampOf(written);
    if (!onView.path.isEmpty() && before.size >= 0 && SamePath(onView.path, written)) {
        std::vector<OwnBackupWrite> writes;
        {
            const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
            writes = gOwnBackupWrites;
        }
        if (before != AfterOwnWrites(writes, onView.path, onView.stamp)) return;
    }
    ReplaceFileAtomically(folder, name, bytes);
    RecordOwnBackupWrite(written, before, vb::StampOf(written));
    // The copy shares its proposal's layout file: it writes none of its own.
}

}  // namespace

void WriteAutomaticCopy(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // The key that asked for the copy does not wait for the disk. The old
    // copy is replaced atomically, so it stays whole until the new one is
    // complete.
    const FileOnView onView{gFileOpen ? gProposalStampPath : QString(), gProposalStamp};
    vb::WriteInBackground([folder, name, bytes, onView] { WriteCopyNow(folder, name, bytes, onView); },
                          [](const vb::Error& e) { RunReported(QStringLiteral("SaveEventFile"), [&] { throw e; }); });
}

void TakeOwnBackupStamp()
{
    vb::FinishBackgroundWrites();
    std::vector<OwnBackupWrite> writes;
    {
        const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
        std::swap(writes, gOwnBackupWrites);
    }
    if (gProposalStampPath.isEmpty()) return;
    gProposalStamp = AfterOwnWrites(writes, gProposalStampPath, gProposalStamp);
}
