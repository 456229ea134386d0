/*
 * Works out, from the record of the proposal on view (gOnView) and the proposals folder setting,
 * the folder and file name of each of the proposal's files. Folders are compared by canonical
 * path, so two spellings of one folder match. A backup copy on view keeps its own file and
 * deposits in its folder, but its layout comes from the proposals folder.
 */
#include "document/proposal_on_view.h"

#include "platform/files.h"
#include "shared/proposal_state.h"
#include "storage/file_names.h"
#include "storage/preferences.h"

namespace {

QString Canonical(const QString& folder)
{
    // An empty canonical path falls back to the folder as given, so the comparison is then made on
    // its text.
    const QString c = vb::CanonicalPath(folder);
    return c.isEmpty() ? folder : c;
}


}  // namespace

bool IsProposalBackupFolder(const QString& folder)
{
    // With no proposals folder set, no folder counts as it.
    if (folder.isEmpty() || gProposalsFolder.isEmpty()) return false;
    return Canonical(folder) == Canonical(ProposalBackupFolder());
}

bool IsProposalsFolder(const QString& folder)
{
    if (folder.isEmpty() || gProposalsFolder.isEmpty()) return false;
    return Canonical(folder) == Canonical(gProposalsFolder);
}

QString NewProposalFolder()
{
    if (gCurrentFolder.isEmpty() || IsProposalBackupFolder(gCurrentFolder)) return gProposalsFolder;
    // The trailing slash lets callers append a file name: "C:/Jobs" becomes "C:/Jobs/".
    return gCurrentFolder.endsWith(u'/') ? gCurrentFolder : gCurrentFolder + u'/';
}

QString ProposalFolder() { return gOnView.folder.isEmpty() ? NewProposalFolder() : gOnView.folder; }

QString ProposalFilePath() { return ProposalFolder() + gOnView.fileName; }

QString BackupCopyPath() { return gOnView.backupCopy ? RealPathOf(gOnView.folder, gOnView.fileName) : QString(); }

QString LayoutFileName() { return gOnView.baseName + QStringLiteral(".qpf"); }

QString BackupOriginalFolder() { return gOnView.backupCopy ? gProposalsFolder : QString(); }

QString LayoutFileFolder() { return gOnView.backupCopy ? BackupOriginalFolder() : ProposalFolder(); }

QString FootnoteFileName() { return gOnView.baseName + QStringLiteral(".qxt"); }

QString FootnoteFileFolder() { return gProposalsFolder; }

QString DepositFileName() { return gOnView.baseName + QStringLiteral(".dep"); }

QString DepositFileFolder() { return ProposalFolder(); }

QString ReportFileName() { return gOnView.baseName.isEmpty() ? QString() : gOnView.baseName + QStringLiteral(".txt"); }

QString PrintName()
{
    const QString name = gOnView.baseName.trimmed();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}
