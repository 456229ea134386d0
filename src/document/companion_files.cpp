#include "document/companion_files.h"

#include "document/file_name_prompts.h"
#include "platform/dialogs.h"
#include "shared/document_state.h"
#include "shared/error_report.h"
#include "shared/proposal_state.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "storage/storage_links.h"

void ReadDepositInfo()
{
    if (ReadDepositFile() == DepositsRead::DifferFromProposal)
        vb::MsgBox(QStringLiteral("This deposit does not match with the one in the proposal."), vb::vbOKOnly);
}

void SaveDepositInfo()
{
    RunReported(QStringLiteral("SaveDepositInfo"), [] {
        const CompanionWrite written = WriteDepositFile();
        if (TellCompanionNameRefused(written, gDepositFileName))
            return;
        if (written == CompanionWrite::NothingToWrite)
            vb::MsgBox(QStringLiteral("There are no Deposits to save."), vb::vbOKOnly);
        if (gStorageServices.showDepositTotal)
            gStorageServices.showDepositTotal(gDepositTotal);
        gDepositsChanged = false;
    });
}

void SaveFootnoteFile()
{
    RunReported(QStringLiteral("SaveFootnoteFile"),
                [] { TellCompanionNameRefused(WriteFootnoteFile(), gFootnoteFileName); });
}
