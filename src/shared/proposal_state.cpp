/*
 * Holds the record of the proposal on view, its file stamps and the open and save flags in one
 * vb::ProgramState struct, exposed as global references. The names, the record and the backup flag
 * are published as const references, so outside code only reads them. Only the setters write them,
 * each through View, which updates the record and its three copies together.
 */
#include "shared/proposal_state.h"
#include "platform/program_state.h"

#include <algorithm>

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct ProposalState {
    QString proposalFileName{};
    QString proposalBaseName{};
    QString textFileName{};
    QString selectedFile{};
    bool fileOpen = false;
    bool viewingBackup = false;
    ProposalOnView onView{};
    // The reset returns the kind to "Event", not to an empty string.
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

// A const reference to a field this file still changes through TheProposalState, so readers always
// see the latest setter's value.
const QString& gProposalFileName = TheProposalState().proposalFileName;
const QString& gProposalBaseName = TheProposalState().proposalBaseName;
QString& gTextFileName = TheProposalState().textFileName;
QString& gSelectedFile = TheProposalState().selectedFile;
bool& gFileOpen = TheProposalState().fileOpen;
const bool& gViewingBackup = TheProposalState().viewingBackup;
const ProposalOnView& gOnView = TheProposalState().onView;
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

namespace {

// The one place the older names are set: from the record `onView`, which
// becomes the record of the proposal on view.
void View(const ProposalOnView& onView)
{
    ProposalState& state = TheProposalState();
    // All four fields are written in one place, so the record and its older copies cannot
    // disagree.
    state.onView = onView;
    state.proposalBaseName = onView.baseName;
    state.proposalFileName = onView.fileName;
    state.viewingBackup = onView.backupCopy;
}

}  // namespace

void ViewProposalFile(const QString& folder, const QString& fileName, bool backupCopy)
{
    ProposalOnView onView;
    // Adds the slash only when it is missing: "C:/Props" becomes "C:/Props/", "C:/Props/" stays as
    // it is, and an empty folder stays empty.
    onView.folder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    onView.fileName = fileName;
    // Drops the last four characters, the extension: "Smith.qef" gives "Smith". A name shorter
    // than four characters gives an empty base name instead of a negative length.
    onView.baseName = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
    onView.backupCopy = backupCopy;
    View(onView);
}

// A default record has an empty folder and names, and backupCopy false.
void ViewNewProposal() { View({}); }

void ViewNothingAfterFailedOpen(const QString& fileName)
{
    // Clears first, so the line below overwrites only the file name; the base name and the record
    // stay empty.
    View({});
    TheProposalState().proposalFileName = fileName;
}

void NameNewProposal(const QString& baseName)
{
    ProposalOnView onView;
    onView.baseName = baseName;
    // "Jones" becomes "Jones.qef". The folder stays empty and backupCopy stays false until a save
    // gives the proposal a file.
    onView.fileName = baseName + QStringLiteral(".qef");
    View(onView);
}

void ViewAgain(const ProposalOnView& kept) { View(kept); }
