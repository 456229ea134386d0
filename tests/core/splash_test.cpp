// The splash screen: the frames of its animation, the texts and loading that
// follow, and opening the main window by a click or Enter at any moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include "shared/state_reset.h"
#include "core/frmMain.h"
#include "core/splash.h"
#include "core/startup.h"
#include "output/printer_fonts.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "support/main_window_fixture.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// Builds a preferences file as Latin-1 text, one "Name:value" line each, where only the font name
// and the shared folder change from case to case; the blank entry gives an empty line between
// "Default Printer:" and "Currency Symbol:$".
QByteArray PrefsBytes(const QString& fontName, const QString& sharedFolder = {})
{
    const QStringList lines = {
        "App First Instance:False", "Shared Directory:" + sharedFolder, "Company Name:Fleur", "Company Address 1:",
        "Company Address 2:", "Company City, State Zip:", "Company Phone:", "Company Fax:",
        "Company Website:", "Company Email:", "Page Title:", "Logo File:", "Logo Left:0", "Logo Top:0",
        "Auto Complete Word:True", "Auto Start Position:0", "Show FUT:True", "Minimize FUT:False",
        "Show Calc:True", "Default File Format:", "Load Default Format:False", "Software Install Date:",
        "Default Printer:", "", "Currency Symbol:$", "Frequent Terms File:", "Load FUT:False",
        "Page Titles:", "FUT Position:", "Font Name:" + fontName, "Font Size:10", "Font Color:0",
        "Font Italic:False", "Logo Visible:False",
    };
    // join puts CRLF between lines and the appended CRLF ends the last one, so two lines "A" and
    // "B" would give "A\r\nB\r\n".
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// Each case starts with a program folder holding preferences that name an installed font, a
// Proposals folder with a tax rate and one proposal, printers present, and the wait between splash
// frames replaced by a hook.
class SplashTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Printers are switched on here and again in TearDown, so a case that turns them off
        // cannot leave the next case without them.
        vb::SetNoPrintersForTesting(false);
        MakeFolder("Proposals");
        WriteFile("UserPreferences.txt", PrefsBytes("DejaVu Sans"));
        // The main window reads the tax rate and lists the proposals when it
        // opens: a rate and a proposal keep it from asking about either.
        WriteFile("Proposals/SalesTax.txt", "7.25 ");
        WriteFile("Proposals/Sample.qef", QByteArray("March 5, 2026").leftJustified(20630, ' '));
        // Frames follow one another at once unless a case says otherwise.
        SetSplashFrameWaitForTesting([this](int frame) {
            if (atFrame)
                atFrame(frame);
        });
    }
    void TearDown() override
    {
        // Clearing the hook brings back the real wait for whatever runs after this fixture.
        SetSplashFrameWaitForTesting({});
        vb::SetNoPrintersForTesting(false);
        ProgramFixture::TearDown();
    }
    frmSplash& Splash() { return vb::Instance<frmSplash>(); }
    static bool MainLoaded() { return vb::InstanceExists<frmMain>(); }

    // Empty unless a case sets it before ShowSplashScreen, in which case the hook does nothing
    // more than skip the wait.
    std::function<void(int)> atFrame;
};

TEST_F(SplashTest, GreyLevelsClimbToTheTopAndStay)
{
    int level = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        // The grey climbs by 16 from 15: frame 1 gives 15, frame 2 gives 31, frame 15 gives 15 +
        // 16 * 14 = 239, and every later frame keeps 239.
        level = NextSplashGrey(level);
        EXPECT_EQ(level, frame <= 15 ? 15 + 16 * (frame - 1) : 239) << frame;
    }
}

