#include "document/file_name_prompts.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vbdates.h"
#include "shared/error_report.h"
#include "shared/proposal_state.h"
#include "storage/file_names.h"
#include "storage/preferences.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

bool IllegalFileName(const QString& name)
{
    bool illegal = false;
    RunReported(QStringLiteral("IllegalFileName"), [&] {
        const FileNameRefusal why = WhyFileNameRefused(name);
        if (why == FileNameRefusal::None) return;
        if (why == FileNameRefusal::TooLong)
            vb::MsgBox(QStringLiteral("Action Cancelled. File Name is too long.") + kCrLf
                           + QStringLiteral("Please enter a shorter name."),
                       vb::vbOKOnly);
        else
            vb::MsgBox(QStringLiteral("Action Cancelled. File Name cannot include any of ") + kCrLf
                           + QStringLiteral("the following characters: / \\ : * ? < > |"),
                       vb::vbOKOnly);
        illegal = true;
    });
    return illegal;
}

bool TellCompanionNameRefused(CompanionWrite outcome, const QString& name)
{
    if (outcome == CompanionWrite::NoProposalName) {
        vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save the proposal first."),
                   vb::vbOKOnly);
        return true;
    }
    if (outcome == CompanionWrite::IllegalName) {
        IllegalFileName(name);  // tells the user, unless the name is empty
        return true;
    }
    return false;
}

bool AskToReplaceFileOnRecord(const QString& folder, const QString& name)
{
    bool replace = false;
    RunReported(QStringLiteral("ShowDuplicateFileOptions"), [&] {
        const QString when =
            vb::FormatDate(vb::FileDateTime(RealPathOf(folder, name)), QStringLiteral("General Date"));
        const int answer = vb::MsgBox(QStringLiteral("A file with this name (") + name + QStringLiteral(")") + kCrLf
                                          + QStringLiteral("already exists. Do you want to replace the") + kCrLf
                                          + QStringLiteral("existing file, created on:") + kCrLf + kCrLf + when
                                          + kCrLf + kCrLf + QStringLiteral("with this one?"),
                                      vb::vbYesNo, QStringLiteral("Duplicate File Name on Record"));
        // A Yes changes nothing on disk: the write that follows may still be
        // refused, and it replaces the file atomically (read-only or not).
        replace = answer == vb::vbYes;
        if (!replace) vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
    });
    return replace;
}

void ShowDuplicateFileOptions(const QString& folder, const QString& name)
{
    // An error inside the question refuses as No does: nothing is replaced
    // that the user did not agree to.
    if (!AskToReplaceFileOnRecord(folder, name)) gSaveCancelled = true;
}
