#include "shared/proposal_state.h"
#include "shared/state_reset.h"

QString gProposalFileName;
QString gProposalBaseName;
QString gTextFileName;
QString gFootnoteFileName;
QString gDepositFileName;
QString gSelectedFile;
bool gFileOpen = false;
bool gViewingBackup = false;
QString gBackupSourcePath;
QString gProposalType = QStringLiteral("Event");
QString gProposalStampPath;
vb::FileStamp gProposalStamp;
bool gSaveCancelled = false;
bool gNewCancelled = false;
bool gLoadingFile = false;
QString gFootnoteText;
QString gFootnoteSavedText;
double gDepositTotal = 0;
bool gDepositsChanged = false;

void ResetProposalState()
{
    gProposalFileName.clear();
    gProposalBaseName.clear();
    gTextFileName.clear();
    gFootnoteFileName.clear();
    gDepositFileName.clear();
    gSelectedFile.clear();
    gFileOpen = false;
    gViewingBackup = false;
    gBackupSourcePath.clear();
    gProposalType = QStringLiteral("Event");
    gProposalStampPath.clear();
    gProposalStamp = {};
    gSaveCancelled = false;
    gNewCancelled = false;
    gLoadingFile = false;
    gFootnoteText.clear();
    gFootnoteSavedText.clear();
    gDepositTotal = 0;
    gDepositsChanged = false;
}

namespace {
const bool kResetProposalStateRegistered = RegisterStateReset(&ResetProposalState);
}  // namespace
