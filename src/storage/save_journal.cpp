#include "storage/save_journal.h"

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"

namespace {

const QString kJournalEnd = QStringLiteral(".save");

QString FolderOf(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// What a journal says, its paths made whole again.
struct Journal {
    QString layoutPath;
    QString keptPath;  // empty when there was no old layout file
    QByteArray digest;
};

// The layout file as the journal names it: by name when it is beside the
// proposal file, "../" and its name when it is in the folder above (a backup
// copy's layout file is its proposal's), else by its whole path. The names
// stay right on every computer, wherever each finds the shared folder.
QString LayoutEntry(const QString& proposalPath, const QString& layoutPath)
{
    const QString folder = FolderOf(proposalPath);
    const QString layoutFolder = FolderOf(layoutPath);
    if (layoutFolder == folder) return NameOf(layoutPath);
    if (vb::CleanPath(folder + QStringLiteral("../")) == vb::CleanPath(layoutFolder))
        return QStringLiteral("../") + NameOf(layoutPath);
    return layoutPath;
}

// Reads the journal at `journalPath` of a save of `proposalPath`. False for
// one that names anything but the proposal's own layout file and a kept file
// of it: a journal is never a way to rename other files.
bool ReadJournal(const QString& journalPath, const QString& proposalPath, Journal* journal)
{
    const QList<QByteArray> lines = vb::ReadAllBytes(journalPath).split('\n');
    if (lines.size() < 3) return false;
    const QString layout = QString::fromUtf8(lines[0]);
    const QString kept = QString::fromUtf8(lines[1]);
    journal->digest = lines[2];
    const QString name = NameOf(proposalPath);
    if (!name.endsWith(QStringLiteral(".qef"), Qt::CaseInsensitive) || NameOf(layout) != name.chopped(4) + QStringLiteral(".qpf"))
        return false;
    journal->layoutPath = layout.startsWith(u'/') ? layout : vb::CleanPath(FolderOf(proposalPath) + layout);
    QString keptTarget;
    if (!kept.isEmpty() && (!vb::IsTemporaryFileName(kept, &keptTarget) || keptTarget != NameOf(layout)))
        return false;
    journal->keptPath = kept.isEmpty() ? QString() : FolderOf(journal->layoutPath) + kept;
    return journal->digest.size() == 64;
}

bool Present(const QString& path) { return vb::IsPlainFile(path) || vb::IsLink(path); }

// Whether the proposal file holds what the save wrote: its rename was done.
bool NewProposalInPlace(const QString& proposalPath, const QByteArray& digest)
{
    QByteArray bytes;
    return vb::Try([&] { bytes = vb::ReadAllBytes(proposalPath); }) && vb::ContentDigest(bytes) == digest;
}

}  // namespace

QString SaveJournalPathFor(const QString& proposalPath)
{
    return FolderOf(proposalPath) + u'.' + NameOf(proposalPath) + kJournalEnd;
}

QString NotPutBackDescription(const QString& layoutPath, const QString& keptPath)
{
    return QStringLiteral("The previous ") + NameOf(layoutPath) + QStringLiteral(" could not be put back. It is kept as ")
           + keptPath + QStringLiteral(".");
}

SaveJournal::SaveJournal(const QString& proposalPath, const QString& layoutPath, const QString& keptPath,
                         const QByteArray& newProposal)
    : path_(SaveJournalPathFor(proposalPath))
{
    const QByteArray text = LayoutEntry(proposalPath, layoutPath).toUtf8() + '\n' + NameOf(keptPath).toUtf8() + '\n'
                            + vb::ContentDigest(newProposal) + '\n';
    // Written whole or not at all: a replacing write, synced before its rename.
    // Its name is made here and looked for as it is: no listing of the folder.
    vb::WriteAllBytesExact(path_, text);
}

SaveJournal::~SaveJournal()
{
    if (!keep_) vb::RemoveQuietly(path_);
}

void SettleCutShortSave(const QString& proposalPath)
{
    const QString journalPath = SaveJournalPathFor(proposalPath);
    if (!vb::IsPlainFile(journalPath)) return;
    Journal journal;
    if (!ReadJournal(journalPath, proposalPath, &journal)) return;
    if (NewProposalInPlace(proposalPath, journal.digest)) {
        // Both files were replaced: the pair is the new one.
        if (!journal.keptPath.isEmpty()) vb::RemoveQuietly(journal.keptPath);
    } else if (journal.keptPath.isEmpty()) {
        // There was no layout file before the save.
        vb::RemoveQuietly(journal.layoutPath);
        if (Present(journal.layoutPath)) vb::Raise(vb::errPathFileAccess);
    } else if (Present(journal.keptPath)) {
        // The save stopped before its proposal file was replaced: the old
        // layout file goes back (it is still in place when its rename did
        // not happen either).
        if (vb::SameFile(journal.keptPath, journal.layoutPath))
            vb::RemoveQuietly(journal.keptPath);
        else if (!vb::Try([&] { vb::RenameOver(journal.keptPath, journal.layoutPath); }))
            vb::Raise(vb::errPathFileAccess, NotPutBackDescription(journal.layoutPath, journal.keptPath));
    }
    // A kept file already gone was put back before the journal could be removed.
    vb::RemoveQuietly(journalPath);
}

void SettleCutShortSaveOf(const QString& proposalPath)
{
    if (!vb::IsPlainFile(SaveJournalPathFor(proposalPath))) return;
    vb::FileLock lock(proposalPath);
    if (lock.TryLock()) SettleCutShortSave(proposalPath);
}

QStringList SettleCutShortSavesIn(const QString& folder, const QStringList& names)
{
    QStringList unsettled;
    if (folder.isEmpty()) return unsettled;
    const QString journalEnd = QStringLiteral(".qef") + kJournalEnd;
    for (const QString& name : names) {
        if (name.size() <= journalEnd.size() || !name.startsWith(u'.') || !name.endsWith(journalEnd, Qt::CaseInsensitive))
            continue;
        const QString proposalPath = folder + name.mid(1, name.size() - 1 - kJournalEnd.size());
        vb::FileLock lock(proposalPath);
        if (lock.TryLock()) vb::Try([&] { SettleCutShortSave(proposalPath); });
        Journal journal;
        bool read = false;
        const QString journalPath = SaveJournalPathFor(proposalPath);
        if (vb::IsPlainFile(journalPath)) vb::Try([&] { read = ReadJournal(journalPath, proposalPath, &journal); });
        if (read && !journal.keptPath.isEmpty()) unsettled << journal.keptPath;
    }
    return unsettled;
}
