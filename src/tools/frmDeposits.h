// The deposits manager: the payments a client made towards the displayed
// proposal (date received and amount), the payer's name and the running
// total, kept beside the proposal as its deposit file.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

// The date box rewrites a recognised date when it loses the focus.
extern bool& gDepositDateFormatting;
// Set between Edit Selected Item and the Add to List that replaces the line.
extern bool& gDepositEditing;
// The date box's text, and the amount box's text formatted "##,###,##0.00".
extern QString& gDepositDateText;
extern QString& gDepositAmountText;

class frmDeposits : public vb::Form {
public:
    frmDeposits();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    void txtDate_Change();
    void txtDate_KeyPress(int& keyAscii);
    void txtDate_LostFocus();
    void txtAmount_Change();
    void txtAmount_KeyPress(int& keyAscii);
    void cmdSave_Click();
    void mnuEditItem_Click();
    void mnuEditRemove_Click();
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuOptFormat_Click();

    vb::Label lblDate{this, QStringLiteral("lblDate")};
    vb::TextBox txtDate{this, QStringLiteral("txtDate")};
    vb::Label lblAmount{this, QStringLiteral("lblAmount")};
    vb::TextBox txtAmount{this, QStringLiteral("txtAmount")};
    vb::Label lblName{this, QStringLiteral("lblName")};
    vb::TextBox txtName{this, QStringLiteral("txtName")};
    vb::CommandButton cmdSave{this, QStringLiteral("cmdSave")};
    vb::ListBox lst{this, QStringLiteral("lst")};
    vb::Label lblTotal{this, QStringLiteral("lblTotal")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileSave{&mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S")};
    vb::Menu mnuFilePrint{&mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"), QStringLiteral("Ctrl+P")};
    vb::Menu mnuFileExit{&mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit")};
    vb::Menu mnuEdit{this, QStringLiteral("mnuEdit"), QStringLiteral("&Edit")};
    vb::Menu mnuEditItem{&mnuEdit, QStringLiteral("mnuEditItem"), QStringLiteral("&Edit Selected Item"), QStringLiteral("Ctrl+E")};
    vb::Menu mnuEditRemove{&mnuEdit, QStringLiteral("mnuEditRemove"), QStringLiteral("&Remove Selected from List"), QStringLiteral("Ctrl+R")};
    vb::Menu mnuOpt{this, QStringLiteral("mnuOpt"), QStringLiteral("Options")};
    vb::Menu mnuOptFormat{&mnuOpt, QStringLiteral("mnuOptFormat"), QStringLiteral("Do Not Apply Date Formatting")};

private:
    // The line Edit Selected Item took; Add to List replaces this one.
    int editIndex_ = -1;
    // The turn of the proposal the window was loaded from (ProposalTurn() of
    // document/proposal_windows.h, not the record gOnView) and the folder and
    // name of its deposit file, which the window keeps to when another
    // proposal comes on view while it is kept open.
    int proposal_ = 0;
    QString folder_;
    QString fileName_;
};

// A deposit list line: the date, two TABs, the currency symbol, a blank and
// the amount as formatted.
QString DepositLine(const QString& dateText, const QString& amountText);
