/*
 * Draws the toolbar's two button frames, the hover frame (0) and the pressed frame (1), as four
 * main-window lines each, placed around an image. Each Show call hides the other frame first, so
 * after it only that frame is visible. The calls also keep gHoverSuppressed: the pressed frame
 * sets it, and showing the hover frame or hiding the pressed one clears it.
 */
#include "document/toolbar_frames.h"

#include "shared/main_window_face.h"
#include "shared/document_state.h"

namespace {

constexpr int kHoverFrame = 0;
constexpr int kPressedFrame = 1;

void HideFrame(int k)
{
    MainWindowFace& main = MainWindow();
    main.lneLeft(k).SetVisible(false);
    main.lneRight(k).SetVisible(false);
    main.lneTop(k).SetVisible(false);
    main.lneBottom(k).SetVisible(false);
}

// The frame's vertical places are fixed by design; only its horizontal places
// follow the image (300 twips: the 240-twip image and 30 on each side).
void ShowFrameAround(int k, const vb::Image& image)
{
    MainWindowFace& main = MainWindow();
    // With the 240-twip image at Left 1000 the sides fall at 970 and 1270, and the top and bottom
    // lines run from 970 to 1270.
    const double left = image.Left() - 30;
    const double right = image.Left() + image.Width() + 30;
    vb::Line& l = main.lneLeft(k);
    l.SetX1(left);
    l.SetX2(left);
    l.SetVisible(true);
    vb::Line& r = main.lneRight(k);
    r.SetX1(right);
    r.SetX2(right);
    r.SetVisible(true);
    vb::Line& t = main.lneTop(k);
    t.SetX1(left);
    t.SetX2(left + 300);
    t.SetVisible(true);
    vb::Line& b = main.lneBottom(k);
    b.SetX1(left);
    b.SetX2(left + 300);
    b.SetVisible(true);
}

}  // namespace

void ShowHoverFrame(vb::Image& image)
{
    gHoverSuppressed = false;
    HidePressedFrame();
    ShowFrameAround(kHoverFrame, image);
}

void ShowPressedFrame(vb::Image& image)
{
    gHoverSuppressed = true;
    HideHoverFrame();
    ShowFrameAround(kPressedFrame, image);
}

void HideHoverFrame() { HideFrame(kHoverFrame); }

void HidePressedFrame()
{
    gHoverSuppressed = false;
    HideFrame(kPressedFrame);
}

void ClearToolbarButtonFrames()
{
    gHoverSuppressed = false;
    HideToolbarButtonFrames();
}

void HideToolbarButtonFrames()
{
    HideFrame(kHoverFrame);
    HideFrame(kPressedFrame);
}
