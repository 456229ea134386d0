#include "document/terms_edits.h"

#include <optional>

#include "document/file_name_prompts.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/exact_write.h"
#include "storage/file_names.h"
#include "platform/dialogs.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "storage/preferences.h"
#include "document/terms_reading.h"

bool SaveFrequentlyUsedTerms(const TermsEdit& edit, const QString& file, const QString& folder)
{
    TermsEditOutcome outcome = TermsEditOutcome::Unchanged;
    bool written = false;
    RunReported(QStringLiteral("SaveFrequentlyUsedTerms"),
                [&] { outcome = WriteTermsEdit(edit, &written, file, folder); });
    // The messages wait until the lock is given back. A refused add leaves
    // the list as shown, a case change not yet written included.
    if (outcome == TermsEditOutcome::ListFull || outcome == TermsEditOutcome::AlreadyListed) {
        vb::MsgBox(outcome == TermsEditOutcome::ListFull ? QStringLiteral("List is full, term cannot be added.")
                                                         : QStringLiteral("Term already in the list."),
                   vb::vbOKOnly);
        return false;
    }
    if (outcome == TermsEditOutcome::NothingToSave)
        vb::MsgBox(QStringLiteral("There are no Frequently Used Terms to save."), vb::vbOKOnly);
    ReadFrequentlyUsedTerms();
    return written;
}

void CreateNewFUTFile()
{
    RunReported(QStringLiteral("CreateNewFUTFile"), [] {
        const QString answer = vb::InputBox(QStringLiteral("Please enter a name for the Frequent Terms File."),
                                            QStringLiteral("Starting New Frequent Terms File"));
        gNewFUTCreated = false;
        if (answer.isEmpty()) return;
        const QString name = answer + QStringLiteral(".fut");
        if (IllegalFileName(name)) return;
        RequireFolder(gProposalsFolder);
        // The file the user agreed to empty, as it stood when asked. The file
        // is judged with its lock held and the question asked with none
        // (another computer is never kept waiting on a box): terms another
        // computer saved meanwhile, or a file of the name it made, are asked
        // about again.
        std::optional<vb::FileStamp> agreed;
        for (;;) {
            {
                const vb::HeldFileLock lock(gProposalsFolder + name);
                const bool exists = FileExists(gProposalsFolder, name);
                const vb::FileStamp now = exists ? vb::StampOf(RealPathOf(gProposalsFolder, name)) : vb::FileStamp{};
                if (!exists || agreed == now) {
                    StartTermsFile(name);
                    return;
                }
                agreed = now;
            }
            const int reply = vb::MsgBox(QStringLiteral("File already exists. Overwrite?"), vb::vbYesNo,
                                         QStringLiteral("Duplicate Frequent Terms File Exists"));
            if (reply != vb::vbYes) return;
        }
    });
}
