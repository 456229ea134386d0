// The bars of the main window: their design, their handlers and the pictures
// of the toolbar, which the program draws itself.
#include "core/toolbar.h"

#include <iterator>

#include "core/frmMain.h"
#include "shared/document_state.h"
#include "document/block_memory.h"
#include "document/page_guides.h"
#include "document/page_switch.h"
#include "document/toolbar_frames.h"
#include "document/totals.h"
#include "output/print_preview.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/drawsurface.h"
#include "platform/errors.h"
#include "platform/vbformat.h"

namespace {

// Separates the lines of the recalculation message box shown by cmdReCalc_Click.
const QString kCrLf = QStringLiteral("\r\n");

// Pictures are drawn at twice the size they show at, so they stay crisp when
// stretched onto a 240-twip image.
constexpr int kPictureSize = 32;

using Canvas = vb::PictureCanvas;

// Draws a sheet of paper whose top-right corner is folded down. The outline is one closed
// five-sided path, and the fold is 30% of the width. For New (left 7, width 18) that gives right
// 25 and fold 5.4, so the corner is cut from (19.6, 3) to (25, 8.4).
void DrawSheet(Canvas& p, double left, double top, double width, double height, long fill)
{
    const double fold = width * 0.3;
    const double right = left + width;
    const double bottom = top + height;
    p.SetPen(vb::RGB(60, 60, 60), 1.6);
    p.SetFill(fill);
    p.PathStart({left, top});
    p.PathLine({right - fold, top});
    p.PathLine({right, top + fold});
    p.PathLine({right, bottom});
    p.PathLine({left, bottom});
    p.PathClose();
    p.DrawPath();
    // The crease is drawn after the filled path so that the fill does not cover it.
    p.Polyline({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}});
}

// Draws count horizontal lines, each step units below the previous one. For Print (top 23, count
// 2, step 3) that gives lines at y 23 and 26, running from x 11 to 21.
void DrawTextLines(Canvas& p, double left, double right, double top, int count, double step)
{
    p.SetPen(vb::RGB(90, 90, 140), 1.6);
    for (int i = 0; i < count; ++i)
        p.Line({left, top + i * step}, {right, top + i * step});
}

// Save and SaveAs both start from this disk, so SaveAs differs only by the pen stroke drawn over
// it. All coordinates are in the 32-unit canvas.
void DrawDisk(Canvas& p)
{
    p.SetPen(vb::RGB(20, 30, 80), 1.6);
    p.SetFill(vb::RGB(40, 70, 160));
    p.Rectangle(4, 4, 24, 24, 2);
    p.SetFill(vb::RGB(235, 235, 235));
    p.Rectangle(9, 5, 14, 9);
    p.SetFill(vb::RGB(200, 200, 200));
    p.Rectangle(10, 19, 12, 9);
    p.SetFill(vb::RGB(40, 70, 160));
    p.Rectangle(18, 21, 2, 5);
}

}  // namespace

