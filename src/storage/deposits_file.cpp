/*
 * Reads, sums and writes a proposal's deposit file. ReadDepositFile splits the first line off as
 * the payer and keeps the rest as deposit lines. DepositLineAmount and SumDeposits turn those
 * lines into a total to the cent. WriteDepositFile checks the name, then joins payer and lines
 * with CRLF and replaces the file atomically.
 */
#include "storage/deposits_file.h"

#include <cmath>

#include "shared/file_helpers.h"
#include "platform/ansi.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "platform/files.h"
#include "storage/file_writes.h"
#include "storage/proposal_pair.h"
#include "storage/preferences.h"

double DepositLineAmount(const QString& line)
{
    const qsizetype tab = line.lastIndexOf(u'\t');
    // With a symbol of "$", the line "Jun/05/2021\t\t$ 1,250.00" gives "$ 1,250.00" here, then
    // "1,250.00" once the symbol is cut.
    QString amount = vb::Trim(tab < 0 ? line : line.mid(tab + 1));
    // The symbol of the preferences need not be one the number rules know.
    if (!gCurrencySymbol.isEmpty() && amount.startsWith(gCurrencySymbol))
        amount = vb::Trim(amount.mid(gCurrencySymbol.size()));
    return vb::IsNumeric(amount) ? vb::CDbl(amount) : 0.0;
}

double SumDeposits(const QStringList& lines)
{
    double total = 0;
    for (const QString& line : lines) total += DepositLineAmount(line);
    // Only the total is rounded: 0.1 + 0.2 sums to 0.30000000000000004 and comes back as 0.3.
    return std::round(total * 100.0) / 100.0;
}

std::optional<DepositsFile> ReadDepositFile(const QString& folder, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    // The proposal's own deposits: never another proposal's of a name that
    // differs only in letter case.
    const QString own = ProposalFileIn(folder, name);
    if (own.isEmpty() || !vb::FileIsThere(folder, own)) return std::nullopt;
    const QStringList lines = ReadFileLines(folder + own);
    DepositsFile file;
    // An empty file leaves the payer unset and the lines empty.
    if (!lines.isEmpty()) {
        file.payer = lines.first();
        file.lines = lines.mid(1);
    }
    return file;
}

CompanionWrite WriteDepositFile(const QString& folder, const QString& name, const QString& payer,
                                const QStringList& lines)
{
    const CompanionWrite named = CheckCompanionName(name);
    if (named != CompanionWrite::Written) return named;
    // An existing file is rewritten even with no lines left, keeping the payer line alone.
    if (lines.isEmpty() && ProposalFileIn(folder, name).isEmpty())
        return CompanionWrite::NothingToWrite;
    // The join puts CRLF only between lines, none after the last.
    const QString text = (QStringList{payer} + lines).join(QStringLiteral("\r\n"));
    ReplaceFileAtomically(folder, name, vb::ToAnsi(text));
    return CompanionWrite::Written;
}
