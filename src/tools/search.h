// Searching the proposal's text areas for a phrase: the search dialog, the
// hits it collects in the main window's three result lists (label, key,
// snippet), and the results window that lists them.
#pragma once

#include <QString>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// The 40-character context of a hit at `pos` (counted from 1) of `text`: the
// phrase as typed when the hit opens the text, else the text from the start
// of the word before the matched one (or from its start), padded with blanks.
QString SearchSnippet(const QString& text, int pos, const QString& phrase);

class frmSearch : public vb::Form {
public:
    frmSearch();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void optSearch_Click(int Index);
    void cmbSearch_Change();
    void cmbSearch_KeyPress(int& keyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();

    vb::ControlArray<vb::OptionButton> optSearch{this, QStringLiteral("optSearch")};
    vb::Label lblSearch{this, QStringLiteral("lblSearch")};
    vb::ComboBox cmbSearch{this, QStringLiteral("cmbSearch")};
    vb::CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    vb::CommandButton cmdCancel{this, QStringLiteral("cmdCancel")};

private:
    void ExamineArea(vb::Form& page, vb::TextBox& area, int index, const QString& pageName);
    int hits_ = 0;
    bool found_ = false;
};

class frmSR : public vb::Form {
public:
    frmSR();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void lstResults_Click(int Index);

    vb::ControlArray<vb::Label> lblTop{this, QStringLiteral("lblTop")};
    vb::Label lblSearch{this, QStringLiteral("lblSearch")};
    vb::ControlArray<vb::ListBox> lstResults{this, QStringLiteral("lstResults")};

private:
    bool following_ = false;
};