// Each call draws onto a fresh 32 by 32 canvas and hands back its picture. The switch has no
// default, so a value it does not list returns an empty picture.
vb::Picture DrawToolbarPicture(ToolbarPicture which)
{
    Canvas p(kPictureSize, kPictureSize);
    switch (which) {
    case ToolbarPicture::New:
        DrawSheet(p, 7, 3, 18, 26, vb::vbWhite);
        break;
    case ToolbarPicture::Open:
        p.SetPen(vb::RGB(110, 80, 10), 1.6);
        p.SetFill(vb::RGB(230, 190, 80));
        p.Rectangle(3, 9, 22, 18);
        p.Rectangle(3, 6, 9, 4);
        p.SetFill(vb::RGB(250, 215, 110));
        p.Polygon({{7, 14}, {29, 14}, {25, 27}, {3, 27}});
        break;
    case ToolbarPicture::Save:
        DrawDisk(p);
        break;
    case ToolbarPicture::SaveAs:
        DrawDisk(p);
        // The pen lies across the disk's lower right from (16, 30) to (30, 16). The short light
        // segment at its lower-left end, from (15, 31) to (17, 29), is its tip.
        p.SetPen(vb::RGB(160, 40, 20), 2.4);
        p.Line({16, 30}, {30, 16});
        p.SetPen(vb::RGB(250, 220, 120), 1.2);
        p.Line({15, 31}, {17, 29});
        break;
    case ToolbarPicture::SpellCheck:
        p.SetFont(QStringLiteral("Arial"), 11, true);
        p.SetPen(vb::RGB(30, 30, 110));
        // The letters fill the top 14 units, leaving the lower half for the green tick below them.
        p.CentredText(0, 1, 32, 14, QStringLiteral("ABC"));
        p.SetPen(vb::RGB(20, 140, 40), 3.2, true);
        p.Polyline({{8, 21}, {14, 28}, {26, 15}});
        break;
    case ToolbarPicture::Search:
        p.SetPen(vb::RGB(50, 50, 50), 2.4);
        p.SetFill(vb::RGB(200, 230, 255));
        p.Ellipse(4, 4, 16, 16);
        p.SetPen(vb::RGB(90, 60, 30), 4.5, true);
        p.Line({19, 19}, {28, 28});
        break;
    case ToolbarPicture::Print:
        p.SetPen(vb::RGB(50, 50, 50), 1.6);
        p.SetFill(vb::vbWhite);
        p.Rectangle(9, 3, 14, 10);
        p.SetFill(vb::RGB(170, 170, 170));
        p.Rectangle(3, 12, 26, 11, 2);
        p.SetFill(vb::vbWhite);
        p.Rectangle(8, 19, 16, 10);
        DrawTextLines(p, 11, 21, 23, 2, 3);
        break;
    case ToolbarPicture::Footnotes:
    case ToolbarPicture::FootnotesPresent:
        // Both footnote pictures share one sheet. The plain one is pale yellow and empty. The
        // "present" one is white, with four text lines at y 13, 17, 21 and 25 and a red dot.
        DrawSheet(p, 6, 3, 20, 26, which == ToolbarPicture::Footnotes ? vb::RGB(255, 255, 210) : vb::vbWhite);
        if (which == ToolbarPicture::FootnotesPresent) {
            DrawTextLines(p, 9, 21, 13, 4, 4);
            // With no pen, the red dot is drawn with no outline.
            p.SetPen(Canvas::kNone);
            p.SetFill(vb::RGB(200, 30, 30));
            p.Ellipse(18, 20, 10, 10);
        }
        break;
    }
    return p.TakePicture();
}

// Index 0 to 5 is labelled "1" to "6", and index 6 or higher is labelled "C". A pressed button has
// a blue-grey face, dark top and left edges, light bottom and right edges, and white text moved
// one unit right and down so it looks pushed in.
vb::Picture DrawPageButtonPicture(int index, bool pressed)
{
    Canvas p(kPictureSize, kPictureSize);
    p.FillRectangle(1, 1, 30, 30, pressed ? vb::RGB(120, 140, 190) : vb::RGB(225, 225, 225));
    // A raised button is light at the top and left, a pressed one dark there.
    const long light = vb::RGB(255, 255, 255);
    const long dark = vb::RGB(80, 80, 80);
    p.SetPen(pressed ? dark : light, 2);
    p.Line({1, 1}, {31, 1});
    p.Line({1, 1}, {1, 31});
    p.SetPen(pressed ? light : dark, 2);
    p.Line({31, 1}, {31, 31});
    p.Line({1, 31}, {31, 31});
    p.SetFont(QStringLiteral("Arial"), 20, true);
    p.SetPen(pressed ? vb::vbWhite : vb::vbBlack);
    // For example, index 4 gives "5" and index 6 gives "C", which matches the "Page 6 Copy" tip in
    // DesignPageButtons.
    const QString label = index >= 6 ? QStringLiteral("C") : QString::number(index + 1);
    const double shift = pressed ? 1 : 0;
    p.CentredText(1 + shift, 1 + shift, 30, 30, label);
    return p.TakePicture();
}

// ---- Design ---------------------------------------------------------------------

void frmMain::DesignBars()
{
    DesignToolbarImages();
    DesignPageButtons();
    DesignToolbarButtons();
    DesignButtonFrames();
    DesignInfoBar();
    DesignStorageBar();
    DesignStatusBar();
    DesignScrollBar();
}

