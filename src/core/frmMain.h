// The main window: the program's one multiple-document window, maximised,
// that holds the seven proposal pages as child windows, with the toolbar,
// info bar, status bar, the page scroll bar and the menu bar. Its load is the
// program's real start-up; closing it asks to save changed work and ends the
// program.
#pragma once

#include "core/toolbar.h"
#include "platform/controls.h"
#include "shared/main_window_face.h"

class PageWindow;

class frmMain : public MainWindowFace {
public:
    frmMain();

    // The window's life cycle.
    void Form_Load() override { MDIForm_Load(); }
    void Form_QueryUnload(int& cancel, int unloadMode) override { MDIForm_QueryUnload(cancel, unloadMode); }
    void Form_Resize() override { MDIForm_Resize(); }
    void Form_Unload(int& cancel) override { MDIForm_Unload(cancel); }
    void MDIForm_Load();
    void MDIForm_QueryUnload(int& cancel, int unloadMode);
    void MDIForm_Resize();
    void MDIForm_Unload(int& cancel);

    // The inner size of the window left for the pages: the client area less
    // the bars docked at its edges (twips).
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // Docks the bars at the window's edges and fits the page area between them.
    void LayOutBars();

    // Every image of the window gets the hand pointer (called once by the load).
    void LoadPageButtonCursors();

    // Toolbar, info bar, status bar and scroll bar handlers.
    void imgNew_MouseDown(int button, int shift, double x, double y);
    void imgNew_MouseMove(int button, int shift, double x, double y);
    void imgNew_MouseUp(int button, int shift, double x, double y);
    void imgOpen_MouseDown(int button, int shift, double x, double y);
    void imgOpen_MouseMove(int button, int shift, double x, double y);
    void imgOpen_MouseUp(int button, int shift, double x, double y);
    void imgFootNotes_MouseDown(int button, int shift, double x, double y);
    void imgFootNotes_MouseMove(int button, int shift, double x, double y);
    void imgFootNotes_MouseUp(int button, int shift, double x, double y);
    void imgPrint_Click();
    void imgPrint_MouseMove(int button, int shift, double x, double y);
    void imgSave_Click();
    void imgSave_MouseMove(int button, int shift, double x, double y);
    void imgSaveAs_Click();
    void imgSaveAs_MouseMove(int button, int shift, double x, double y);
    void imgSpellCheck_Click();
    void imgSpellCheck_MouseMove(int button, int shift, double x, double y);
    void imgSearch_Click();
    void imgSearch_MouseMove(int button, int shift, double x, double y);
    void imgPage_Click(int index);
    void picTop_MouseMove(int button, int shift, double x, double y);
    void picInfo_MouseMove(int button, int shift, double x, double y);
    void cmdClearMem_Click();
    void cmdPreview_Click();
    void cmdReCalc_Click();
    void cmdTaxRate_Click();
    void lblDir_MouseMove(int button, int shift, double x, double y);
    void VScroll1_Change();
    void VScroll1_Scroll();

    // A toolbar image whose menu command is not built is disabled: greyed,
    // without hover frame or click.
    void EnableToolbarImages();

private:
    // The load's steps, in their order.
    void ShowBarsAndControls();
    void ReadStartingSettings();
    void SetStartingModes();
    void BuildHiddenPages();
    void StartFirstProposal();
    void ShowCommandsAndColumns();
    // The bars' design, one bar after another.
    void DesignBars();
    void DesignToolbarImages();
    void DesignPageButtons();
    void DesignToolbarButtons();
    void DesignButtonFrames();
    void DesignInfoBar();
    void DesignStorageBar();
    void DesignStatusBar();
    void DesignScrollBar();
    void ConnectBarEvents();
    // Runs a menu item's command when it has one (the toolbar calls the
    // commands directly, as the menu would).
    static void RunCommand(vb::Menu& item);
    bool OverControlOf(const vb::Control& bar, double x, double y) const;

    bool closing_ = false;
};

// IsWideScreen: shared/wide_screen.h.
