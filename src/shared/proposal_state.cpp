#include "shared/proposal_state.h"
#include "platform/program_state.h"

#include <algorithm>

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct ProposalState {
    QString proposalFileName{};
    QString proposalBaseName{};
    QString textFileName{};
    QString footnoteFileName{};
    QString depositFileName{};
    QString selectedFile{};
    bool fileOpen = false;
    bool viewingBackup = false;
    QString backupSourcePath{};
    ProposalOnView onView{};
    QString proposalType = QStringLiteral("Event");
    QString proposalStampPath{};
    vb::FileStamp proposalStamp{};
    QString layoutStampPath{};
    vb::FileStamp layoutStamp{};
    bool saveCancelled = false;
    bool newCancelled = false;
    bool loadingFile = false;
    QString footnoteText{};
    QString footnoteSavedText{};
    double depositTotal = 0;
    bool depositsChanged = false;
    bool operator==(const ProposalState&) const = default;
};
ProposalState& TheProposalState() { return vb::ProgramState<ProposalState>(); }

}  // namespace

QString& gProposalFileName = TheProposalState().proposalFileName;
QString& gProposalBaseName = TheProposalState().proposalBaseName;
QString& gTextFileName = TheProposalState().textFileName;
QString& gFootnoteFileName = TheProposalState().footnoteFileName;
QString& gDepositFileName = TheProposalState().depositFileName;
QString& gSelectedFile = TheProposalState().selectedFile;
bool& gFileOpen = TheProposalState().fileOpen;
bool& gViewingBackup = TheProposalState().viewingBackup;
QString& gBackupSourcePath = TheProposalState().backupSourcePath;
ProposalOnView& gOnView = TheProposalState().onView;
QString& gProposalType = TheProposalState().proposalType;
QString& gProposalStampPath = TheProposalState().proposalStampPath;
vb::FileStamp& gProposalStamp = TheProposalState().proposalStamp;
QString& gLayoutStampPath = TheProposalState().layoutStampPath;
vb::FileStamp& gLayoutStamp = TheProposalState().layoutStamp;
bool& gSaveCancelled = TheProposalState().saveCancelled;
bool& gNewCancelled = TheProposalState().newCancelled;
bool& gLoadingFile = TheProposalState().loadingFile;
QString& gFootnoteText = TheProposalState().footnoteText;
QString& gFootnoteSavedText = TheProposalState().footnoteSavedText;
double& gDepositTotal = TheProposalState().depositTotal;
bool& gDepositsChanged = TheProposalState().depositsChanged;

void ViewProposalFile(const QString& folder, const QString& fileName, bool backupCopy)
{
    gOnView.folder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    gOnView.fileName = fileName;
    gOnView.baseName = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
    gOnView.backupCopy = backupCopy;
}

void ViewNewProposal() { gOnView = {}; }

void NameNewProposal(const QString& baseName)
{
    gOnView = {};
    gOnView.baseName = baseName;
    gOnView.fileName = baseName + QStringLiteral(".qef");
}
