#include "storage/deposits_file.h"

#include <cmath>

#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "shared/document_state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "storage/storage_links.h"
#include "shared/proposal_state.h"

DepositsWindowLink gDepositsWindow;

namespace {

double Cents(double value) { return std::round(value * 100.0) / 100.0; }

QStringList DepositLines() { return gDepositsWindow.listItems ? gDepositsWindow.listItems() : QStringList(); }

void ShowDepositTotal()
{
    if (gDepositsWindow.setTotalCaption)
        gDepositsWindow.setTotalCaption(QStringLiteral("Total Deposit = ") + gCurrencySymbol + QStringLiteral(" ")
                                        + vb::CStrNum(gDepositTotal));
}

double SumDeposits(const QStringList& lines)
{
    double total = 0;
    for (const QString& line : lines) total += DepositLineAmount(line);
    return Cents(total);
}

}  // namespace

double DepositLineAmount(const QString& line)
{
    const qsizetype tab = line.lastIndexOf(u'\t');
    QString amount = vb::Trim(tab < 0 ? line : line.mid(tab + 1));
    // The symbol of the preferences need not be one the number rules know.
    if (!gCurrencySymbol.isEmpty() && amount.startsWith(gCurrencySymbol))
        amount = vb::Trim(amount.mid(gCurrencySymbol.size()));
    return vb::IsNumeric(amount) ? vb::CDbl(amount) : 0.0;
}

void ReadDepositInfo()
{
    gDepositTotal = 0;
    if (gDepositFileName.isEmpty() || !FileExists(gCurrentFolder, gDepositFileName)) return;
    const QStringList lines = ReadFileLines(RealPathOf(gCurrentFolder, gDepositFileName));
    if (!lines.isEmpty()) {
        if (gDepositsWindow.setPayer) gDepositsWindow.setPayer(lines.first());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (gDepositsWindow.addListItem) gDepositsWindow.addListItem(lines[i]);
        }
        gDepositTotal = SumDeposits(lines.mid(1));
    }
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
        if (gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
        // A proposal without a name has no deposit file to write.
        if (CompanionNameMissing(gDepositFileName)) return;
        // The name comes from the client's name: it must stay a file of the
        // proposal's folder.
        if (!IsLegalFileName(gDepositFileName)) {
            IllegalFileName(gDepositFileName);  // tells the user, unless the name is empty
            return;
        }
        const QStringList lines = DepositLines();
        const bool fileThere = FileExists(gCurrentFolder, gDepositFileName);
        if (lines.isEmpty() && !fileThere) {
            vb::MsgBox(QStringLiteral("There are no Deposits to save."), vb::vbOKOnly);
        } else {
            // An emptied list is written too (the payer line alone), so that
            // removed deposits do not come back with the old file.
            const QString payer = gDepositsWindow.payer ? gDepositsWindow.payer() : QString();
            const QString text = (QStringList{payer} + lines).join(QStringLiteral("\r\n"));
            ReplaceSharedFile(gCurrentFolder, gDepositFileName, vb::ToAnsi(text));
        }
        if (gStorageServices.showDepositTotal)
            gStorageServices.showDepositTotal(gDepositTotal);
        gDepositsChanged = false;
    });
}
