#include "document/terms_reading.h"

#include "platform/program_state.h"
#include "platform/vbstrings.h"
#include "shared/error_report.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/terms_file.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset: the
// main window fills the link again as it loads.
struct TermsReadingState {
    TermsWindowLink termsWindow{};
    // The terms file whose terms the open terms window's list shows, with
    // the proposals folder it was read from.
    QString shownFile{};
    bool operator==(const TermsReadingState&) const = default;
};
TermsReadingState& TheTermsReadingState() { return vb::ProgramState<TermsReadingState>(); }

}  // namespace

TermsWindowLink& gTermsWindow = TheTermsReadingState().termsWindow;

void ReadFrequentlyUsedTerms()
{
    RunReported(QStringLiteral("ReadFrequentlyUsedTerms"), [] {
        gTermCount = 0;
        // The list shown now is the file's: a case change not yet written is gone.
        gPendingTermsCase = 0;
        if (gFUTFile.isEmpty()) return;
        PrepareTermsFile();
        // The caption names the file before its terms are read: a read that
        // fails still leaves the window named for the current file.
        if (gTermsWindow.setCaption) gTermsWindow.setCaption(vb::Left(gFUTFile, gFUTFile.size() - 4));
        const QStringList terms = ReadTermsFile();

        // An empty file leaves the old elements, which nobody reads past gTermCount.
        if (!terms.isEmpty()) gTerms = terms;
        gTermCount = static_cast<int>(terms.size());

        if (gTermsWindow.enableFileMenu) gTermsWindow.enableFileMenu();
        gTermCount -= 1;
        if (!(gTermsWindow.isOpen && gTermsWindow.isOpen())) return;
        if (gTermsWindow.fillList) gTermsWindow.fillList(gTerms.mid(0, gTermCount + 1));
        TheTermsReadingState().shownFile = gProposalsFolder + gFUTFile;
    });
}

void FollowCurrentTermsFile()
{
    if (!(gTermsWindow.isOpen && gTermsWindow.isOpen())) return;
    // A file of the same name in a proposals folder set up since is another file.
    if (TheTermsReadingState().shownFile != gProposalsFolder + gFUTFile) ReadFrequentlyUsedTerms();
}