// The toolbar and its command images.
void frmMain::DesignToolbarImages()
{
    picTop.SetBorderStyle(0);
    picTop.SetHeight(kToolbarHeight);
    // The first seven images are 360 twips apart, from 60 to 2220, and the footnotes image sits
    // alone at 11040. Each image is 240 by 240 twips at y 60 and is stretched, so its 32-unit
    // picture is scaled to fit.
    const struct {
        vb::Image* image;
        double x;
        const char* tip;
        ToolbarPicture picture;
    } images[] = {
        {&imgNew, 60, "Create New File", ToolbarPicture::New},
        {&imgOpen, 420, "Open existing file", ToolbarPicture::Open},
        {&imgSave, 780, "Save Current File", ToolbarPicture::Save},
        {&imgSaveAs, 1140, "Save File as...", ToolbarPicture::SaveAs},
        {&imgSpellCheck, 1500, "Check Spelling", ToolbarPicture::SpellCheck},
        {&imgSearch, 1860, "Search for...", ToolbarPicture::Search},
        {&imgPrint, 2220, "Print All Pages", ToolbarPicture::Print},
        {&imgFootNotes, 11040, "Show Footnotes", ToolbarPicture::Footnotes},
    };
    for (const auto& i : images) {
        i.image->SetContainer(&picTop);
        i.image->Move(i.x, 60, 240, 240);
        i.image->SetStretch(true);
        i.image->SetPicture(DrawToolbarPicture(i.picture));
        i.image->SetToolTipText(QString::fromLatin1(i.tip));
    }
}

// The PAGE caption and the seven page buttons.
void frmMain::DesignPageButtons()
{
    lblPage.SetContainer(&picTop);
    lblPage.SetCaption(QStringLiteral("PAGE"));
    lblPage.SetForeColor(vb::vbBlack);
    lblPage.SetBackStyle(0);
    lblPage.SetFont(vb::FontSpec{QStringLiteral("Arial"), 8.25, true});
    lblPage.SetAutoSize(true);
    lblPage.Move(2640, 120);

    // There is one tip for each of the seven buttons. Element 0 is the one made at design time;
    // Load creates elements 1 to 6 of the array. Button i sits at 3120 + 300·i, so button 6 is at
    // 4920, and that button is made hidden.
    const char* pageTips[7] = {"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Totals and Contract Page",
                               "Page 6 Copy"};
    for (int i = 0; i <= 6; ++i) {
        vb::Image& button = i == 0 ? imgPage.Design() : imgPage.Load(i);
        button.SetContainer(&picTop);
        button.Move(3120 + 300 * i, 60, 240, 240);
        button.SetStretch(true);
        button.SetToolTipText(QString::fromLatin1(pageTips[i]));
        button.SetVisible(i != 6);
    }
}

// The command buttons of the toolbar.
void frmMain::DesignToolbarButtons()
{
    // The four buttons are 1440 twips apart and 1395 wide, which leaves a 45-twip gap between
    // them. Clearing TabStop keeps the Tab key from moving to the toolbar.
    const struct {
        vb::CommandButton* button;
        double x;
        const char* caption;
        const char* tip;
    } buttons[] = {
        {&cmdTaxRate, 5220, "Sales Tax Rate", ""},
        {&cmdReCalc, 6660, "Recalculate", "Shortcut = F11"},
        {&cmdClearMem, 8100, "Clear Selected", "Shortcut = CTRL + D"},
        {&cmdPreview, 9540, "Print Preview", "Shortcut = CTRL + R"},
    };
    for (const auto& b : buttons) {
        b.button->SetContainer(&picTop);
        b.button->Move(b.x, 60, 1395, 255);
        b.button->SetCaption(QString::fromLatin1(b.caption));
        b.button->SetToolTipText(QString::fromLatin1(b.tip));
        b.button->SetTabStop(false);
    }
    // Shown at the end of the load.
    cmdTaxRate.SetVisible(false);
    cmdReCalc.SetVisible(false);
    cmdClearMem.SetVisible(false);
}

