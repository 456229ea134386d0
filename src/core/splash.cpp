/*
 * Runs the splash window: its lasting state (loaded flag, centre, banner y, test frame wait) lives
 * in one SplashState object whose fields the exported globals alias. Form_Load fixes the centre
 * and the corner starts, the first Resize or Activate places the logo and arms the sequence, and
 * the next Activate runs GatherFourCorners once. That is 30 frames about 100 ms apart that
 * brighten the border and move four copies of the maker word inward, then the final texts, the
 * preferences and the fonts. Every wait and long step checks gSplashLoaded, so a click or Enter
 * that opens the main window and unloads the splash ends the sequence early.
 */
#include "core/splash.h"
#include "platform/program_state.h"

#include "document/preference_reading.h"

#include "core/frmMain.h"
#include "output/printer_fonts.h"
#include "pages/text_font.h"
#include "platform/drawsurface.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct SplashState {
    bool splashLoaded = false;
    int splashCenterX = 0;
    int splashCenterY = 0;
    int splashBannerY = 0;
    vb::TestHook<void(int)> frameWait{};
    bool operator==(const SplashState&) const = default;
};
// The globals below are references bound to this object's fields, so putting the object back also
// puts them back.
SplashState& TheSplashState() { return vb::ProgramState<SplashState>(); }

}  // namespace

bool& gSplashLoaded = TheSplashState().splashLoaded;
int& gSplashCenterX = TheSplashState().splashCenterX;
int& gSplashCenterY = TheSplashState().splashCenterY;
int& gSplashBannerY = TheSplashState().splashBannerY;

namespace {

const QString kMakerWord = QStringLiteral("TOLVANE");
const QString kSlogan = QStringLiteral("Software that works as hard as you do.");
// 30 frames of 100 ms make the gathering last about 3 seconds.
constexpr int kFrames = 30;
constexpr qint64 kFrameMilliseconds = 100;
// The grey ceiling: 15 + 16 × 14 = 239, so the border stops brightening at frame 15 and holds for
// the other 15 frames.
constexpr int kTopGrey = 239;

vb::TestHook<void(int)>& g_frameWait = TheSplashState().frameWait;

// The logo: a five-petalled flower in greys, drawn once.
vb::Picture SplashLogo()
{
    // Built on the first call and reused by every later one.
    static const vb::Picture logo = [] {
        vb::PictureCanvas p(138, 141);
        // Moving the origin to the middle of the 138 by 141 canvas makes each rotation turn about
        // the flower's centre.
        p.Translate(69, 70);
        for (int i = 0; i < 5; ++i) {
            p.Save();
            // Five turns of 72 degrees cover the full 360.
            p.Rotate(i * 72.0);
            p.PathStart({0, 0});
            // Two mirrored cubic curves run from the centre out to (0, -66) and back, making one
            // petal.
            p.PathCurve({-30, -18}, {-22, -62}, {0, -66});
            p.PathCurve({22, -62}, {30, -18}, {0, 0});
            p.SetPen(vb::RGB(230, 230, 230), 3);
            p.SetFill(vb::RGB(150, 150, 150));
            p.DrawPath();
            p.Restore();
        }
        p.SetPen(vb::RGB(255, 255, 255), 3);
        p.SetFill(vb::RGB(90, 90, 90));
        // Drawn after the petals, so the disc covers their joined bases.
        p.Circle({0, 0}, 15);
        return p.TakePicture();
    }();
    return logo;
}

// Classic conversion to a whole number of twips (halves to the even neighbour).
int WholeTwips(double value) { return vb::CInt(value); }

}  // namespace

int NextSplashGrey(int level)
{
    // The jump from 0 to 15 happens only on the first frame; negative levels and levels of 239 or
    // more come back unchanged.
    if (level == 0)
        return 15;
    if (level > 0 && level < kTopGrey)
        return level + 16;
    return level;
}

