#include "storage/file_names.h"

#include "platform/vbstrings.h"
#include "shared/core_state.h"
#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/lock_sweep.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "storage/save_journal.h"

namespace {

// ".qef", ".txt": a file name whose base is empty.
bool IsBareExtension(const QString& name)
{
    return name.size() >= 2 && name.size() <= 4 && name.startsWith(u'.') && name.count(u'.') == 1;
}

// The most that a hidden file the program makes beside a file of a typed
// name adds to that name, in bytes. The longest is the copy staged for a kept
// layout file where the folder has no hard links, ".Lee.qpf.k3x9a0.partAb12Cd":
// a dot before the name, the kept file's six letters, ".part" and six more.
// A save's journal and the check for a full disk beside a lock file add 14
// (".", then ".save.k3x9a0" or ".lock.k3x9a0"), a temporary file 8.
constexpr int kLongestCompanionExtra = 1 + 7 + 5 + 6;

bool HasRefusedCharacter(const QString& name)
{
    static const QString kRefused = QStringLiteral("/\\:*?<>|");
    for (QChar c : name) {
        if (kRefused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    }
    return name.startsWith(u'.');
}

}  // namespace

bool FileNameTooLong(const QString& name)
{
    return name.toUtf8().size() + kLongestCompanionExtra > vb::kFileNameLimit;
}

bool IsLegalFileName(const QString& name)
{
    return !HasRefusedCharacter(name) && !FileNameTooLong(name) && vb::IsSafeFileName(name);
}

FileNameRefusal WhyFileNameRefused(const QString& name)
{
    if (!FileNameRefused(name)) return FileNameRefusal::None;
    return !HasRefusedCharacter(name) && FileNameTooLong(name) ? FileNameRefusal::TooLong
                                                               : FileNameRefusal::Characters;
}

CompanionWrite CheckCompanionName(const QString& companionName)
{
    const qsizetype dot = companionName.lastIndexOf(u'.');
    const QString base = dot < 0 ? companionName : companionName.left(dot);
    if (vb::Trim(base).isEmpty())
        return CompanionWrite::NoProposalName;
    // The name comes from the client's name: it must stay a file of the
    // proposal's folder.
    return IsLegalFileName(companionName) ? CompanionWrite::Written : CompanionWrite::IllegalName;
}

bool FileNameRefused(const QString& name)
{
    // An empty name, also one that is nothing but its extension (".qef" of
    // a proposal without a client's name), is refused by each caller with
    // its own message.
    return !name.isEmpty() && !IsBareExtension(name) && !IsLegalFileName(name);
}

void RequireFolder(const QString& folder)
{
    if (folder.isEmpty()) vb::Raise(vb::errPathNotFound);
}

QString RealPathOf(const QString& folder, const QString& name)
{
    const QString real = vb::ResolveName(folder, name);
    return folder + (real.isEmpty() ? name : real);
}

void ReplaceFileAtomically(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // The backup copy written in the background lands first, never after.
    vb::FinishBackgroundWrites();
    // The write goes to the file of that name whatever its letter case; once
    // it is complete the file takes exactly the name asked for.
    RequireFolder(folder);
    const QString real = vb::ResolveName(folder, name);
    if (!real.isEmpty()) vb::ClearAttributes(folder + real);
    vb::WriteAllBytes(folder + name, bytes);
    if (!real.isEmpty() && real != name) vb::Name(folder + real, folder + name);
}

void ReplaceSharedFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    RequireFolder(folder);
    const vb::HeldFileLock lock(folder + name);
    ReplaceFileAtomically(folder, name, bytes);
}

void CopyFileAtomically(const QString& srcPath, const QString& folder, const QString& name)
{
    vb::FinishBackgroundWrites();
    RequireFolder(folder);
    const QString real = vb::ResolveName(folder, name);
    if (!real.isEmpty()) vb::ClearAttributes(folder + real);
    vb::FileCopy(srcPath, folder + name);
    if (!real.isEmpty() && real != name) vb::Name(folder + real, folder + name);
}

QString ProposalBackupFolder()
{
    // Looked up by name: the proposals folder may hold thousands of files.
    const QString real = vb::ResolveFolderName(gProposalsFolder, QStringLiteral("Backup"));
    return gProposalsFolder + (real.isEmpty() ? QStringLiteral("Backup") : real) + u'/';
}

QByteArray ReadFileBytes(const QString& path) { return vb::ReadAllBytes(path); }