// The two frames: raised (0) light at the top and left; pressed (1) the reverse.
void frmMain::DesignButtonFrames()
{
    const long windowText = vb::vbWindowText;
    // Builds two hidden four-line frames, each 300 twips wide, spanning y 30 to 330. Frame 0 is
    // raised: white top and left, black right, window-text bottom. Frame 1 is pressed: black top
    // and left, white right and bottom.
    for (int k = 0; k <= 1; ++k) {
        vb::Line& top = k == 0 ? lneTop.Design() : lneTop.Load(k);
        vb::Line& left = k == 0 ? lneLeft.Design() : lneLeft.Load(k);
        vb::Line& right = k == 0 ? lneRight.Design() : lneRight.Load(k);
        vb::Line& bottom = k == 0 ? lneBottom.Design() : lneBottom.Load(k);
        for (vb::Line* l : {&top, &left, &right, &bottom}) {
            l->SetContainer(&picTop);
            l->SetVisible(false);
        }
        top.SetPoints(0, 30, 300, 30);
        bottom.SetPoints(0, 330, 300, 330);
        left.SetPoints(0, 30, 0, 330);
        right.SetPoints(300, 30, 300, 330);
        top.SetBorderColor(k == 0 ? vb::vbWhite : vb::vbBlack);
        left.SetBorderColor(k == 0 ? vb::vbWhite : vb::vbBlack);
        right.SetBorderColor(k == 0 ? vb::vbBlack : vb::vbWhite);
        bottom.SetBorderColor(k == 0 ? windowText : vb::vbWhite);
    }
}

// The info bar: the proposal's name and its folder.
void frmMain::DesignInfoBar()
{
    const long windowText = vb::vbWindowText;
    picInfo.SetBorderStyle(0);
    // The info bar's height comes from kInfoBarHeight, and its labels size themselves to their
    // captions.
    picInfo.SetHeight(kInfoBarHeight);
    picInfo.SetForeColor(windowText);
    picInfo.SetSurfaceForeColor(windowText);
    lblEvent.SetContainer(&picInfo);
    lblEvent.SetBackStyle(0);
    lblEvent.SetUseMnemonic(false);
    lblEvent.SetAutoSize(true);
    lblEvent.SetCaption(QStringLiteral("Proposal for:"));
    lblEvent.Move(60, 60);
    lblDir.SetContainer(&picInfo);
    lblDir.SetBackStyle(0);
    lblDir.SetUseMnemonic(false);
    lblDir.SetAutoSize(true);
    // This caption is only what the label shows until other code sets the folder.
    lblDir.SetCaption(QStringLiteral("Loading Fonts..."));
    lblDir.Move(5760, 60);
}

// The storage bar: never shown; it keeps the page buttons' pictures and the search lists.
void frmMain::DesignStorageBar()
{
    // For page i, the raised picture (k 0) sits at x 60 + 600·i and the pressed one (k 1) 270
    // twips to its right. For example, page 2 has its pictures at 1260 and 1530.
    picStorage.SetVisible(false);
    picStorage.SetHeight(kStorageBarHeight);
    for (int i = 0; i <= 6; ++i) {
        vb::ControlArray<vb::Image>& pair = PageButtonPictures(i);
        for (int k = 0; k <= 1; ++k) {
            vb::Image& picture = k == 0 ? pair.Design() : pair.Load(k);
            picture.SetContainer(&picStorage);
            picture.Move(60 + 600 * i + 270 * k, 60, 240, 240);
            picture.SetStretch(true);
            picture.SetPicture(DrawPageButtonPicture(i, k == 1));
        }
    }
    // Element 0 of imgFNote is the plain footnotes picture and element 1 the one with footnotes
    // present. They sit at 4500 and 4770.
    for (int k = 0; k <= 1; ++k) {
        vb::Image& picture = k == 0 ? imgFNote.Design() : imgFNote.Load(k);
        picture.SetContainer(&picStorage);
        picture.Move(4500 + 270 * k, 60, 240, 240);
        picture.SetStretch(true);
        picture.SetPicture(DrawToolbarPicture(k == 0 ? ToolbarPicture::Footnotes : ToolbarPicture::FootnotesPresent));
    }
    // Three list boxes, at x 5400, 6700 and 8000, are kept hidden inside the hidden storage bar.
    for (int k = 0; k <= 2; ++k) {
        vb::ListBox& list = k == 0 ? lstResults.Design() : lstResults.Load(k);
        list.SetContainer(&picStorage);
        list.Move(5400 + 1300 * k, 0, 1215, 400);
        list.SetVisible(false);
    }
}

