#include "document/preference_reading.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "shared/error_report.h"
#include "storage/preferences.h"
#include "document/terms_reading.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

PreferenceQuestions AskTheUser()
{
    PreferenceQuestions ask;
    ask.createSharedProposalsFolder = [] {
        return vb::MsgBox(QStringLiteral("Could not find the folder \"Proposals\" on the shared") + kCrLf
                              + QStringLiteral("network drive. This is the network folder where all the Proposal")
                              + kCrLf
                              + QStringLiteral("files normally reside. Would you like to create the folder now?"),
                          vb::vbYesNo, QStringLiteral("Proposals Folder Not Found"))
               == vb::vbYes;
    };
    ask.sharedProposalsFolderCreated = [] { vb::MsgBox(QStringLiteral("Proposals Folder Successfully Created.")); };
    ask.folderCheckFailed = &SayFolderCheckFailed;
    ask.selectPreferredPrinter = [](const QString& printer) {
        try {
            if (vb::PrinterNames().contains(printer))
                vb::SelectPrinter(printer);
        } catch (const vb::Error& e) {
            if (e.Number() != vb::errPrinterError)
                throw;
            vb::MsgBox(QStringLiteral("Printer error."));
        }
    };
    ask.storeFirstStart = [] { SaveUserPreferences(); };
    return ask;
}

}  // namespace

bool SaveUserPreferences() { return RunReported(QStringLiteral("SaveUserPreferences"), WritePreferencesFile); }

void SayFolderCheckFailed()
{
    vb::MsgBox(QStringLiteral("Error encountered during Events Folder check.") + kCrLf
                   + QStringLiteral("Error Number: ") + QString::number(vb::Err().Number) + kCrLf
                   + QStringLiteral("Error Description: ") + vb::Err().Description,
               vb::vbOKOnly);
}

void GetUserPreferences()
{
    vb::TryCatch([] { ReadPreferences(AskTheUser()); },
                 [] {
                     gPrefsLoaded = false;
                     ShowProgramError(QStringLiteral("GetUserPreferences"));
                 });
    // The preferred terms file may have become current: an open terms window
    // shows it.
    FollowCurrentTermsFile();
}

void RequestNetworkSharePath()
{
    RunReported(QStringLiteral("RequestNetworkSharePath"), [] {
        const QString answer = vb::InputBox(
            QStringLiteral("Please enter the network share FOLDER PATH now, in full from the root... "
                           "i.e., /mnt/share, /media/office, etc.")
                + kCrLf + kCrLf
                + QStringLiteral("The network share folder is the folder where the Proposal Files will now reside "
                                 "to be shared within the network. If this install is on a stand alone system "
                                 "(non-network), the folder will likely be your home folder, otherwise it could "
                                 "be \"/mnt/share\" or any other folder of the network.")
                + kCrLf + kCrLf
                + QStringLiteral("If you're unsure of the network share folder, press Cancel to resume the current "
                                 "Proposal Folder."),
            QStringLiteral("Proposal Directory Setup"));
        const QString root = SharedFolderFromEntry(answer);
        if (root.isEmpty()) {
            vb::MsgBox(QStringLiteral("You have not entered a valid Folder Path. Please") + kCrLf
                       + QStringLiteral("contact the Help File for assistance in setting up") + kCrLf
                       + QStringLiteral("a network share path."));
            return;
        }
        StoreSharedFolder(root);
        SaveUserPreferences();
        GetUserPreferences();
    });
}
