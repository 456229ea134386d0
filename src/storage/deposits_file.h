// The proposal's deposit file: its base name + ".dep" in the proposal's
// folder. Line 1 is the payer ("Received from..."), each further line one
// deposit as the deposits list shows it (date, TAB, TAB, currency symbol,
// blank, amount "##,###,##0.00"); CRLF between lines, none after the last.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "shared/seam.h"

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

// Fills the deposits window from the deposit file of gCurrentFolder and sums
// gDepositTotal; warns when it differs from the proposal's deposit.
void ReadDepositInfo();
// Sums the deposits window's list into gDepositTotal and shows it.
void RecalcDepositTotal();
// Writes the deposit file from the window, puts the total into page 6's
// deposit box and clears gDepositsChanged.
void SaveDepositInfo();
