// Kestrove's one window: a folder list and a list of the upgrade files of
// the shown folder; a click on a file offers it for the upgrade, OK installs
// it in place of the main program's executable.
#pragma once

#include <QString>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class frmUpgradeFile : public vb::Form {
public:
    frmUpgradeFile();
    void Form_Load() override;

    void Dir1_Change();
    void Dir1_Click();
    void Dir1_DblClick();
    void FileList1_Click();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdOpenBack_Click();

    const QString& ProgramFolder() const { return programFolder_; }
    const QString& CurrentFolder() const { return currentFolder_; }
    // The folder the folder list shows (ending in "/").
    const QString& ListFolder() const { return listFolder_; }

    vb::Label lblHelp{this, QStringLiteral("lblHelp")};
    vb::Label lblDir1{this, QStringLiteral("lblDir1")};
    vb::ListBox Dir1{this, QStringLiteral("Dir1")};
    vb::Label lblFileList1{this, QStringLiteral("lblFileList1")};
    vb::ListBox FileList1{this, QStringLiteral("FileList1")};
    // The confirm panel: shown over the lists once a file is clicked.
    vb::Label lblPointOpen{this, QStringLiteral("lblPointOpen")};
    vb::Label lblOpenFileName{this, QStringLiteral("lblOpenFileName")};
    vb::CommandButton cmdOpenOK{this, QStringLiteral("cmdOpenOK")};
    vb::CommandButton cmdOpenCancel{this, QStringLiteral("cmdOpenCancel")};
    vb::CommandButton cmdOpenBack{this, QStringLiteral("cmdOpenBack")};

private:
    // Lists `folder`'s sub-folders in the folder list; false when it cannot be read.
    bool ShowFolder(const QString& folder);
    void ShowConfirmPanel(bool show);

    QString programFolder_;
    QString currentFolder_;
    QString listFolder_;
    QString chosenFile_;
};