QStringList ReadFileLines(const QString& path) { return vb::ReadLines(path); }

void RenameOldProposalFiles()
{
    const QStringList oldFiles = vb::Dir(gProposalsFolder, QStringLiteral("*.qwf"));
    for (const QString& file : oldFiles)
        vb::Name(gProposalsFolder + file, gProposalsFolder + file.left(file.size() - 4) + QStringLiteral(".qef"));
}

namespace {

// The kinds of file the program writes by replacing them.
bool IsOwnFileName(const QString& name)
{
    static const QStringList kExtensions = {
        QStringLiteral("qef"), QStringLiteral("qpf"), QStringLiteral("qxt"), QStringLiteral("dep"), QStringLiteral("txt"),
        QStringLiteral("fmt"), QStringLiteral("fut"), QStringLiteral("apx"), QStringLiteral("acx")};
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && kExtensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

// The name of a hidden file that goes with a file of the program's own
// kinds: its lock file (".Lee.qef.lock") or a save's journal (".Lee.qef.save").
bool IsOwnCompanionName(const QString& name)
{
    for (const QString& end : {QStringLiteral(".lock"), QStringLiteral(".save")}) {
        if (name.startsWith(u'.') && name.endsWith(end) && IsOwnFileName(name.mid(1, name.size() - 1 - end.size())))
            return true;
    }
    return false;
}

// The names the program gives the files it makes for a while beside one of
// its own files: the temporary file of a replacing write or a kept old file
// (".Lee.qef.k3x9a0"), the copy staged for a kept file where the folder has
// no hard links (".Lee.qpf.k3x9a0.partAb12Cd"), the file the full-disk
// check makes beside a lock file ("..Lee.qef.lock.k3x9a0") and the temporary
// file of a save's journal ("..Lee.qef.save.k3x9a0").
bool IsOwnPassingName(const QString& name)
{
    static const QString kPart = QStringLiteral(".part");
    constexpr qsizetype kStagedExtra = 5 + 6;  // ".part" and mkstemp's six characters
    // Every one is hidden: the many files of a proposals folder cost one look.
    if (!name.startsWith(u'.')) return false;
    QString target;
    if (vb::IsTemporaryFileName(name, &target)) return IsOwnFileName(target) || IsOwnCompanionName(target);
    if (name.size() <= kStagedExtra) return false;
    const QString kept = name.left(name.size() - kStagedExtra);
    return vb::IsStagedCopyName(name, kept + kPart) && vb::IsTemporaryFileName(kept, &target) && IsOwnFileName(target);
}

constexpr qint64 kStaleAfterSeconds = 60 * 60;

// Sweeps `folders` once the saves cut short there are settled: the kept
// files of those that stay unsettled are left for them.
int SweepFolders(const QStringList& folders, QStringList* setAsideJournals)
{
    // Each folder is read once: a proposals folder may hold thousands of files.
    QList<QStringList> names;
    for (const QString& folder : folders) names << vb::DirUnsorted(folder, QStringLiteral("*"), vb::vbHidden);
    QStringList unsettled;
    for (qsizetype i = 0; i < folders.size(); ++i) unsettled += SettleCutShortSavesIn(folders[i], names[i], setAsideJournals);
    for (QString& path : unsettled) path = vb::CleanPath(path);
    int left = 0;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        const auto ours = [&](const QString& name) {
            return IsOwnPassingName(name) && !unsettled.contains(vb::CleanPath(folder + name));
        };
        left += vb::RemoveStaleFiles(folder, names[i], ours, kStaleAfterSeconds);
        left += vb::RemoveLocksOfEndedProcesses(folder, names[i], IsOwnFileName);
    }
    return left;
}

}  // namespace

int RemoveStaleTemporaryFiles(QStringList* setAsideJournals)
{
    QStringList folders{gProgramFolder};
    if (!gProposalsFolder.isEmpty())
        folders << gProposalsFolder << ProposalBackupFolder();
    return SweepFolders(folders, setAsideJournals);
}

void SweepProposalFolder(const QString& folder, QStringList* setAsideJournals)
{
    if (folder.isEmpty()) return;
    const QString clean = vb::CleanPath(folder);
    QStringList swept{gProgramFolder};
    if (!gProposalsFolder.isEmpty()) swept << gProposalsFolder << ProposalBackupFolder();
    for (const QString& known : swept) {
        if (vb::CleanPath(known) == clean) return;
    }
    SweepFolders({folder}, setAsideJournals);
}
