#include "document/save_consent.h"

#include <QHash>

#include "platform/dialogs.h"
#include "platform/file_swap.h"
#include "storage/save_journal.h"

void NoteOtherSave(const QString& path, const QString& lastSeenPath, const vb::FileStamp& lastSeen,
                   std::vector<OtherSave>* others)
{
    // Only a file is anybody's save: a pipe, a socket or a folder at the name
    // is told of by the write that meets it.
    if (path != lastSeenPath || !vb::ShowsPlainFile(path)) return;
    const vb::FileStamp now = vb::StampOf(path);
    if (now.size >= 0 && now != lastSeen) others->push_back({path, now});
}

SaveLocks::SaveLocks(QStringList proposals, QStringList* setAside)
    : proposals_(std::move(proposals)), setAside_(setAside)
{
}

void SaveLocks::Take()
{
    for (const QString& proposal : proposals_) {
        held_.push_back(std::make_unique<vb::HeldFileLock>(proposal));
        const QString why = SettleCutShortSave(proposal).setAside;
        if (!why.isEmpty() && !setAside_->contains(why)) *setAside_ << why;
    }
}

void SaveLocks::Leave()
{
    while (!held_.empty()) held_.pop_back();
}

namespace {

bool AskToReplaceOtherSave(const QString& name)
{
    const int answer = vb::MsgBox(
        name + QStringLiteral(" was changed on another computer since you opened it. Replace it with yours?"),
        vb::vbYesNo, QStringLiteral("Proposal Changed on Another Computer"));
    if (answer == vb::vbYes) return true;
    vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
    return false;
}

}  // namespace

bool LockWithConsent(SaveLocks& locks, const QString& name, const std::function<std::vector<OtherSave>()>& judge)
{
    // What the user agreed to replace, file by file: a save that comes in
    // after the answer is asked about again.
    QHash<QString, vb::FileStamp> agreed;
    for (;;) {
        locks.Take();
        const std::vector<OtherSave> others = judge();
        bool unasked = false;
        for (const OtherSave& other : others) {
            const auto it = agreed.constFind(other.path);
            if (it == agreed.constEnd() || *it != other.now) unasked = true;
        }
        if (!unasked) return true;
        locks.Leave();
        for (const OtherSave& other : others) agreed.insert(other.path, other.now);
        if (!AskToReplaceOtherSave(name)) return false;
    }
}
