// The address window: one record of the personal or the business address
// book in eleven boxes beside the book's sorted name list; the same window
// edits the firm's own data (the company role) and carries the import panel
// and batch bar through which address lists are imported from the clipboard.
#pragma once

#include <QString>

#include "addressbook/address_view.h"

class frmAddress : public AddressView {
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
