// The event dates list: the proposals of the proposals folder by event date,
// all of them, the expired ones or those within the next ten days. From it
// the user opens a proposal, prints the list, moves proposals out of the way
// into the "Backup" folder and moves them back.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

class frmDates : public vb::Form {
public:
    frmDates();
    void Form_Load() override;
    void lstDates_Click();
    void mnuFileOpen_Click();
    void mnuFilePrint_Click();
    void mnuOptDelete_Click();
    void mnuOptUndoDelete_Click();
    void mnuViewEventDates_Click();
    void mnuViewExpiredEvents_Click();
    void mnuViewNewEvents_Click();

    // Fills the list from the last scan (gEventDateLines).
    void FillList();

    vb::Label lblTitle{this, QStringLiteral("lblTitle")};
    vb::ListBox lstDates{this, QStringLiteral("lstDates")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileOpen{&mnuFile, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open Selected Proposal"), QStringLiteral("Ctrl+O")};
    vb::Menu mnuFilePrint{&mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("Print Events as Shown in List"), QStringLiteral("Ctrl+P")};
    vb::Menu mnuOpt{this, QStringLiteral("mnuOpt"), QStringLiteral("&Options")};
    vb::Menu mnuOptDelete{&mnuOpt, QStringLiteral("mnuOptDelete"), QStringLiteral("&Delete Selected Files"), QStringLiteral("Ctrl+D")};
    vb::Menu mnuOptUndoDelete{&mnuOpt, QStringLiteral("mnuOptUndoDelete"), QStringLiteral("&Restore Deleted Files"), QStringLiteral("Ctrl+R")};
    vb::Menu mnuView{this, QStringLiteral("mnuView"), QStringLiteral("&View")};
    vb::Menu mnuViewEventDates{&mnuView, QStringLiteral("mnuViewEventDates"), QStringLiteral("View &All Events")};
    vb::Menu mnuViewExpiredEvents{&mnuView, QStringLiteral("mnuViewExpiredEvents"), QStringLiteral("View E&xpired Events")};
    vb::Menu mnuViewNewEvents{&mnuView, QStringLiteral("mnuViewNewEvents"), QStringLiteral("View All Events within 10 Days of &Today")};

private:
    // Scans again in the current view and shows the result.
    void Rescan();
};

// The main window's three View commands: set the view, scan, show the list.
void ShowEventDates(bool expiredOnly, bool next10Days);