void DrawSplashText()
{
    frmSplash& splash = vb::Instance<frmSplash>();
    splash.Cls();
    splash.SetForeColor(vb::RGB(127, 127, 127));
    // The border rectangle, 15 twips in from the right and bottom edges.
    splash.Line(0, 0, splash.Width() - 15, splash.Height() - 15, vb::vbWhite, true);
    splash.SetFontSize(12);
    // Centres the maker word vertically: with a centre of 3600 and a text height of 300, the
    // banner sits at 3450.
    gSplashBannerY = WholeTwips(gSplashCenterY - splash.TextHeight(kMakerWord) / 2);
    splash.CurrentX = WholeTwips(gSplashCenterX - splash.TextWidth(kMakerWord) / 2);
    splash.CurrentY = gSplashBannerY;
    splash.Print(kMakerWord);
    splash.SetFontSize(10);
    splash.PrintCentred(kSlogan, gSplashBannerY + 300);
    splash.imgLogo.SetVisible(true);
}

frmSplash::frmSplash() : vb::Form(QStringLiteral("frmSplash"))
{
    SetCaption(QStringLiteral("Splash Screen"));
    SetBackColor(vb::vbBlack);
    AutoRedraw = true;
    SetBorderStyle(0);
    SetWidth(9000);
    SetHeight(7200);

    // 690 by 705 twips is the 138 by 141 logo picture scaled by 5.
    imgLogo.Move(0, 0, 690, 705);
    imgLogo.SetStretch(true);
    imgLogo.SetPicture(SplashLogo());
    imgLogo.SetVisible(false);
    imgLogo.Events.Click = [this](int) { imgLogo_Click(); };
}

// The corners start 15 twips in at the left and top and at the full scale width and height at the
// right and bottom.
void frmSplash::Form_Load()
{
    gSplashLoaded = true;
    SetWidth(9000);
    SetHeight(7200);
    gSplashCenterX = WholeTwips(ScaleWidth() / 2);
    gSplashCenterY = WholeTwips(ScaleHeight() / 2);
    SetFontName(QStringLiteral("Arial"));
    SetFontSize(8);
    SetMousePointer(vb::vbArrowHourglass);
    CornerLeftX = 15;
    CornerRightX = WholeTwips(ScaleWidth());
    CornerTopY = 15;
    CornerBottomY = WholeTwips(ScaleHeight());
}

void frmSplash::BeginSequence()
{
    Started = true;
    // The logo is centred across, with its bottom edge 300 twips above the centre, which puts it
    // above the banner.
    imgLogo.SetLeft(gSplashCenterX - imgLogo.Width() / 2);
    imgLogo.SetTop(gSplashCenterY - (imgLogo.Height() + 300));
    // The first frame's wait counts from here.
    FrameStart = vb::GetTickCount();
    sequencePending_ = true;
}

void frmSplash::Form_Resize()
{
    if (!Started)
        BeginSequence();
}

void frmSplash::Form_Activate()
{
    // The first sizing happens before the window is on the screen; the
    // sequence runs once it is shown, before the showing returns.
    if (!Started)
        BeginSequence();
    // The flag is cleared before the run, so an Activate during the sequence's own DoEvents
    // returns here instead of starting it again.
    if (!sequencePending_)
        return;
    sequencePending_ = false;
    // A failure to take focus is passed over and the sequence still runs.
    vb::Try([this] { SetFocus(); });  // Enter reaches the splash
    GatherFourCorners();
}

void frmSplash::WaitForNextFrame(int frame)
{
    if (g_frameWait) {
        g_frameWait(frame);
    } else {
        // DoEvents lets clicks and keys be handled during the wait; an unload clears gSplashLoaded
        // and cuts the wait short.
        while (vb::GetTickCount() - FrameStart < kFrameMilliseconds && gSplashLoaded)
            vb::DoEvents();
    }
    // The next 100 ms count from the end of this wait, whichever kind it was.
    FrameStart = vb::GetTickCount();
}

