#include "document/companion_files.h"

#include <cmath>

#include "document/file_name_prompts.h"
#include "document/proposal_on_view.h"
#include "document/tax_deposit_links.h"
#include "platform/dialogs.h"
#include "platform/vbformat.h"
#include "shared/document_state.h"
#include "shared/error_report.h"
#include "shared/proposal_state.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "storage/preferences.h"

DepositsWindowLink gDepositsWindow;
FootnotesWindowLink gFootnotesWindow;

namespace {

double Cents(double value) { return std::round(value * 100.0) / 100.0; }

QStringList DepositLines() { return gDepositsWindow.listItems ? gDepositsWindow.listItems() : QStringList(); }

void ShowDepositTotal()
{
    if (gDepositsWindow.setTotalCaption)
        gDepositsWindow.setTotalCaption(QStringLiteral("Total Deposit = ") + gCurrencySymbol + QStringLiteral(" ")
                                        + vb::CStrNum(gDepositTotal));
}

}  // namespace

void ReadDepositInfo()
{
    gDepositTotal = 0;
    const std::optional<DepositsFile> file = ReadDepositFile(DepositFileFolder(), gDepositFileName);
    if (!file)
        return;
    if (file->payer && gDepositsWindow.setPayer)
        gDepositsWindow.setPayer(*file->payer);
    for (const QString& line : file->lines) {
        if (gDepositsWindow.addListItem)
            gDepositsWindow.addListItem(line);
    }
    gDepositTotal = SumDeposits(file->lines);
    ShowDepositTotal();
    if (Cents(gDepositTotal) != Cents(gDeposit))
        vb::MsgBox(QStringLiteral("This deposit does not match with the one in the proposal."), vb::vbOKOnly);
}

void RecalcDepositTotal()
{
    gDepositTotal = SumDeposits(DepositLines());
    ShowDepositTotal();
}

void SaveDepositInfo()
{
    RunReported(QStringLiteral("SaveDepositInfo"), [] {
        const QString payer = gDepositsWindow.payer ? gDepositsWindow.payer() : QString();
        if (gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
        // A deposits window kept open on another proposal writes only the file
        // it was loaded from.
        const QStringList own = gDepositsWindow.fileOfAnotherProposal ? gDepositsWindow.fileOfAnotherProposal()
                                                                      : QStringList();
        const bool onView = own.size() != 2;
        const QString name = onView ? gDepositFileName : own.at(1);
        const CompanionWrite written = onView ? WriteDepositFile(DepositFileFolder(), payer, DepositLines())
                                              : WriteDepositFile(own.at(0), name, payer, DepositLines());
        if (TellCompanionNameRefused(written, name))
            return;
        if (written == CompanionWrite::NothingToWrite)
            vb::MsgBox(QStringLiteral("There are no Deposits to save."), vb::vbOKOnly);
        // Page 6 shows another client's proposal: the total is not its deposit.
        if (onView && gTaxAndDepositWindows.showDepositTotal)
            gTaxAndDepositWindows.showDepositTotal(gDepositTotal);
        gDepositsChanged = false;
    });
}

void OpenFootnoteFile()
{
    RunReported(QStringLiteral("OpenFootnoteFile"), [] {
        gFootnoteFileName = FootnoteFileName();
        if (const std::optional<QString> notes = ReadFootnoteFile(FootnoteFileFolder(), gFootnoteFileName)) {
            gFootnoteSavedText = *notes;
            gFootnoteText = gFootnoteSavedText;
            if (gFootnotesWindow.setNotesText) gFootnotesWindow.setNotesText(gFootnoteText);
        }
        if (gFootnotesWindow.show) gFootnotesWindow.show();
    });
}

void SaveFootnoteFile()
{
    RunReported(QStringLiteral("SaveFootnoteFile"), [] {
        const CompanionWrite written = WriteFootnoteFile(gFootnoteText);
        if (TellCompanionNameRefused(written, gFootnoteFileName))
            return;
        gFootnoteSavedText = gFootnoteText;
        if (gFootnotesWindow.showFootnoteIcon) gFootnotesWindow.showFootnoteIcon(true);
    });
}

void ShowFootnoteIndicator()
{
    if (gFootnotesWindow.showFootnoteIcon) gFootnotesWindow.showFootnoteIcon(FootnoteFileExists(FootnoteFileFolder(), gFootnoteFileName));
}
