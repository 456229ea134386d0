// The proposal's deposit file: its base name + ".dep" in the proposal's
// folder. Line 1 is the payer ("Received from..."), each further line one
// deposit as the deposits list shows it (date, TAB, TAB, currency symbol,
// blank, amount "##,###,##0.00"); CRLF between lines, none after the last.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "shared/seam.h"
#include "storage/file_names.h"

// What the deposit procedures need of the deposits window frmDeposits. The
// window fills this in when it is built; a missing piece is skipped.
struct DepositsWindowLink {
    WindowSeam<QString()> payer{"gDepositsWindow.payer"};                       // txtName
    WindowSeam<void(const QString&)> setPayer{"gDepositsWindow.setPayer"};
    WindowSeam<QStringList()> listItems{"gDepositsWindow.listItems"};               // the lines of lst in list order
    WindowSeam<void(const QString&)> addListItem{"gDepositsWindow.addListItem"};
    WindowSeam<void(const QString&)> setTotalCaption{"gDepositsWindow.setTotalCaption"};  // lblTotal
};
extern DepositsWindowLink gDepositsWindow;

// The amount of one deposit line: the text after its last TAB (the whole line
// without a TAB), with the currency symbol, blanks and group separators
// allowed. A text that is no number counts as 0.
double DepositLineAmount(const QString& line);

// What reading the deposit file found.
enum class DepositsRead { NoFile, MatchProposal, DifferFromProposal };
// Fills the deposits window from the deposit file of gCurrentFolder and sums
// gDepositTotal; tells whether the total differs from the proposal's deposit.
// The warning is ReadDepositInfo's (document/companion_files.h).
DepositsRead ReadDepositFile();
// Sums the deposits window's list into gDepositTotal and shows it.
void RecalcDepositTotal();
// Writes the deposit file from the window: an emptied list too (the payer
// line alone), so that removed deposits do not come back with the old file.
// Nothing is written for a proposal without a usable name, nor when there are
// no deposits and no file (NothingToWrite). Raises on a failed write. The
// messages and the rest of a save are SaveDepositInfo's
// (document/companion_files.h).
CompanionWrite WriteDepositFile();
