// The address window: one record of the personal or the business address
// book in eleven boxes beside the book's sorted name list; the same window
// edits the firm's own data (the company role) and carries the import panel
// and batch bar through which address lists are imported from the clipboard.
#pragma once

#include <QString>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

class frmAddress : public vb::Form {
public:
    frmAddress();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Record view.
    void txt_Change(int index);
    void txt_GotFocus(int index);
    void txt_KeyDown(int index, int& keyCode, int shift);
    void txt_KeyPress(int index, int& keyAscii);
    void txt_KeyUp(int index, int& keyCode, int shift);
    void txt_DblClick(int index);
    void txt_MouseMove(int index);
    void lstNames_Click();
    void cmdExit_Click();
    void cmdSave_Click();
    void mnuFileSave_Click();
    void mnuFileNew_Click();
    void mnuFileDelete_Click();
    void mnuFileOpenClientele_Click();
    void mnuFileOpenBusiness_Click();
    void mnuFilePrint_Click();
    void mnuEditFind_Click();
    void mnuEditFindAgain_Click();
    void mnuOptCopyAll_Click();
    void mnuOptCopyNameAddress_Click();
    void mnuOptMerge_Click();
    void mnuOptMergeExit_Click();
    void mnuOptMergeCeremony_Click();

    void DisableAllMenuOptions();
    void EnableLoadMenuOptions();
    void EnableTextChangeMenuOptions();

    // Import panel and batch bar.
    void mnuToolsImportBatch_Click();
    void lblFormat_Click(int index);
    void optList_Click(int index);
    void cmdRefresh_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void imgExit_Click();
    void cmdSaveBatchRecord_Click();
    void cmdSkipBatchRecord_Click();
    void cmdEndBatch_Click();
    void RefreshLabelCaptions(const QString& bookType);
    void RefreshFormatListTypes(int listType);
    // Shows or hides the record view while the import panel covers it.
    void ShowRecordView(bool show);
    // Shows a panel over the record view with the controls it holds.
    void ShowPanel(vb::Control& panel);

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

private:
    void DesignRecordView();
    void DesignImportPanel();
    void MoveFocusTo(int index);
    int NextBox(int index) const;
    int PreviousBox(int index) const;
};

// The address window, made on first use.
frmAddress& AddressWindow();
// Whether the address window is loaded now.
bool AddressWindowLoaded();

// Field texts shown in the boxes, in upper case, searched by Find.
inline constexpr int kAddressBoxCount = 11;
