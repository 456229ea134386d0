// The locks a save of the displayed proposal holds, and the questions it asks
// before it replaces a file (Restore's too, and those of a file read earlier
// and written back: deposits, footnotes, a format, the sales tax rate, the
// printer offsets). A question is asked with no lock held (another computer
// is never kept waiting on a box), about the files as found with the locks
// held; every check that decides the write is made again once the locks are
// taken back, and a file no longer as it was when asked is asked about
// again.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/file_as_read.h"

// A file the save would replace, as it is now: its path and its stamp.
struct OtherSave {
    QString path;
    vb::FileStamp now;
};

// Adds the file at `path` to `others` when it is the one this program last
// read or wrote as `lastSeen` at `lastSeenPath` and holds something else now
// (a file gone, or a pipe, a socket or a folder there, is nobody's save to
// keep).
void NoteOtherSave(const QString& path, const QString& lastSeenPath, const vb::FileStamp& lastSeen,
                   std::vector<OtherSave>* others);
// Adds each of `paths` at which anything stands (a file, a link, a pipe, a
// folder) to `there`, as it is now.
void NoteAnythingAt(const QStringList& paths, std::vector<OtherSave>* there);

// What a save writes, as judged with its locks held.
struct SavePlan {
    bool writeLayout = false;
    // The layout file as found on disk: its own name, a stand-in in another
    // letter case (which goes once the new pair is whole), or "".
    QString layoutOnDisk;
};

// The question a save asks before it replaces files, each with its texts,
// title and buttons as the user knows them.
enum class ReplaceQuestion {
    // "<name> was changed on another computer since you opened it. Replace
    // it with yours?" ("Proposal Changed on Another Computer"): a file of the
    // proposal (its file, its layout, its deposits, its footnotes) this
    // computer opened or saved.
    ProposalChangedElsewhere,
    // The same question about a file that is no proposal's (a format, the
    // sales tax rate, the printer offsets): "File Changed on Another
    // Computer".
    FileChangedElsewhere,
    // "Duplicate File Name on Record": the file of a new name (a first save),
    // or of a client's name edited since the last open or save.
    NameOnRecord,
    // Save As's "Preparing to Overwrite Existing Event File": any file of
    // the new name that Save As writes.
    Overwrite,
    // Restore's "Replace the original proposal with it?", naming the date
    // of the backup copy (the file `name` of `folder`) put back over its
    // original. No changes nothing and tells nothing.
    BackupOverOriginal,
};

// A save's judgement, made with its locks held: what it writes, and the
// files it would replace that the user must agree to replace as they are
// now (one question covers them all).
struct SaveJudgement {
    SavePlan plan;
    std::vector<OtherSave> toReplace;
    ReplaceQuestion question = ReplaceQuestion::ProposalChangedElsewhere;
};

// The locks of a save: those of the proposal files `proposals`, taken in
// that order. As each is taken, a save of that proposal cut short (here or
// on another computer) is settled, so that its pieces are never mixed with
// this save's; what is told of journals that did not fit is added to
// `setAside`, for the caller to show once the locks are left. With no
// `setAside` the files are no proposals (footnotes, deposits, formats,
// "SalesTax.txt", "PrinterOffsets.txt", Save As's companion copies): their
// locks are taken and nothing is settled.
class SaveLocks {
public:
    SaveLocks(QStringList proposals, QStringList* setAside);
    void Take();
    void Leave();

private:
    QStringList proposals_;
    QStringList* setAside_;
    std::vector<std::unique_ptr<vb::HeldFileLock>> held_;
};

// What the user agreed to replace, file by file, as each stood when asked.
using ConsentGiven = QHash<QString, vb::FileStamp>;

// The one place where a save asks before it replaces a file. Takes `locks`
// and runs `judge`, which looks at the files with the locks held. When the
// files it would replace are not all as the user agreed to replace them
// (in `agreed`), the locks are left, the judgement's question is asked about
// the file `name` of `folder` (the proposal file of a save or Restore; the
// file written back by ReplaceFileAsRead; for a companion copy of Save As,
// the companion's folder with the new proposal's file name, as the question
// names the proposal the user typed), and on Yes all of it is done again:
// a Yes holds for the files as they stood when asked. The plan of the last
// judgement, with the locks held; none (the locks left, after the question's
// refusal message) when the user keeps the files.
std::optional<SavePlan> LockWithConsent(SaveLocks& locks, const QString& folder, const QString& name,
                                        const std::function<SaveJudgement()>& judge, ConsentGiven* agreed);

// Writes back a file read earlier, the one way a file as read is replaced:
// `write` replaces the file `name` of `folder` and runs with that file's
// lock held, once the file there, judged against what was read with the
// lock held, holds nothing the user has not agreed to replace as it stands
// now (LockWithConsent: asked with the lock left, the judgement made again
// after a Yes, which holds for the file as it stood when asked).
// False when the user kept the file there (the refusal told). Raises 76 for
// an empty folder, and as the lock and `write` do (the lock is left then).
//
// By stamp: the file stands at the path `onDisk` gives (a name in another
// letter case may stand in for it). The file read, changed since, is asked
// about as another computer's save with `changed` (ProposalChangedElsewhere
// for a proposal's own file, FileChangedElsewhere for a format); any other file
// there as a file of the name ("A file with the name ... already exists.
// Overwrite?"). Afterwards `read` is the file as written, noted while the
// lock is held.
bool ReplaceFileAsRead(FileStampAsRead* read, ReplaceQuestion changed, const QString& folder, const QString& name,
                       const std::function<QString()>& onDisk, const std::function<void()>& write);
// By bytes (a settings file): a file there that holds something other than
// `asRead` (another computer saved it, or it is the file of another
// proposals folder than the one read) is asked about as another computer's
// save of a file (FileChangedElsewhere). The caller's `write` notes the file
// as written.
bool ReplaceFileAsRead(const FileBytesAsRead& asRead, const QString& folder, const QString& name,
                       const std::function<void()>& write);