// The status bar.
void frmMain::DesignStatusBar()
{
    picBottom.SetHeight(kStatusBarHeight);
    // The captions, the labels and kStatusLabelLeft are read with the same index i, so the three
    // must stay in the same order and have six entries each. lblPrinted starts with an empty
    // caption.
    const char* captions[] = {"Running Total =", "Text Area =", "Cursor Location =", "Text Position =",
                              "Highest Page", ""};
    vb::Label* const status[] = {&lblTotal, &lblTextNum, &lblCurPos, &lblTextPos, &lblHighestPage, &lblPrinted};
    for (size_t i = 0; i < std::size(status); ++i) {
        vb::Label* label = status[i];
        label->SetContainer(&picBottom);
        label->SetBackStyle(0);
        label->SetUseMnemonic(false);
        label->SetAutoSize(true);
        label->SetCaption(QString::fromLatin1(captions[i]));
        label->Move(kStatusLabelLeft[i], 60);
        // Every caption change re-lays out the whole status bar, and the call after the loop does
        // the first layout.
        label->Events.Change = [this](int) { ArrangeStatusLabels(); };
    }
    ArrangeStatusLabels();
}

// The pages' scroll bar at the right edge.
void frmMain::DesignScrollBar()
{
    picScroll.SetBorderStyle(0);
    picScroll.SetBackColor(vb::vbWindowBackground);
    picScroll.SetWidth(kScrollBarWidth);
    VScroll1.SetContainer(&picScroll);
    VScroll1.SetTabStop(false);
    // VScroll1 is registered as the wheel target, and clearing TabStop keeps the Tab key off the
    // scroll bar.
    SetWheelTarget(&VScroll1);
}

void frmMain::ConnectBarEvents()
{
    // Each lambda drops the event's leading index argument, except imgPage's, which passes the
    // index on. New, Open and Footnotes act on mouse down and clear their frames on mouse up; the
    // other images act on Click.
    imgNew.Events.MouseDown = [this](int, int b, int s, double x, double y) { imgNew_MouseDown(b, s, x, y); };
    imgNew.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgNew_MouseMove(b, s, x, y); };
    imgNew.Events.MouseUp = [this](int, int b, int s, double x, double y) { imgNew_MouseUp(b, s, x, y); };
    imgOpen.Events.MouseDown = [this](int, int b, int s, double x, double y) { imgOpen_MouseDown(b, s, x, y); };
    imgOpen.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgOpen_MouseMove(b, s, x, y); };
    imgOpen.Events.MouseUp = [this](int, int b, int s, double x, double y) { imgOpen_MouseUp(b, s, x, y); };
    imgFootNotes.Events.MouseDown = [this](int, int b, int s, double x, double y) {
        imgFootNotes_MouseDown(b, s, x, y);
    };
    imgFootNotes.Events.MouseMove = [this](int, int b, int s, double x, double y) {
        imgFootNotes_MouseMove(b, s, x, y);
    };
    imgFootNotes.Events.MouseUp = [this](int, int b, int s, double x, double y) { imgFootNotes_MouseUp(b, s, x, y); };
    imgPrint.Events.Click = [this](int) { imgPrint_Click(); };
    imgPrint.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgPrint_MouseMove(b, s, x, y); };
    imgSave.Events.Click = [this](int) { imgSave_Click(); };
    imgSave.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgSave_MouseMove(b, s, x, y); };
    imgSaveAs.Events.Click = [this](int) { imgSaveAs_Click(); };
    imgSaveAs.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgSaveAs_MouseMove(b, s, x, y); };
    imgSpellCheck.Events.Click = [this](int) { imgSpellCheck_Click(); };
    imgSpellCheck.Events.MouseMove = [this](int, int b, int s, double x, double y) {
        imgSpellCheck_MouseMove(b, s, x, y);
    };
    imgSearch.Events.Click = [this](int) { imgSearch_Click(); };
    imgSearch.Events.MouseMove = [this](int, int b, int s, double x, double y) { imgSearch_MouseMove(b, s, x, y); };
    // Only elements up to UBound at this moment get a handler, so this must run after
    // DesignPageButtons has loaded elements 1 to 6.
    for (int i = 0; i <= imgPage.UBound(); ++i)
        imgPage(i).Events.Click = [this](int index) { imgPage_Click(index); };
    picTop.Events.MouseMove = [this](int, int b, int s, double x, double y) { picTop_MouseMove(b, s, x, y); };
    picInfo.Events.MouseMove = [this](int, int b, int s, double x, double y) { picInfo_MouseMove(b, s, x, y); };
    cmdClearMem.Events.Click = [this](int) { cmdClearMem_Click(); };
    cmdPreview.Events.Click = [this](int) { cmdPreview_Click(); };
    cmdReCalc.Events.Click = [this](int) { cmdReCalc_Click(); };
    cmdTaxRate.Events.Click = [this](int) { cmdTaxRate_Click(); };
    lblDir.Events.MouseMove = [this](int, int b, int s, double x, double y) { lblDir_MouseMove(b, s, x, y); };
    VScroll1.Events.Change = [this](int) { VScroll1_Change(); };
    VScroll1.Events.Scroll = [this](int) { VScroll1_Scroll(); };
}

