/*
 * Turns the verdicts of the file-name checks in storage/file_names.h into messages for the user,
 * and asks before an existing file is replaced. IllegalFileName and ShowDuplicateFileOptions run
 * under RunReported with their own names, so an error inside either is reported under that name
 * and the function simply ends. TellCompanionNameRefused maps a companion write outcome to a
 * message and reuses IllegalFileName's for a bad name. ShowDuplicateFileOptions records a No in
 * gSaveCancelled and shows no further choice.
 */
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
    // Set only after a message has been shown, so a name that passes, or an error raised before
    // the message, returns false.
    bool illegal = false;
    RunReported(QStringLiteral("IllegalFileName"), [&] {
        const FileNameRefusal why = WhyFileNameRefused(name);
        // None is the only verdict that passes; every other verdict shows exactly one message.
        if (why == FileNameRefusal::None) return;
        // Only TooLong gets the length message; any other refusal gets the list of forbidden
        // characters.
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
    // Each outcome not tested below returns false with nothing shown.
    if (outcome == CompanionWrite::NoProposalName) {
        vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save the proposal first."),
                   vb::vbOKOnly);
        return true;
    }
    if (outcome == CompanionWrite::IllegalName) {
        IllegalFileName(name);  // tells the user, unless the name is empty
        // True for IllegalName whatever IllegalFileName returns, so an empty name still counts as
        // refused though no message appears.
        return true;
    }
    return false;
}

void ShowDuplicateFileOptions(const QString& folder, const QString& name)
{
    RunReported(QStringLiteral("ShowDuplicateFileOptions"), [&] {
        // The file's date for the question is read from this path.
        const QString path = RealPathOf(folder, name);
        // FileDateTime gives the file's date and time, and "General Date" formats both for the
        // question below.
        const QString when = vb::FormatDate(vb::FileDateTime(path), QStringLiteral("General Date"));
        const int answer = vb::MsgBox(QStringLiteral("A file with this name (") + name + QStringLiteral(")") + kCrLf
                                          + QStringLiteral("already exists. Do you want to replace the") + kCrLf
                                          + QStringLiteral("existing file, created on:") + kCrLf + kCrLf + when
                                          + kCrLf + kCrLf + QStringLiteral("with this one?"),
                                      vb::vbYesNo, QStringLiteral("Duplicate File Name on Record"));
        if (answer == vb::vbYes) {
            // The file is not deleted here: the save that follows replaces it
            // atomically, so a failed save still leaves it whole.
            vb::ClearAttributes(path);
        } else {
            // With No the file and its attributes are left untouched.
            vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
            gSaveCancelled = true;
        }
    });
}
