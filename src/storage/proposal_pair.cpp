#include "storage/proposal_pair.h"

#include <algorithm>

#include "platform/file_swap.h"
#include "platform/files.h"
#include "storage/exact_write.h"
#include "storage/kept_file.h"
#include "storage/save_journal.h"

namespace {

const QString kProposalEnd = QStringLiteral(".qef");

QString BaseOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool IsProposalName(const QString& name) { return name.endsWith(kProposalEnd, Qt::CaseInsensitive); }

// Anything at `path` itself: a file, a link (followed or not), a pipe, a folder.
bool SomethingAt(const QString& path) { return vb::AnythingAt(path); }

}  // namespace

QString ProposalFileAmong(const QStringList& names, const QString& name)
{
    if (name.isEmpty()) return {};
    if (names.contains(name)) return name;
    if (IsProposalName(name)) return {};
    const QString base = BaseOf(name);
    QStringList twins;
    for (const QString& entry : names) {
        if (entry.size() != name.size() || entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        // The spelling of another proposal's base name is that proposal's.
        const QString twinBase = BaseOf(entry);
        if (twinBase != base && names.contains(twinBase + kProposalEnd)) continue;
        twins << entry;
    }
    if (twins.isEmpty()) return {};
    return *std::min_element(twins.begin(), twins.end());
}

QString ProposalFileIn(const QString& folder, const QString& name)
{
    if (name.isEmpty() || folder.isEmpty()) return {};
    if (SomethingAt(folder + name)) return name;
    if (IsProposalName(name)) return {};
    // One reading of the folder answers both questions: the names in
    // another case, and whether a proposal of their spelling is there.
    const QString proposalOfName = BaseOf(name) + kProposalEnd;
    QStringList near;
    for (const QString& entry : vb::DirUnsorted(folder, QStringLiteral("*"), vb::vbHidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(proposalOfName, Qt::CaseInsensitive) == 0)
            near << entry;
    }
    return ProposalFileAmong(near, name);
}

QString LayoutNameOf(const QString& proposalName) { return BaseOf(proposalName) + QStringLiteral(".qpf"); }

PairOutcome WritePairFiles(const PairWrite& write)
{
    PairOutcome outcome;
    const QString proposalPath = write.folder + write.proposalName;
    const QString layoutName = LayoutNameOf(write.proposalName);
    const QString layoutFolder = write.layoutFolder.isEmpty() ? write.folder : write.layoutFolder;
    const QString layoutPath = layoutFolder + layoutName;
    const bool oneFolder = layoutFolder == write.folder;
    // Declared in this order, they end in the other: the folders are synced
    // (the renames made durable) before the kept copy and the journal go.
    std::optional<KeptFile> kept;
    std::optional<SaveJournal> journal;
    std::optional<vb::OneFolderSync> folderSync(std::in_place, write.folder);
    std::optional<vb::OneFolderSync> layoutFolderSync;
    if (write.layoutBytes && !oneFolder) layoutFolderSync.emplace(layoutFolder);
    try {
        if (write.layoutBytes) {
            kept.emplace(layoutPath);
            if (oneFolder)
                journal.emplace(proposalPath, layoutPath, kept->KeptPath(), write.proposalBytes, *write.layoutBytes);
            WriteFileExactly(layoutFolder, layoutName, *write.layoutBytes);
        }
        WriteFileExactly(write.folder, write.proposalName, write.proposalBytes);
    } catch (const vb::Error& e) {
        outcome.failure = e;
        if (kept && !kept->PutBack()) {
            // The old layout file stays under its kept name, and the journal
            // with it, so that the next start or open settles them.
            outcome.notPutBack = kept->KeptPath();
            if (journal) journal->Keep();
        }
        return outcome;
    } catch (...) {
        if (kept && !kept->PutBack() && journal) journal->Keep();
        throw;
    }
    layoutFolderSync.reset();
    folderSync.reset();
    kept.reset();
    // A layout file in another letter case that stood in for this one is
    // this proposal's old layout: it goes now that the new pair is whole.
    if (write.layoutBytes && !write.layoutOnDisk.isEmpty() && write.layoutOnDisk != layoutName)
        vb::RemoveQuietly(layoutFolder + write.layoutOnDisk);
    journal.reset();
    return outcome;
}
