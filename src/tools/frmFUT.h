// The frequent terms window: the current terms file as a sorted list to drag
// terms from onto the pages, the buttons that add, edit and remove terms and
// change their case, the auto-complete switch, and the menus that list, open,
// create and delete terms files and store the window's place. On wide
// screens it floats above the other windows without taking the focus.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

extern bool& gFUTOpen;           // the terms window is loaded
extern bool& gFUTListArrowKeys;  // the arrow keys move through the file list: its clicks load nothing

class frmFUT : public vb::Form {
public:
    frmFUT();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_DblClick() override;

    void cmdOpt_Click(int Index);
    void cmdCase_Click(int Index);
    void lstFUT_MouseDown(int Button);
    void lstFUT_MouseMove(int Button);
    void lstFUT_MouseUp();
    void lstMoreFUT_Click();
    void lstMoreFUT_KeyDown(int KeyCode);
    void lstMoreFUT_MouseDown();
    void mnuFileShowAll_Click();
    void mnuFileOpenFUT_Click();
    void mnuFileNewFUT_Click();
    void mnuFileDelete_Click();
    void mnuFileDefaultFUT_Click();
    void mnuWindowSavePosition_Click();

    vb::ListBox lstFUT{this, QStringLiteral("lstFUT")};
    vb::ListBox lstMoreFUT{this, QStringLiteral("lstMoreFUT")};
    vb::PictureBox picOpt{this, QStringLiteral("picOpt")};
    vb::ControlArray<vb::CommandButton> cmdOpt{this, QStringLiteral("cmdOpt")};
    vb::ControlArray<vb::CommandButton> cmdCase{this, QStringLiteral("cmdCase")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileShowAll{&mnuFile, QStringLiteral("mnuFileShowAll"), QStringLiteral("Show All Frequent Terms Files"), QStringLiteral("F5")};
    vb::Menu mnuFileOpenFUT{&mnuFile, QStringLiteral("mnuFileOpenFUT"), QStringLiteral("&Open Another Frequent Terms File"), QStringLiteral("Ctrl+O")};
    vb::Menu mnuFileNewFUT{&mnuFile, QStringLiteral("mnuFileNewFUT"), QStringLiteral("Create &New Frequent Terms File"), QStringLiteral("Ctrl+N")};
    vb::Menu mnuFileDelete{&mnuFile, QStringLiteral("mnuFileDelete"), QStringLiteral("Delete this Frequent Terms List")};
    vb::Menu mnuFileDefaultFUT{&mnuFile, QStringLiteral("mnuFileDefaultFUT"), QStringLiteral("Make this the Default Frequent Terms List")};
    vb::Menu mnuWindow{this, QStringLiteral("mnuWindow"), QStringLiteral("&Window")};
    vb::Menu mnuWindowSavePosition{&mnuWindow, QStringLiteral("mnuWindowSavePosition"), QStringLiteral("Save Window Position and Size")};

private:
    void PickTermsFile();
    bool dragArmed_ = false;
};

// The terms window, loaded first when it is not (its load shows it on wide
// screens).
frmFUT& TermsWindow();

// The design size of the terms window, twips.
inline constexpr double kFUTDesignWidth = 2685;
inline constexpr double kFUTDesignHeight = 4620;

// Connects the terms files and the term-list switching to the terms window.
void AttachTermsWindow();