void frmSplash::GatherFourCorners()
{
    // Starting from 0 makes the first frame's grey 15.
    GreyRed = GreyGreen = GreyBlue = 0;
    StepX = 150;
    // After 30 frames the corners meet near the middle: 150 × 30 = 4500 is half of the 9000 width,
    // and with a 7200 scale height StepY is 3600 / 30 = 120.
    StepY = WholeTwips(ScaleHeight() / 2 / kFrames);

    for (int frame = 1; frame <= kFrames; ++frame) {
        WaitForNextFrame(frame);
        // Once the user has opened the main window the splash is closed for
        // good: the main window's load has taken over the start-up.
        if (!gSplashLoaded || Unloaded())
            return;
        GreyRed = GreyGreen = GreyBlue = NextSplashGrey(GreyRed);
        SetForeColor(vb::RGB(GreyRed, GreyGreen, GreyBlue));
        Line(0, 0, Width() - 15, Height() - 15, ForeColor(), true);
        CornerLeftX += StepX;
        CornerRightX -= StepX;
        CornerTopY += StepY;
        CornerBottomY -= StepY;
        // The copies go at top-left, top-right, bottom-left and bottom-right. Nothing is cleared
        // between frames, so earlier copies stay until DrawSplashText clears them.
        const int xs[4] = {CornerLeftX, CornerRightX, CornerLeftX, CornerRightX};
        const int ys[4] = {CornerTopY, CornerTopY, CornerBottomY, CornerBottomY};
        for (int i = 0; i < 4; ++i) {
            CurrentX = xs[i];
            CurrentY = ys[i];
            Print(kMakerWord);
        }
        FramesDrawn.push_back({frame, FrameStart, GreyRed, CornerLeftX, CornerRightX, CornerTopY, CornerBottomY});
    }

    // The final screen is drawn before the slow reading, so the hints show while it runs.
    DrawSplashText();
    SetForeColor(vb::vbWhite);
    SetFontSize(10);
    PrintCentred(QStringLiteral("Please wait while fonts continue to load."), gSplashBannerY + 900);
    PrintCentred(QStringLiteral("Click anywhere to exit this screen."), gSplashBannerY + 1200);
    Line(0, 0, Width() - 15, Height() - 15, ForeColor(), true);

    GetUserPreferences();
    // Each long step may end with the splash already closed by a click; the sequence then stops.
    if (!gSplashLoaded || Unloaded())
        return;
    LoadTheFonts();
    if (!gSplashLoaded || Unloaded())
        return;
    // Without the preferred font, both the default and current font fall back to Times New Roman.
    if (!gPreferredFontFound) {
        gDefaultFontName = QStringLiteral("Times New Roman");
        gFontName = QStringLiteral("Times New Roman");
    }
}

void ShowFontsLoadedOnSplash()
{
    // A splash screen the user has closed stays closed.
    if (!gSplashLoaded)
        return;
    DrawSplashText();
    frmSplash& splash = vb::Instance<frmSplash>();
    splash.SetForeColor(vb::vbWhite);
    splash.SetFontSize(10);
    // DrawSplashText has cleared the screen, so this line takes the place of the "Please wait"
    // hint at the same height.
    splash.PrintCentred(QStringLiteral("Fonts Loaded...Click Anywhere to Continue."), gSplashBannerY + 900);
    // Undoes the hourglass Form_Load set.
    splash.SetMousePointer(vb::vbDefault);
}

void frmSplash::PrintCentred(const QString& text, double y)
{
    CurrentX = gSplashCenterX - TextWidth(text) / 2;
    CurrentY = y;
    Print(text);
}

// opening_ is never cleared, so one splash window opens the main window at most once.
void frmSplash::OpenMainWindow()
{
    // A second click while the main window is still loading changes nothing.
    if (opening_)
        return;
    opening_ = true;
    // Errors in either step are passed over: the splash goes whatever the
    // main window's load did, which reports its own failures.
    vb::Try([] { vb::Instance<frmMain>().Show(); });
    // The unload runs Form_Unload, which clears gSplashLoaded and stops the sequence at its next
    // check.
    vb::Try([this] { Unload(); });
}

void frmSplash::Form_Click() { OpenMainWindow(); }

void frmSplash::imgLogo_Click() { OpenMainWindow(); }

void frmSplash::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == vb::vbKeyReturn)
        OpenMainWindow();
}

// cancel is left alone, so the splash always unloads.
void frmSplash::Form_Unload(int& cancel) { gSplashLoaded = false; }

// The hook lives in the reset state, so a reset also removes a test's wait.
void SetSplashFrameWaitForTesting(std::function<void(int frame)> wait) { g_frameWait = std::move(wait); }