// ---- Operations --------------------------------------------------------------------

void frmMain::LoadPageButtonCursors()
{
    // The custom pointer is set on every Image among the controls, not only the page buttons: the
    // toolbar images and the hidden storage pictures get it too.
    for (vb::Control* c : Controls()) {
        if (dynamic_cast<vb::Image*>(c))
            c->SetMousePointer(vb::vbCustom);
    }
}

// A menu item with no Click handler assigned does nothing, so a toolbar image tied to it does
// nothing either.
void frmMain::RunCommand(vb::Menu& item)
{
    if (item.Click)
        item.Click();
}

void frmMain::EnableToolbarImages()
{
    // Each image is enabled only when its paired menu item has a handler. This must run after the
    // commands are attached, for example AttachToolCommands setting mnuEditFind.Click, or the
    // images stay disabled.
    const std::pair<vb::Image*, vb::Menu*> images[] = {
        {&imgNew, &mnuFileNew},           {&imgOpen, &mnuFileOpenEvent},        {&imgSave, &mnuFileSaveEvent},
        {&imgSaveAs, &mnuFileSaveAs},     {&imgSpellCheck, &mnuEditSpellCheck}, {&imgSearch, &mnuEditFind},
        {&imgPrint, &mnuFilePrintAll},    {&imgFootNotes, &mnuFileOpenFootnotes},
    };
    for (const auto& [image, item] : images)
        image->SetEnabled(static_cast<bool>(item->Click));
}

// ---- Handlers ------------------------------------------------------------------------

void frmMain::imgNew_MouseDown(int, int, double, double)
{
    // The pressed frame is shown before the command runs, so it stays visible while the command
    // works; the mouse-up handler then clears it.
    ShowPressedFrame(imgNew);
    RunCommand(mnuFileNew);
}

void frmMain::imgNew_MouseMove(int, int, double, double)
{
    // Only New, Open and Footnotes check gHoverSuppressed. The other images show the hover frame
    // without checking it.
    if (!gHoverSuppressed)
        ShowHoverFrame(imgNew);
}

void frmMain::imgNew_MouseUp(int, int, double, double) { ClearToolbarButtonFrames(); }

void frmMain::imgOpen_MouseDown(int, int, double, double)
{
    ShowPressedFrame(imgOpen);
    RunCommand(mnuFileOpenEvent);
}

void frmMain::imgOpen_MouseMove(int, int, double, double)
{
    if (!gHoverSuppressed)
        ShowHoverFrame(imgOpen);
}

void frmMain::imgOpen_MouseUp(int, int, double, double) { ClearToolbarButtonFrames(); }

void frmMain::imgFootNotes_MouseDown(int, int, double, double)
{
    ShowPressedFrame(imgFootNotes);
    RunCommand(mnuFileOpenFootnotes);
}

void frmMain::imgFootNotes_MouseMove(int, int, double, double)
{
    if (!gHoverSuppressed)
        ShowHoverFrame(imgFootNotes);
}

void frmMain::imgFootNotes_MouseUp(int, int, double, double) { ClearToolbarButtonFrames(); }

void frmMain::imgPrint_Click()
{
    ShowPressedFrame(imgPrint);
    RunCommand(mnuFilePrintAll);
}

