// The address window as its procedures see it: the record boxes and their
// captions, the name list, the buttons, the import panel and batch bar and
// the menu items. The record store, the name list, the imports, the record
// checks and the company role fill and read these controls but never run
// the window's own handlers; those stay with the window (frmAddress).
//
// The window is made on first use; which class makes it is told at start-up
// (InstallSeams) through SetAddressViewMaker.
#pragma once

#include <QString>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

// The record boxes txt(0) .. txt(10), one for each field of a record.
inline constexpr int kAddressBoxCount = 11;

class AddressView : public vb::Form {
public:
    void DisableAllMenuOptions();
    void EnableLoadMenuOptions();
    void EnableTextChangeMenuOptions();

    vb::ControlArray<vb::TextBox> txt{this, QStringLiteral("txt")};
    vb::ControlArray<vb::Label> lblInfo{this, QStringLiteral("lblInfo")};
    vb::ListBox lstNames{this, QStringLiteral("lstNames")};
    vb::CommandButton cmdExit{this, QStringLiteral("cmdExit")};
    vb::CommandButton cmdSave{this, QStringLiteral("cmdSave")};

    vb::PictureBox picImport{this, QStringLiteral("picImport")};
    vb::Label lblMain{this, QStringLiteral("lblMain")};
    vb::CommandButton cmdHelp{this, QStringLiteral("cmdHelp")};
    vb::Label lblCat{this, QStringLiteral("lblCat")};
    vb::PictureBox picFormat{this, QStringLiteral("picFormat")};
    vb::ControlArray<vb::Label> lblFormat{this, QStringLiteral("lblFormat")};
    vb::Frame framList{this, QStringLiteral("framList")};
    vb::ControlArray<vb::OptionButton> optList{this, QStringLiteral("optList")};
    vb::Label lblSample{this, QStringLiteral("lblSample")};
    vb::CommandButton cmdRefresh{this, QStringLiteral("cmdRefresh")};
    vb::TextBox txtSample{this, QStringLiteral("txtSample")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};
    vb::Label imgExit{this, QStringLiteral("imgExit")};
    vb::PictureBox picBatchProcess{this, QStringLiteral("picBatchProcess")};
    vb::CommandButton cmdSaveBatchRecord{this, QStringLiteral("cmdSaveBatchRecord")};
    vb::CommandButton cmdSkipBatchRecord{this, QStringLiteral("cmdSkipBatchRecord")};
    vb::CommandButton cmdEndBatch{this, QStringLiteral("cmdEndBatch")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileOpen{&mnuFile, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open")};
    vb::Menu mnuFileOpenClientele{&mnuFileOpen, QStringLiteral("mnuFileOpenClientele"), QStringLiteral("&Personal Style Address Book"), QStringLiteral("Ctrl+R")};
    vb::Menu mnuFileOpenBusiness{&mnuFileOpen, QStringLiteral("mnuFileOpenBusiness"), QStringLiteral("&Business Style Address Book"), QStringLiteral("Ctrl+B")};
    vb::Menu mnuFileNew{&mnuFile, QStringLiteral("mnuFileNew"), QStringLiteral("Create &New Record"), QStringLiteral("Ctrl+N")};
    vb::Menu mnuFileDelete{&mnuFile, QStringLiteral("mnuFileDelete"), QStringLiteral("&Delete Current Record"), QStringLiteral("Ctrl+D")};
    vb::Menu mnuFileSave{&mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Save Current Record"), QStringLiteral("Ctrl+S")};
    vb::Menu mnuFilePrint{&mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print Current Record"), QStringLiteral("Ctrl+P")};
    vb::Menu mnuEdit{this, QStringLiteral("mnuEdit"), QStringLiteral("&Edit")};
    vb::Menu mnuEditFind{&mnuEdit, QStringLiteral("mnuEditFind"), QStringLiteral("Find"), QStringLiteral("Ctrl+F")};
    vb::Menu mnuEditFindAgain{&mnuEdit, QStringLiteral("mnuEditFindAgain"), QStringLiteral("Find A&gain"), QStringLiteral("Ctrl+G")};
    vb::Menu mnuOptions{this, QStringLiteral("mnuOptions"), QStringLiteral("&Options")};
    vb::Menu mnuOptMerge{&mnuOptions, QStringLiteral("mnuOptMerge"), QStringLiteral("Merge Client Info into Proposal")};
    vb::Menu mnuOptMergeExit{&mnuOptions, QStringLiteral("mnuOptMergeExit"), QStringLiteral("Merge Client Info into Proposal and Exit"), QStringLiteral("Ctrl+M")};
    vb::Menu mnuOptMergeCeremony{&mnuOptions, QStringLiteral("mnuOptMergeCeremony"), QStringLiteral("Merge Displayed Record into Venue Area")};
    vb::Menu mnuOptCopyNameAddress{&mnuOptions, QStringLiteral("mnuOptCopyNameAddress"), QStringLiteral("Copy Name and Address to Memory")};
    vb::Menu mnuOptCopyAll{&mnuOptions, QStringLiteral("mnuOptCopyAll"), QStringLiteral("Copy All to Memory")};
    vb::Menu mnuTools{this, QStringLiteral("mnuTools"), QStringLiteral("Tools")};
    vb::Menu mnuToolsImportBatch{&mnuTools, QStringLiteral("mnuToolsImportBatch"), QStringLiteral("Import Batch Address List from Memory"), QStringLiteral("Ctrl+I")};

protected:
    AddressView();
};

// The address window, made (and loaded) on first use by the maker that
// start-up installed.
AddressView& TheAddressView();

// Start-up tells the view which window to make (the address window's file).
using AddressViewMaker = AddressView& (*)();
void SetAddressViewMaker(AddressViewMaker maker);