TEST_F(SplashTest, TheAnimationGathersTheFourWordsAtTheCentre)
{
    ShowSplashScreen();
    frmSplash& splash = Splash();
    ASSERT_TRUE(gSplashLoaded);
    EXPECT_EQ(splash.Caption(), "Splash Screen");
    EXPECT_EQ(splash.Width(), 9000);
    EXPECT_EQ(splash.Height(), 7200);
    EXPECT_EQ(splash.BackColor(), vb::vbBlack);
    EXPECT_EQ(gSplashCenterX, 4500);
    EXPECT_EQ(gSplashCenterY, 3600);
    // 9000 / 150 and 7200 / 120 are both 60, so 30 frames move each edge exactly halfway, to the
    // centre.
    EXPECT_EQ(splash.StepX, 150);
    EXPECT_EQ(splash.StepY, 120);
    EXPECT_EQ(splash.imgLogo.Left(), 4500 - 345);
    EXPECT_EQ(splash.imgLogo.Top(), 3600 - (705 + 300));

    ASSERT_EQ(splash.FramesDrawn.size(), 30u);
    int grey = 0;
    for (int n = 1; n <= 30; ++n) {
        const auto& f = splash.FramesDrawn[n - 1];
        grey = NextSplashGrey(grey);
        EXPECT_EQ(f.frame, n);
        EXPECT_EQ(f.grey, grey);
        // At frame 30 the left edge is 15 + 150 * 30 = 4515 and the right edge 9000 - 4500 = 4500;
        // the top and bottom work out the same way, to 3615 and 3600.
        EXPECT_EQ(f.leftX, 15 + 150 * n);
        EXPECT_EQ(f.rightX, 9000 - 150 * n);
        EXPECT_EQ(f.topY, 15 + 120 * n);
        EXPECT_EQ(f.bottomY, 7200 - 120 * n);
    }
    // Frame 15, at index 14, is the first drawn at the top grey.
    EXPECT_EQ(splash.FramesDrawn[14].grey, 239);
    // The corners hold the last frame's edges, which meet at the centre.
    EXPECT_EQ(splash.CornerLeftX, 4515);
    EXPECT_EQ(splash.CornerRightX, 4500);
    EXPECT_EQ(splash.CornerTopY, 3615);
    EXPECT_EQ(splash.CornerBottomY, 3600);
    EXPECT_EQ(splash.GreyRed, 239);
    EXPECT_EQ(splash.GreyGreen, 239);
    EXPECT_EQ(splash.GreyBlue, 239);

    // Then the banner, the preferences and the fonts.
    splash.SetFontSize(12);
    // The font size is set first so that TextHeight measures at 12; the banner's y is the centre
    // less half the text's height, passed through CInt.
    EXPECT_EQ(gSplashBannerY, vb::CInt(3600 - splash.TextHeight("TOLVANE") / 2));
    EXPECT_TRUE(splash.imgLogo.Visible());
    EXPECT_TRUE(gPrefsLoaded);
    EXPECT_TRUE(gFontsLoaded);
    // With a printer present, the font list is the printer's.
    EXPECT_EQ(gFontNames, vb::ThePrinter().FontList());
    EXPECT_EQ(splash.MousePointer(), vb::vbDefault);
    EXPECT_TRUE(dialogs.Asked().empty());
    // The splash waits for the user.
    EXPECT_TRUE(gSplashLoaded);
    EXPECT_FALSE(MainLoaded());
    // Shown once only.
    ShowSplashScreen();
    // A second call draws no frames: the count stays at 30.
    EXPECT_EQ(splash.FramesDrawn.size(), 30u);
}

TEST_F(SplashTest, FramesAreAtLeastATenthOfASecondApart)
{
    // Clearing the hook here restores the real wait, so the frames' ticks carry real time.
    SetSplashFrameWaitForTesting({});
    ShowSplashScreen();
    const auto& frames = Splash().FramesDrawn;
    ASSERT_EQ(frames.size(), 30u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i].tick - frames[i - 1].tick, 100) << i;
}

TEST_F(SplashTest, EnterOpensTheMainWindowOtherKeysDoNot)
{
    ShowSplashScreen();
    QWidget* client = Splash().ClientWidget();
    // A, Escape and Space leave the splash open; only Return closes it and opens the main window.
    QTest::keyClick(client, Qt::Key_A);
    QTest::keyClick(client, Qt::Key_Escape);
    QTest::keyClick(client, Qt::Key_Space);
    EXPECT_TRUE(gSplashLoaded);
    EXPECT_FALSE(MainLoaded());
    QTest::keyClick(client, Qt::Key_Return);
    EXPECT_FALSE(gSplashLoaded);
    ASSERT_TRUE(MainLoaded());
    frmMain& main = vb::Instance<frmMain>();
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Caption(), "Ambrovel");
    EXPECT_EQ(main.Kind(), vb::kMdiParent);
}

