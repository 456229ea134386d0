#include "document/proposal_on_view.h"

#include "document/proposal_open.h"
#include "shared/proposal_state.h"
#include "storage/preferences.h"

QString NewProposalFolder()
{
    if (gCurrentFolder.isEmpty() || IsProposalBackupFolder(gCurrentFolder)) return gProposalsFolder;
    return gCurrentFolder.endsWith(u'/') ? gCurrentFolder : gCurrentFolder + u'/';
}

QString ProposalFolder() { return gOnView.folder.isEmpty() ? NewProposalFolder() : gOnView.folder; }
