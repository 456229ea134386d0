// The file browser: a folder list and a file list over the file system,
// starting in the proposals folder and listing the files that match the
// pattern the calling command set. OK on a picked file opens it the way the
// pattern stands for (a proposal with its properties, a format, a terms list,
// a text file).
#pragma once

#include <QString>
#include <functional>

#include "shared/seam.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// Mirrors the "Ignore Associated Properties" box; set False each time the
// browser loads and kept after it closes.
extern bool& gIgnoreProperties;
// Delete mode: OK deletes the picked proposal with its companion files
// instead of opening it. Set by the Administrator's "Delete Old Files"; the
// browser's close ends it.
extern bool& gFileDeleteMode;

// What the browser asks of printing and the report: showing a chosen text
// file. Start-up (InstallSeams) fills it in; while it is missing the file is
// not shown.
struct FileBrowserServices {
    StartUpSeam<void(const QString& folder)> readTextFile{"gFileBrowserServices.readTextFile"};
};
extern FileBrowserServices gFileBrowserServices;

class frmFile : public vb::Form {
public:
    frmFile();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Shows `folder` (ending in "/"): its sub-folders and its matching files.
    void ShowFolder(const QString& folder);
    // The folder being browsed. The program's current folder follows it only
    // when a proposal is opened from it: a browse that opens no proposal
    // leaves the displayed proposal saving where it came from.
    const QString& BrowsedFolder() const { return folder_; }
    void Dir1_DblClick();
    void FileList1_Click();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdOpenBack_Click();
    void chkProp_Click();

    vb::Label lblHelp{this, QStringLiteral("lblHelp")};
    vb::Label lblFolder{this, QStringLiteral("lblFolder")};
    vb::ListBox Dir1{this, QStringLiteral("Dir1")};
    vb::Label lblFileName{this, QStringLiteral("lblFileName")};
    vb::ListBox FileList1{this, QStringLiteral("FileList1")};
    vb::Label lblPointOpen{this, QStringLiteral("lblPointOpen")};
    vb::Label lblOpenFileName{this, QStringLiteral("lblOpenFileName")};
    vb::CommandButton cmdOpenOK{this, QStringLiteral("cmdOpenOK")};
    vb::CommandButton cmdOpenCancel{this, QStringLiteral("cmdOpenCancel")};
    vb::CommandButton cmdOpenBack{this, QStringLiteral("cmdOpenBack")};
    vb::CheckBox chkProp{this, QStringLiteral("chkProp")};

private:
    void ShowOpenPanel(bool show);
    void DeletePickedProposal();
    bool loading_ = false;
    QString folder_;
};

// The files of `folder` whose names match one of the ";"-separated wildcards
// of `pattern`, ignoring letter case, sorted ignoring case.
QStringList MatchingFiles(const QString& folder, const QString& pattern);
// Whether `pattern` lists the pictures a logo can be chosen from.
bool IsPicturePattern(const QString& pattern);