void frmMain::imgPrint_MouseMove(int, int, double, double) { ShowHoverFrame(imgPrint); }
void frmMain::imgSave_Click() { RunCommand(mnuFileSaveEvent); }
void frmMain::imgSave_MouseMove(int, int, double, double) { ShowHoverFrame(imgSave); }
void frmMain::imgSaveAs_Click() { RunCommand(mnuFileSaveAs); }
void frmMain::imgSaveAs_MouseMove(int, int, double, double) { ShowHoverFrame(imgSaveAs); }
void frmMain::imgSpellCheck_Click() { RunCommand(mnuEditSpellCheck); }
void frmMain::imgSpellCheck_MouseMove(int, int, double, double) { ShowHoverFrame(imgSpellCheck); }
void frmMain::imgSearch_Click() { RunCommand(mnuEditFind); }
void frmMain::imgSearch_MouseMove(int, int, double, double) { ShowHoverFrame(imgSearch); }
void frmMain::imgPage_Click(int index)
{
    // The page buttons are updated first. Focus is then given to the shown page, and a failure to
    // set it is ignored.
    UpdatePageButtons(index);
    // The keys go with the page shown: to its area that had them last, or
    // to its first area.
    if (PageWindow* page = ActiveForm(); page && page->Visible())
        vb::Try([page] { page->SetFocus(); });  // only the focus
}
// Whether (x, y) of a bar lies on one of the bar's shown controls. A mouse
// move over a control belongs to that control, not to the bar behind it (the
// window system may hand it on to the bar as well).
bool frmMain::OverControlOf(const vb::Control& bar, double x, double y) const
{
    // Lines are skipped because the frame lines lie over the images. Hidden controls do not count.
    // The bounds are half-open: imgNew spans x 60 to 300, so x = 300 is off it.
    for (vb::Control* c : Controls()) {
        if (c->Container() != &bar || !c->Visible() || dynamic_cast<vb::Line*>(c))
            continue;
        if (x >= c->Left() && x < c->Left() + c->Width() && y >= c->Top() && y < c->Top() + c->Height())
            return true;
    }
    return false;
}

void frmMain::picTop_MouseMove(int, int, double x, double y)
{
    // The hover frame goes only when the mouse is over bare bar, not over one of its controls.
    if (!OverControlOf(picTop, x, y))
        HideHoverFrame();
}

void frmMain::picInfo_MouseMove(int, int, double x, double y)
{
    if (!OverControlOf(picInfo, x, y))
        HideHoverFrame();
}

void frmMain::cmdClearMem_Click()
{
    // With no active page window this does nothing.
    if (ActiveForm())
        DeSelectAllControls(*ActiveForm());
}

void frmMain::cmdPreview_Click() { TogglePrintPreview(); }

void frmMain::cmdReCalc_Click()
{
    RecalculateTotals();
    // This pattern gives thousands separators and two decimals, so 1234.5 is shown as "1,234.50".
    const QString pattern = QStringLiteral("##,###.00");
    vb::MsgBox(QStringLiteral("All amounts have been recalculated.") + kCrLf + QStringLiteral("SubTotal = ")
                   + vb::Format(gSubTotal, pattern) + kCrLf + QStringLiteral("Taxable SubTotal = ")
                   + vb::Format(gTaxableSubTotal, pattern) + kCrLf + QStringLiteral("Sales Tax = ")
                   + vb::Format(gSalesTax, pattern) + kCrLf + QStringLiteral("Total = ") + vb::Format(gTotal, pattern)
                   + kCrLf + QStringLiteral("Deposit = ") + vb::Format(gDeposit, pattern) + kCrLf
                   + QStringLiteral("Balance = ") + vb::Format(gBalance, pattern),
               vb::vbOKOnly);
}

void frmMain::cmdTaxRate_Click() { RunCommand(mnuOptSalesTax); }

// The tip is rebuilt on every move, so it always matches the current caption, such as a folder
// path too long to read in the bar.
void frmMain::lblDir_MouseMove(int, int, double, double) { lblDir.SetToolTipText(lblDir.Caption()); }

void frmMain::VScroll1_Change()
{
    // One Change is swallowed and the flag is cleared, so the next Change scrolls as usual. Scroll
    // events do not look at the flag.
    if (gScrollIgnoreOnce) {
        gScrollIgnoreOnce = false;
        return;
    }
    if (ActiveForm())
        ScrollPage(*ActiveForm());
}

void frmMain::VScroll1_Scroll()
{
    // Scroll fires while the thumb is dragged, so the page follows the drag rather than waiting
    // for the Change at the end.
    if (ActiveForm())
        ScrollPage(*ActiveForm());
}