TEST_F(SplashTest, AClickOnTheSplashOrItsLogoOpensTheMainWindow)
{
    // Two passes: the first clicks the splash's client area, the second its logo.
    for (int onLogo = 0; onLogo <= 1; ++onLogo) {
        ShowSplashScreen();
        frmSplash& splash = Splash();
        QWidget* target = onLogo ? splash.imgLogo.Widget() : splash.ClientWidget();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(gSplashLoaded) << onLogo;
        EXPECT_TRUE(MainLoaded()) << onLogo;
        // Forms, program state and the program folder are reset so that the second pass starts
        // exactly as the first did.
        vb::ResetAllForms();
        ResetProgramState();
        UseProgramFolder();
    }
}

TEST_F(SplashTest, AClickDuringTheAnimationOpensTheMainWindowWhichReadsEverythingOnce)
{
    // A shared folder without its "Proposals" folder makes every reading of
    // the preferences ask, and without a printer every font build says so:
    // the boxes count the readings.
    QTemporaryDir share;
    WriteFile("UserPreferences.txt", PrefsBytes("DejaVu Sans", share.path() + "/"));
    vb::SetNoPrintersForTesting(true);
    // Answers are given in the order asked: No to the missing Proposals folder, then OK to the
    // no-printer message.
    dialogs.Answer(vb::vbNo).Answer(vb::vbOK);
    frmSplash* shown = nullptr;
    atFrame = [&](int frame) {
        shown = &Splash();
        // The click comes in the wait before frame 5 is drawn, so only frames 1 to 4 are recorded.
        if (frame == 5)
            shown->Form_Click();
    };
    ShowSplashScreen();
    ASSERT_NE(shown, nullptr);
    frmSplash& splash = *shown;
    EXPECT_EQ(splash.FramesDrawn.size(), 4u);  // the animation stopped
    EXPECT_FALSE(gSplashLoaded);
    EXPECT_TRUE(splash.Unloaded());
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(gPrefsLoaded);
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_TRUE(gNoPrinter);
    // Two boxes and no more show that the preferences and the fonts were each read once, although
    // both the splash and the main window load them.
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].title, "Proposals Folder Not Found");
    EXPECT_TRUE(dialogs.Asked()[1].prompt.startsWith("Default Printer could not be found."));
    // Nothing opens or draws on the splash again.
    EXPECT_FALSE(vb::InstanceExists<frmSplash>());
}

TEST_F(SplashTest, AClickWhileTheFontsLoadFinishesTheSameListOnce)
{
    vb::SetNoPrintersForTesting(true);
    dialogs.Answer(vb::vbOK);
    frmSplash* shown = nullptr;
    atFrame = [&](int frame) {
        shown = &Splash();
        // The click arrives during the first yield of the font loader.
        if (frame == 30)
            QTimer::singleShot(0, [this] { Splash().Form_Click(); });
    };
    ShowSplashScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Unloaded());
    EXPECT_FALSE(gSplashLoaded);
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(gFontsLoaded);
    // Without a printer, the list is the screen's.
    EXPECT_EQ(gFontNames, vb::Screen::FontList());
    // One message: the list was not started over.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(shown->FramesDrawn.size(), 30u);
}

TEST_F(SplashTest, AClickWhileThePrinterFontsLoadGivesTheWholeList)
{
    // The same late click with a printer: the main window gets the printer's whole list, and no
    // box is asked.
    atFrame = [this](int frame) {
        if (frame == 30)
            QTimer::singleShot(0, [this] { Splash().Form_Click(); });
    };
    ShowSplashScreen();
    EXPECT_FALSE(gSplashLoaded);
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_TRUE(gPrinterAvailable);
    EXPECT_EQ(gFontNames, vb::ThePrinter().FontList());
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(SplashTest, WithoutAPrinterTheSplashKeepsWaitingLook)
{
    vb::SetNoPrintersForTesting(true);
    dialogs.Answer(vb::vbOK);
    ShowSplashScreen();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              "Default Printer could not be found. Loading screen fonts\r\n"
              "instead. This could take 1 to 2 minutes... please wait.");
    // Without a printer the pointer stays an hourglass and the splash stays loaded.
    EXPECT_EQ(Splash().MousePointer(), vb::vbArrowHourglass);
    EXPECT_TRUE(gSplashLoaded);
    EXPECT_TRUE(gFontsLoaded);
}

