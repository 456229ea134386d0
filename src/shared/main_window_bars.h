// The bars around the proposal pages in the main window: the toolbar with its
// command images, page buttons and buttons; the info bar; the hidden storage
// bar with the page buttons' pictures and the search lists; the status bar;
// and the scroll bar at the right edge that scrolls the shown page. Their
// handlers are the main window's (core/toolbar.cpp); the controls are declared
// here because the pages and the open proposal write to them.
#pragma once

#include <QString>

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// Heights and widths of the bars, twips.
constexpr double kToolbarHeight = 375;
constexpr double kInfoBarHeight = 315;
constexpr double kStorageBarHeight = 435;
constexpr double kStatusBarHeight = 315;
constexpr double kScrollBarWidth = 255;
// Where the status bar's labels start, left to right (Running Total, Text
// Area, Cursor Location, Text Position, Highest Page, Printed).
constexpr double kStatusLabelLeft[] = {60, 3360, 5580, 7800, 10380, 12600};

class MainWindowBars {
private:
    vb::Form* barsForm_;  // declared first: the controls below are built on it

protected:
    explicit MainWindowBars(vb::Form* form) : barsForm_(form) {}

public:
    // Each status label starts where it was designed to, or further right
    // when the label before it is wider than the room it was given.
    void ArrangeStatusLabels();

    // ---- Toolbar -----------------------------------------------------------------
    vb::PictureBox picTop{barsForm_, QStringLiteral("picTop")};
    vb::Image imgNew{barsForm_, QStringLiteral("imgNew")};
    vb::Image imgOpen{barsForm_, QStringLiteral("imgOpen")};
    vb::Image imgSave{barsForm_, QStringLiteral("imgSave")};
    vb::Image imgSaveAs{barsForm_, QStringLiteral("imgSaveAs")};
    vb::Image imgSpellCheck{barsForm_, QStringLiteral("imgSpellCheck")};
    vb::Image imgSearch{barsForm_, QStringLiteral("imgSearch")};
    vb::Image imgPrint{barsForm_, QStringLiteral("imgPrint")};
    vb::Image imgFootNotes{barsForm_, QStringLiteral("imgFootNotes")};
    vb::Label lblPage{barsForm_, QStringLiteral("lblPage")};
    // Page buttons 0 to 5 show pages 1 to 6; 6 (the client's copy) is never visible.
    vb::ControlArray<vb::Image> imgPage{barsForm_, QStringLiteral("imgPage")};
    vb::CommandButton cmdTaxRate{barsForm_, QStringLiteral("cmdTaxRate")};
    vb::CommandButton cmdReCalc{barsForm_, QStringLiteral("cmdReCalc")};
    vb::CommandButton cmdClearMem{barsForm_, QStringLiteral("cmdClearMem")};
    vb::CommandButton cmdPreview{barsForm_, QStringLiteral("cmdPreview")};
    // The button looks: element 0 the raised (hover) frame, element 1 the pressed frame.
    vb::ControlArray<vb::Line> lneTop{barsForm_, QStringLiteral("lneTop")};
    vb::ControlArray<vb::Line> lneLeft{barsForm_, QStringLiteral("lneLeft")};
    vb::ControlArray<vb::Line> lneRight{barsForm_, QStringLiteral("lneRight")};
    vb::ControlArray<vb::Line> lneBottom{barsForm_, QStringLiteral("lneBottom")};

    // ---- Info bar --------------------------------------------------------------------
    vb::PictureBox picInfo{barsForm_, QStringLiteral("picInfo")};
    vb::Label lblEvent{barsForm_, QStringLiteral("lblEvent")};
    vb::Label lblDir{barsForm_, QStringLiteral("lblDir")};

    // ---- Storage bar (never visible) -------------------------------------------------
    vb::PictureBox picStorage{barsForm_, QStringLiteral("picStorage")};
    // Element 0 is a page button's released picture, element 1 its pressed picture.
    vb::ControlArray<vb::Image> imgP1{barsForm_, QStringLiteral("imgP1")};
    vb::ControlArray<vb::Image> imgP2{barsForm_, QStringLiteral("imgP2")};
    vb::ControlArray<vb::Image> imgP3{barsForm_, QStringLiteral("imgP3")};
    vb::ControlArray<vb::Image> imgP4{barsForm_, QStringLiteral("imgP4")};
    vb::ControlArray<vb::Image> imgP5{barsForm_, QStringLiteral("imgP5")};
    vb::ControlArray<vb::Image> imgP6{barsForm_, QStringLiteral("imgP6")};
    vb::ControlArray<vb::Image> imgP6_1{barsForm_, QStringLiteral("imgP6_1")};
    // The footnotes image's picture without (0) and with (1) a footnote file.
    vb::ControlArray<vb::Image> imgFNote{barsForm_, QStringLiteral("imgFNote")};
    // Hidden lists of the search windows.
    vb::ControlArray<vb::ListBox> lstResults{barsForm_, QStringLiteral("lstResults")};

    // ---- Status bar -----------------------------------------------------------------
    vb::PictureBox picBottom{barsForm_, QStringLiteral("picBottom")};
    vb::Label lblTotal{barsForm_, QStringLiteral("lblTotal")};
    vb::Label lblTextNum{barsForm_, QStringLiteral("lblTextNum")};
    vb::Label lblCurPos{barsForm_, QStringLiteral("lblCurPos")};
    vb::Label lblTextPos{barsForm_, QStringLiteral("lblTextPos")};
    vb::Label lblHighestPage{barsForm_, QStringLiteral("lblHighestPage")};
    // The PDF file the last print run wrote, after the page count (empty until then).
    vb::Label lblPrinted{barsForm_, QStringLiteral("lblPrinted")};

    // ---- Scroll bar of the pages ------------------------------------------------------
    vb::PictureBox picScroll{barsForm_, QStringLiteral("picScroll")};
    vb::VScrollBar VScroll1{barsForm_, QStringLiteral("VScroll1")};

    // The released (pressed = false) or pressed picture pair of page button
    // `index` 0 to 6 in the storage bar.
    vb::ControlArray<vb::Image>& PageButtonPictures(int index);
};
