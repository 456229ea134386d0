#include "storage/folder_sweep.h"

#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/lock_sweep.h"
#include "shared/core_state.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "storage/save_journal.h"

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
// check makes beside a lock file ("..Lee.qef.lock.k3x9a0"), the temporary
// file of a save's journal ("..Lee.qef.save.k3x9a0") and that of the copy a
// linked layout file is kept as, written as any replacing write is
// ("..Lee.qpf.k3x9a0.ab12cd").
bool IsOwnPassingName(const QString& name)
{
    static const QString kPart = QStringLiteral(".part");
    constexpr qsizetype kStagedExtra = 5 + 6;  // ".part" and mkstemp's six characters
    // Every one is hidden: the many files of a proposals folder cost one look.
    if (!name.startsWith(u'.')) return false;
    QString target;
    if (vb::IsTemporaryFileName(name, &target)) {
        if (IsOwnFileName(target) || IsOwnCompanionName(target)) return true;
        QString keptFor;
        return vb::IsTemporaryFileName(target, &keptFor) && IsOwnFileName(keptFor);
    }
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
        left += vb::RemoveLocksOfEndedProcesses(folder, names[i], IsOwnFileName, setAsideJournals);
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