TEST_F(SplashTest, AMissingPreferredFontBecomesTimesNewRoman)
{
    // A font that is not installed sets gPreferredFontFound to false and puts Times New Roman in
    // both the default and the current font.
    WriteFile("UserPreferences.txt", PrefsBytes("No Such Font"));
    ShowSplashScreen();
    EXPECT_FALSE(gPreferredFontFound);
    EXPECT_EQ(gDefaultFontName, "Times New Roman");
    EXPECT_EQ(gFontName, "Times New Roman");
}

TEST_F(SplashTest, AnInstalledPreferredFontIsKept)
{
    ShowSplashScreen();
    EXPECT_TRUE(gPreferredFontFound);
    EXPECT_EQ(gDefaultFontName, "DejaVu Sans");
    EXPECT_EQ(gFontName, "DejaVu Sans");
}

TEST_F(SplashTest, TheMainWindowLoadsWhatTheSplashHasNot)
{
    // The splash was never shown, so the main window reads the preferences and the fonts itself
    // and sets the Proposals folder under the program folder.
    vb::Instance<frmMain>().Show();
    EXPECT_TRUE(gPrefsLoaded);
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_EQ(gProposalsFolder, ProgramFolder() + "Proposals/");
    EXPECT_EQ(gFontNames, vb::ThePrinter().FontList());
}

TEST_F(SplashTest, TheMainWindowDoesNotReadWhatTheSplashHasRead)
{
    // Read already: a missing file and an empty list stay as they are.
    gPrefsLoaded = true;
    gFontsLoaded = true;
    gProposalsFolder = ProgramFolder() + "Proposals/";
    gCurrentFolder = gProposalsFolder;
    gFormatFolder = gProposalsFolder;
    // Had the main window read again, the missing file would have asked a box or the font list
    // would have filled; an empty list and no box show it did not.
    QFile::remove(PathOf("UserPreferences.txt"));
    vb::Instance<frmMain>().Show();
    EXPECT_TRUE(gFontNames.isEmpty());
    EXPECT_TRUE(dialogs.Asked().empty());
}

// ---- What the font loader does to the splash ---------------------------------------

TEST_F(SplashTest, TheFirstFontListTellsTheSplashLaterOnesDoNot)
{
    frmSplash& splash = vb::Instance<frmSplash>();
    // Loading alone leaves the hourglass and a hidden logo until the first font list is ready.
    splash.Load();
    ASSERT_TRUE(gSplashLoaded);
    EXPECT_EQ(splash.MousePointer(), vb::vbArrowHourglass);
    EXPECT_FALSE(splash.imgLogo.Visible());
    LoadTheFonts();
    // The first list restores the default pointer and redraws the banner in white at size 10.
    EXPECT_EQ(splash.MousePointer(), vb::vbDefault);
    EXPECT_TRUE(splash.imgLogo.Visible());   // the banner was redrawn
    EXPECT_EQ(splash.ForeColor(), vb::vbWhite);
    EXPECT_EQ(splash.FontSize(), 10);

    splash.SetMousePointer(vb::vbArrowHourglass);
    splash.imgLogo.SetVisible(false);
    // A second list, after the pointer and the logo have been put back, changes neither.
    LoadTheFonts();
    EXPECT_EQ(splash.MousePointer(), vb::vbArrowHourglass);
    EXPECT_FALSE(splash.imgLogo.Visible());
}

TEST_F(SplashTest, WithoutAPrinterTheFontLoaderLeavesTheSplashWaiting)
{
    vb::SetNoPrintersForTesting(true);
    frmSplash& splash = vb::Instance<frmSplash>();
    splash.Load();
    dialogs.Answer(vb::vbOK);
    // Without a printer the loader leaves the hourglass and the hidden logo as Load set them.
    LoadTheFonts();
    EXPECT_EQ(splash.MousePointer(), vb::vbArrowHourglass);
    EXPECT_FALSE(splash.imgLogo.Visible());
}

TEST_F(SplashTest, TheFontLoaderLeavesAClosedSplashAlone)
{
    frmSplash& splash = vb::Instance<frmSplash>();
    splash.Load();
    splash.Unload();
    ASSERT_FALSE(gSplashLoaded);
    // With the splash unloaded, the loader still finishes the fonts but does not bring the splash
    // back.
    LoadTheFonts();
    EXPECT_TRUE(gFontsLoaded);
    EXPECT_FALSE(vb::InstanceExists<frmSplash>());
}

}  // namespace
