// The splash screen: the maker's word gathers from the four corners while the
// frame brightens, then the maker's name and slogan with the logo; then the
// preferences and the font lists are read. A click or Enter opens the main
// window at any moment and closes the splash.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/splash_state.h"
#include "platform/controls.h"
#include "platform/form.h"

// The grey level of the frame after `level`: 0 becomes 15, then 16 more per
// frame up to 239, which stays.
int NextSplashGrey(int level);

class frmSplash : public vb::Form {
public:
    frmSplash();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;
    void imgLogo_Click();

    // The animation, texts and loading; run once, by the first showing.
    void GatherFourCorners();

    // Prints `text` centred on gSplashCenterX with its top at `y`.
    void PrintCentred(const QString& text, double y);

    vb::Image imgLogo{this, QStringLiteral("imgLogo")};

    // The sequence's state.
    qint64 FrameStart = 0;   // tick count at which the current frame began
    int CornerLeftX = 0;
    int CornerRightX = 0;
    int CornerTopY = 0;
    int CornerBottomY = 0;
    int StepX = 150;
    int StepY = 0;
    int GreyRed = 0;
    int GreyGreen = 0;
    int GreyBlue = 0;
    bool Started = false;

    // What each frame of the animation drew.
    struct FrameRecord {
        int frame;
        qint64 tick;   // FrameStart of the frame
        int grey;
        int leftX, rightX, topY, bottomY;
    };
    std::vector<FrameRecord> FramesDrawn;

private:
    void BeginSequence();
    void WaitForNextFrame(int frame);
    void OpenMainWindow();
    bool sequencePending_ = false;
    bool opening_ = false;
};

// Tests: replaces the wait before each frame (the poll of the tick count) by
// `wait(frame)`; an empty function restores the real wait.
void SetSplashFrameWaitForTesting(std::function<void(int frame)> wait);
