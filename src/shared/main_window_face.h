// The main window as the code below it sees it: its menu bar, its bars and
// the page in front. The pages, the open proposal, printing and the tool
// windows write to these controls (the status line, the Recalculate button,
// the menu items' states) but never run the main window's own handlers; those
// stay with the window itself in core/.
//
// The window is made on first use, like every window of the program; which
// class makes it is told at start-up by InstallMainWindow (core/frmMain.h).
#pragma once

#include <functional>

#include "platform/form.h"
#include "shared/main_menu.h"
#include "shared/main_window_bars.h"

class PageWindow;

class MainWindowFace : public vb::Form, public MainMenuBar, public MainWindowBars {
public:
    // The page window in front (the shown page).
    PageWindow* ActiveForm() const { return activeForm_; }
    void SetActiveForm(PageWindow* page) { activeForm_ = page; }

    // Docks the bars at the window's edges and fits the page area between
    // them, as the window lays itself out.
    void ArrangeBars()
    {
        if (arrangeBars_)
            arrangeBars_();
    }

protected:
    MainWindowFace();
    // The window's own layout, handed over when it is made.
    std::function<void()> arrangeBars_;

private:
    PageWindow* activeForm_ = nullptr;
};

// The main window, made on first use by the maker that start-up installed.
MainWindowFace& MainWindow();

// Start-up tells the face which window to make (the main window's file).
using MainWindowMaker = MainWindowFace& (*)();
void SetMainWindowMaker(MainWindowMaker maker);
