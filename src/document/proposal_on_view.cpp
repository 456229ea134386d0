#include "document/proposal_on_view.h"

#include "platform/files.h"
#include "shared/proposal_state.h"
#include "storage/file_names.h"
#include "storage/preferences.h"

namespace {

QString Canonical(const QString& folder)
{
    const QString c = vb::CanonicalPath(folder);
    return c.isEmpty() ? folder : c;
}

}  // namespace

bool IsProposalBackupFolder(const QString& folder)
{
    if (folder.isEmpty() || gProposalsFolder.isEmpty()) return false;
    return Canonical(folder) == Canonical(ProposalBackupFolder());
}

QString NewProposalFolder()
{
    if (gCurrentFolder.isEmpty() || IsProposalBackupFolder(gCurrentFolder)) return gProposalsFolder;
    return gCurrentFolder.endsWith(u'/') ? gCurrentFolder : gCurrentFolder + u'/';
}

QString ProposalFolder() { return gOnView.folder.isEmpty() ? NewProposalFolder() : gOnView.folder; }
