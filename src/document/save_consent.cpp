/*
 * Decides, with file locks held, whether a save may replace what is on disk, and asks the user
 * when it may not. LockWithConsent loops: it takes the SaveLocks and runs the caller's judge. It
 * returns the plan only when each file to replace matches a stamp the user agreed to; otherwise it
 * leaves the locks, asks once and tries again. ReplaceWithConsent wraps that loop around one
 * file's write, and the ReplaceFileAsRead overloads judge by stamp or by bytes.
 */
#include "document/save_consent.h"

#include <QHash>

#include "document/file_name_prompts.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/file_swap.h"
#include "platform/vbdates.h"
#include "storage/exact_write.h"
#include "storage/file_names.h"
#include "storage/save_journal.h"

void NoteOtherSave(const QString& path, const QString& lastSeenPath, const vb::FileStamp& lastSeen,
                   std::vector<OtherSave>* others)
{
    // Only a file is anybody's save: a pipe, a socket or a folder at the name
    // is told of by the write that meets it.
    if (path != lastSeenPath || !vb::ShowsPlainFile(path)) return;
    const vb::FileStamp now = vb::StampOf(path);
    // Noted only when the stamp's size is not negative and differs from lastSeen: an unchanged
    // file is this program's own last read or write and needs no question.
    if (now.size >= 0 && now != lastSeen) others->push_back({path, now});
}

void NoteAnythingAt(const QStringList& paths, std::vector<OtherSave>* there)
{
    for (const QString& path : paths)
        if (vb::AnythingAt(path)) there->push_back({path, vb::StampOf(path)});
}

SaveLocks::SaveLocks(QStringList proposals, QStringList* setAside)
    : proposals_(std::move(proposals)), setAside_(setAside)
{
}

void SaveLocks::Take()
{
    // Locks follow the order of proposals_, and each proposal's cut-short save is settled only
    // once its own lock is held; a message repeated across proposals is added once.
    for (const QString& proposal : proposals_) {
        held_.push_back(std::make_unique<vb::HeldFileLock>(proposal));
        if (!setAside_) continue;
        const QString why = SettleCutShortSave(proposal).setAside;
        if (!why.isEmpty() && !setAside_->contains(why)) *setAside_ << why;
    }
}

// Destroys the lock owners newest first, leaving held_ empty so Take can run again, as
// LockWithConsent does after each Yes.
void SaveLocks::Leave()
{
    while (!held_.empty()) held_.pop_back();
}

namespace {

bool AskToReplaceOtherSave(const QString& name, const QString& title)
{
    const int answer = vb::MsgBox(
        name + QStringLiteral(" was changed on another computer since you opened it. Replace it with yours?"),
        vb::vbYesNo, title);
    if (answer == vb::vbYes) return true;
    vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
    return false;
}

bool AskToOverwrite(const QString& name)
{
    // The question names the base name the user typed.
    const QString base = name.endsWith(QStringLiteral(".qef")) ? name.chopped(4) : name;
    const int reply =
        vb::MsgBox(QStringLiteral("A file with the name ") + base + QStringLiteral(" already exists. Overwrite?"),
                   vb::vbYesNoCancel, QStringLiteral("Preparing to Overwrite Existing Event File"));
    if (reply == vb::vbYes) return true;
    vb::MsgBox(QStringLiteral("Action Cancelled. File not saved."), vb::vbOKOnly);
    return false;
}

bool AskToPutCopyBack(const QString& folder, const QString& name)
{
    // The copy may come from another computer typing a client of the same
    // name: its date tells the user which work it holds.
    const QString when = vb::FormatDate(vb::FileDateTime(RealPathOf(folder, name)), QStringLiteral("General Date"));
    const QString crLf = QStringLiteral("\r\n");
    const int answer = vb::MsgBox(QStringLiteral("This backup copy of ") + name + QStringLiteral(" was saved on:") + crLf
                                      + crLf + when + crLf + crLf + QStringLiteral("Replace the original proposal with it?"),
                                  vb::vbYesNo, QStringLiteral("Replace Original Proposal"));
    return answer == vb::vbYes;
}

bool AskToReplace(ReplaceQuestion question, const QString& folder, const QString& name)
{
    switch (question) {
    case ReplaceQuestion::BackupOverOriginal:
        return AskToPutCopyBack(folder, name);
    case ReplaceQuestion::NameOnRecord:
        return AskToReplaceFileOnRecord(folder, name);
    case ReplaceQuestion::Overwrite:
        return AskToOverwrite(name);
    case ReplaceQuestion::FileChangedElsewhere:
        return AskToReplaceOtherSave(name, QStringLiteral("File Changed on Another Computer"));
    case ReplaceQuestion::ProposalChangedElsewhere:
        break;
    }
    // ProposalChangedElsewhere reaches this return by breaking out of the switch.
    return AskToReplaceOtherSave(name, QStringLiteral("Proposal Changed on Another Computer"));
}

}  // namespace

