#include "storage/deposits_file.h"

#include <cmath>

#include "shared/file_helpers.h"
#include "shared/document_state.h"
#include "platform/ansi.h"
#include "platform/form.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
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

DepositsRead ReadDepositFile()
{
    gDepositTotal = 0;
    if (gDepositFileName.isEmpty() || !FileExists(gCurrentFolder, gDepositFileName)) return DepositsRead::NoFile;
    const QStringList lines = ReadFileLines(RealPathOf(gCurrentFolder, gDepositFileName));
    if (!lines.isEmpty()) {
        if (gDepositsWindow.setPayer) gDepositsWindow.setPayer(lines.first());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (gDepositsWindow.addListItem) gDepositsWindow.addListItem(lines[i]);
        }
        gDepositTotal = SumDeposits(lines.mid(1));
    }
    ShowDepositTotal();
    return Cents(gDepositTotal) != Cents(gDeposit) ? DepositsRead::DifferFromProposal : DepositsRead::MatchProposal;
}

void RecalcDepositTotal()
{
    gDepositTotal = SumDeposits(DepositLines());
    ShowDepositTotal();
}

CompanionWrite WriteDepositFile()
{
    if (gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
    const CompanionWrite named = CheckCompanionName(gDepositFileName);
    if (named != CompanionWrite::Written) return named;
    const QStringList lines = DepositLines();
    if (lines.isEmpty() && !FileExists(gCurrentFolder, gDepositFileName)) return CompanionWrite::NothingToWrite;
    const QString payer = gDepositsWindow.payer ? gDepositsWindow.payer() : QString();
    const QString text = (QStringList{payer} + lines).join(QStringLiteral("\r\n"));
    ReplaceSharedFile(gCurrentFolder, gDepositFileName, vb::ToAnsi(text));
    return CompanionWrite::Written;
}
