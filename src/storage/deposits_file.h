// The proposal's deposit file: its base name + ".dep" in the proposal's
// folder. Line 1 is the payer ("Received from..."), each further line one
// deposit as the deposits list shows it (date, TAB, TAB, currency symbol,
// blank, amount "##,###,##0.00"); CRLF between lines, none after the last.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "storage/file_names.h"

// The amount of one deposit line: the text after its last TAB (the whole line
// without a TAB), with the currency symbol, blanks and group separators
// allowed. A text that is no number counts as 0.
double DepositLineAmount(const QString& line);
// The sum of the lines' amounts, to the cent.
double SumDeposits(const QStringList& lines);

// What a deposit file holds.
struct DepositsFile {
    std::optional<QString> payer;  // its first line; none in an empty file
    QStringList lines;             // one per deposit, in file order
    bool operator==(const DepositsFile&) const = default;
};
// Reads the deposit file `name` of `folder` (any letter case); nothing when
// the name is empty or the file is not there. Raises on a failed read.
// ReadDepositInfo (document/companion_files.h) reads the proposal's and
// shows what it holds.
std::optional<DepositsFile> ReadDepositFile(const QString& folder, const QString& name);
// Writes the deposit file `name` of `folder`: the payer line, then the
// lines; an emptied list too (the payer line alone), so that removed
// deposits do not come back with the old file. Nothing is written for a
// proposal without a usable name, nor when there are no deposits and no
// file (NothingToWrite). The caller holds the file's lock: the question
// before a file is replaced is judged under it (ReplaceFileAsRead,
// document/save_consent.h). Raises on a failed write. The messages and the
// rest of a save are SaveDepositInfo's (document/companion_files.h).
CompanionWrite WriteDepositFile(const QString& folder, const QString& name, const QString& payer,
                                const QStringList& lines);