std::optional<SavePlan> LockWithConsent(SaveLocks& locks, const QString& folder, const QString& name,
                                        const std::function<SaveJudgement()>& judge, ConsentGiven* agreed)
{
    for (;;) {
        locks.Take();
        SaveJudgement judgement = judge();
        // Example: toReplace holds A with stamp S1 and agreed is empty, so unasked is set; after a
        // Yes agreed maps A to S1, and the next pass returns unless A now stands as S2, which is
        // asked about again. An empty toReplace returns at once with no question.
        bool unasked = false;
        for (const OtherSave& file : judgement.toReplace) {
            const auto it = agreed->constFind(file.path);
            if (it == agreed->constEnd() || *it != file.now) unasked = true;
        }
        if (!unasked) return std::move(judgement.plan);
        // The box is shown with no lock held, so another computer may save meanwhile; the stamps
        // recorded next are what the following pass checks against.
        locks.Leave();
        for (const OtherSave& file : judgement.toReplace) agreed->insert(file.path, file.now);
        // On No the locks are already left; the refusal message comes from the question helper,
        // except that a refused backup copy tells nothing.
        if (!AskToReplace(judgement.question, folder, name)) return std::nullopt;
    }
}

namespace {

// The one write of a single file under its lock after LockWithConsent's
// judgement: both ReplaceFileAsRead run through it.
bool ReplaceWithConsent(const QString& folder, const QString& name, const std::function<SaveJudgement()>& judge,
                        const std::function<void()>& write)
{
    // No lock file is ever made in the process's working folder.
    RequireFolder(folder);
    // A failed automatic copy is told before another computer is kept from
    // the file by its lock.
    vb::FinishBackgroundWrites();
    // A null setAside means this single file is locked and no cut-short save is settled.
    SaveLocks lock({folder + name}, nullptr);
    ConsentGiven agreed;
    if (!LockWithConsent(lock, folder, name, judge, &agreed)) return false;
    write();
    lock.Leave();
    return true;
}

}  // namespace

bool ReplaceFileAsRead(FileStampAsRead* read, ReplaceQuestion changed, const QString& folder, const QString& name,
                       const std::function<QString()>& onDisk, const std::function<void()>& write)
{
    const auto judge = [&] {
        SaveJudgement judgement;
        const QString found = onDisk();
        // A found path equal to the one read (same letter case) means the file read is still
        // there, so only a change in its stamp calls for the `changed` question.
        if (found == read->path) {
            judgement.question = changed;
            NoteOtherSave(found, read->path, read->stamp, &judgement.toReplace);
        } else {
            judgement.question = ReplaceQuestion::Overwrite;
            NoteAnythingAt({found}, &judgement.toReplace);
        }
        return judgement;
    };
    // The file as written is noted while no other computer can change it.
    return ReplaceWithConsent(folder, name, judge, [&] {
        write();
        *read = FileStampNow(onDisk());
    });
}

bool ReplaceFileAsRead(const FileBytesAsRead& asRead, const QString& folder, const QString& name,
                       const std::function<void()>& write)
{
    const auto judge = [&] {
        SaveJudgement judgement;
        judgement.question = ReplaceQuestion::FileChangedElsewhere;
        // Only a difference in bytes from asRead, as BytesChangedSinceRead reports it, puts the
        // file to the user.
        if (const auto path = BytesChangedSinceRead(folder, name, asRead))
            judgement.toReplace.push_back({*path, vb::StampOf(*path)});
        return judgement;
    };
    return ReplaceWithConsent(folder, name, judge, write);
}
