#include "core/startup.h"
#include "platform/program_state.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "core/splash.h"
#include "platform/dialogs.h"
#include "platform/embedded_files.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/units.h"

namespace {

// Runs one action of Main under its error rule: a file that was not found is
// passed over, so Main goes on with its next action; any other error ends
// Main. Returns false when Main has to end.
bool MainAction(const std::function<void()>& action)
{
    bool goOn = true;
    vb::TryCatch(action, [&] { goOn = vb::Err().Number == vb::errFileNotFound; });
    return goOn;
}

void ShowFirstStartTip()
{
    vb::MsgBox(QStringLiteral("Although the program is easy to use, some of the features which will\r\n"
                              "help you the most can be confusing to understand. For this reason, it\r\n"
                              "is HIGHLY RECOMMENDED you explore the Quick Start Tutorial under Help."),
               vb::vbOKOnly);
}

void CheckTimesNewRoman()
{
    if (IsFontInstalled(QStringLiteral("Times New Roman")))
        return;
    const int answer = vb::MsgBox(QStringLiteral("The font \"Times New Roman\" is not installed on this computer.\r\n"
                                                 "Some features of this software may not work correctly\r\n"
                                                 "without it. Would you like to try the software anyway?\r\n"
                                                 "\r\n"
                                                 "Please contact us for instructions to install the font."),
                                  vb::vbYesNo, QStringLiteral("Times New Roman font not found."));
    if (answer == vb::vbNo)
        ShutDownProgram();
}

// The windows ShutDownProgram is unloading at the moment, outermost first.
std::vector<vb::Form*>& UnloadsUnderWay()
{
    // Kept across the reset: each unload takes itself out when it is done.
    static std::vector<vb::Form*> forms;
    return forms;
}

struct UnloadUnderWay {
    explicit UnloadUnderWay(vb::Form* form) { UnloadsUnderWay().push_back(form); }
    ~UnloadUnderWay() { UnloadsUnderWay().pop_back(); }
    UnloadUnderWay(const UnloadUnderWay&) = delete;
    UnloadUnderWay& operator=(const UnloadUnderWay&) = delete;
};

}  // namespace

void Main()
{
    if (vb::PrevInstance()) {
        vb::MsgBox(QStringLiteral("Another instance of this application is already running."), vb::vbOKOnly);
        vb::End();
    }

    if (!MainAction(InitProgramGlobals))
        return;
    // A program folder without its starter files (a copy of the executable
    // alone) gets the defaults; files that are there are never replaced.
    MainAction([] { vb::WriteMissingEmbeddedFiles(QStringLiteral(":/starter"), gProgramFolder); });
    if (!MainAction(ReadFirstStartFlag))
        return;
    if (gFirstStart) {
        if (!MainAction(ShowFirstStartTip))
            return;
        if (!MainAction(CheckTimesNewRoman))
            return;
        gFirstStart = false;
    }
    MainAction(ShowSplashScreen);
    // From here the program lives in the event loop while a window is loaded.
}

void InitProgramGlobals()
{
    QString folder = vb::AppPath();
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    gProgramFolder = folder.endsWith(u'/') ? folder : folder + u'/';

    gTwipsPerPixelX = vb::TwipsPerPixelX();
    gTwipsPerPixelY = vb::TwipsPerPixelY();

    QString name = vb::ComputerName();
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    gComputerName = name;
}

bool IsFontInstalled(const QString& name) { return vb::Screen::FontAvailable(name); }

void ShutDownProgram()
{
    gProgramEnding = true;
    // Any error while a window is unloaded ends the program at once, without a message.
    vb::Try([] {
        size_t count = vb::Forms().size();
        while (count != 0) {
            --count;
            // An unload may take other windows with it; go on with what is left.
            if (count >= vb::Forms().size()) {
                count = vb::Forms().size();
                continue;
            }
            vb::Form* form = vb::Forms()[count];
            // A window's own unload handling may end the program (the main
            // window does); the window that is being unloaded further up is
            // not unloaded a second time from inside its own handler.
            if (std::find(UnloadsUnderWay().begin(), UnloadsUnderWay().end(), form) != UnloadsUnderWay().end())
                continue;
            UnloadUnderWay mark(form);
            form->Unload();
        }
    });
    vb::End();
}

namespace {
// What this file keeps between calls, put back as a whole by the reset.
struct StartupState {
    vb::TestHook<void()> splashShower{};
    bool operator==(const StartupState&) const = default;
};
StartupState& TheStartupState() { return vb::ProgramState<StartupState>(); }

vb::TestHook<void()>& g_splashShower = TheStartupState().splashShower;
}  // namespace

void SetSplashShowerForTesting(std::function<void()> shower) { g_splashShower = std::move(shower); }

void ShowSplashScreen()
{
    if (g_splashShower) {
        g_splashShower();
        return;
    }
    // Showing the splash loads and sizes it; its sequence (animation, texts,
    // preferences, fonts) runs before the showing returns.
    if (!gSplashLoaded)
        vb::Instance<frmSplash>().Show();
}

void InstallUnhandledErrorReporter()
{
    vb::SetUnhandledErrorReporter([](const QString& where) { ShowProgramError(where); });
}
